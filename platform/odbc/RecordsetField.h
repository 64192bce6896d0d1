// One field or parameter a recordset exchanges with the caller's variable, and the moves of its value
// between that variable, the byte form ODBC reads and writes, and the statement.
#pragma once

#include "platform/odbc/FieldKinds.h"

#include <string>
#include <string_view>

struct RecordsetField {
    FieldKind kind = FieldKind::Text;
    std::string name;
    void* value = nullptr;   // the caller's variable
    SQLSMALLINT sqlType = 0; // parameter type when written
    std::size_t chunk = 256; // first read size for variable-length values
    bool null = false;
    bool dirty = false;
    std::string original; // the row as fetched or last written: identifies it by its keys
    bool originalNull = false;
    std::string saved; // the edit buffer when AddNew or Edit began: what Update compares with
    bool savedNull = false;
    std::string staging; // the value while a statement with it as a parameter runs
    SQLLEN indicator = 0;
};

// The variable's value in the C layout of the field's ODBC type (text bytes, raw bytes, the scalar).
std::string FieldBytes(const RecordsetField& field);
// Stores a C-layout value into the variable; empty bytes give the empty value (zero, "", no bytes).
void LoadFieldBytes(RecordsetField& field, std::string_view bytes);

// Reads result column `column` of the current row into the variable and the null state. Returns the
// failing return code, or SQL_SUCCESS.
SQLRETURN FetchField(HSTMT hstmt, SQLUSMALLINT column, RecordsetField& field);

// Binds `bytes` (kept alive by the caller until the statement ran) as input parameter `number`.
SQLRETURN BindFieldParameter(HSTMT hstmt, SQLUSMALLINT number, const RecordsetField& field,
                             const std::string& bytes, SQLLEN* indicator);
