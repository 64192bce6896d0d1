/*
 * Turns the items of a parsed copybook into new rows of the dictionary's child objects, and
 * deletes the stored rows they replace when the dictionary is saved. Open fetches the child
 * objects and hooks DeleteReplacedRows into the dictionary's write; SetItems takes the parsed
 * items; CreateCopybookObjects makes the rows. While it makes them, Clear only notes the names
 * whose old rows have to go, and the hook runs the deletes later. Rows of fields, records and
 * structures are kept beside their items in m_items and filled again by a later run, while the
 * rows in m_runRows are deleted and made anew.
 */
#include "dataformat/ADFCopybookObjects.h"

#include "copybook/CopybookParser.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/RowsByName.h"
#include "core/TypedValue.h"
#include "dataformat/ADFCopybookDeletes.h"
#include "dataformat/ADFDictionaryObject.h"
#include "dataformat/ADFStoredRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "objmgr/ActionQuery.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {
constexpr const char* kSourceName = "ADFCopybookObjects.cpp";
constexpr UINT kFieldRequired = 16011;
constexpr UINT kCAndDNotAdjusted = 16320;
constexpr UINT kCodeListNameTooLong = 16322;
constexpr UINT kCodeListEntryTooLong = 16323;
constexpr UINT kCodeListValueLeftOut = 16324;
constexpr UINT kValueDoesNotExist = 16051;

// The dictionary row's relation of each child object kept by the builder.
constexpr std::array<int, CADFCopybookObjects::kChildCount> kChildRelations{0, 2, 3, 4, 5, 7, 8, 9, 10};

// A C&D record's first 17 bytes are its record identifier area, which the record-ID info describes.
constexpr int kCAndDIdentifierBytes = 17;
constexpr long kCAndDRecords = 1;

// A code-list entry record holds the value and the text that follows it.
constexpr int kCodeListRecordLength = 68;
// The limit for prefix and number together: a prefix of five characters leaves room for a number
// of three.
constexpr std::size_t kCodeListNameLength = 8;

// Member rows of formats (5201) and of records and structures (5203, 5204).
constexpr int kFormatMaxUseField = 6;
constexpr int kFormatInfiniteLoopField = 7;
constexpr int kMemberMaxUseField = 5;

// Field rows (406).
constexpr int kFieldLengthField = 4;
// Names the code list that holds the field's values; CreateCodeList fills it.
constexpr int kValueTableField = 8;
// Records, structures and fields: their description.
constexpr int kRecordDescriptionField = 3;
constexpr int kNamedDescriptionField = 2;

// Code lists (304) and their entries (5400).
enum CodeListField : int {
    kTableIdField = 0,
    kTableFlagsField = 2,
    kKeyLengthField = 3,
    kRecordLengthField = 4,
    kFieldCountField = 5,
    kFirstLengthField = 7,
    kFirstTypeField = 8,
    kSecondLengthField = 9,
    kSecondTypeField = 10,
};
enum CodeListEntryField : int { kEntryTableField = 0, kEntryValueField = 1, kEntryNameField = 2 };

BOOL SetText(CEDIObRow* row, int field, const std::string& text) {
    return row->SetValue(field, tcText, &text, FALSE, TRUE);
}

// SetValue gets an address, so the number is first copied into a LONG, the type that goes with
// tcInteger here.
BOOL SetNumber(CEDIObRow* row, int field, long number) {
    const LONG value = number;
    return row->SetValue(field, tcInteger, &value, FALSE, TRUE);
}

// Pads with zeros on the left: 5 gives "005" and 63 gives "063".
std::string ThreeDigits(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

// The number of a field's code list in three characters: decimal below 1000, then lower-case hexadecimal
// from a00 (1000) to fff (2535); from 2536 on it needs a fourth.
std::string CodeListNumber(long number) {
    char text[32];
    // The offset 1560 turns 1000 into 2560, which is a00 in hexadecimal, and 1005 into a05. The
    // leading letter keeps these numbers apart from the decimal ones.
    if (number < 1000)
        std::snprintf(text, sizeof text, "%ld", number);
    else
        std::snprintf(text, sizeof text, "%lx", number + 1560);
    return text;
}

// Code lists of numeric fields compare as numbers ("R"), the others as characters.
const char* CodeListFieldType(const char* dataType) {
    // strchr also finds the terminating zero of the string it searches, so without the second test
    // an empty data type would count as numeric.
    return std::strchr("BILNPRZ", dataType[0]) != nullptr && dataType[0] != '\0' ? "R" : "CH";
}

// Compares the bytes counted so far with the 17 of the identifier area: -1 while still inside it,
// 0 when a member ends exactly at its end, 1 when a member runs past it.
int CAndDAdjustmentOf(int runningTotal) {
    return runningTotal < kCAndDIdentifierBytes ? -1 : runningTotal == kCAndDIdentifierBytes ? 0 : 1;
}
} // namespace

// Returns FALSE without setting the hook when there is no row or a child cannot be opened. The
// hook captures this builder's address, so Close has to remove it before the builder is destroyed.
BOOL CADFCopybookObjects::Open(CADFDictionaryObject& dictionary, CEDIObRow* dictionaryRow) {
    if (dictionaryRow == nullptr)
        return FALSE;
    // kChildRelations is indexed by Child, so its order has to follow that enumeration.
    for (int child = 0; child < kChildCount; ++child) {
        m_children[child] = dictionaryRow->GetChild(TRUE, kChildRelations[child], CEDIObject::opImport, FALSE,
                                                    nullptr, nullptr);
        if (m_children[child] == nullptr)
            return FALSE;
    }
    m_pDictionary = &dictionary;
    m_pDictionary->SetBeforeWrite([this] { return DeleteReplacedRows(); });
    return TRUE;
}

// Does nothing to the dictionary when Open has not succeeded, and may be called twice.
void CADFCopybookObjects::Close() {
    if (m_pDictionary != nullptr)
        m_pDictionary->SetBeforeWrite(nullptr);
    m_pDictionary = nullptr;
}

// The items are borrowed from the parser object and must live as long as they are listed here.
// Each starts without a row; the first run that needs one creates it.
void CADFCopybookObjects::SetItems(const std::vector<const CCopybookItem*>& items) {
    // The rows of an earlier import go with it: one never saved must not be written by the next save.
    for (const auto& [item, row] : m_items)
        delete row;
    ForgetRunRows();
    m_items.clear();
    m_items.reserve(items.size());
    for (const CCopybookItem* item : items)
        m_items.emplace_back(item, nullptr);
}

// Pass TRUE for replacedEachRun when the next run has to delete the row and make it again, FALSE
// when the caller keeps it in m_items for reuse. A row entered in both places would be deleted
// twice by SetItems. Returns nullptr when the child cannot create the row.
CEDIObRow* CADFCopybookObjects::NewRow(Child child, BOOL replacedEachRun) {
    CEDIObRow* row = nullptr;
    if (!m_children[child]->CreateNewRow(row, TRUE))
        return nullptr;
    if (replacedEachRun)
        m_runRows.push_back(row);
    return row;
}

// Member and code-list rows are made anew by every run; those of a failed earlier run would be written
// twice.
void CADFCopybookObjects::ForgetRunRows() {
    for (CEDIObRow* row : m_runRows)
        delete row;
    m_runRows.clear();
}

// Notes a name for a later delete and touches no stored row. Names are grouped by statement and by
// the values bound before them, so that all names of one dictionary can share a statement.
void CADFCopybookObjects::Clear(int statement, std::vector<std::string> leading, const std::string& name) {
    m_clearing[std::size_t(statement)][std::move(leading)].push_back(name);
}

BOOL CADFCopybookObjects::CreateCopybookObjects(const Options& options) {
    // Emptied before any return, so that a save after a run that makes nothing does not delete
    // rows under the names of an earlier run.
    for (auto& names : m_clearing)
        names.clear();
    if (!IsImported())
        return TRUE;
    m_options = options;
    if (m_options.dictionary.empty()) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kFieldRequired, "Dictionary Name", 1);
        return FALSE;
    }
    if (m_options.recordIdInfo.empty()) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kFieldRequired, "RecordID Info Name", 1);
        return FALSE;
    }
    try {
        // Comes before the items, because m_candD decides which members CreateRecordFromItem
        // leaves out.
        if (!ReadRecordIdInfo())
            return FALSE;
        m_allAdjusted = TRUE;
        ForgetRunRows();
        for (auto& [item, row] : m_items) {
            // kChildCount stands for "no row of its own": the data format item and level-88 values
            // get none here.
            const Child child = item->kind == kKindField       ? kFields
                                : item->kind == kKindRecord    ? kRecords
                                : item->kind == kKindStructure ? kStructures
                                                               : kChildCount;
            // The assignment writes through the reference into m_items, so the next run finds the
            // row and fills it again instead of creating a second one.
            if (row == nullptr && child != kChildCount && (row = NewRow(child, FALSE)) == nullptr)
                return FALSE;
            BOOL made = TRUE;
            switch (item->kind) {
            case kKindField:
                made = CreateFieldFromItem(*item, row);
                break;
            case kKindStructure:
                made = CreateStructureFromItem(*item, row);
                break;
            case kKindRecord:
                made = CreateRecordFromItem(*item, row);
                break;
            case kKindDataFormat:
                // Without a format name the records are still made, but no format lists them.
                made = m_options.format.empty() || CreateHeaderMembers(*item);
                break;
            default:
                break;
            }
            if (!made)
                return FALSE;
        }
        // Shown once however many records are concerned, and the run still succeeds.
        if (m_candD && !m_allAdjusted)
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kCAndDNotAdjusted);
        return TRUE;
    } catch (const CException& exception) {
        GetMessageLog().ReportException(kSourceName, __LINE__, exception);
        return FALSE;
    }
}

// `found` and `type` are kept apart so that a stored info without a type is accepted: type then
// stays -1 and the records are not treated as C&D. When several rows match, the first one with a
// type decides. A failed read returns FALSE without the message about a missing name.
BOOL CADFCopybookObjects::ReadRecordIdInfo() {
    LONG type = -1;
    bool found = false;
    const BOOL read = ReadStoredRows(
        m_pDictionary->GetContext(), 401, {0}, {m_options.recordIdInfo}, {}, [&](const CEDIObRow& row) {
            found = true;
            if (type == -1 && row.GetValue(adf::kRecordIdTypeField) != nullptr)
                ConvertTypedValue(tcInteger, &type, row.GetColumnType(adf::kRecordIdTypeField),
                                  row.GetValue(adf::kRecordIdTypeField));
        });
    m_candD = type == kCAndDRecords;
    // Records naming an info that is not stored could not be read by any format: refused as the page
    // refuses such a name typed into it.
    if (read && !found) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kValueDoesNotExist, "RecordID Info Name",
                                      m_options.recordIdInfo);
        return FALSE;
    }
    return read;
}

// A format that is already stored keeps its row, including the record-ID info it names; only its
// member rows are replaced by the import. The new row belongs to the run, so a later run looks the
// format up again before it makes another.
BOOL CADFCopybookObjects::CreateMissingFormat() {
    bool stored = false;
    if (!ReadStoredRows(m_pDictionary->GetContext(), adf::kFormatKind,
                        {adf::kDictionaryField, adf::kFormatNameField},
                        {m_options.dictionary, m_options.format}, {adf::kFormatNameField},
                        [&stored](const CEDIObRow&) { stored = true; }))
        return FALSE;
    if (stored)
        return TRUE;
    CEDIObRow* format = NewRow(kFormats, TRUE);
    return format != nullptr && SetText(format, adf::kDictionaryField, m_options.dictionary) &&
           SetText(format, adf::kFormatNameField, m_options.format) &&
           SetText(format, adf::kRecordIdInfoField, m_options.recordIdInfo);
}

// Lists the records directly below the root as members of the format. Only records advance the
// sequence: a record, a field and a record give members 1 and 2. The old member rows are noted for
// deletion even when the copybook has no record.
BOOL CADFCopybookObjects::CreateHeaderMembers(const CCopybookItem& root) {
    if (!CreateMissingFormat())
        return FALSE;
    Clear(adf::kDeleteFormatMembers, {m_options.dictionary}, m_options.format);
    int sequence = 1;
    for (const CCopybookItem* child : root.children) {
        if (child->kind != kKindRecord)
            continue;
        CEDIObRow* member = NewRow(kFormatMembers, TRUE);
        if (member == nullptr || !SetText(member, adf::kDictionaryField, m_options.dictionary) ||
            !SetText(member, adf::kOwnerNameField, m_options.format) ||
            !SetNumber(member, adf::kSequenceField, sequence++) ||
            !SetText(member, adf::kMemberNameField, child->name) ||
            !SetText(member, adf::kMemberTypeField, adf::kRecordMember) ||
            !SetNumber(member, kFormatMaxUseField, child->occurs) ||
            !SetNumber(member, kFormatInfiniteLoopField, 0))
            return FALSE;
    }
    return TRUE;
}

// Refuses any item other than a structure or a field, which ends the whole run, so callers must
// skip level-88 values first. A structure takes its maximum use from its OCCURS count; a field has
// 1.
BOOL CADFCopybookObjects::AddMember(Child child, const std::string& owner, int sequence,
                                    const CCopybookItem& member) {
    const bool structure = member.kind == kKindStructure;
    if (!structure && member.kind != kKindField)
        return FALSE;
    CEDIObRow* row = NewRow(child, TRUE);
    return row != nullptr && SetText(row, adf::kDictionaryField, m_options.dictionary) &&
           SetText(row, adf::kOwnerNameField, owner) && SetNumber(row, adf::kSequenceField, sequence) &&
           SetText(row, adf::kMemberNameField, member.name) &&
           SetText(row, adf::kMemberTypeField, structure ? adf::kStructureMember : adf::kFieldMember) &&
           SetNumber(row, kMemberMaxUseField, structure ? member.occurs : 1);
}

// In a C&D import the members that cover the first 17 bytes are left out. With lengths 2, 5, 10
// and 4 the totals are 2, 7, 17 and 21: the first three are skipped and the fourth becomes member
// 1. With lengths 10 and 10 the total goes from 10 to 20 without meeting 17, so the second is
// kept, `adjusted` stays false and the run ends with message 16320.
BOOL CADFCopybookObjects::CreateRecordFromItem(const CCopybookItem& item, CEDIObRow* row) {
    if (!SetText(row, adf::kDictionaryField, m_options.dictionary) ||
        !SetText(row, adf::kRecordIdInfoField, m_options.recordIdInfo) ||
        !SetText(row, adf::kRecordNameField, item.name) ||
        !SetText(row, kRecordDescriptionField, item.description) ||
        !SetText(row, adf::kRecordIdField, item.idText))
        return FALSE;
    Clear(adf::kDeleteRecordMembers, {m_options.dictionary}, item.name);
    int runningTotal = 0;
    int sequence = 1;
    bool adjusted = false;
    for (const CCopybookItem* child : item.children) {
        // Counted before any child is skipped, since the total has to be the position in the
        // record and not in the member list.
        runningTotal += child->length;
        if (m_candD && !adjusted) {
            const int adjustment = CAndDAdjustmentOf(runningTotal);
            if (adjustment < 0)
                continue;
            // This member ends the identifier area and is itself still part of it; from the next
            // one on all are kept except level-88 values.
            if (adjustment == 0) {
                adjusted = true;
                continue;
            }
        }
        if (child->kind == kKindCodeListValue)
            continue;
        if (!AddMember(kRecordMembers, item.name, sequence++, *child))
            return FALSE;
    }
    if (m_candD && !adjusted)
        m_allAdjusted = FALSE;
    return TRUE;
}

// Numbers the members by their place among the children: a field, a level-88 value and a field get
// 1 and 3, where a record outside a C&D import would number them 1 and 2.
BOOL CADFCopybookObjects::CreateStructureFromItem(const CCopybookItem& item, CEDIObRow* row) {
    if (!SetText(row, adf::kDictionaryField, m_options.dictionary) ||
        !SetText(row, adf::kStructureNameField, item.name) ||
        !SetText(row, kNamedDescriptionField, item.description))
        return FALSE;
    Clear(adf::kDeleteStructureMembers, {m_options.dictionary}, item.name);
    // A level-88 value keeps its place in the numbering, so sequence numbers may have gaps.
    for (std::size_t i = 0; i < item.children.size(); ++i) {
        const CCopybookItem& child = *item.children[i];
        if (child.kind == kKindCodeListValue)
            continue;
        if (!AddMember(kStructureMembers, item.name, int(i + 1), child))
            return FALSE;
    }
    return TRUE;
}

// The children of a field are its level-88 values. They become a code list only when the option
// asks for it; otherwise the field row alone is the result.
BOOL CADFCopybookObjects::CreateFieldFromItem(const CCopybookItem& item, CEDIObRow* row) {
    if (!SetText(row, adf::kDictionaryField, m_options.dictionary) ||
        !SetText(row, adf::kFieldNameField, item.name) ||
        !SetText(row, kNamedDescriptionField, item.description) ||
        !SetText(row, adf::kDataTypeField, item.dataType) ||
        !SetNumber(row, kFieldLengthField, item.length) || !SetNumber(row, adf::kSendMapField, 0) ||
        !SetNumber(row, adf::kReceiveMapField, 0))
        return FALSE;
    if (!m_options.convert88s || item.children.empty())
        return TRUE;
    return CreateCodeList(item, row);
}

// Makes a code list from the field's level-88 values and names it in the field row. A name or an
// entry that is too long, or no usable value, is no failure: the method returns TRUE before it
// names the list, and the import goes on. FALSE means that a row could not be made or filled.
BOOL CADFCopybookObjects::CreateCodeList(const CCopybookItem& item, CEDIObRow* row) {
    // atol reads a text without a leading number as 0, so an empty starting number counts from the
    // item's own. Start 100, item 5 and prefix "CPY" give "CPY105".
    const long number = std::atol(m_options.startingNumber.c_str()) + std::atol(item.idText.c_str());
    const std::string name = m_options.prefix + CodeListNumber(number);
    if (name.size() > kCodeListNameLength) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kCodeListNameTooLong, item.name, name);
        return TRUE;
    }
    // A figurative value (SPACE, ZERO) leaves its 88 without a text a code-list entry could hold: that value
    // is left out and said so, the others make the list.
    std::vector<const CCopybookItem*> values;
    for (const CCopybookItem* value : item.children) {
        if (value->idText.empty())
            GetMessageLog().ReportMessage(kSourceName, __LINE__, kCodeListValueLeftOut, value->name, name);
        else
            values.push_back(value);
    }
    if (values.empty())
        return TRUE;
    // The key is as wide as the field, or wider if a value is longer: a field of 3 with the values
    // "A" and "ABCDE" gives 5, which leaves 63 of the 68 bytes for the text.
    int longest = item.length;
    for (const CCopybookItem* value : values)
        longest = std::max<int>(longest, int(value->idText.size()));
    // Also keeps the second length, 68 less the longest, from going below zero.
    if (longest > kCodeListRecordLength) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kCodeListEntryTooLong, item.name, longest,
                                      kCodeListRecordLength);
        return TRUE;
    }
    // Set only after the checks above, so that the field is not given the name of a list that was
    // turned down.
    if (!SetText(row, kValueTableField, name))
        return FALSE;
    // These two statements bind nothing but names, hence no leading values. Their order when run
    // comes from the statement numbers, not from these calls.
    Clear(adf::kDeleteCodeListEntries, {}, name);
    Clear(adf::kDeleteCodeList, {}, name);

    CEDIObRow* list = NewRow(kCodeLists, TRUE);
    const TypedBytes flags{0};
    const char* fieldType = CodeListFieldType(item.dataType);
    if (list == nullptr || !SetText(list, kTableIdField, name) ||
        !list->SetValue(kTableFlagsField, tcBinary, &flags, FALSE, TRUE) ||
        !SetNumber(list, kFieldCountField, 1) ||
        !SetNumber(list, kRecordLengthField, kCodeListRecordLength) ||
        !SetText(list, kFirstTypeField, fieldType) || !SetText(list, kSecondTypeField, fieldType) ||
        !SetNumber(list, kKeyLengthField, longest) ||
        !SetText(list, kFirstLengthField, ThreeDigits(longest)) ||
        !SetText(list, kSecondLengthField, ThreeDigits(kCodeListRecordLength - longest)))
        return FALSE;
    for (const CCopybookItem* value : values) {
        CEDIObRow* entry = NewRow(kCodeListEntries, TRUE);
        if (entry == nullptr || !SetText(entry, kEntryTableField, name) ||
            !SetText(entry, kEntryValueField, value->idText) || !SetText(entry, kEntryNameField, value->name))
            return FALSE;
    }
    return TRUE;
}

// Runs from the dictionary's hook, so that the old rows are gone before the new ones are written
// under the same names. The outer loop follows the statement table, which puts code-list entries
// before their lists. The first statement that fails ends it with FALSE.
BOOL CADFCopybookObjects::DeleteReplacedRows() {
    if (m_pDictionary == nullptr)
        return TRUE;
    for (std::size_t statement = 0; statement < m_clearing.size(); ++statement) {
        const adf::CopybookDeleteStatement& text = adf::kCopybookDeleteStatements[statement];
        for (const auto& [leading, names] : m_clearing[statement]) {
            // Cuts the names into batches so that no statement gets more than kNamesPerStatement
            // markers for them: one name more than twice that limit makes three statements, the
            // last with a single name.
            for (std::size_t first = 0; first < names.size(); first += kNamesPerStatement) {
                const std::size_t count = std::min(kNamesPerStatement, names.size() - first);
                // Each batch is a statement of its own and needs the leading values again. They go
                // first because their markers stand before the names in the text.
                std::vector<std::string> values = leading;
                values.insert(values.end(), names.begin() + long(first), names.begin() + long(first + count));
                CActionQuery query(text.kind);
                if (!query.Open(m_pDictionary->GetLogicalDB()) ||
                    !query.SetSQL(text.sql + NameMarkers(count)) || !query.Execute(values))
                    return FALSE;
            }
        }
    }
    return TRUE;
}
