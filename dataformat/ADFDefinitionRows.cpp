/*
 * Loads the rows of one table for one dictionary in a single forward pass and groups them in
 * memory by name, so that later lookups send no statement. Read finds the column positions once,
 * then has RowOf copy each row into plain values through Text and Number, and Find answers from
 * the map. The read flag turns TRUE only after the last row, so it tells a finished read from a
 * failed one.
 */
#include "dataformat/ADFDefinitionRows.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "dataformat/DataFormatKinds.h"
#include "services/RetryLoop.h"

#include <cstring>

namespace {
constexpr const char* kSourceName = "ADFDefinitionRows.cpp";

// The columns of the row's values, looked up once per read; -1 for a column the table lacks.
struct ColumnIndexes {
    int description, recordIdInfoName, recordId, dataType, fieldLength, memberName, memberType, area, maxUse,
        infiniteLoop;
};

int IndexOf(const CEDIObSet& set, const char* column) {
    const auto columns = set.GetTableDesc()->columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (std::strcmp(columns[i].name, column) == 0)
            return static_cast<int>(i);
    return -1;
}

// The index is tested before the set is touched, so one list of columns can serve tables that have
// only some of them.
std::string Text(CEDIObSet& set, int index) {
    if (index < 0 || set.IsFieldNull(set.GetColumnValue(index)))
        return {};
    const std::string* text = set.GetColumnString(index, TRUE, TRUE);
    return text ? *text : std::string();
}

// The value buffer is read as a LONG without conversion, so this may be used only for columns
// bound as one.
long Number(CEDIObSet& set, int index) {
    if (index < 0 || set.IsFieldNull(set.GetColumnValue(index)))
        return 0;
    return *static_cast<const LONG*>(set.GetColumnValue(index));
}

ADFDefinitionRow RowOf(CEDIObSet& set, const ColumnIndexes& at) {
    ADFDefinitionRow row;
    row.description = Text(set, at.description);
    row.recordIdInfoName = Text(set, at.recordIdInfoName);
    row.recordId = Text(set, at.recordId);
    row.dataType = Text(set, at.dataType);
    row.fieldLength = Number(set, at.fieldLength);
    row.memberName = Text(set, at.memberName);
    row.memberType = Text(set, at.memberType);
    row.area = Text(set, at.area);
    row.maxUse = Number(set, at.maxUse);
    row.infiniteLoop = Number(set, at.infiniteLoop);
    return row;
}
} // namespace

BOOL CADFDefinitionRows::Read(EDIObjectContext* context, int objectKind, int nameField,
                              const std::string& dictionary) {
    Clear();
    CEDIObject table;
    if (!table.Create(context, objectKind, nullptr, nullptr, FALSE))
        return FALSE;
    CEDIObSet& set = *table.GetObSet();
    // Taken before the statement runs, so that a message about a failed read can still name the
    // table.
    m_tableName = set.GetTableName(TRUE);
    // The key order keeps each name's member rows in sequence.
    const BOOL ran = RunWithRetry(kSourceName, __LINE__,
                                  [&] {
                                      return set.SetFilter({table.GetFieldColumn(adf::kDictionaryField)},
                                                           {tcText}, TRUE) &&
                                             set.SetSortOrder({}, {}, TRUE) &&
                                             set.SetParameterValues({&dictionary});
                                  }) &&
                     set.OpenOrRequery(CRecordset::forwardOnly, CRecordset::readOnly);
    if (!ran)
        return FALSE;
    const int name = table.GetFieldColumn(nameField);
    const ColumnIndexes at{IndexOf(set, "DESCRIPT"),   IndexOf(set, "RECIDINFONAME"),
                           IndexOf(set, "RECORDID"),   IndexOf(set, "DATATYPE"),
                           IndexOf(set, "FIELDLEN"),   IndexOf(set, "MEMBERNAME"),
                           IndexOf(set, "MEMBERTYPE"), IndexOf(set, "AREA"),
                           IndexOf(set, "MAXUSE"),     IndexOf(set, "INFLOOP")};
    // Rows are appended as they arrive, which carries the statement's order into each name's list:
    // three member rows of one name end up as entries 0, 1 and 2 in key order.
    for (; !set.IsEOF(); set.MoveNext())
        m_rows[Text(set, name)].push_back(RowOf(set, at));
    set.Close();
    m_read = TRUE;
    return TRUE;
}

// The reference leads into the map and holds until the next Read or Clear. An unknown name gets a
// shared empty list, and the lookup adds nothing to the map.
const std::vector<ADFDefinitionRow>& CADFDefinitionRows::Find(const std::string& name) const {
    static const std::vector<ADFDefinitionRow> none;
    const auto found = m_rows.find(name);
    return found == m_rows.end() ? none : found->second;
}

void CADFDefinitionRows::Clear() {
    m_read = FALSE;
    m_tableName.clear();
    m_rows.clear();
}
