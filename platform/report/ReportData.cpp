/*
 * Fills ReportRows from one of two sources: a SELECT run through ReportQuery, or a comma-separated
 * file. A query is prepared first and then run any number of times; each run binds its parameters,
 * executes through the lent connection, describes the columns and then reads the rows by those
 * descriptions. The file reader builds the same structure with made-up column names and a text
 * type, so both sources can be used alike. Failures come back as false with a reason in `error`.
 */
#include "platform/report/ReportData.h"

#include "platform/base/StrUtil.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportStatement.h"

#include <algorithm>
#include <fstream>

namespace {
// Bytes asked of the driver per call; for text this includes the terminator.
constexpr SQLLEN kChunk = 4096;
constexpr SQLULEN kDefaultParameterSize = 255;

// Decides in Run whether an empty parameter is sent as NULL.
bool IsNumericType(SQLSMALLINT type) {
    switch (type) {
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_INTEGER:
    case SQL_SMALLINT:
    case SQL_FLOAT:
    case SQL_REAL:
    case SQL_DOUBLE:
    case SQL_BIGINT:
    case SQL_TINYINT:
    case SQL_BIT:
        return true;
    default:
        return false;
    }
}

bool IsBinaryType(SQLSMALLINT type) {
    return type == SQL_BINARY || type == SQL_VARBINARY || type == SQL_LONGVARBINARY;
}

// The high half of each byte comes first: 0x4A becomes "4A".
void AppendHex(std::string& text, const unsigned char* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (std::size_t i = 0; i < count; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0F];
    }
}
} // namespace

int ReportRows::FindColumn(const std::string& name) const {
    // The cut is at the first dot, so "A.B.C" looks for "B.C". When several columns share a name,
    // the leftmost wins.
    const std::size_t dot = name.find('.');
    const std::string bare = dot == std::string::npos ? name : name.substr(dot + 1);
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (str::EqualsNoCase(columns[i], bare))
            return int(i);
    return -1;
}

ReportQuery::~ReportQuery() {
    if (m_hstmt != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_hstmt);
}

// Joins the handle's diagnostic records with blanks, counting from 1 until none is left. It has to
// be called on the handle that failed, before another ODBC call on it replaces the records.
std::string ReportQuery::Diagnostics(SQLSMALLINT handleType, SQLHANDLE handle) const {
    std::string text;
    SQLCHAR state[6] = {};
    SQLCHAR message[SQL_MAX_MESSAGE_LENGTH] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT record = 1; SQL_SUCCEEDED(
             SQLGetDiagRec(handleType, handle, record, state, &native, message, sizeof message, &length));
         ++record) {
        if (!text.empty())
            text += " ";
        text += str::TrimRight(reinterpret_cast<const char*>(message));
    }
    return text.empty() ? "The database gave no reason." : text;
}

bool ReportQuery::Prepare(const std::string& statement, std::string& error) {
    if (!IsSingleSelect(statement)) {
        error = "A report reads its rows with one SELECT statement; this statement is not one.";
        return false;
    }
    const HDBC hdbc = m_connection.GetHandle();
    if (hdbc == SQL_NULL_HDBC) {
        error = "The connection of the report is closed.";
        return false;
    }
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_STMT, hdbc, &m_hstmt))) {
        // Keeps the handle null after a failed allocation, so Run refuses to work and the
        // destructor has nothing to free.
        m_hstmt = SQL_NULL_HSTMT;
        error = Diagnostics(SQL_HANDLE_DBC, hdbc);
        return false;
    }
    // Run passes this text to the connection; the execution itself uses the prepared handle.
    m_statement = statement;
    auto* text = reinterpret_cast<SQLCHAR*>(const_cast<char*>(statement.c_str()));
    if (!SQL_SUCCEEDED(SQLPrepare(m_hstmt, text, SQL_NTS))) {
        error = Diagnostics(SQL_HANDLE_STMT, m_hstmt);
        return false;
    }
    return true;
}

bool ReportQuery::Run(const std::vector<ReportParameter>& parameters, ReportRows& rows, std::string& error) {
    if (m_hstmt == SQL_NULL_HSTMT) {
        error = "The report's statement was not prepared.";
        return false;
    }
    // Closes a cursor an earlier run may have left open and drops its parameter bindings, which
    // point into memory of that run. The prepared statement itself survives both calls.
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    SQLFreeStmt(m_hstmt, SQL_RESET_PARAMS);
    // The bound texts and their lengths stay where they are until the statement has run.
    std::vector<SQLLEN> lengths(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const ReportParameter& parameter = parameters[i];
        // An empty value of a number column cannot be converted: it stands for no value.
        const bool null = parameter.value.empty() && IsNumericType(parameter.sqlType);
        // An empty text for SQL_INTEGER is sent as NULL, while an empty text for SQL_VARCHAR is
        // sent as a string of length 0.
        lengths[i] = null ? SQL_NULL_DATA : SQLLEN(parameter.value.size());
        const SQLULEN size = std::max<SQLULEN>({parameter.size, parameter.value.size(), 1});
        auto* value = const_cast<char*>(parameter.value.c_str());
        if (!SQL_SUCCEEDED(SQLBindParameter(m_hstmt, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR,
                                            parameter.sqlType, size == 0 ? kDefaultParameterSize : size, 0,
                                            value, SQLLEN(parameter.value.size() + 1), &lengths[i]))) {
            error = Diagnostics(SQL_HANDLE_STMT, m_hstmt);
            return false;
        }
    }
    // Starts as a failure, so if RunReadOnly returns without calling the lambda, the run does not
    // pass for a success.
    SQLRETURN rc = SQL_ERROR;
    try {
        m_connection.RunReadOnly(m_statement, [&] { rc = SQLExecute(m_hstmt); });
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    } catch (...) {
        error = "The statement could not be run read-only.";
        return false;
    }
    if (!SQL_SUCCEEDED(rc) && rc != SQL_NO_DATA) {
        error = Diagnostics(SQL_HANDLE_STMT, m_hstmt);
        return false;
    }
    // Cleared only once the statement has run, so the failures above leave the caller's previous
    // rows untouched. Describe must come before ReadRows, which takes the column count and types
    // from it.
    rows.rows.clear();
    const bool read = Describe(rows, error) && ReadRows(rows, error);
    // Closed after a failed read as well, so the statement can be executed again.
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    return read;
}

bool ReportQuery::Describe(ReportRows& rows, std::string& error) {
    SQLSMALLINT count = 0;
    if (!SQL_SUCCEEDED(SQLNumResultCols(m_hstmt, &count))) {
        error = Diagnostics(SQL_HANDLE_STMT, m_hstmt);
        return false;
    }
    // All three lists get their full length first, because SQLDescribeCol writes straight into
    // their elements. ODBC numbers columns from 1, the lists from 0.
    rows.columns.assign(std::size_t(count), {});
    rows.sqlTypes.assign(std::size_t(count), SQL_VARCHAR);
    rows.sizes.assign(std::size_t(count), 0);
    for (SQLSMALLINT i = 0; i < count; ++i) {
        SQLCHAR name[256] = {};
        SQLSMALLINT nameLength = 0;
        SQLSMALLINT digits = 0;
        SQLSMALLINT nullable = 0;
        if (!SQL_SUCCEEDED(SQLDescribeCol(m_hstmt, SQLUSMALLINT(i + 1), name, sizeof name, &nameLength,
                                          &rows.sqlTypes[i], &rows.sizes[i], &digits, &nullable))) {
            error = Diagnostics(SQL_HANDLE_STMT, m_hstmt);
            return false;
        }
        rows.columns[i] = reinterpret_cast<const char*>(name);
    }
    return true;
}

bool ReportQuery::ReadRows(ReportRows& rows, std::string& error) {
    const std::size_t count = rows.columns.size();
    char buffer[kChunk];
    for (;;) {
        const SQLRETURN fetched = SQLFetch(m_hstmt);
        if (fetched == SQL_NO_DATA)
            return true;
        if (!SQL_SUCCEEDED(fetched)) {
            error = Diagnostics(SQL_HANDLE_STMT, m_hstmt);
            return false;
        }
        // The row starts as empty texts, so a NULL column needs no further work.
        std::vector<std::string>& row = rows.rows.emplace_back(count);
        // Columns are read from left to right, the order in which every ODBC driver allows
        // SQLGetData.
        for (std::size_t i = 0; i < count; ++i) {
            std::string& value = row[i];
            // Each driver writes bytes as text in a form of its own (X'41', \x41, 41): they are read as
            // bytes and given in one form.
            const bool binary = IsBinaryType(rows.sqlTypes[i]);
            // A text chunk ends in its terminator; bytes fill the whole chunk.
            const SQLLEN room = binary ? kChunk : kChunk - 1;
            for (;;) {
                SQLLEN indicator = 0;
                const SQLRETURN got =
                    SQLGetData(m_hstmt, SQLUSMALLINT(i + 1), binary ? SQL_C_BINARY : SQL_C_CHAR, buffer,
                               kChunk, &indicator);
                // Reached for NULL, or when an earlier chunk already took the last of the value;
                // what was gathered so far stands.
                if (got == SQL_NO_DATA || indicator == SQL_NULL_DATA)
                    break;
                if (!SQL_SUCCEEDED(got)) {
                    error = Diagnostics(SQL_HANDLE_STMT, m_hstmt);
                    return false;
                }
                // The indicator gives what was left before this call. A text of 5000 bytes reports
                // 5000, more than the room of 4095, so 4095 bytes are taken; the next call reports
                // 905 and ends the loop. The same length in binary goes as 4096 and 904 bytes.
                const bool more = indicator == SQL_NO_TOTAL || indicator > room;
                const std::size_t read = more ? std::size_t(room) : std::size_t(indicator);
                if (binary)
                    AppendHex(value, reinterpret_cast<const unsigned char*>(buffer), read);
                else
                    value.append(buffer, read);
                if (!more)
                    break;
            }
            // Trimmed only after the last chunk, so blanks that happen to end a chunk in the
            // middle of a value are kept.
            while (!binary && !value.empty() && value.back() == ' ')
                value.pop_back();
        }
    }
}

namespace {
// The fields of one data line; a quoted field ends at its closing quote (an unclosed one at the line end).
std::vector<std::string> SplitDataLine(const std::string& line) {
    // Starting with one field means an empty line gives a single empty field, and a trailing comma
    // gives an empty last one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // The line a,"b,""c""",d splits into a, then b,"c" and then d: the comma inside the quotes
        // is data, and each doubled quote adds one quote and skips its partner.
        if (quoted) {
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else
                quoted = false;
        } else if (c == ',') {
            fields.emplace_back();
        } else if (c == '"' && fields.back().empty()) {
            // Opens only at the start of a field; in 5" the quote is an ordinary character.
            quoted = true;
        } else {
            fields.back() += c;
        }
    }
    return fields;
}
} // namespace

std::string ReportDataLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        const std::string& field = fields[i];
        // Quoting whenever a quote occurs, even in the middle, lets SplitDataLine give the same
        // field back: 5" is written as "5""". Line breaks are not quoted, so fields must not
        // contain them.
        if (field.find_first_of(",\"") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field)
            line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line;
}

bool ReadReportDataFile(const std::string& path, ReportRows& rows, std::string& error) {
    // Binary mode leaves line ends as they are in the file; the CR is taken off below.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "The data file " + path + " cannot be read.";
        return false;
    }
    rows = ReportRows();
    std::string line;
    std::size_t widest = 0;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // An empty last line is not a row, but an empty line between others is one. "a,b", an
        // empty line and the end of the file give one row.
        if (line.empty() && file.peek() == EOF)
            break;
        rows.rows.push_back(SplitDataLine(line));
        widest = std::max(widest, rows.rows.back().size());
    }
    // Short rows are filled with empty texts so that every row can be indexed by any column: rows
    // of 2 and 3 fields give columns "1" to "3". An empty file gives no rows and no columns, and
    // still succeeds.
    for (std::vector<std::string>& row : rows.rows)
        row.resize(widest);
    for (std::size_t i = 0; i < widest; ++i) {
        rows.columns.push_back(std::to_string(i + 1));
        rows.sqlTypes.push_back(SQL_VARCHAR);
        // Size 0 means unknown; when such a value is bound with it, Run uses the length of the
        // text instead.
        rows.sizes.push_back(0);
    }
    return true;
}
