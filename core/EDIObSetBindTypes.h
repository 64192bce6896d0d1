// How each type code is bound as an input parameter of the recordset's own statement: the C and SQL types
// and where the data lies.
#pragma once

#include "platform/odbc/Odbc.h"

struct ParameterBinding {
    enum Data {
        NotBound,    // no binding exists for the code
        ByteBuffer,  // the characters of the column's byte bind buffer
        FixedText,   // the fixed text buffer itself
        StringChars, // the characters of the string value
        Scalar,      // the value itself, fixed size
    };
    int firstType;
    int lastType;
    SQLSMALLINT cType;
    SQLSMALLINT sqlType;
    Data data;
};

// Codes 5 and 19 hold a 32-bit time that no ODBC date or time structure matches, and no registry column
// has them, so they are not bound, like the byte codes 2 and 21.
inline constexpr ParameterBinding kParameterBindings[] = {
    {0, 0, SQL_C_BINARY, SQL_BINARY, ParameterBinding::ByteBuffer},
    {1, 1, SQL_C_LONG, SQL_SMALLINT, ParameterBinding::Scalar},
    {2, 2, 0, 0, ParameterBinding::NotBound},
    {3, 3, SQL_C_CHAR, SQL_CHAR, ParameterBinding::FixedText},
    {4, 4, SQL_C_CHAR, SQL_CHAR, ParameterBinding::StringChars},
    {5, 5, 0, 0, ParameterBinding::NotBound},
    {6, 8, SQL_C_CHAR, SQL_CHAR, ParameterBinding::StringChars},
    {9, 9, SQL_C_DOUBLE, SQL_DOUBLE, ParameterBinding::Scalar},
    {10, 10, SQL_C_LONG, SQL_SMALLINT, ParameterBinding::Scalar},
    {11, 11, SQL_C_LONG, SQL_INTEGER, ParameterBinding::Scalar},
    {12, 12, SQL_C_BINARY, SQL_LONGVARBINARY, ParameterBinding::ByteBuffer},
    {13, 14, SQL_C_CHAR, SQL_LONGVARCHAR, ParameterBinding::StringChars},
    {15, 15, SQL_C_CHAR, SQL_CHAR, ParameterBinding::StringChars},
    {16, 17, SQL_C_FLOAT, SQL_REAL, ParameterBinding::Scalar},
    {18, 18, SQL_C_CHAR, SQL_CHAR, ParameterBinding::StringChars},
    {19, 19, 0, 0, ParameterBinding::NotBound},
    {20, 20, SQL_C_TIMESTAMP, SQL_TIMESTAMP, ParameterBinding::Scalar},
    {21, 21, 0, 0, ParameterBinding::NotBound},
    {22, 22, SQL_C_BINARY, SQL_VARBINARY, ParameterBinding::ByteBuffer},
    {23, 23, SQL_C_CHAR, SQL_CHAR, ParameterBinding::StringChars},
    {24, 32, SQL_C_LONG, SQL_INTEGER, ParameterBinding::Scalar},
    {33, 37, SQL_C_CHAR, SQL_CHAR, ParameterBinding::StringChars},
};

// The binding of a type code; nullptr for a code the table does not cover.
inline const ParameterBinding* FindParameterBinding(int type) {
    for (const ParameterBinding& binding : kParameterBindings)
        if (type >= binding.firstType && type <= binding.lastType)
            return &binding;
    return nullptr;
}
