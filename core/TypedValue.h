// Typed values: column values handed around as an untyped pointer plus a type code (0-37). The code alone
// says which representation the pointer addresses; these free functions allocate, free, clear, copy,
// compare, convert, format and parse them.
#pragma once

#include "platform/base/Time.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Type codes. Several codes share a representation and differ only in how they are stamped or shown.
enum TypeCode : int {
    tcBinary = 0,                // TypedBytes
    tcFlag = 1,                  // LONG, 0 = no
    tcByte = 2,                  // BYTE
    tcFixedText = 3,             // fixed text buffer (char*); as a conversion source, a NUL-terminated text
    tcText = 4,                  // std::string
    tcTimeValue = 5,             // CTime
    tcText6 = 6,                 // std::string
    tcDate8 = 7,                 // std::string, "YYYYMMDD"
    tcTime6 = 8,                 // std::string, "HHMMSS"
    tcDouble = 9,                // double
    tcSmallInt = 10,             // LONG
    tcInteger = 11,              // LONG
    tcLongBinary = 12,           // TypedBytes
    tcLongText13 = 13,           // std::string
    tcLongText = 14,             // std::string
    tcText15 = 15,               // std::string
    tcFloat16 = 16,              // float
    tcFloat17 = 17,              // float
    tcText18 = 18,               // std::string
    tcTimeOfDayValue = 19,       // CTime
    tcTimestamp = 20,            // CTimestamp
    tcByte21 = 21,               // BYTE
    tcVarBinary = 22,            // TypedBytes
    tcText23 = 23,               // std::string
    tcDate = 24,                 // LONG seconds since 1970
    tcDateStampWrite = 25,       // as 24, stamped on every write
    tcDateStampInsert = 26,      // as 24, stamped on insert
    tcTimeOfDay = 27,            // as 24
    tcTimeOfDayStampWrite = 28,  // as 24, stamped on every write
    tcTimeOfDayStampInsert = 29, // as 24, stamped on insert
    tcDateTime = 30,             // as 24
    tcDateTimeStampWrite = 31,   // as 24, stamped on every write
    tcDateTimeStampInsert = 32,  // as 24, stamped on insert
    tcTrimmedText = 33,          // std::string without trailing blanks
    tcUserId = 34,               // std::string, the current user on writes
    tcFlagYN = 35,               // std::string "Y" / "N"
    tcFlagNotN = 36,             // std::string, "N" is no, anything else yes
    tcFlag12 = 37,               // std::string "1" / "2"
    tcTypeCodeCount = 38
};

// Representations behind the pointer.
using TypedBytes = std::vector<BYTE>;

// The ODBC timestamp layout (16 bytes), so a recordset can bind it as SQL_C_TIMESTAMP directly.
struct TypedTimestamp {
    SHORT year = 0;
    USHORT month = 0;
    USHORT day = 0;
    USHORT hour = 0;
    USHORT minute = 0;
    USHORT second = 0;
    DWORD fraction = 0;
};
static_assert(sizeof(TypedTimestamp) == 16);

// Allocation. Codes above 37 give nullptr. A fixed text (code 3) gets length zero bytes; a string with a
// non-zero length reserves that room. Exhausted memory throws CMemoryException.
void* AllocTypedValue(int type, int length);
// The same for a buffer statements are bound to: a string's room holds the bytes of `characters` characters,
// however many each one takes, so no value that fits the column moves it.
void* AllocBoundTypedValue(int type, int characters);
// Frees a value allocated with the same code; nullptr and codes above 37 are ignored.
void FreeTypedValue(int type, void* value);
// Back to empty: zero numbers, no bytes, empty strings (keeping room for length), fixed text all blanks.
void ClearTypedValue(int type, void* value, int length);
// Values made inside a block the caller owns, so that many values share one allocation (the key values of
// a query's result rows). Each takes a multiple of kPlacedValueAlignment bytes, starting at such a boundary:
// the strictest alignment of the representations, not of any type there is, so that a 32-bit number takes 8
// bytes of a row's block rather than 16.
inline constexpr std::size_t kPlacedValueAlignment = [] {
    std::size_t strictest = alignof(LONG);
    for (std::size_t alignment : {alignof(TypedBytes), alignof(std::string), alignof(CTime), alignof(double),
                                  alignof(float), alignof(TypedTimestamp)})
        strictest = alignment > strictest ? alignment : strictest;
    return strictest;
}();
// The room a copy of source takes in a block; 0 for codes above 37.
std::size_t PlacedTypedValueRoom(int type, const void* source);
// Makes a copy of source at `at` (PlacedTypedValueRoom bytes, aligned) and returns the value, which the
// typed-value functions take like an allocated one (a fixed text gets room for its text only); nullptr for
// codes above 37. Exhausted memory throws CMemoryException with nothing made.
void* PlaceTypedValueCopy(int type, void* at, const void* source);
// The room a new value takes in a block, as AllocTypedValue(type, length) would make it; 0 for codes above
// 37.
std::size_t PlacedNewTypedValueRoom(int type, int length);
// Makes at `at` (PlacedNewTypedValueRoom bytes, aligned) the value AllocTypedValue(type, length) would
// allocate; nullptr for codes above 37. Exhausted memory throws CMemoryException with nothing made.
void* PlaceNewTypedValue(int type, void* at, int length);
// Ends a value made by PlaceTypedValueCopy or PlaceNewTypedValue; the block stays the caller's. nullptr is
// ignored.
void EndPlacedTypedValue(int type, void* value);
// Target and source of the same code. FALSE for codes above 37.
BOOL CopyTypedValue(int type, void* target, const void* source);
// Negative, zero or positive as a is less than, equal to or greater than b.
int CompareTypedValues(int type, const void* a, const void* b, BOOL ignoreCase);
// Stores a value of sourceType into a value of targetType. FALSE only when memory ran out and the user did
// not choose Retry.
BOOL ConvertTypedValue(int targetType, void* target, int sourceType, const void* source);

// Whole numbers from low to high.
struct WholeNumberRange {
    std::int64_t low;
    std::int64_t high;
    bool Holds(std::int64_t number) const { return number >= low && number <= high; }
};
// The whole numbers a column of the type takes, by the width of its statement parameter: a flag or small
// integer is bound as a 16-bit SQL_SMALLINT, an integer or a count of seconds as a 32-bit SQL_INTEGER.
// nullopt for the other codes, which hold no whole number or, as the single bytes, are not bound.
std::optional<WholeNumberRange> GetColumnNumberRange(int type);
// The whole numbers the value itself holds: the 32 bits of every code that GetColumnNumberRange answers.
std::optional<WholeNumberRange> GetValueNumberRange(int type);
// The whole number ConvertTypedValue stores from the source into a value of targetType, read before the
// value's 32 bits cut it: a number source's value, or a text's leading decimal integer for the integer codes
// (a number past 64 bits reads as the nearest 64-bit one, outside every column's range all the same).
// nullopt when the store takes no number from the source (a flag takes a text as yes or no).
std::optional<std::int64_t> GetConvertedNumber(int targetType, int sourceType, const void* source);
// TRUE when the text is wholly a decimal integer: digits after an optional sign, blanks around them allowed.
// A blank text is the number 0, as the integer codes store it.
bool IsWholeNumberText(std::string_view text);

// Plain text (forSql FALSE) or SQL literal (forSql TRUE). A non-null quote replaces the single quote as
// delimiter of the literal and then inner quotes are not doubled.
std::string FormatTypedValue(int type, const void* value, BOOL forSql, const char* quote = nullptr);
// The text shown to the user: yes/no words, the user's date and time formats, else the plain text (or
// the delimited literal when quoted is TRUE).
std::string FormatTypedValueDisplay(int type, const void* value, BOOL quoted, const char* quote = nullptr);

// User text to SQL literal. FALSE when the text is not acceptable for the code (literal unchanged, or
// emptied after an exception). Never reports: the caller reports the refused value.
BOOL ParseTypedValue(const std::string& text, std::string& literal, int type);
// SQL literal back to user text. FALSE when the literal is too short (text unchanged) or after an
// exception (text emptied).
BOOL ConvertTimestampText(const std::string& literal, std::string& text, int type);

// Frees every non-null value with the code at the same index and empties the array.
void FreeTypedValueArray(std::vector<void*>& values, const std::vector<int>& types);

BOOL IsCharacterType(int type);
BOOL IsByteArrayType(int type);
// The lowest code of the type's representation (4 for every character type; 3 for 3 and unknown codes).
int GetStorageClass(int type);

// A count of seconds in the user's date-and-time, date or time format; 0 or less gives an empty text.
void FormatUserDateTime(LONG seconds, std::string& text);
void FormatUserDate(LONG seconds, std::string& text);
void FormatUserTime(LONG seconds, std::string& text);

// Stores the current time into a 32-bit time value (codes 24-32).
void StampCurrentTime(void* value);
// The write stamps, for an insert (inserting TRUE) or an update that writes data: codes 25, 28 and 31 get
// the current time, 26, 29 and 32 only on insert, 34 the user id, and 33 loses its trailing blanks.
void StampTypedValue(int type, void* value, BOOL inserting, const std::string& userId);
// After a fetch: code 33 loses its trailing blanks.
void TrimFetchedValue(int type, void* value);

// The room of a fixed-text buffer from AllocTypedValue, terminator included.
std::size_t FixedTextCapacity(const void* value);
