/*
 * Appends instruction records to one area and later converts them in place for the host.
 * EmitInstruction hands out zeroed records that callers fill in this machine's byte order, and
 * CloseInstructionArea adds the end record and padding. ConvertInstructionsForHost then walks the
 * area by the length bytes and uses kLayouts to learn where the fields of each record lie. Flags
 * and fields must be final before that walk, since later writes in native order would not match
 * the converted data.
 */
#include "compile/generator/MapInstructions.h"

#include "compile/generator/MapGenStatus.h"

#include <array>
#include <cstring>
#include <string_view>

namespace csgen {
namespace {

enum class FieldKind : std::uint8_t { Int16, Int32, Text };

// One field to convert, its offset counted from the start of the record.
struct InstructionField {
    std::uint8_t offset;
    FieldKind kind;
    std::uint8_t width = 0; // texts only
};

// The 'H' record has two layouts of the same length, told apart by its flags word, and a third for the
// element-value qualifications the generator names.
enum class FlagsRule : std::uint8_t { Any, Set, Clear, Wide };

// One conversion rule, shared by every type letter in `types`. The array holds 22 fields because
// the 56-byte layout needs that many; shorter layouts leave zeroed entries, which fieldCount keeps
// out of the conversion.
struct InstructionLayout {
    std::string_view types;
    std::uint8_t length;
    FlagsRule flags;
    std::array<InstructionField, 22> fields;
    std::uint8_t fieldCount;
};

constexpr InstructionField I16(std::uint8_t offset) {
    return {offset, FieldKind::Int16};
}
constexpr InstructionField I32(std::uint8_t offset) {
    return {offset, FieldKind::Int32};
}
constexpr InstructionField Text(std::uint8_t offset, std::uint8_t width) {
    return {offset, FieldKind::Text, width};
}

template <class... Fields>
constexpr InstructionLayout Layout(std::string_view types, std::uint8_t length, FlagsRule flags,
                                   Fields... fields) {
    return {types, length, flags, {fields...}, std::uint8_t(sizeof...(fields))};
}

// Type and length together select a row, so the 6-byte and 10-byte 'S' records convert
// differently. A new record type or length needs a row here, or the conversion stops at it. The
// first four bytes are not listed because ConvertInstructionsForHost handles them for every
// record.
constexpr std::array kLayouts{
    Layout("A", 8, FlagsRule::Any, I32(4)),
    Layout("BIZbg", 4, FlagsRule::Any),
    Layout("C", 16, FlagsRule::Any, I32(4), I32(8), I16(12)),
    Layout("D", 28, FlagsRule::Any, I32(4), I32(8), I16(12), I32(16), I32(20), I32(24)),
    Layout("E", 16, FlagsRule::Any, I32(4), I32(8), I16(12)),
    Layout("F", 16, FlagsRule::Any, I32(4), I16(8), I16(10), I32(12)),
    // The link to the next qualification record (16) and the list of the structures nested below it (24)
    // are offsets in either layout; left unconverted they would point elsewhere on a host of the other
    // byte order.
    Layout("H", 28, FlagsRule::Set, I16(4), I16(6), Text(8, 2), Text(10, 2), I16(12), I32(16), I32(24)),
    Layout("H", 28, FlagsRule::Clear, I16(4), I16(6), I32(8), I32(12), I32(16), I16(20), I32(24)),
    // An element-value qualification keeps its 32-bit value at 12 whatever its flags word says; its own
    // 16-bit and text fields are where the flagged layout has them.
    Layout("H", 28, FlagsRule::Wide, I16(4), I16(6), Text(8, 2), Text(10, 2), I32(12), I32(16), I32(24)),
    Layout("K", 6, FlagsRule::Any, I16(4)),
    Layout("L", 40, FlagsRule::Any, I32(4), I32(8), I16(12), Text(16, 6), I16(22), I32(24), I32(28), I32(32),
           I32(36)),
    Layout("Mm", 24, FlagsRule::Any, I16(4), I16(6), Text(8, 2), Text(10, 2), I16(12), I32(16), I32(20)),
    Layout("PQTUVX", 32, FlagsRule::Any, I16(4), I16(6), I16(8), I16(10), I16(12), I16(14), I16(16), I16(18),
           I16(20), I16(22), I16(24), I16(26), I32(28)),
    Layout("PQTUVX", 56, FlagsRule::Any, I16(4), I16(6), I16(8), I16(10), I16(12), I16(14), I16(16), I16(18),
           I16(20), I16(22), I16(24), I16(26), I32(28), I32(32), I16(36), I32(40), I16(44), I16(46), I16(48),
           I16(50), I16(52), I16(54)),
    Layout("R", 8, FlagsRule::Any, I32(4)),
    Layout("S", 6, FlagsRule::Any, I16(4)),
    Layout("S", 10, FlagsRule::Any, I16(4), I16(6), I16(8)),
    Layout("ac", 12, FlagsRule::Any, I32(4), I32(8)),
    Layout("ek", 8, FlagsRule::Any, I32(4)),
    Layout("x", 12, FlagsRule::Any, I32(4), I16(8), I16(10)),
};

const InstructionLayout* FindLayout(char type, std::uint8_t length, std::uint16_t flags, bool wide) {
    for (const InstructionLayout& layout : kLayouts) {
        if (layout.length != length || layout.types.find(type) == std::string_view::npos)
            continue;
        // A wide record matches just the Wide row, and other records never do. Without this test a
        // flagged 'H' would take the Set row, which converts 16 bits at offset 12 instead of 32.
        if ((layout.flags == FlagsRule::Wide) != wide)
            continue;
        if ((layout.flags == FlagsRule::Set && flags == 0) ||
            (layout.flags == FlagsRule::Clear && flags != 0))
            continue;
        return &layout;
    }
    return nullptr;
}

void ConvertField(const HostConversions& convert, unsigned char* record, const InstructionField& field) {
    unsigned char* at = record + field.offset;
    switch (field.kind) {
    case FieldKind::Int16:
        convert.int16(at, at, 2);
        break;
    case FieldKind::Int32:
        convert.int32(at, at, 4);
        break;
    case FieldKind::Text:
        convert.text(at, at, field.width);
        break;
    }
}

} // namespace

unsigned char* EmitInstruction(MapGenContext& context, char type, std::uint8_t length) {
    // Tested before anything is written; a record that ends exactly at the area's size still fits.
    if (context.instructionEnd + length > kMapWorkAreaSizes[kInstructionArea]) {
        SetGenStatus(context, kMapGenAreaFull);
        return nullptr;
    }
    unsigned char* record = context.areas[kInstructionArea] + context.instructionEnd;
    // Fields that a caller leaves alone thus read as 0, whatever the area held before.
    std::memset(record, 0, length);
    record[0] = static_cast<unsigned char>(type);
    record[1] = length;
    context.instructionEnd += length;
    return record;
}

std::int32_t CloseInstructionArea(MapGenContext& context) {
    if (!EmitInstruction(context, 'Z', 4))
        return -1;
    // Rounds up to the next multiple of 8: an end of 20 gives 24, and an end of 24 stays 24.
    const std::int32_t rounded = (context.instructionEnd + 7) / 8 * 8;
    std::memset(context.areas[kInstructionArea] + context.instructionEnd, 0,
                rounded - context.instructionEnd);
    return rounded;
}

// The length must stop at the end of the 'Z' record, not at the rounded length. Zeroed padding
// would be read as a record of length 0, which has no layout, and the answer would be false.
bool ConvertInstructionsForHost(const HostConversions& convert, unsigned char* area, std::int32_t length,
                                std::span<const std::int32_t> wideQualifications) {
    std::int32_t at = 0;
    std::size_t nextWide = 0;
    while (at < length) {
        unsigned char* record = area + at;
        InstructionHead head;
        // The head is copied out before the record changes, so the choice of layout and the step
        // to the next record use native values.
        std::memcpy(&head, record, sizeof head);
        const bool wide = nextWide < wideQualifications.size() && wideQualifications[nextWide] == at &&
                          head.type == 'H' && head.flags != 0;
        // An offset that has been reached or passed is dropped even if its record did not count as
        // wide, for instance because its flags are 0. Otherwise it would block the offsets after
        // it. This depends on the list being ascending.
        if (nextWide < wideQualifications.size() && wideQualifications[nextWide] <= at)
            ++nextWide;
        const InstructionLayout* layout = FindLayout(head.type, head.length, head.flags, wide);
        if (!layout)
            return false;
        convert.text(record, record, 1);
        convert.int16(record + 2, record + 2, 2);
        for (std::uint8_t k = 0; k < layout->fieldCount; ++k)
            ConvertField(convert, record, layout->fields[k]);
        // Each layout is at least 4 bytes long, so an accepted record moves the walk forward and
        // the loop ends.
        at += head.length;
    }
    return true;
}

} // namespace csgen
