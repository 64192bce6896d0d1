// Access to the representation behind a typed value's pointer, for the typed-value library's own files.
#pragma once

#include "core/TypedValue.h"

#include <string>

namespace tv {

inline TypedBytes& Bytes(void* v) {
    return *static_cast<TypedBytes*>(v);
}
inline const TypedBytes& Bytes(const void* v) {
    return *static_cast<const TypedBytes*>(v);
}
inline std::string& Text(void* v) {
    return *static_cast<std::string*>(v);
}
inline const std::string& Text(const void* v) {
    return *static_cast<const std::string*>(v);
}
inline LONG& Long(void* v) {
    return *static_cast<LONG*>(v);
}
inline LONG Long(const void* v) {
    return *static_cast<const LONG*>(v);
}
inline BYTE& Byte(void* v) {
    return *static_cast<BYTE*>(v);
}
inline BYTE Byte(const void* v) {
    return *static_cast<const BYTE*>(v);
}
inline CTime& Time(void* v) {
    return *static_cast<CTime*>(v);
}
inline const CTime& Time(const void* v) {
    return *static_cast<const CTime*>(v);
}
inline TypedTimestamp& Stamp(void* v) {
    return *static_cast<TypedTimestamp*>(v);
}
inline const TypedTimestamp& Stamp(const void* v) {
    return *static_cast<const TypedTimestamp*>(v);
}
inline char* Fixed(void* v) {
    return static_cast<char*>(v);
}
inline const char* Fixed(const void* v) {
    return static_cast<const char*>(v);
}

// Codes whose value is a 32-bit integer: the flag, the integers and the counts of seconds.
inline bool IsLongType(int type) {
    return type == tcFlag || type == tcSmallInt || GetStorageClass(type) == tcInteger;
}
inline bool IsByteType(int type) {
    return type == tcByte || type == tcByte21;
}
inline bool IsKnownType(int type) {
    return type >= 0 && type < tcTypeCodeCount;
}

// Copies text into a fixed-text buffer, cut to its room, and terminates it.
void StoreFixedText(void* target, const char* data, std::size_t length);

} // namespace tv
