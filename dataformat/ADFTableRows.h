// CADFTableRows: the rows of one data-format table that the compile's loaders read (the element tree of the
// map editors and the compiler's node tree), kept in memory by the name its rows are found by, in the order
// the statements delivered them (for the member tables: SEQNUM order). A read selects only the table's key
// columns and the columns the loaders keep, so the long columns nobody here looks at are never fetched; the
// loaders read many names (or a whole dictionary) to a statement and find each element's rows here instead
// of asking the database once per element.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class CEDIObSet;

class CADFTableRows {
public:
    // One row: the trimmed text of every column read, numbers as decimal digits.
    class Row {
    public:
        Row(const CADFTableRows& table, std::vector<std::string> values)
            : m_pTable(&table), m_values(std::move(values)) {}
        // Empty for a column the read did not select or a NULL value.
        const std::string& Text(const char* column) const;
        long Number(const char* column) const;

    private:
        const CADFTableRows* m_pTable;
        std::vector<std::string> m_values;
    };

    // Limits the set, before its filter is set, to its table's key columns, `keyColumn` and the columns the
    // loaders keep of that table. FALSE when the set refused the list.
    static bool SelectKeptColumns(CEDIObSet& set, int keyColumn);

    // Reads the open set from its current row to its end, keyed by the text of column `keyColumn`, after
    // the rows read before; the number of rows read.
    std::size_t Read(CEDIObSet& set, int keyColumn);
    // The rows of the name in order; nullptr when there are none.
    const std::vector<Row>* Find(const std::string& name) const;
    // The table read, with its qualifier: messages name it.
    const std::string& GetTableName() const { return m_tableName; }

private:
    int ColumnIndex(const char* column) const;

    std::string m_tableName;
    std::vector<std::string> m_columns;
    std::unordered_map<std::string, std::vector<Row>> m_rows;
};
