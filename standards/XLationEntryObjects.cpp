/*
 * Gives the two fields of a code-list or translation entry the lengths its table sets for them
 * while entries are exported or imported. GetFieldLength answers from m_lengths, which holds one
 * table, and on a change of table calls ReadTableLengths, which looks in m_readLengths first and
 * otherwise reads the table through the entry's relation. ValidateModifiedFields fills
 * m_readLengths for the tables of the rows before the base validates, and empties it afterwards.
 */
#include "standards/XLationEntryObjects.h"

#include "core/EDIObRow.h"
#include "core/RowsByName.h"
#include "editor/CtlText.h"
#include "standards/StandardsKinds.h"
#include "standards/ValidationReadAhead.h"

#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {
constexpr const char* kModule = "xltentry";
} // namespace

IMPLEMENT_DYNAMIC(CXLationEntryObject, CEDIObject)
IMPLEMENT_DYNCREATE(CCodelistEntryObject, CXLationEntryObject)
IMPLEMENT_DYNCREATE(CFXTableEntryObject, CXLationEntryObject)
IMPLEMENT_DYNCREATE(CRXTableEntryObject, CXLationEntryObject)

int CXLationEntryObject::GetFieldLength(int field, CEDIObRow* row) {
    const int action = GetAction();
    const bool entryField = field == stdkind::kEntryValueField || field == stdkind::kEntryTextField;
    // Without a row there is no table to ask.
    if (row == nullptr || !entryField || (action != opExport && action != opImport))
        return CEDIObject::GetFieldLength(field, row);
    const std::string table = CtlFieldText(row, stdkind::kEntryTableField);
    // The whole name decides: tables named "AB" and "ABC" have each their own lengths.
    if ((!m_lengths || m_lengths->table != table) && !ReadTableLengths(row, table))
        return -1;
    const int length = field == stdkind::kEntryValueField ? m_lengths->first : m_lengths->second;
    // A table not stored (yet) or stored without lengths leaves the columns' own.
    return length > 0 ? length : CEDIObject::GetFieldLength(field, row);
}

// On a failed read m_lengths keeps the table it had; GetFieldLength compares names, so those
// lengths are not taken for another table's.
BOOL CXLationEntryObject::ReadTableLengths(CEDIObRow* row, const std::string& table) {
    const auto readBefore = m_readLengths.find(table);
    if (readBefore != m_readLengths.end()) {
        m_lengths = readBefore->second;
        return TRUE;
    }
    // Must be asked before OpenChildFirstRow, which opens the child; afterwards it could no longer
    // be told whether the row had one already.
    const BOOL hadTable =
        row->GetChild(FALSE, stdkind::kEntryTableRelation, -1, FALSE, nullptr, nullptr) != nullptr;
    CEDIObject* tables = nullptr;
    CEDIObRow* first = nullptr;
    const BOOL read = row->OpenChildFirstRow(stdkind::kEntryTableRelation, tables, first, FALSE, -1, FALSE,
                                             nullptr, nullptr);
    // When no record is found the name is still kept, with both lengths 0, so the next entry of
    // that table does not read again.
    if (read)
        m_lengths =
            first ? TableLengths{table, std::atoi(CtlFieldText(first, stdkind::kFirstLengthField).c_str()),
                                 std::atoi(CtlFieldText(first, stdkind::kSecondLengthField).c_str())}
                  : TableLengths{table};
    // The table was opened for this look-up only; the entry row keeps no child it did not have.
    if (!hadTable)
        delete row->TakeChildObject(stdkind::kEntryTableRelation);
    return read;
}

BOOL CXLationEntryObject::ValidateModifiedFields() {
    const int action = GetAction();
    std::vector<std::string> tables;
    if (action == opExport || action == opImport) {
        std::unordered_set<std::string> seen;
        // Each name is collected once, in the order of the rows; rows that hold no data or are
        // gone do not count.
        for (int i = 0; i < GetRowCount(); ++i) {
            const CEDIObRow* row = GetRow(i);
            if (!row->HasData() || row->IsGone())
                continue;
            std::string table = CtlFieldText(row, stdkind::kEntryTableField);
            if (seen.insert(table).second)
                tables.push_back(std::move(table));
        }
    }
    return ValidateWithReadAhead(
        kModule, __LINE__,
        [&] {
            // The entries of one table read its lengths once anyway.
            if (tables.size() < 2)
                return TRUE;
            // Preset with lengths 0, so a table without a stored record is answered from the map
            // too and not read again at each change of table.
            for (const std::string& table : tables)
                m_readLengths[table] = TableLengths{table};
            std::vector<std::unique_ptr<CEDIObject>> readers;
            std::unordered_set<std::string> stored;
            return ReadRowsByName(
                GetContext(), GetRelation(stdkind::kEntryTableRelation).childType, {}, {},
                stdkind::kTableNameField, tables,
                {stdkind::kTableNameField, stdkind::kFirstLengthField, stdkind::kSecondLengthField}, readers,
                [&](CEDIObRow& row) {
                    const std::string table = CtlFieldText(&row, stdkind::kTableNameField);
                    // A record whose name is not among those asked for is passed over.
                    const auto found = m_readLengths.find(table);
                    // The first record of a name counts, as a read of that name alone finds it first.
                    if (found != m_readLengths.end() && stored.insert(table).second)
                        found->second = {table,
                                         std::atoi(CtlFieldText(&row, stdkind::kFirstLengthField).c_str()),
                                         std::atoi(CtlFieldText(&row, stdkind::kSecondLengthField).c_str())};
                });
        },
        [this] { return CEDIObject::ValidateModifiedFields(); }, [this] { m_readLengths.clear(); });
}
