// CADFTableRows: the rows of one data-format table that the compiler's tree reads, kept in memory by the
// name its rows are found by, in the order the statements delivered them (for the member tables: SEQNUM
// order). The tree reads many names to a statement and finds each node's rows here instead of asking the
// database once per node.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class CEDIObSet;

class CADFTableRows {
public:
    // One row: the trimmed text of every column, numbers as decimal digits.
    class Row {
    public:
        Row(const CADFTableRows& table, std::vector<std::string> values)
            : m_pTable(&table), m_values(std::move(values)) {}
        // Empty for a column the table does not have or a NULL value.
        const std::string& Text(const char* column) const;
        long Number(const char* column) const;

    private:
        const CADFTableRows* m_pTable;
        std::vector<std::string> m_values;
    };

    // Reads the open set from its current row to its end, keyed by the text of column `keyColumn`, after
    // the rows read before; the number of rows read.
    std::size_t Read(CEDIObSet& set, int keyColumn);
    // The rows of the name in order; nullptr when there are none.
    const std::vector<Row>* Find(const std::string& name) const;

private:
    int ColumnIndex(const char* column) const;

    std::vector<std::string> m_columns;
    std::unordered_map<std::string, std::vector<Row>> m_rows;
};
