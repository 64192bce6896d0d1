// How each kind of exchanged field is held by the caller and moved through ODBC.
#pragma once

#include "platform/odbc/Odbc.h"

#include <cstddef>

// One per RFX_* function family; RFX_Int and RFX_Long share Long (int and LONG are both 32-bit here).
enum class FieldKind { Text, Long, Byte, Bool, Double, Single, Binary, LongBinary, Date, Timestamp };

// What the bound variable is: a fixed-size scalar, a std::string, a std::vector<BYTE>, or a CTime.
enum class FieldStorage { Scalar, Text, Bytes, Time };

struct FieldKindInfo {
    FieldKind kind;
    FieldStorage storage;
    SQLSMALLINT cType;
    SQLSMALLINT sqlType; // parameter type when the value is written
    std::size_t size;    // bytes of the C value for scalars, 0 for variable lengths
};

// Indexed by FieldKind.
inline constexpr FieldKindInfo kFieldKinds[] = {
    {FieldKind::Text, FieldStorage::Text, SQL_C_CHAR, SQL_VARCHAR, 0},
    {FieldKind::Long, FieldStorage::Scalar, SQL_C_SLONG, SQL_INTEGER, 4},
    {FieldKind::Byte, FieldStorage::Scalar, SQL_C_UTINYINT, SQL_SMALLINT, 1},
    {FieldKind::Bool, FieldStorage::Scalar, SQL_C_SLONG, SQL_INTEGER, 4},
    {FieldKind::Double, FieldStorage::Scalar, SQL_C_DOUBLE, SQL_DOUBLE, 8},
    {FieldKind::Single, FieldStorage::Scalar, SQL_C_FLOAT, SQL_REAL, 4},
    {FieldKind::Binary, FieldStorage::Bytes, SQL_C_BINARY, SQL_VARBINARY, 0},
    {FieldKind::LongBinary, FieldStorage::Bytes, SQL_C_BINARY, SQL_LONGVARBINARY, 0},
    {FieldKind::Date, FieldStorage::Time, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, sizeof(TIMESTAMP_STRUCT)},
    {FieldKind::Timestamp, FieldStorage::Scalar, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP,
     sizeof(TIMESTAMP_STRUCT)},
};

constexpr const FieldKindInfo& InfoOf(FieldKind kind) {
    return kFieldKinds[static_cast<int>(kind)];
}
