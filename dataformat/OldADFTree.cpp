/*
 * Loads a format in two phases. ReadFormatRows and ReadRecordIdInfo first bring the needed rows
 * into memory through ReadTable; only then is the root node made, and its Load builds the tree.
 * The nodes work against state kept here: the current names that pick what Rows returns, the node
 * counters, and the stack of elements being loaded. m_rows says where each table is read from and
 * may point into m_ownRows or into shared rows, so it must be cleared or repointed whenever the
 * owned rows go. When either phase returns FALSE, the tree and rows are unloaded.
 */
#include "dataformat/OldADFTree.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectRegistry.h"
#include "core/RowsByName.h"
#include "core/TypedValue.h"
#include "dataformat/ADFDictionaryRows.h"
#include "dataformat/ADFTreeNodes.h"
#include "dataformat/OldADFTreeTables.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <new>
#include <unordered_set>
#include <utility>

namespace {
constexpr const char* kSourceName = "OldADFTree.cpp";
constexpr UINT kPartOfCircle = 16304;
constexpr UINT kTooManyNodes = 16308;
constexpr UINT kMemoryError = 12082;
constexpr UINT kFormatGone = 14382;

// Tables are looked up by enum value, so both lists must also keep the same order, which the count
// alone does not prove.
static_assert(kOldADFTreeTables.size() == COldADFTree::tableCount);

// The names of one kind of element that member rows name, each to be read once: those named since the
// last Take wait, in the order first named.
class NamesToRead {
public:
    void Add(const std::string& name) {
        if (m_named.insert(name).second)
            m_waiting.push_back(name);
    }
    bool Empty() const { return m_waiting.empty(); }
    std::vector<std::string> Take() { return std::exchange(m_waiting, {}); }

private:
    // Keeps names after Take, so a loop that contains itself is not queued again and the rounds in
    // ReadFormatRows come to an end.
    std::unordered_set<std::string> m_named;
    std::vector<std::string> m_waiting;
};
} // namespace

COldADFTree::COldADFTree(EDIObjectContext* context, std::string dictionary, std::string format)
    : m_pContext(context), m_strDictionary(std::move(dictionary)), m_strFormat(std::move(format)) {}

// Defined here because deleting m_pRoot needs the complete node class, which the header only
// declares.
COldADFTree::~COldADFTree() {
    UnloadTree();
}

BOOL COldADFTree::LoadTree() {
    UnloadTree();
    m_nRowsRead = 0;
    if (!ReadFormatRows() || !ReadRecordIdInfo()) {
        UnloadTree();
        return FALSE;
    }
    m_nNodes = 0;
    m_nLoops = 0;
    // Entries left from an earlier load would look like ancestors of the new root and raise false
    // circles.
    m_loading.clear();
    try {
        m_pRoot = std::make_unique<CADFTreeADFNode>(this, m_strFormat);
        if (m_pRoot->Load(std::string()))
            return TRUE;
    } catch (const std::bad_alloc&) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kMemoryError);
    }
    UnloadTree();
    return FALSE;
}

BOOL COldADFTree::ReadFormatRows() {
    const std::vector<std::string> format{m_strFormat};
    if (!ReadTable(header, format) || !ReadTable(formatMembers, format))
        return FALSE;
    NamesToRead loops;
    NamesToRead records;
    NamesToRead structures;
    NamesToRead fields;
    // The owners' member rows name elements of two kinds, told apart by the member type as the nodes tell
    // them apart.
    const auto named = [this](Table members, const std::vector<std::string>& owners, const char* innerType,
                              NamesToRead& inner, NamesToRead& other) {
        // An owner without member rows is skipped, not treated as an error.
        for (const std::string& owner : owners)
            if (const auto* rows = m_rows[members]->Find(owner))
                for (const CADFTableRows::Row& row : *rows)
                    (row.Text("MEMBERTYPE") == innerType ? inner : other).Add(row.Text("MEMBERNAME"));
    };
    named(formatMembers, format, adf::kLoopMember, loops, records);
    // A round per level of loops in loops, then the records of them all at once; the same for structures.
    while (!loops.Empty()) {
        // If the format names loop A and A holds loop B, the first round reads A, the second reads
        // B, and the third finds nothing waiting.
        const std::vector<std::string> names = loops.Take();
        if (!ReadTable(loop, names) || !ReadTable(loopMembers, names))
            return FALSE;
        named(loopMembers, names, adf::kLoopMember, loops, records);
    }
    // Taken only after the loop rounds, since loops at any depth add records to the same list.
    const std::vector<std::string> recordNames = records.Take();
    if (!ReadTable(record, recordNames) || !ReadTable(recordMembers, recordNames))
        return FALSE;
    named(recordMembers, recordNames, adf::kStructureMember, structures, fields);
    while (!structures.Empty()) {
        const std::vector<std::string> names = structures.Take();
        if (!ReadTable(structure, names) || !ReadTable(structureMembers, names))
            return FALSE;
        named(structureMembers, names, adf::kStructureMember, structures, fields);
    }
    // Fields come last because both records and structures name them.
    return ReadTable(field, fields.Take());
}

BOOL COldADFTree::ReadTable(Table table, const std::vector<std::string>& names) {
    const OldADFTreeTable& desc = kOldADFTreeTables[table];
    // Done even when there are no names, so callers can call Find through m_rows without a null
    // check.
    if (!m_rows[table])
        m_rows[table] = &OwnRows(table);
    if (names.empty() || m_readWhole[table])
        return TRUE;
    // Record-ID information lies outside the dictionary, so it is read by name even when rows are
    // shared.
    if (m_pSharedRows && desc.inDictionary) {
        m_rows[table] = m_pSharedRows->Table(m_pContext, desc.kind, desc.nameField, m_strDictionary);
        m_readWhole[table] = true;
        return m_rows[table] != nullptr;
    }
    // A table outside the dictionary stays on this path however many names there are: without
    // names its statement would have no condition at all.
    if (names.size() <= kNamesPerStatement || !desc.inDictionary)
        return ReadNames(table, names);
    // The whole table holds what was read of it by name before: it replaces that.
    m_ownRows[table] = std::make_unique<CADFTableRows>();
    // The assignment above destroyed the rows m_rows pointed to, so it has to be repointed.
    m_rows[table] = m_ownRows[table].get();
    m_readWhole[table] = true;
    return ReadNames(table, {});
}

CADFTableRows& COldADFTree::OwnRows(Table table) {
    if (!m_ownRows[table])
        m_ownRows[table] = std::make_unique<CADFTableRows>();
    return *m_ownRows[table];
}

BOOL COldADFTree::ReadNames(Table table, const std::vector<std::string>& names) {
    const OldADFTreeTable& desc = kOldADFTreeTables[table];
    CEDIObject object;
    if (!object.Create(m_pContext, desc.kind, nullptr, nullptr, FALSE))
        return FALSE;
    CEDIObSet& set = *object.GetObSet();
    const int nameColumn = object.GetFieldColumn(desc.nameField);
    // Only markers reach the text: the column name is the schema's, the dictionary and every name are bound.
    const std::string condition = std::string(set.GetTableDesc()->columns[std::size_t(nameColumn)].name) +
                                  " IN (" + NameMarkers(names.size());
    // Holds pointers, not copies, so the strings must live until the set is opened. The order
    // follows the conditions: dictionary first, then names, so three names within a dictionary
    // give four values.
    std::vector<const void*> values;
    values.reserve(names.size() + 1);
    if (desc.inDictionary)
        values.push_back(&m_strDictionary);
    for (const std::string& name : names)
        values.push_back(&name);
    const std::vector<int> dictionary{object.GetFieldColumn(adf::kDictionaryField)};
    // Each step runs only if the one before succeeded, and Open, which stands outside the retried
    // part, only after all of them. Without names the dictionary filter is the sole condition.
    const BOOL ran =
        RunWithRetry(kSourceName, __LINE__,
                     [&] {
                         return CADFTableRows::SelectKeptColumns(set, nameColumn) &&
                                (!desc.inDictionary || set.SetFilter(dictionary, {tcText}, TRUE)) &&
                                (names.empty() ||
                                 set.AddFilterText(condition, std::vector<int>(names.size(), tcText),
                                                   desc.inDictionary ? FALSE : TRUE)) &&
                                set.SetSortOrder({}, {}, TRUE) && set.SetParameterValues(values);
                     }) &&
        set.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    if (!ran)
        return FALSE;
    m_nRowsRead += OwnRows(table).Read(set, nameColumn);
    return TRUE;
}

BOOL COldADFTree::ReadRecordIdInfo() {
    // Relies on ReadFormatRows having filled the header table.
    const auto* headerRows = m_rows[header]->Find(m_strFormat);
    m_strRecIdInfoName = headerRows ? headerRows->front().Text("RECIDINFONAME") : std::string();
    if (!m_strRecIdInfoName.empty()) {
        if (!ReadTable(recordIdInfo, {m_strRecIdInfoName}))
            return FALSE;
        if (const auto* info = m_rows[recordIdInfo]->Find(m_strRecIdInfoName)) {
            m_lRecIdPos = info->front().Number("RECIDPOS");
            m_lRecIdLen = info->front().Number("RECIDLEN");
            m_strRecIdType = info->front().Text("RECIDTYPE");
            return TRUE;
        }
    }
    // Reached when the header row is missing, names no record-ID information, or names one that
    // has no row. A failed read returns earlier, without this message.
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kFormatGone, m_strFormat);
    return FALSE;
}

void COldADFTree::UnloadTree() {
    // The nodes go before the rows they were built from, and m_rows is cleared before the owned
    // rows so that it never points at freed ones. Names, counters and the shared-rows setting
    // stay.
    m_pRoot.reset();
    m_rows.fill(nullptr);
    for (std::unique_ptr<CADFTableRows>& rows : m_ownRows)
        rows.reset();
    m_readWhole.fill(false);
}

// An element's table and its member table share one name, because member rows are found by their
// owner: with m_strLoopName "A", loop gives A's own row and loopMembers gives A's members.
const std::string& COldADFTree::FilterName(Table table) const {
    switch (table) {
    case recordIdInfo:
        return m_strRecIdInfoName;
    case header:
    case formatMembers:
        return m_strFormat;
    case loop:
    case loopMembers:
        return m_strLoopName;
    case record:
    case recordMembers:
        return m_strRecordName;
    case structure:
    case structureMembers:
        return m_strStructName;
    default:
        return m_strFieldName;
    }
}

const std::vector<CADFTableRows::Row>* COldADFTree::Rows(Table table) const {
    // Null also when the table has not been read or was unloaded.
    return m_rows[table] ? m_rows[table]->Find(FilterName(table)) : nullptr;
}

// A loop raises both counters, so loops never outnumber nodes and the one check in HasRoomForNode
// covers both.
void COldADFTree::CountNode(BOOL loop) {
    ++m_nNodes;
    if (loop)
        ++m_nLoops;
}

BOOL COldADFTree::HasRoomForNode() const {
    // With 65534 nodes one more fits; at 65535 the next would wrap the WORD counter to 0.
    if (m_nNodes < kMaxNodes)
        return TRUE;
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kTooManyNodes, m_strFormat,
                                  std::to_string(kMaxNodes));
    return FALSE;
}

BOOL COldADFTree::EnterPath(int kind, const std::string& name) {
    const auto same = [&](const std::pair<int, std::string>& above) {
        return above.first == kind && above.second == name;
    };
    // Only the current path is searched, so a record used twice side by side is no circle, nor is
    // a structure with the same name as a record above it.
    if (std::any_of(m_loading.begin(), m_loading.end(), same)) {
        GetMessageLog().ReportMessage(kSourceName, __LINE__, kPartOfCircle, GetObjectDisplayName(kind), name);
        return FALSE;
    }
    // Pushed only on success: LeavePath must be called once for each TRUE and not after FALSE, or
    // it would remove an ancestor's entry.
    m_loading.emplace_back(kind, name);
    return TRUE;
}
