/*
 * Holds table rows in memory as texts, grouped by the value of one key column. SelectKeptColumns
 * narrows the recordset to the columns needed, and Read then takes over whatever selection the
 * recordset has, so the selection must be made first. Rows store only values and find a column's
 * position through the table that holds them.
 */
#include "dataformat/ADFTableRows.h"

#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "dataformat/DataFormatKinds.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {
// Text returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoText;

// The columns the loaders look at, by table; the key columns come besides.
constexpr const char* kRecordIdInfoColumns[] = {"RECIDPOS", "RECIDLEN", "RECIDTYPE"};
constexpr const char* kFormatColumns[] = {
    "DESCRIPT", "RECIDINFONAME", "DDNAME",  "FILETYPE", "TRADPARTIDFLD", "BEGRECID", "ENDRECID",
    "GENRTCDE", "LASTUID",       "INTSNDQ", "INTSNDID", "INTRCVQ",       "INTRCVID", "EDITPID",
    "APPLTPID", "LASTUDT",       "CMDELIM", "RECDELIM", "UNICODE",       "TXTDELIM", "TXTQUAL"};
constexpr const char* kLoopColumns[] = {"DESCRIPT", "RECIDINFONAME"};
constexpr const char* kRecordColumns[] = {"DESCRIPT", "RECIDINFONAME", "RECORDID"};
constexpr const char* kStructureColumns[] = {"DESCRIPT"};
constexpr const char* kFieldColumns[] = {"DESCRIPT", "DATATYPE", "FIELDLEN", "MAPCMDS", "VALTBLNAME"};
constexpr const char* kMemberColumns[] = {"MEMBERNAME", "MEMBERTYPE", "AREA",
                                          "MAXUSE",     "INFLOOP",    "OCCURSDEPNAME"};

std::span<const char* const> KeptColumns(int objectKind) {
    switch (objectKind) {
    case adf::kRecordIdInfoKind:
        return kRecordIdInfoColumns;
    case adf::kFormatKind:
        return kFormatColumns;
    case adf::kLoopKind:
        return kLoopColumns;
    case adf::kRecordKind:
        return kRecordColumns;
    case adf::kStructureKind:
        return kStructureColumns;
    case adf::kFieldKind:
        return kFieldColumns;
    default: // the member tables
        return kMemberColumns;
    }
}

std::string ColumnValue(CEDIObSet& set, int column) {
    const void* value = set.GetColumnValue(column);
    // A null value becomes an empty text, so readers cannot tell the two apart.
    if (value == nullptr || set.IsFieldNull(value))
        return {};
    const int type = set.GetColumnType(column);
    // A small integer's text may be its display text (the infinite-loop flag's): its number is what counts.
    if (type == tcInteger || type == tcSmallInt || type == tcFlag)
        return std::to_string(*static_cast<const LONG*>(value));
    const std::string* text = set.GetColumnString(column, TRUE, TRUE);
    return text ? *text : std::string();
}
} // namespace

// The position comes from the table's current column list. A column that was not selected reads as
// empty, just like an empty value.
const std::string& CADFTableRows::Row::Text(const char* column) const {
    const int index = m_pTable->ColumnIndex(column);
    return index < 0 ? kNoText : m_values[std::size_t(index)];
}

// An empty or missing value gives 0, and digits are read up to the first other character: "12A"
// gives 12.
long CADFTableRows::Row::Number(const char* column) const {
    return std::strtol(Text(column).c_str(), nullptr, 10);
}

// Selects the table's own keys, then keyColumn, then the kept columns. A kept name that the table
// lacks is passed over without an error.
bool CADFTableRows::SelectKeptColumns(CEDIObSet& set, int keyColumn) {
    std::vector<int> selected;
    if (!set.GetKeyColumns(selected))
        return false;
    const auto select = [&selected](int column) {
        // Skips a negative column and one already chosen: with keys 0 and 1 and keyColumn 1, the
        // selection stays 0, 1.
        if (column >= 0 && std::find(selected.begin(), selected.end(), column) == selected.end())
            selected.push_back(column);
    };
    select(keyColumn);
    const auto& columns = set.GetTableDesc()->columns;
    for (const char* kept : KeptColumns(set.GetObjectType()))
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (std::strcmp(columns[c].name, kept) == 0)
                select(int(c));
    return set.SetSelectColumns(selected) != FALSE;
}

std::size_t CADFTableRows::Read(CEDIObSet& set, int keyColumn) {
    m_tableName = set.GetTableName(TRUE);
    std::vector<int> selected;
    set.GetSelectColumns(selected);
    const auto& columns = set.GetTableDesc()->columns;
    // The column list is replaced but the rows of an earlier Read stay. Reads into the same table
    // must therefore select the same columns in the same order, or the old rows' values would be
    // found under wrong names.
    m_columns.clear();
    for (const int column : selected)
        m_columns.emplace_back(columns[std::size_t(column)].name);
    // This is the key's position within the selection, not its column number: for columns 0, 1, 4
    // and keyColumn 4 it is 2. If the key was not selected it equals the size, 3, and the rows go
    // under the empty name.
    const std::size_t key =
        std::size_t(std::find(selected.begin(), selected.end(), keyColumn) - selected.begin());
    std::size_t read = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++read) {
        std::vector<std::string> values;
        values.reserve(selected.size());
        for (const int column : selected)
            values.push_back(ColumnValue(set, column));
        // The name is copied out before the values are moved into the row.
        std::string name = key < values.size() ? values[key] : std::string();
        // Rows with the same name are all kept, in the order read. Each row is built with a
        // reference to this table, which must stay in place while its rows are used.
        m_rows[std::move(name)].emplace_back(*this, std::move(values));
    }
    return read;
}

// An unknown name gives nullptr rather than an empty vector. A later Read may add to the vector
// returned, so don't keep pointers to its rows across one.
const std::vector<CADFTableRows::Row>* CADFTableRows::Find(const std::string& name) const {
    const auto found = m_rows.find(name);
    return found == m_rows.end() ? nullptr : &found->second;
}

int CADFTableRows::ColumnIndex(const char* column) const {
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i] == column)
            return int(i);
    return -1;
}
