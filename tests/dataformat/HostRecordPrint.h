// Prints a host record field by field, from layouts typed in from the record tables (not from the structs
// the loaders fill), so that a failure names the field that differs. Text shows between brackets with its
// trailing blanks left off; any other byte that is not printable shows as \xNN. 16-bit counts show as
// numbers.
#pragma once

#include <span>
#include <string>
#include <vector>

struct HostField {
    const char* name;
    int offset;
    int width;
    bool count = false;
};
using HostLayout = std::vector<HostField>;

const HostLayout& ShortHeaderLayout();
const HostLayout& LongHeaderLayout();
const HostLayout& ShortEntryLayout();
const HostLayout& LongEntryLayout();

// "name=[text]" or "name=123" for each field from `first` on, each followed by `separator`. A record of
// another size prints that alone.
std::string PrintHostRecord(const HostLayout& layout, std::span<const char> record,
                            const char* separator = "\n", std::size_t first = 0);
