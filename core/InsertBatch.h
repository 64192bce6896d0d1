// CInsertBatch: rows of one INSERT statement kept as parameter arrays and sent in one execution
// (SQL_ATTR_PARAMSET_SIZE), so that one round trip to the server carries many rows instead of one. Each
// row keeps a name that tells, should the batch fail, which row it was.
#pragma once

#include "platform/odbc/Odbc.h"

#include <string>
#include <vector>

class CInsertBatch {
public:
    // One parameter as the statement binds it for a single row.
    struct Parameter {
        SQLSMALLINT cType;
        SQLSMALLINT sqlType;
        SQLULEN columnSize;
        // The bytes of one value: the fixed size of the C type, or the room of a text (with its ending
        // NUL) or of a byte string.
        SQLLEN elementSize;
    };

    // A condition of a statement that reads or changes the table: the parameter's column equals the value,
    // given as a row's bytes would hold it (a text's characters, a number's bytes).
    struct Equality {
        std::size_t parameter;
        std::string bytes;
    };

    CInsertBatch(std::string table, std::string sql, std::vector<Parameter> parameters);

    const std::string& GetTable() const { return m_strTable; }
    const std::string& GetSQL() const { return m_strSQL; }
    int GetRowCount() const { return int(m_names.size()); }

    // Appends one row: each parameter's value as its single-row binding holds it (data and indicator).
    void AddRow(const std::vector<const void*>& data, const std::vector<SQLLEN>& indicators,
                const std::string& name);
    // Binds `count` rows from `first` on and executes the statement on the handle directly: a statement
    // prepared apart would leave the server a plan that the driver drops with a statement of its own when the
    // handle goes. The bound elements of texts and byte strings are as long as the longest of the batch
    // needs. With byteStringRuns (the SQLite driver's need, see Execute) the rows go in runs of equal byte
    // string lengths, otherwise as one parameter array. On failure, failedRow is the row the driver marked
    // as failed, or -1 when it marked none.
    SQLRETURN Execute(HSTMT statement, int first, int count, bool byteStringRuns, int& failedRow);
    const std::string& GetRowName(int row) const { return m_names[std::size_t(row)]; }
    // Whether a row of the batch may meet all the conditions. Texts compare without regard to case and
    // trailing blanks, as some databases compare them; values of other kinds than texts and numbers are
    // taken to match. FALSE only when the statement cannot see any of the rows.
    bool MayMeet(const std::vector<Equality>& conditions) const;
    void Clear();

private:
    bool RowMayMeet(std::size_t row, const std::vector<Equality>& conditions) const;
    // Whether the two rows' byte strings have the same lengths, parameter by parameter.
    bool SameByteStringLengths(int row, int other) const;
    // Execute's binding and execution of `count` rows from `first` on as one parameter array.
    SQLRETURN ExecuteRun(HSTMT statement, int first, int count, int& failedRow);

    // One value of one row: where its bytes lie in m_bytes, how many, and its indicator.
    struct Cell {
        std::size_t offset;
        std::size_t bytes;
        SQLLEN indicator;
    };

    std::string m_strTable;
    std::string m_strSQL;
    std::vector<Parameter> m_parameters;
    // The rows as they came, packed: a text takes its own length, not the room of its column, which for
    // a comment column would be kilobytes per row.
    std::vector<char> m_bytes;
    std::vector<Cell> m_cells; // a row's cells one after the other
    // Per parameter, the most bytes a row of the batch holds.
    std::vector<std::size_t> m_longest;
    std::vector<std::string> m_names;
};
