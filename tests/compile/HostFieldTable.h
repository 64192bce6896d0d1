// Checking a control string against its layout tables worked out by hand: each field as a row of (offset,
// width, expected value, the table row it comes from), encoded for a platform's byte order and character
// set here, independently of the generators' own conversions, and compared byte for byte.
#pragma once

#include "compile/generator/AsciiToEbcdicTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

namespace csgen::test {

struct Platform {
    const char* name;
    bool bigEndian;
    bool ebcdic;
};
inline constexpr Platform kPlatforms[] = {
    {"Windows", false, false}, {"OVX", true, false}, {"KTPS", true, true}};

enum class Kind { byte, integer, text, zero };

// One field of a record: a raw byte, an integer of the field's width, a blank-padded text or zero bytes.
struct Field {
    int offset;
    int width;
    Kind kind;
    long long value;
    const char* text;
    const char* row;
};

inline std::vector<unsigned char> Encode(const Field& field, const Platform& platform) {
    std::vector<unsigned char> bytes(std::size_t(field.width), 0);
    switch (field.kind) {
    case Kind::byte:
        bytes[0] = static_cast<unsigned char>(field.value);
        break;
    case Kind::integer:
        for (int k = 0; k < field.width; ++k) {
            const auto b =
                static_cast<unsigned char>((static_cast<unsigned long long>(field.value) >> (8 * k)) & 0xFF);
            bytes[std::size_t(platform.bigEndian ? field.width - 1 - k : k)] = b;
        }
        break;
    case Kind::text: {
        std::string text = field.text;
        text.resize(std::size_t(field.width), ' ');
        for (int k = 0; k < field.width; ++k) {
            const auto c = static_cast<unsigned char>(text[std::size_t(k)]);
            bytes[std::size_t(k)] = platform.ebcdic ? kAsciiToEbcdic[c] : c;
        }
        break;
    }
    case Kind::zero:
        break;
    }
    return bytes;
}

inline std::string Hex(const std::vector<unsigned char>& bytes) {
    std::string text;
    char b[4];
    for (const unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02X ", c);
        text += b;
    }
    return text;
}

inline void ExpectFields(std::span<const std::byte> data, std::size_t base, const std::vector<Field>& fields,
                         const Platform& platform, const char* record) {
    for (const Field& field : fields) {
        ASSERT_LE(base + std::size_t(field.offset + field.width), data.size()) << record;
        const auto* at = reinterpret_cast<const unsigned char*>(data.data()) + base + field.offset;
        const std::vector<unsigned char> actual(at, at + field.width);
        EXPECT_EQ(Hex(actual), Hex(Encode(field, platform)))
            << platform.name << " " << record << " +" << field.offset << " (" << field.row << ")";
    }
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The bytes equal those first stored, in `stem` + "-" + the platform's name in lower case + ".bin": a
// regression check beside the hand-worked tables, never a source of expected values. The file is written
// again when VL_WRITE_REGRESSION_FILES is set, so that a change to the bytes is a deliberate one.
inline void ExpectAsFirstStored(const std::string& stem, const Platform& platform,
                                std::span<const std::byte> data) {
    std::string path = stem + "-";
    for (const char* c = platform.name; *c != '\0'; ++c)
        path += char(std::tolower(static_cast<unsigned char>(*c)));
    path += ".bin";
    const std::string stored(reinterpret_cast<const char*>(data.data()), data.size());
    if (std::getenv("VL_WRITE_REGRESSION_FILES"))
        std::ofstream(path, std::ios::binary) << stored;
    EXPECT_EQ(stored, ReadFile(path)) << platform.name;
}

} // namespace csgen::test
