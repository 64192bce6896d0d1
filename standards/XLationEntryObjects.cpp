#include "standards/XLationEntryObjects.h"

#include "core/EDIObRow.h"
#include "editor/CtlText.h"
#include "standards/StandardsKinds.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CXLationEntryObject, CEDIObject)
IMPLEMENT_DYNCREATE(CCodelistEntryObject, CXLationEntryObject)
IMPLEMENT_DYNCREATE(CFXTableEntryObject, CXLationEntryObject)
IMPLEMENT_DYNCREATE(CRXTableEntryObject, CXLationEntryObject)

int CXLationEntryObject::GetFieldLength(int field, CEDIObRow* row) {
    const int action = GetAction();
    const bool entryField = field == stdkind::kEntryValueField || field == stdkind::kEntryTextField;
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

BOOL CXLationEntryObject::ReadTableLengths(CEDIObRow* row, const std::string& table) {
    const BOOL hadTable =
        row->GetChild(FALSE, stdkind::kEntryTableRelation, -1, FALSE, nullptr, nullptr) != nullptr;
    CEDIObject* tables = nullptr;
    CEDIObRow* first = nullptr;
    const BOOL read = row->OpenChildFirstRow(stdkind::kEntryTableRelation, tables, first, FALSE, -1, FALSE,
                                             nullptr, nullptr);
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
