/*
 * Builds a byte table of length-prefixed literals in the context's literal area, then rewrites it
 * in place for the host. Interning hashes the bytes and probes an open-addressed index, which
 * yields either an equal entry's offset or the free slot for an entry appended at literalEnd.
 * Offsets of 32-bit arrays are also kept in wordArrays, because the stored length alone does not
 * tell them from 16-bit ones. Conversion has to come after all interning, since it changes the
 * length fields and bytes that the lookup compares.
 */
#include "compile/generator/MapLiteralTable.h"

#include "compile/generator/MapGenStatus.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace csgen {
namespace {

constexpr std::int32_t kEntryHead = 2;
constexpr std::int32_t kEndMark = 2;

// 32-bit FNV-1a; the multiplication relies on unsigned wraparound. The kind is not hashed, so
// equal bytes of two kinds start probing at the same slot.
std::uint32_t Hash(const unsigned char* bytes, std::int32_t length) {
    std::uint32_t hash = 2166136261u;
    for (std::int32_t k = 0; k < length; ++k)
        hash = (hash ^ bytes[k]) * 16777619u;
    return hash;
}

std::int16_t EntryLength(const unsigned char* entry) {
    std::int16_t length;
    std::memcpy(&length, entry, sizeof length);
    return length;
}

// A slot holds the entry's offset + 1 and, above it, its kind.
constexpr int kKindShift = 24;
constexpr std::int32_t kOffsetMask = (1 << kKindShift) - 1;

// Adding 1 keeps a text at offset 0 from giving 0, the value of a free slot. An Int16Array at
// offset 10 gives 11 + 16777216 = 16777227.
std::int32_t SlotValue(std::int32_t offset, LiteralKind kind) {
    return (offset + 1) | (std::int32_t(kind) << kKindShift);
}

std::int32_t Padded(std::int32_t length) {
    return length + (length & 1);
}

} // namespace

std::int32_t InternLiteral(MapGenContext& context, std::int32_t length, const void* bytes, LiteralKind kind) {
    // An entry's length is a 16-bit field: a longer one has no form in the table.
    if (length < 0 || length > std::numeric_limits<std::int16_t>::max()) {
        SetGenStatus(context, kMapGenLiteralTableFull);
        return -1;
    }
    unsigned char* table = context.areas[kLiteralArea];
    const auto* data = static_cast<const unsigned char*>(bytes);
    std::int32_t* slots = context.literalIndex->slots;
    std::uint32_t slot = Hash(data, length) % kLiteralIndexSlots;
    for (; slots[slot] != 0; slot = (slot + 1) % kLiteralIndexSlots) {
        const std::int32_t offset = (slots[slot] & kOffsetMask) - 1;
        const unsigned char* entry = table + offset;
        // Only an entry of the same kind is shared: a text goes to the host through the character table
        // and a binary entry as 16-bit units, so equal bytes of two kinds need entries of their own.
        if (slots[slot] == SlotValue(offset, kind) && std::abs(EntryLength(entry)) == length &&
            std::memcmp(entry + kEntryHead, data, length) == 0) {
            context.literalWasInterned = true;
            return offset;
        }
    }
    context.literalWasInterned = false;
    const std::int32_t offset = context.literalEnd;
    // The end mark is counted too: 5 bytes at offset 10 need 2 + 6 + 2, so the capacity must be at
    // least 20.
    if (offset + kEntryHead + Padded(length) + kEndMark > kMapWorkAreaSizes[kLiteralArea]) {
        SetGenStatus(context, kMapGenLiteralTableFull);
        return -1;
    }
    const std::int16_t stored = std::int16_t(kind == LiteralKind::Text ? length : -length);
    std::memcpy(table + offset, &stored, sizeof stored);
    std::memcpy(table + offset + kEntryHead, data, length);
    context.literalEnd = offset + kEntryHead + Padded(length);
    // Clears the pad byte, if there is one, and the new end mark: for 5 bytes at offset 10, bytes
    // 17 to 19. The next entry overwrites the mark.
    std::memset(table + offset + kEntryHead + length, 0,
                context.literalEnd + kEndMark - offset - kEntryHead - length);
    slots[slot] = SlotValue(offset, kind);
    if (kind == LiteralKind::Int32Array)
        context.literalIndex->wordArrays[context.wordArrayCount++] = offset;
    return offset;
}

std::int32_t LiteralTableLength(const MapGenContext& context) {
    return context.literalEnd + kEndMark;
}

void ConvertLiteralTableForHost(MapGenContext& context) {
    unsigned char* table = context.areas[kLiteralArea];
    const HostConversions& convert = context.convert;
    // This pass must precede the next, which converts the length fields read here. Bytes 1 2 3 4
    // become 3 4 1 2, and swapping each 16-bit unit then gives 4 3 2 1.
    if (context.reversesByteOrder)
        for (std::int32_t k = 0; k < context.wordArrayCount; ++k) {
            unsigned char* entry = table + context.literalIndex->wordArrays[k];
            unsigned char* value = entry + kEntryHead;
            for (std::int32_t left = -EntryLength(entry); left >= 4; left -= 4, value += 4) {
                unsigned char half[2];
                std::memcpy(half, value, 2);
                std::memcpy(value, value + 2, 2);
                std::memcpy(value + 2, half, 2);
            }
        }
    for (std::int32_t at = 0; at < context.literalEnd;) {
        unsigned char* entry = table + at;
        const std::int16_t length = EntryLength(entry);
        const std::int32_t bytes = std::abs(length);
        if (length > 0)
            convert.text(entry + kEntryHead, entry + kEntryHead, bytes);
        else
            convert.int16(entry + kEntryHead, entry + kEntryHead, bytes);
        // The length is converted last; the step to the next entry uses the copy taken before.
        convert.int16(entry, entry, 2);
        at += kEntryHead + Padded(bytes);
    }
}

} // namespace csgen
