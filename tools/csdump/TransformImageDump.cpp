/*
 * Turns a transformation image into "name = value" lines, walking from the header through the
 * entry tables to the code records; names and constant values are reached through offsets into the
 * data section. The platform code is settled first, because no number can be read before the byte
 * order is known. ImageReader then does the decoding and Lines appends to the caller's text. The
 * header's counts and offsets are checked as a whole before the first table entry is read, and the
 * entry printers rely on that for the entries' own bytes. A failure leaves the lines written so
 * far in the text.
 */
#include "tools/csdump/TransformImageDump.h"

#include "compile/generator/AsciiToEbcdicTable.h"
#include "tools/csdump/TransformOpcodeNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The header ends with the eight section offsets, 64 + 8 * 4 = 96, and the first section has to
// start exactly there.
constexpr std::size_t kHeaderSize = 96;
// Ten bytes with the terminating zero, which is compared as part of the match.
constexpr char kEyeCatcher[10] = "VLCTRLSTR";

// The order is that of the offsets in the header. The values index the names, entry sizes, counts
// and offsets, and the dump loop picks a printer by range comparisons, so reordering them changes
// what is decoded.
enum Section {
    kSourceDocs,
    kTargetDocs,
    kSourceElements,
    kTargetElements,
    kVariables,
    kConstants,
    kCode,
    kData
};
constexpr std::array<const char*, 8> kSectionNames{
    "sourceDocument", "targetDocument", "sourceElement", "targetElement",
    "variable",       "constant",       "code",          "data"};
// Entry sizes of the counted sections; code and data are sized by the offsets alone.
constexpr std::array<std::size_t, 6> kEntrySizes{136, 136, 36, 36, 80, 16};

std::string Quoted(const std::string& raw) {
    std::string quoted = "\"";
    for (const char c : raw) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            quoted += c;
        } else {
            char escaped[8];
            // The step through unsigned char keeps a byte such as 0xE9 at two digits; a negative
            // char would widen to FFFFFFE9 and be cut off by the small buffer.
            std::snprintf(escaped, sizeof escaped, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
            quoted += escaped;
        }
    }
    return quoted + "\"";
}

// Reads the image in the form of its platform code: 1 big-endian, hexadecimal floating point and
// EBCDIC; 2 big-endian with IEEE reals; 3 little-endian.
class ImageReader {
public:
    ImageReader(std::span<const std::byte> image, int platform) : m_image(image), m_platform(platform) {
        // Inverts the ASCII to EBCDIC table, so that Text8 can translate back with one lookup. A
        // byte that no entry maps to stays zero and is printed as \x00.
        for (int k = 0; k < 256; ++k)
            m_ascii[csgen::kAsciiToEbcdic[k]] = static_cast<char>(k);
    }

    uint32_t U32(std::size_t at) const { return static_cast<uint32_t>(Unsigned(at, 4)); }
    int32_t I32(std::size_t at) const { return static_cast<int32_t>(U32(at)); }
    int16_t I16(std::size_t at) const { return static_cast<int16_t>(Unsigned(at, 2)); }
    uint16_t U16(std::size_t at) const { return static_cast<uint16_t>(Unsigned(at, 2)); }
    unsigned char Byte(std::size_t at) const { return static_cast<unsigned char>(m_image[at]); }

    // Single-byte text up to its first zero byte.
    std::string Text8(std::size_t at, std::size_t width) const {
        std::string text;
        for (std::size_t k = 0; k < width && Byte(at + k) != 0; ++k)
            text += m_platform == 1 ? m_ascii[Byte(at + k)] : static_cast<char>(Byte(at + k));
        return Quoted(text);
    }
    // 16-bit text up to its first zero unit; units outside one byte are shown as \uXXXX.
    std::string Text16(std::size_t at, std::size_t units) const {
        std::string text = "\"";
        // The second bound stops before a unit that would cross the end of the image, so text
        // without a zero unit still ends.
        for (std::size_t k = 0; k < units && at + 2 * k + 2 <= m_image.size(); ++k) {
            const uint16_t unit = U16(at + 2 * k);
            if (unit == 0)
                break;
            char shown[8];
            if (unit >= 0x20 && unit < 0x7F && unit != '"' && unit != '\\')
                std::snprintf(shown, sizeof shown, "%c", static_cast<char>(unit));
            else
                std::snprintf(shown, sizeof shown, "\\u%04X", unsigned{unit});
            text += shown;
        }
        return text + "\"";
    }
    double Real(std::size_t at) const {
        if (m_platform != 1) {
            double value;
            std::memcpy(&value, m_image.data() + at, sizeof value);
            return value;
        }
        // Hexadecimal floating point: a sign bit, a 7-bit exponent of 16 biased by 64, and a
        // 56-bit fraction. The loop starts at the lowest fraction byte, so each byte is divided by
        // 256 once for every place it stands behind the point. Bytes 41 10 00 ... give fraction 16
        // / 256 = 0.0625 and exponent 65, so 0.0625 * 2^4 = 1; with C1 in front the result is -1.
        double fraction = 0;
        for (int k = 7; k >= 1; --k)
            fraction = (fraction + Byte(at + k)) / 256;
        const int exponent = Byte(at) & 0x7F;
        const double value = std::ldexp(fraction, 4 * (exponent - 64));
        return (Byte(at) & 0x80) ? -value : value;
    }
    // "zero" or the offsets of the bytes that are not, as the layout keeps them zero.
    std::string Zero(std::size_t at, std::size_t width) const {
        // The offsets listed count from the start of the image, not from the field, so they can be
        // looked up directly in a hex view.
        std::string nonZero;
        for (std::size_t k = 0; k < width; ++k)
            if (Byte(at + k) != 0)
                nonZero += (nonZero.empty() ? "" : ",") + std::to_string(at + k);
        return nonZero.empty() ? "zero" : "not zero at " + nonZero;
    }

private:
    // Gathers bytes from the most significant down, which for platform 3 means from the last byte
    // to the first. The bytes 10 00 give 4096 on platforms 1 and 2 and 16 on platform 3. It works
    // the same whatever the byte order of the machine running the dump.
    uint64_t Unsigned(std::size_t at, int width) const {
        uint64_t value = 0;
        for (int k = 0; k < width; ++k) {
            const int byte = m_platform == 3 ? width - 1 - k : k;
            value = (value << 8) | Byte(at + byte);
        }
        return value;
    }

    std::span<const std::byte> m_image;
    int m_platform;
    std::array<char, 256> m_ascii{};
};

// Holds a reference to the caller's string, which must outlive it, and appends without clearing
// what is already there.
class Lines {
public:
    explicit Lines(std::string& text) : m_text(text) {}
    void operator()(const std::string& name, const std::string& value) {
        m_text += name + " = " + value + "\n";
    }

private:
    std::string& m_text;
};

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

// An operand takes 8 bytes: two signed 16-bit numbers and one signed 32-bit number.
std::string Operand(const ImageReader& in, std::size_t at) {
    return "{" + std::to_string(in.I16(at)) + "," + std::to_string(in.I16(at + 2)) + "," +
           std::to_string(in.I32(at + 4)) + "}";
}

// Recognises the code by its byte pattern, since the byte order is what it has to find out: 03 00
// 00 00 is platform 3, 00 00 00 01 and 00 00 00 02 are platforms 1 and 2. Other patterns give 0,
// which the caller rejects. The image must hold at least 4 bytes.
int PlatformOf(std::span<const std::byte> image) {
    const auto byte = [&image](int k) { return static_cast<unsigned char>(image[k]); };
    if (byte(0) == 3 && byte(1) == 0 && byte(2) == 0 && byte(3) == 0)
        return 3;
    if (byte(0) == 0 && byte(1) == 0 && byte(2) == 0 && (byte(3) == 1 || byte(3) == 2))
        return byte(3);
    return 0;
}

// The fields fill the 136-byte entry: two names of 31 units (62 bytes each), a kind of 4 units at
// 124 and 4 reserved bytes at 132.
void DumpDocument(const ImageReader& in, Lines& out, const std::string& name, std::size_t at) {
    out(name + ".dictionary", in.Text16(at, 31));
    out(name + ".document", in.Text16(at + 62, 31));
    out(name + ".kind", in.Text16(at + 124, 4));
    out(name + ".reserved", in.Zero(at + 132, 4));
}

void DumpElement(const ImageReader& in, Lines& out, const std::string& name, std::size_t at,
                 std::size_t dataAt, std::size_t dataSize) {
    const int32_t nameOffset = in.I32(at);
    // The name is stored in the data section without a length, so it is read up to a zero unit or
    // the end of the data. A bad offset is only reported in the line, and the dump goes on;
    // DumpConstant treats the same case as an error.
    const bool inData = nameOffset >= 0 && std::size_t(nameOffset) < dataSize;
    out(name + ".name", "@" + std::to_string(nameOffset) + " " +
                            (inData ? in.Text16(dataAt + nameOffset, (dataSize - nameOffset) / 2)
                                    : std::string("outside the constant data")));
    out(name + ".word1", in.Zero(at + 4, 4));
    out(name + ".parent", std::to_string(in.I32(at + 8)));
    out(name + ".firstChild", std::to_string(in.I32(at + 12)));
    out(name + ".nextSibling", std::to_string(in.I32(at + 16)));
    out(name + ".position", std::to_string(in.I32(at + 20)));
    out(name + ".dataType", std::to_string(in.I32(at + 24)));
    out(name + ".kind", Hex(in.U32(at + 28)));
    out(name + ".word8", in.Zero(at + 32, 4));
}

void DumpVariable(const ImageReader& in, Lines& out, const std::string& name, std::size_t at) {
    out(name + ".name", in.Text16(at, 31));
    out(name + ".reserved", in.Zero(at + 62, 2));
    out(name + ".dataType", std::to_string(in.I32(at + 64)));
    out(name + ".storageClass", std::to_string(in.I32(at + 68)));
    out(name + ".length", std::to_string(in.I32(at + 72)));
    out(name + ".reserved2", in.Zero(at + 76, 4));
}

// Prints the descriptor before checking it, so that the size and offset that caused a failure can
// be seen in the output.
bool DumpConstant(const ImageReader& in, Lines& out, const std::string& name, std::size_t at,
                  std::size_t dataAt, std::size_t dataSize, std::string& error) {
    const int32_t size = in.I32(at);
    const int32_t type = in.I32(at + 8);
    const int32_t offset = in.I32(at + 12);
    out(name + ".size", std::to_string(size));
    out(name + ".reserved", in.Zero(at + 4, 4));
    out(name + ".type", std::to_string(type));
    out(name + ".offset", std::to_string(offset));
    // A real needs its 8 bytes and a boolean its one, whatever size the descriptor claims.
    const int32_t read = type == 3 ? std::max(size, 8) : type == 1 ? std::max(size, 1) : size;
    // The test is against the bytes that will be read, not the claimed size: a real of size 4 at
    // offset 100 in 104 bytes of data needs 108 and fails. Negative values are ruled out before
    // the conversion to size_t, which would make them huge.
    if (offset < 0 || size < 0 || std::size_t(offset) + std::size_t(read) > dataSize) {
        error = name + " points outside the constant data";
        return false;
    }
    char real[40];
    switch (type) {
    case 5:
        // The size counts bytes and Text16 counts units, so size 10 gives at most 5 characters.
        out(name + ".value", in.Text16(dataAt + offset, std::size_t(size) / 2));
        break;
    case 3:
        std::snprintf(real, sizeof real, "%.17g", in.Real(dataAt + offset));
        out(name + ".value", real);
        break;
    case 1:
        out(name + ".value", std::to_string(in.Byte(dataAt + offset)));
        break;
    default:
        out(name + ".value", "(unknown type)");
    }
    return true;
}

// Walks records of variable length, each with an 8-byte head: opcode, 16-bit record length and
// 16-bit operand count. An opcode without a name is still printed in hex and is no error.
bool DumpCode(const ImageReader& in, Lines& out, std::size_t begin, std::size_t end, std::string& error) {
    for (std::size_t at = begin; at < end;) {
        const std::string place = "code @" + std::to_string(at - begin);
        if (end - at < 8) {
            error = place + " is shorter than a record head";
            return false;
        }
        const uint32_t opcode = in.U32(at);
        const std::size_t length = in.U16(at + 4);
        const std::size_t count = in.U16(at + 6);
        const std::size_t operandsEnd = 8 + 8 * count;
        // The length must agree with the operand count, with or without one extra 4-byte word: two
        // operands allow 24 or 28. As an accepted length is at least 8, the loop always advances,
        // and the second test keeps the record inside the section.
        if ((length != operandsEnd && length != operandsEnd + 4) || length > end - at) {
            error = place + " has length " + std::to_string(length) + " for " + std::to_string(count) +
                    " operands";
            return false;
        }
        const auto named = std::find_if(kTransformOpcodeNames.begin(), kTransformOpcodeNames.end(),
                                        [opcode](const auto& entry) { return entry.first == opcode; });
        std::string line = Hex(opcode);
        if (named != kTransformOpcodeNames.end())
            line += std::string(" ") + named->second;
        // A move is written result first, like every command record: destination, then value.
        const bool move = opcode == 0xFFFF0010 && count == 2;
        for (std::size_t k = 0; k < count; ++k)
            line += std::string(move ? (k == 0 ? " destination " : " value ") : " ") +
                    Operand(in, at + 8 + 8 * k);
        // The extra word follows the last operand and is shown behind an arrow.
        if (length == operandsEnd + 4)
            line += " -> " + std::to_string(in.I32(at + operandsEnd));
        out(place, line);
        at += length;
    }
    return true;
}

} // namespace

bool IsTransformImage(std::span<const std::byte> image) {
    // The ten bytes compared start at offset 4, so the last one is at 13.
    if (image.size() < 14)
        return false;
    // Both character sets are followed side by side, and one of them must match in full; a mixture
    // of the two is refused.
    bool ascii = true;
    bool ebcdic = true;
    for (std::size_t k = 0; k < sizeof kEyeCatcher; ++k) {
        const auto byte = static_cast<unsigned char>(image[4 + k]);
        const auto expected = static_cast<unsigned char>(kEyeCatcher[k]);
        ascii = ascii && byte == expected;
        ebcdic = ebcdic && byte == csgen::kAsciiToEbcdic[expected];
    }
    return ascii || ebcdic;
}

bool DumpTransformImage(std::span<const std::byte> image, std::string& text, std::string& error) {
    if (image.size() < kHeaderSize || !IsTransformImage(image)) {
        error = "not a data transformation control string";
        return false;
    }
    const int platform = PlatformOf(image);
    if (platform == 0) {
        error = "the header holds no platform code 1, 2 or 3";
        return false;
    }
    const ImageReader in(image, platform);
    Lines out(text);
    out("header.platform", std::to_string(platform));
    out("header.eyeCatcher", in.Text8(4, 10));
    out("header.release", in.Text8(14, 3));
    out("header.mapName", in.Text8(17, 17));
    out("header.reserved", in.Zero(34, 2));
    const int32_t length = in.I32(36);
    out("header.length", std::to_string(length));
    // The six counts fill offsets 40 to 63, directly before the section offsets at 64.
    std::array<int32_t, 6> counts{};
    std::array<int64_t, 9> offsets{};
    for (std::size_t k = 0; k < counts.size(); ++k) {
        counts[k] = in.I32(40 + 4 * k);
        out("header." + std::string(kSectionNames[k]) + "Count", std::to_string(counts[k]));
    }
    for (std::size_t k = 0; k < 8; ++k) {
        offsets[k] = in.I32(64 + 4 * k);
        out("header." + std::string(kSectionNames[k]) + "Offset", std::to_string(offsets[k]));
    }
    // The image length serves as the end of the last section, so the data can be checked like the
    // others.
    offsets[8] = length;
    // The counted sections must follow each other without gaps: with 2 source documents the target
    // documents start at 96 + 2 * 136 = 368. The sums are 64-bit, so a huge count cannot wrap
    // round to a matching offset. A negative length becomes a huge size_t and fails the first
    // comparison.
    bool fits = std::size_t(length) == image.size() && offsets[0] == int64_t(kHeaderSize);
    for (std::size_t k = 0; k < counts.size() && fits; ++k)
        fits = counts[k] >= 0 && offsets[k + 1] == offsets[k] + int64_t(kEntrySizes[k]) * counts[k];
    // Code and data have no counts, so only their order, the end of the image and a data size
    // divisible by 4 are checked. Together with the chain above this keeps every table entry
    // inside the image.
    fits = fits && offsets[kCode] <= offsets[kData] && offsets[kData] <= offsets[8] &&
           (length - offsets[kData]) % 4 == 0;
    if (!fits) {
        error = "the header's counts and offsets do not fit the image's " + std::to_string(image.size()) +
                " bytes";
        return false;
    }
    const auto dataAt = std::size_t(offsets[kData]);
    const auto dataSize = std::size_t(length) - dataAt;
    for (std::size_t section = kSourceDocs; section <= kConstants; ++section) {
        for (int32_t k = 0; k < counts[section]; ++k) {
            const std::string name = std::string(kSectionNames[section]) + "[" + std::to_string(k) + "]";
            const std::size_t at = std::size_t(offsets[section]) + kEntrySizes[section] * k;
            if (section <= kTargetDocs)
                DumpDocument(in, out, name, at);
            else if (section <= kTargetElements)
                DumpElement(in, out, name, at, dataAt, dataSize);
            else if (section == kVariables)
                DumpVariable(in, out, name, at);
            else if (!DumpConstant(in, out, name, at, dataAt, dataSize, error))
                return false;
        }
    }
    // The code section runs up to the start of the data, so DumpCode must come out exactly at that
    // offset.
    if (!DumpCode(in, out, std::size_t(offsets[kCode]), dataAt, error))
        return false;
    // Only the size of the data is printed here; its contents show up through the elements and
    // constants that point into it.
    out("data.bytes", std::to_string(dataSize));
    return true;
}
