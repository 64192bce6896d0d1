// The rows a report shows: read from a statement on the connection the program lent the engine, or from a
// prepared comma-separated data file. Values are texts as the database gives them (trailing blanks off,
// NULL as empty), bytes as two upper-case hexadecimal digits each; each column keeps its SQL type so that a
// subreport's link can bind a value of it.
#pragma once

#include "platform/odbc/Odbc.h"

#include <string>
#include <vector>

class IReportConnection;

struct ReportRows {
    std::vector<std::string> columns;
    std::vector<SQLSMALLINT> sqlTypes;
    std::vector<SQLULEN> sizes;
    std::vector<std::vector<std::string>> rows;

    // The position of a column by its name, ignoring case; "ALIAS.NAME" finds NAME. -1 when none.
    int FindColumn(const std::string& name) const;
};

// A value bound to a "?" of a statement: the text and the SQL type it stands for.
struct ReportParameter {
    std::string value;
    SQLSMALLINT sqlType = SQL_VARCHAR;
    SQLULEN size = 0;
};

// One SELECT prepared once on a lent connection and run as often as needed (a subreport once per row of
// its report). Every run is read-only and noted by the connection.
class ReportQuery {
public:
    explicit ReportQuery(IReportConnection& connection) : m_connection(connection) {}
    ~ReportQuery();
    ReportQuery(const ReportQuery&) = delete;
    ReportQuery& operator=(const ReportQuery&) = delete;

    // FALSE with the database's reason when the statement is not one SELECT or cannot be prepared.
    bool Prepare(const std::string& statement, std::string& error);
    // Executes with the parameters and reads every row into rows (replacing what it held).
    bool Run(const std::vector<ReportParameter>& parameters, ReportRows& rows, std::string& error);

private:
    std::string Diagnostics(SQLSMALLINT handleType, SQLHANDLE handle) const;
    bool Describe(ReportRows& rows, std::string& error);
    bool ReadRows(ReportRows& rows, std::string& error);

    IReportConnection& m_connection;
    std::string m_statement;
    HSTMT m_hstmt = SQL_NULL_HSTMT;
};

// Reads a data file: lines ended by CR LF (or LF), fields separated by commas; a field that begins with a
// double quote runs to its closing quote ("" for a quote inside) and may hold commas. The columns are
// named "1", "2", ... after their positions. FALSE with the reason when the file cannot be read.
bool ReadReportDataFile(const std::string& path, ReportRows& rows, std::string& error);
// One line of a data file (without its line end): the fields joined by commas, a field that holds a comma
// or a double quote quoted so that it stays one field; every other field as it stands.
std::string ReportDataLine(const std::vector<std::string>& fields);
