// CADFHeaderObject::CheckRawDataFields: after a save, the format's special records and fields are looked
// for among its elements, and the records of a raw-data format are grouped by their identifiers. Both only
// warn: the rows are written whatever is found.
#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "dataformat/ADFHeaderObject.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/ADFStandardRun.h"
#include "dataformat/ADFStoredRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "platform/base/Exceptions.h"
#include "services/MessageLog.h"

#include <new>

namespace {

constexpr const char* kSourceName = "Adfobj";
constexpr UINT kNotPartOfFormat = 16340;
constexpr UINT kDuplicateRecordIds = 16341;
// The format's record-ID info, read for the check.
constexpr int kRecordIdInfoRelation = 10;
// Place of the member row among the objects of an overview row; its type and name are read from
// there.
constexpr int kMemberItem = 1;

} // namespace

// Keeps the first row met under a name. The name joins order only then, so order lists distinct
// names as first met.
void CADFHeaderObject::NameMap::Add(const std::string& name, const CADFOverviewRow* row) {
    if (rows.try_emplace(name, row).second)
        order.push_back(name);
}

void CADFHeaderObject::NameMap::Clear() {
    order.clear();
    rows.clear();
}

// Walks the overview tree depth first, filing a row before the rows below it. A row without a
// member table ends its branch.
void CADFHeaderObject::CollectNames(const CADFOverviewRow& row) {
    const CADFOverviewTable* table = row.GetMemberTable();
    for (int i = 0; table && i < table->GetSize(); ++i) {
        const auto* below = static_cast<const CADFOverviewRow*>(table->GetRowAt(i));
        const CEDIObRow* member = below->GetObject(kMemberItem);
        const std::string type = CtlFieldText(member, adf::kMemberTypeField);
        if (type == adf::kRecordMember)
            m_records.Add(CtlFieldText(member, adf::kMemberNameField), below);
        else if (type == adf::kFieldMember)
            m_fields.Add(CtlFieldText(member, adf::kMemberNameField), below);
        // Done for every member type, so records and fields below other kinds of member are found
        // too.
        CollectNames(*below);
    }
}

// Gathers the names in the format's tree, then runs the two checks on them. The second runs only
// if the first passes, so one call reports at most one of the two warnings.
BOOL CADFHeaderObject::CheckRawDataFields() {
    CEDIObRow* row = GetCurrentRow();
    // The maps hold pointers to rows of the overview, so they are emptied before it is released.
    m_records.Clear();
    m_fields.Clear();
    try {
        m_pOverview.reset();
        // A standard run that has already built the overview hands it over, which saves loading
        // it. The run no longer holds it afterwards, so a repeated call takes the loading branch.
        if (GetAction() == opCreateStandard && m_pStandardRun && m_pStandardRun->formatOverview) {
            m_pOverview = std::move(m_pStandardRun->formatOverview);
        } else {
            m_pOverview = std::make_unique<CADFHeaderOvrRow>();
            if (!row || !m_pOverview->Load(row))
                return FALSE;
        }
        // Only the handed-over overview can lead here without a row; the loading branch has
        // already returned.
        if (!row)
            return FALSE;
        CollectNames(*m_pOverview);
        return CheckSpecialRecordsAndFields(row) && CheckRecordIds(row);
    } catch (const CMemoryException&) {
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

BOOL CADFHeaderObject::CheckSpecialRecordsAndFields(CEDIObRow* row) {
    struct Special {
        int field;
        const NameMap& names;
    };
    const Special specials[] = {{adf::kBeginningRecordField, m_records},
                                {adf::kEndingRecordField, m_records},
                                {adf::kTradingPartnerField, m_fields},
                                {adf::kRoutingCodeField, m_fields}};
    for (const Special& special : specials) {
        const std::string value = CtlFieldText(row, special.field);
        // An empty field names nothing and passes. The first name not found is reported with its
        // field's caption and ends the check, so later fields wait for the next save.
        if (value.empty() || special.names.Contains(value))
            continue;
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kNotPartOfFormat, GetFieldCaption(special.field),
                                      value);
        return FALSE;
    }
    return TRUE;
}

BOOL CADFHeaderObject::CheckRecordIds(CEDIObRow* row) {
    CEDIObject* info = nullptr;
    CEDIObRow* infoRow = nullptr;
    const BOOL infoRead =
        row->OpenChildFirstRow(kRecordIdInfoRelation, info, infoRow, FALSE, opBrowse, TRUE, nullptr, nullptr);
    // Stays -1 when there is no info row or it holds no type.
    LONG type = -1;
    if (infoRead && infoRow && infoRow->GetValue(adf::kRecordIdTypeField))
        ConvertTypedValue(tcInteger, &type, infoRow->GetColumnType(adf::kRecordIdTypeField),
                          infoRow->GetValue(adf::kRecordIdTypeField));
    // The info was read for this check only. It is taken off the row and deleted on failure too,
    // and the type has been copied out of infoRow before that.
    delete row->TakeChildObject(kRecordIdInfoRelation);
    if (!infoRead)
        return FALSE;
    if (type != adf::kRawData)
        return TRUE;

    // The identifiers of the dictionary's records in one read, rather than one read per record.
    const std::string dictionary = CtlFieldText(row, adf::kDictionaryField);
    std::unordered_map<std::string, std::string> idOf;
    const BOOL read =
        ReadStoredRows(GetContext(), adf::kRecordKind, {adf::kDictionaryField}, {dictionary},
                       {adf::kRecordNameField, adf::kRecordIdField}, [&idOf](const CEDIObRow& stored) {
                           idOf.try_emplace(CtlFieldText(&stored, adf::kRecordNameField),
                                            CtlFieldText(&stored, adf::kRecordIdField));
                       });
    // Identifiers in the order their first record was met, each with its records in that order; a record
    // that is not stored ends the grouping.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups;
    // Maps an identifier to its index in groups; an index stays right when the vector grows and
    // moves its elements.
    std::unordered_map<std::string, std::size_t> groupOf;
    BOOL complete = read;
    for (const std::string& record : m_records.order) {
        const auto stored = idOf.find(record);
        // A failed read or a record that is not stored makes the result FALSE, but the groups
        // built so far are still searched for duplicates.
        if (!complete || stored == idOf.end()) {
            complete = FALSE;
            break;
        }
        // With records A, B and C under identifiers 01, 02 and 01, A opens group 0, B opens group
        // 1 and C joins group 0, so the text gets the line "01:", a tab and "A, C".
        const auto [at, added] = groupOf.try_emplace(stored->second, groups.size());
        if (added)
            groups.emplace_back(stored->second, std::vector<std::string>());
        groups[at->second].second.push_back(record);
    }

    std::string text = "Record ID\tRecord Names\n";
    BOOL shared = FALSE;
    for (const auto& [id, records] : groups) {
        // A single record means the identifier is unique. If no group is larger, shared stays
        // FALSE and the heading alone is never reported.
        if (records.size() < 2)
            continue;
        shared = TRUE;
        text += id + ":\t";
        for (std::size_t i = 0; i < records.size(); ++i)
            text += (i > 0 ? ", " : "") + records[i];
        text += "\n";
    }
    if (shared)
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kDuplicateRecordIds, text);
    return complete && !shared;
}
