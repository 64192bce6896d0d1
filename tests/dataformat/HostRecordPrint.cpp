/*
 * Turns a fixed-size binary record into readable text, driven by tables of field name, offset and
 * width. There is a short and a long table for a header and for an entry, each built on first use
 * and then shared for the rest of the run. The printer checks the record's size against its table
 * before it reads a byte, then walks the fields in table order.
 */
#include "tests/dataformat/HostRecordPrint.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
// A header's fields; the long form's offsets and widths where they differ.
HostLayout HeaderLayout(bool longForm) {
    // In the long form the w-wide fields grow from 16 to 30 bytes. name2 is the first of them, so
    // the fields after it move by s = 14: ddname starts at 82 or at 96.
    const int w = longForm ? 30 : 16;
    const int s = longForm ? 14 : 0;
    return {{"name", 0, 16},
            {"descript", 16, 50},
            {"name2", 66, w},
            {"ddname", 82 + s, 8},
            {"filetype", 90 + s, 2},
            {"blanks", 92 + s, 14},
            {"recidpos", 106 + s, 2, true},
            {"recidlen", 108 + s, 2, true},
            {"recidtype", 110 + s, 2},
            {"tradpartidfld", 112 + s, w},
            {"begrecid", 112 + s + w, w},
            {"endrecid", 112 + s + 2 * w, w},
            {"blank", 112 + s + 3 * w, 1},
            {"genrtcde", 113 + s + 3 * w, w},
            {"blanks2", 113 + s + 4 * w, longForm ? 25 : 23},
            {"intsndq", longForm ? 272 : 200, w},
            {"intsndid", longForm ? 302 : 216, w},
            {"intrcvq", longForm ? 332 : 232, w},
            {"intrcvid", longForm ? 362 : 248, w},
            {"appltpid", longForm ? 392 : 264, w},
            {"editpid", longForm ? 422 : 280, w},
            {"reserved", longForm ? 452 : 296, 2},
            {"cmdelim", longForm ? 454 : 298, 1},
            {"recdelim", longForm ? 455 : 299, 2},
            {"unicode", longForm ? 457 : 301, 16},
            {"txtdelim", longForm ? 473 : 317, 2},
            {"txtqual", longForm ? 475 : 319, 30},
            {"blanks3", longForm ? 505 : 349, 3}};
}

// The end of the last field counts as the record's size, so a layout must not be empty and its
// last entry must reach furthest. The headers come to 352 and 508 bytes, the entries to 56 and
// 114.
int LayoutSize(const HostLayout& layout) {
    return layout.back().offset + layout.back().width;
}
} // namespace

const HostLayout& ShortHeaderLayout() {
    static const HostLayout layout = HeaderLayout(false);
    return layout;
}

const HostLayout& LongHeaderLayout() {
    static const HostLayout layout = HeaderLayout(true);
    return layout;
}

const HostLayout& ShortEntryLayout() {
    static const HostLayout layout{{"adf", 0, 16},        {"list", 16, 16}, {"seq", 32, 3},
                                   {"blank", 35, 1},      {"name", 36, 16}, {"tag", 52, 2},
                                   {"count", 54, 2, true}};
    return layout;
}

const HostLayout& LongEntryLayout() {
    static const HostLayout layout{{"adf", 0, 16},   {"list", 16, 30},       {"seq", 46, 3},
                                   {"blank", 49, 1}, {"name", 50, 30},       {"odo", 80, 30},
                                   {"tag", 110, 2},  {"count", 112, 2, true}};
    return layout;
}

std::string PrintHostRecord(const HostLayout& layout, std::span<const char> record, const char* separator,
                            std::size_t first) {
    if (int(record.size()) != LayoutSize(layout))
        return "record of " + std::to_string(record.size()) + " bytes\n";
    std::string out;
    for (std::size_t f = first; f < layout.size(); ++f) {
        const HostField& field = layout[f];
        out += field.name;
        if (field.count) {
            std::int16_t value;
            // The offset need not be aligned for a 16-bit read, so the bytes are copied, in the
            // machine's own byte order.
            std::memcpy(&value, record.data() + field.offset, 2);
            out += "=" + std::to_string(value) + separator;
            continue;
        }
        std::string text(record.data() + field.offset, std::size_t(field.width));
        // In a field of blanks the search gives npos, and npos + 1 is 0, so the whole text goes
        // and [] is printed.
        text.erase(text.find_last_not_of(' ') + 1);
        out += "=[";
        for (const char c : text) {
            if (c >= 0x20 && c < 0x7F) {
                out += c;
            } else {
                char hex[8];
                // Without the cast through unsigned char, a negative char would widen to eight hex
                // digits instead of two.
                std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(static_cast<unsigned char>(c)));
                out += hex;
            }
        }
        out += "]";
        out += separator;
    }
    return out;
}
