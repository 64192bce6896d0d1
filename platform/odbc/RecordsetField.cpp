/*
 * Moves field values between the caller's variables and ODBC, choosing the route by the storage
 * class that InfoOf gives for the field's kind. On reading, FetchField lets text and byte columns
 * grow in place, while times and scalars pass through a stack buffer into LoadFieldBytes. On
 * writing, FieldBytes makes the C-layout copy that BindFieldParameter hands to the driver. The
 * void pointer in a field is cast on the strength of its kind alone, so the two must agree.
 */
#include "platform/odbc/RecordsetField.h"

#include "platform/base/Time.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// A time of 0 stands for "no time" and gives an all-zero struct, which FromTimestamp recognises by
// its year 0. Other times are split in local time; the fraction stays 0.
TIMESTAMP_STRUCT ToTimestamp(const CTime& time) {
    TIMESTAMP_STRUCT ts{};
    if (time.GetTime() == 0)
        return ts;
    const std::tm tm = time.GetLocalTm();
    ts.year = SQLSMALLINT(tm.tm_year + 1900);
    ts.month = SQLUSMALLINT(tm.tm_mon + 1);
    ts.day = SQLUSMALLINT(tm.tm_mday);
    ts.hour = SQLUSMALLINT(tm.tm_hour);
    ts.minute = SQLUSMALLINT(tm.tm_min);
    ts.second = SQLUSMALLINT(tm.tm_sec);
    return ts;
}

CTime FromTimestamp(const TIMESTAMP_STRUCT& ts) {
    if (ts.year == 0)
        return CTime();
    return CTime(ts.year, ts.month, ts.day, ts.hour, ts.minute, ts.second);
}

// Reads a variable-length value straight into the caller's string or byte vector, in chunks that grow
// until the driver has handed over all of it.
template <class Buffer>
SQLRETURN FetchVariable(HSTMT hstmt, SQLUSMALLINT column, SQLSMALLINT cType, std::size_t chunk, Buffer& out,
                        bool& null) {
    // Only text gets a terminator from the driver, so one byte of each text buffer is not
    // available for data.
    const std::size_t terminator = cType == SQL_C_CHAR ? 1 : 0;
    std::size_t filled = 0;
    // The floor of 64 gives the driver room even when the field's chunk is 0.
    out.resize(std::max<std::size_t>(chunk, 64) + terminator);
    null = false;
    for (;;) {
        SQLLEN indicator = 0;
        SQLRETURN rc =
            SQLGetData(hstmt, column, cType, out.data() + filled, SQLLEN(out.size() - filled), &indicator);
        // No data after earlier chunks means the value is complete at `filled` bytes; only the
        // NULL indicator makes the field null.
        if (rc == SQL_NO_DATA || indicator == SQL_NULL_DATA) {
            null = rc != SQL_NO_DATA;
            out.resize(filled);
            return SQL_SUCCESS;
        }
        if (!SQL_SUCCEEDED(rc)) {
            out.clear();
            return rc;
        }
        // With a chunk of 256 and a text of 1000 bytes, the buffer is 257, room is 256 and the
        // indicator 1000, so 256 bytes are kept and 744 remain. The buffer grows to 256 + 744 + 1
        // = 1001, and the second call reports 744, which fits exactly.
        const std::size_t room = out.size() - filled - terminator;
        if (indicator != SQL_NO_TOTAL && std::size_t(indicator) <= room) {
            out.resize(filled + std::size_t(indicator));
            return SQL_SUCCESS;
        }
        // The next chunk overwrites this one's terminator.
        filled += room;
        // Without a known total the buffer roughly doubles each round, which keeps the number of
        // calls low for long values.
        const std::size_t rest = indicator == SQL_NO_TOTAL ? out.size() : std::size_t(indicator) - room;
        out.resize(filled + std::max(rest, out.size()) + terminator);
    }
}

// The room of the widest fixed-size value a field reads.
constexpr std::size_t kLargestScalar = [] {
    // Taken from the kinds table at compile time, so a wider kind added there enlarges
    // FetchField's buffer too.
    std::size_t largest = 0;
    for (const FieldKindInfo& info : kFieldKinds)
        largest = std::max(largest, info.size);
    return largest;
}();

} // namespace

std::string FieldBytes(const RecordsetField& field) {
    const FieldKindInfo& info = InfoOf(field.kind);
    switch (info.storage) {
    case FieldStorage::Text:
        return *static_cast<const std::string*>(field.value);
    case FieldStorage::Bytes: {
        const auto& bytes = *static_cast<const std::vector<BYTE>*>(field.value);
        return std::string(bytes.begin(), bytes.end());
    }
    case FieldStorage::Time: {
        const TIMESTAMP_STRUCT ts = ToTimestamp(*static_cast<const CTime*>(field.value));
        return std::string(reinterpret_cast<const char*>(&ts), sizeof ts);
    }
    case FieldStorage::Scalar:
        break;
    }
    return std::string(static_cast<const char*>(field.value), info.size);
}

void LoadFieldBytes(RecordsetField& field, std::string_view bytes) {
    const FieldKindInfo& info = InfoOf(field.kind);
    switch (info.storage) {
    case FieldStorage::Text:
        static_cast<std::string*>(field.value)->assign(bytes);
        return;
    case FieldStorage::Bytes:
        static_cast<std::vector<BYTE>*>(field.value)->assign(bytes.begin(), bytes.end());
        return;
    case FieldStorage::Time: {
        TIMESTAMP_STRUCT ts{};
        if (!bytes.empty())
            std::memcpy(&ts, bytes.data(), std::min(bytes.size(), sizeof ts));
        *static_cast<CTime*>(field.value) = FromTimestamp(ts);
        return;
    }
    case FieldStorage::Scalar:
        break;
    }
    // Zeroing first means that bytes shorter than the value leave its remainder zero, and that
    // empty bytes, which is how FetchField passes NULL, give zero.
    std::memset(field.value, 0, info.size);
    if (!bytes.empty())
        std::memcpy(field.value, bytes.data(), std::min(bytes.size(), info.size));
    // Any non-zero flag reads as TRUE, as the class library's boolean exchange gives it.
    if (field.kind == FieldKind::Bool)
        *static_cast<BOOL*>(field.value) = *static_cast<BOOL*>(field.value) != 0;
}

SQLRETURN FetchField(HSTMT hstmt, SQLUSMALLINT column, RecordsetField& field) {
    const FieldKindInfo& info = InfoOf(field.kind);
    bool null = false;
    SQLRETURN rc = SQL_SUCCESS;
    switch (info.storage) {
    case FieldStorage::Text:
        rc = FetchVariable(hstmt, column, info.cType, field.chunk, *static_cast<std::string*>(field.value),
                           null);
        break;
    case FieldStorage::Bytes:
        rc = FetchVariable(hstmt, column, info.cType, field.chunk,
                           *static_cast<std::vector<BYTE>*>(field.value), null);
        break;
    case FieldStorage::Time:
    case FieldStorage::Scalar: {
        // Every row of a read passes here for each such column: the value goes through a buffer on the
        // stack, never the heap (a timestamp is too long for a string's own room).
        alignas(std::max_align_t) char bytes[kLargestScalar] = {};
        SQLLEN indicator = 0;
        rc = SQLGetData(hstmt, column, info.cType, bytes, SQLLEN(info.size), &indicator);
        null = indicator == SQL_NULL_DATA;
        if (SQL_SUCCEEDED(rc))
            LoadFieldBytes(field, null ? std::string_view() : std::string_view(bytes, info.size));
        break;
    }
    }
    // A failed read leaves the field's null flag as it was.
    if (!SQL_SUCCEEDED(rc))
        return rc;
    field.null = null;
    return SQL_SUCCESS;
}

SQLRETURN BindFieldParameter(HSTMT hstmt, SQLUSMALLINT number, const RecordsetField& field,
                             const std::string& bytes, SQLLEN* indicator) {
    const FieldKindInfo& info = InfoOf(field.kind);
    SQLULEN columnSize = 0;
    SQLSMALLINT digits = 0;
    // A size of 0 in the kinds table marks variable-length data. Its column size is at least 1,
    // since ODBC drivers can refuse a zero precision for an empty value.
    if (info.size == 0)
        columnSize = std::max<SQLULEN>(bytes.size(), 1);
    else if (info.cType == SQL_C_TYPE_TIMESTAMP) {
        columnSize = 26; // yyyy-mm-dd hh:mm:ss.ffffff
        digits = 6;
    }
    // The driver keeps both the data address and `indicator` and reads them when the statement
    // executes. The indicator must therefore outlive this call too, and hold the length or
    // SQL_NULL_DATA by then.
    return SQLBindParameter(hstmt, number, SQL_PARAM_INPUT, info.cType, field.sqlType, columnSize, digits,
                            const_cast<char*>(bytes.data()), SQLLEN(bytes.size()), indicator);
}
