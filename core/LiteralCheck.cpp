/*
 * Builds blank-filled literal records and passes them to the one installed check, a borrowed
 * pointer that is not deleted here.
 */
#include "core/LiteralCheck.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

namespace {

ILiteralCheck* g_check = nullptr;

// Blanks go in first, so a short text is padded and a long one cut: "AB" in a field of 4 becomes
// "AB" and two blanks, with no ending NUL.
template <std::size_t N> void PutField(char (&area)[N], std::string_view text) {
    std::memset(area, ' ', N);
    std::memcpy(area, text.data(), std::min(N, text.size()));
}

} // namespace

LiteralRecord MakeLiteralRecord(std::string_view owner, std::string_view name, std::string_view dataType,
                                std::span<const std::string_view> attributes, std::string_view literal,
                                char kind) {
    LiteralRecord record;
    PutField(record.owner, owner);
    PutField(record.name, name);
    PutField(record.dataType, dataType);
    // The index test keeps a short span from being read past its end; entries after the eighth are
    // ignored.
    for (int i = 0; i < LiteralRecord::kAttributeCount; ++i)
        PutField(record.attributes[i], static_cast<std::size_t>(i) < attributes.size() ? attributes[i] : "");
    PutField(record.literal, literal);
    record.kind = kind;
    return record;
}

ILiteralCheck* SetLiteralCheck(ILiteralCheck* check) {
    return std::exchange(g_check, check);
}

BOOL CheckLiteral(const LiteralRecord& record) {
    return g_check ? g_check->CheckLiteral(record) : TRUE;
}
