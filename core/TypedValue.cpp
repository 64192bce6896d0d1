/*
 * Handles values passed around as void pointers, whose C++ type is known only from a separate type
 * code. The code is first reduced to a storage class, which picks either fixed text, a character
 * buffer with a hidden header, or a C++ type through WithRepresentation; creating, clearing,
 * copying and destroying follow that route, while comparing switches on the storage class itself.
 * A value must keep one type code for its whole life. Heap values go from AllocTypedValue to
 * FreeTypedValue; placed ones are built in the caller's memory, after asking for the room, and end
 * with EndPlacedTypedValue.
 */
#include "core/TypedValue.h"

#include "core/TypedValueRep.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Utf8Text.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <new>
#include <strings.h>
#include <type_traits>

namespace {

// A fixed-text buffer carries its room just before the characters, so copies can never run past it.
constexpr std::size_t kFixedHeader = alignof(std::max_align_t);

// The room counts the terminator: length 10 holds nine characters and the zero, and a length of 0
// or less still gets one byte for an empty text. The block starts zeroed, so new text is empty.
void* AllocFixedText(int length) {
    const std::size_t room = static_cast<std::size_t>(std::max(length, 1));
    auto* block = new char[kFixedHeader + room]();
    std::memcpy(block, &room, sizeof room);
    return block + kFixedHeader;
}

void FreeFixedText(void* value) {
    // The pointer handed out lies behind the header, so step back to the address that new[]
    // returned.
    delete[](static_cast<char*>(value) - kFixedHeader);
}

template <class T> int CompareNumbers(T a, T b) {
    // Built on less-than alone, so a NaN comes out equal to every number.
    return a < b ? -1 : (b < a ? 1 : 0);
}

int CompareBytes(const TypedBytes& a, const TypedBytes& b) {
    const std::size_t common = std::min(a.size(), b.size());
    if (common != 0) {
        if (int c = std::memcmp(a.data(), b.data(), common))
            return c;
    }
    // With equal leading bytes the shorter array comes first: {1, 2} sorts before {1, 2, 0}.
    return CompareNumbers(a.size(), b.size());
}

int CompareText(const std::string& a, const std::string& b, BOOL ignoreCase) {
    // Byte order of UTF-8 text is code point order, so a byte-wise compare stays character-aware.
    const int c = ignoreCase ? ::strcasecmp(a.c_str(), b.c_str()) : a.compare(b);
    // The library compares promise only a sign, so the result is reduced to -1, 0 or 1.
    return CompareNumbers(c, 0);
}

int CompareTimestamps(const TypedTimestamp& a, const TypedTimestamp& b) {
    // Ordered from the most to the least significant field, so the first difference decides the
    // result.
    const long long left[] = {a.year, a.month, a.day, a.hour, a.minute, a.second, a.fraction};
    const long long right[] = {b.year, b.month, b.day, b.hour, b.minute, b.second, b.fraction};
    for (std::size_t i = 0; i < std::size(left); ++i) {
        if (left[i] != right[i])
            return CompareNumbers(left[i], right[i]);
    }
    return 0;
}

// Calls f with std::type_identity of the C++ type behind a storage class (fixed text excepted).
template <class F> decltype(auto) WithRepresentation(int storage, F&& f) {
    // The callback receives a type tag, not a value. All branches must return the same type, which
    // is why callbacks that create objects declare void* as their result.
    switch (storage) {
    case tcBinary:
        return f(std::type_identity<TypedBytes>());
    case tcText:
        return f(std::type_identity<std::string>());
    case tcByte:
        return f(std::type_identity<BYTE>());
    case tcTimeValue:
        return f(std::type_identity<CTime>());
    case tcDouble:
        return f(std::type_identity<double>());
    case tcFloat16:
        return f(std::type_identity<float>());
    case tcTimestamp:
        return f(std::type_identity<TypedTimestamp>());
    default:
        // Flags, small integers and integers are all held as LONG. Fixed text would land here too,
        // so callers must branch on tcFixedText first.
        return f(std::type_identity<LONG>());
    }
}

} // namespace

namespace tv {
// Text that does not fit is cut without notice: with a room of 5, "Monday" is stored as "Mond".
// The room is at least 1 for every buffer made here, so room - 1 cannot wrap around.
void StoreFixedText(void* target, const char* data, std::size_t length) {
    const std::size_t room = FixedTextCapacity(target);
    const std::size_t count = std::min(length, room - 1);
    std::memcpy(Fixed(target), data, count);
    Fixed(target)[count] = '\0';
}
} // namespace tv

namespace {
constexpr bool IsCharacterCode(int type) {
    switch (type) {
    case 4:
    case 6:
    case 7:
    case 8:
    case 13:
    case 14:
    case 15:
    case 18:
    case 23:
    case 33:
    case 34:
    case 35:
    case 36:
    case 37:
        return true;
    default:
        return false;
    }
}

constexpr bool IsByteArrayCode(int type) {
    return type == tcBinary || type == tcLongBinary || type == tcVarBinary;
}

// The result is itself a type code, standing for all codes held the same way. Flags and small
// integers keep their own class although they share LONG with tcInteger; CompareTypedValues needs
// that to treat flags differently.
constexpr int StorageClassOf(int type) {
    if (IsByteArrayCode(type))
        return tcBinary;
    if (IsCharacterCode(type))
        return tcText;
    switch (type) {
    case tcFlag:
    case tcSmallInt:
    case tcDouble:
    case tcTimestamp:
        return type;
    case tcByte:
    case tcByte21:
        return tcByte;
    case tcTimeValue:
    case tcTimeOfDayValue:
        return tcTimeValue;
    case tcFloat16:
    case tcFloat17:
        return tcFloat16;
    default:
        // Whatever matches no rule becomes fixed text, even a meaningless code, so the functions
        // that touch a value check tv::IsKnownType beforehand.
        return type == tcInteger || (type >= tcDate && type <= tcDateTimeStampInsert) ? tcInteger
                                                                                      : tcFixedText;
    }
}

// Every value of every row read asks these several times: looked up, not worked out.
struct TypeTraitsTable {
    bool character[tcTypeCodeCount];
    int storage[tcTypeCodeCount];
};
// Filled at compile time from the functions above, so the table and the direct computation cannot
// disagree.
constexpr TypeTraitsTable kTypeTraits = [] {
    TypeTraitsTable table{};
    for (int type = 0; type < tcTypeCodeCount; ++type) {
        table.character[type] = IsCharacterCode(type);
        table.storage[type] = StorageClassOf(type);
    }
    return table;
}();
} // namespace

BOOL IsCharacterType(int type) {
    return type >= 0 && type < tcTypeCodeCount && kTypeTraits.character[type];
}

BOOL IsByteArrayType(int type) {
    return IsByteArrayCode(type);
}

int GetStorageClass(int type) {
    // A code outside the table, negative ones included, goes through the rules directly instead of
    // being used as an index.
    return type >= 0 && type < tcTypeCodeCount ? kTypeTraits.storage[type] : StorageClassOf(type);
}

// Works only on a fixed-text pointer made by this code, because it reads the header in front of
// it. The result includes the terminator.
std::size_t FixedTextCapacity(const void* value) {
    std::size_t room = 0;
    std::memcpy(&room, static_cast<const char*>(value) - kFixedHeader, sizeof room);
    return room;
}

// Returns null for an unknown type; otherwise the caller owns the value and releases it with
// FreeTypedValue. Numbers start at zero. The length is a hard limit for fixed text, but merely
// reserved room for a string, which can still grow.
void* AllocTypedValue(int type, int length) {
    if (!tv::IsKnownType(type))
        return nullptr;
    try {
        const int storage = GetStorageClass(type);
        if (storage == tcFixedText)
            return AllocFixedText(length);
        void* value =
            WithRepresentation(storage, [](auto rep) -> void* { return new typename decltype(rep)::type(); });
        if (storage == tcText && length > 0)
            tv::Text(value).reserve(static_cast<std::size_t>(length));
        return value;
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}

void* AllocBoundTypedValue(int type, int characters) {
    void* value = AllocTypedValue(type, characters);
    if (value && characters > 0 && GetStorageClass(type) == tcText) {
        try {
            // AllocTypedValue reserved one byte per character; this widens the room to the longest
            // UTF-8 form of each.
            tv::Text(value).reserve(static_cast<std::size_t>(characters) * utf8::kMaxBytesPerChar);
        } catch (const std::bad_alloc&) {
            // The caller has not received the pointer yet, so it must be freed before the
            // exception leaves.
            FreeTypedValue(type, value);
            throw CMemoryException();
        }
    }
    return value;
}

// The type selects which delete runs, so it must be the one used for allocation. Placed values
// must not come here, as their memory was not obtained from new.
void FreeTypedValue(int type, void* value) {
    if (!value || !tv::IsKnownType(type))
        return;
    const int storage = GetStorageClass(type);
    if (storage == tcFixedText)
        FreeFixedText(value);
    else
        WithRepresentation(storage,
                           [value](auto rep) { delete static_cast<typename decltype(rep)::type*>(value); });
}

void ClearTypedValue(int type, void* value, int length) {
    if (!value || !tv::IsKnownType(type))
        return;
    const int storage = GetStorageClass(type);
    if (storage == tcFixedText) {
        // Cleared fixed text is blanks, not an empty text, unless length is 0 or less. With a
        // length of 10 and a room of 5, four blanks and the terminator are written.
        const std::size_t blanks =
            std::min(static_cast<std::size_t>(std::max(length, 0)), FixedTextCapacity(value) - 1);
        std::memset(value, ' ', blanks);
        tv::Fixed(value)[blanks] = '\0';
        return;
    }
    WithRepresentation(storage, [value](auto rep) {
        using T = typename decltype(rep)::type;
        *static_cast<T*>(value) = T();
    });
    // Assigning a fresh string may give up the old buffer, so the room is reserved again.
    if (storage == tcText && length > 0)
        tv::Text(value).reserve(static_cast<std::size_t>(length));
}

namespace {
// Rounds up so that a value placed directly behind this one is aligned too. With an alignment of
// 16, 17 bytes become 32.
constexpr std::size_t RoundToPlacedAlignment(std::size_t bytes) {
    return (bytes + kPlacedValueAlignment - 1) / kPlacedValueAlignment * kPlacedValueAlignment;
}
} // namespace

// Must match what PlaceTypedValueCopy writes. Fixed text is measured by its present characters,
// not by the source's room; for strings and byte arrays only the object itself counts, not
// contents it keeps on the heap.
std::size_t PlacedTypedValueRoom(int type, const void* source) {
    if (!tv::IsKnownType(type))
        return 0;
    const int storage = GetStorageClass(type);
    if (storage == tcFixedText)
        return RoundToPlacedAlignment(kFixedHeader + std::strlen(tv::Fixed(source)) + 1);
    return RoundToPlacedAlignment(
        WithRepresentation(storage, [](auto rep) { return sizeof(typename decltype(rep)::type); }));
}

void* PlaceTypedValueCopy(int type, void* at, const void* source) {
    if (!tv::IsKnownType(type))
        return nullptr;
    const int storage = GetStorageClass(type);
    if (storage == tcFixedText) {
        const std::size_t length = std::strlen(tv::Fixed(source));
        // The copy gets just enough room for its present text: "abc" has a room of 4, so a longer
        // text stored later is cut to three characters.
        const std::size_t room = length + 1;
        auto* block = static_cast<char*>(at);
        std::memcpy(block, &room, sizeof room);
        std::memcpy(block + kFixedHeader, tv::Fixed(source), room);
        return block + kFixedHeader;
    }
    try {
        return WithRepresentation(storage, [at, source](auto rep) -> void* {
            using T = typename decltype(rep)::type;
            // The memory stays the caller's and must be aligned for T; the object built in it may
            // still own heap memory.
            return new (at) T(*static_cast<const T*>(source));
        });
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}

// The counterpart for values without a source. PlaceNewTypedValue must be given the same type and
// length, or it may write past the room reported here.
std::size_t PlacedNewTypedValueRoom(int type, int length) {
    if (!tv::IsKnownType(type))
        return 0;
    const int storage = GetStorageClass(type);
    if (storage == tcFixedText)
        return RoundToPlacedAlignment(kFixedHeader + static_cast<std::size_t>(std::max(length, 1)));
    return RoundToPlacedAlignment(
        WithRepresentation(storage, [](auto rep) { return sizeof(typename decltype(rep)::type); }));
}

void* PlaceNewTypedValue(int type, void* at, int length) {
    if (!tv::IsKnownType(type))
        return nullptr;
    const int storage = GetStorageClass(type);
    if (storage == tcFixedText) {
        const std::size_t room = static_cast<std::size_t>(std::max(length, 1));
        auto* block = static_cast<char*>(at);
        std::memcpy(block, &room, sizeof room);
        std::memset(block + kFixedHeader, 0, room);
        return block + kFixedHeader;
    }
    try {
        void* value =
            WithRepresentation(storage, [at](auto rep) -> void* { return new (at) typename decltype(rep)::type(); });
        if (storage == tcText && length > 0) {
            try {
                tv::Text(value).reserve(static_cast<std::size_t>(length));
            } catch (...) {
                // The caller never sees this object, so its destructor has to run here; the
                // rethrown exception then reaches the outer handler.
                EndPlacedTypedValue(type, value);
                throw;
            }
        }
        return value;
    } catch (const std::bad_alloc&) {
        throw CMemoryException();
    }
}

// Runs the destructor without releasing the memory, which belongs to the caller. Fixed text has no
// destructor to run.
void EndPlacedTypedValue(int type, void* value) {
    if (!value || !tv::IsKnownType(type))
        return;
    const int storage = GetStorageClass(type);
    if (storage != tcFixedText)
        WithRepresentation(storage, [value](auto rep) {
            using T = typename decltype(rep)::type;
            static_cast<T*>(value)->~T();
        });
}

// The target must already hold a live value of the same type. Fixed text is cut to the target's
// room, and the result is still TRUE.
BOOL CopyTypedValue(int type, void* target, const void* source) {
    if (!tv::IsKnownType(type))
        return FALSE;
    const int storage = GetStorageClass(type);
    if (storage == tcFixedText) {
        tv::StoreFixedText(target, tv::Fixed(source), std::strlen(tv::Fixed(source)));
        return TRUE;
    }
    WithRepresentation(storage, [target, source](auto rep) {
        using T = typename decltype(rep)::type;
        T& to = *static_cast<T*>(target);
        try {
            to = *static_cast<const T*>(source);
        } catch (const std::bad_alloc&) {
            to = T(); // a half-copied array or string is emptied
            throw CMemoryException();
        }
    });
    return TRUE;
}

// Values of an unknown type count as equal. The ignoreCase flag affects tcText alone; fixed text
// is compared exactly.
int CompareTypedValues(int type, const void* a, const void* b, BOOL ignoreCase) {
    if (!tv::IsKnownType(type))
        return 0;
    switch (GetStorageClass(type)) {
    case tcBinary:
        return CompareBytes(tv::Bytes(a), tv::Bytes(b));
    case tcText:
        return CompareText(tv::Text(a), tv::Text(b), ignoreCase);
    case tcFixedText:
        return CompareNumbers(std::strcmp(tv::Fixed(a), tv::Fixed(b)), 0);
    case tcFlag:
        // Flags compare by truth, so 1 and 5 are equal.
        return CompareNumbers(tv::Long(a) != 0, tv::Long(b) != 0);
    case tcByte:
        return CompareNumbers(tv::Byte(a), tv::Byte(b));
    case tcTimeValue:
        return CompareNumbers(tv::Time(a).GetTime(), tv::Time(b).GetTime());
    case tcDouble:
        return CompareNumbers(*static_cast<const double*>(a), *static_cast<const double*>(b));
    case tcFloat16:
        return CompareNumbers(*static_cast<const float*>(a), *static_cast<const float*>(b));
    case tcTimestamp:
        return CompareTimestamps(tv::Stamp(a), tv::Stamp(b));
    default:
        return CompareNumbers(tv::Long(a), tv::Long(b));
    }
}

// Each value is freed under the type at the same index, so types must run parallel to values and
// be at least as long. Null entries are skipped by FreeTypedValue.
void FreeTypedValueArray(std::vector<void*>& values, const std::vector<int>& types) {
    for (std::size_t i = 0; i < values.size() && i < types.size(); ++i)
        FreeTypedValue(types[i], values[i]);
    values.clear();
}

// Writes the seconds through tv::Long without checking a type, so the value must be one held as
// LONG.
void StampCurrentTime(void* value) {
    tv::Long(value) = static_cast<LONG>(std::time(nullptr));
}
