/*
 * Recognises words that begin with an ampersand, and a small set of named variables, and turns
 * them into numbers. The literals stand in a table indexed by code; a second table, sorted at
 * compile time, finds them by name. Literal lookups answer code + 1, which leaves 0 for text that
 * does not start a literal and -1 for an unknown name, while the find and remove functions take
 * the plain code. Lookup and removal both change the caller's text in place.
 */
#include "compile/generator/SpecialLiterals.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace csgen {

namespace {

// In code order; the lookup goes through the index sorted by name below.
constexpr std::array<SpecialLiteral, kSpecialLiteralCount> kSpecialLiterals{{
    {"&I", 0, 0, "A ", false},          {"&ICN", 0, 1, "AN", false},      {"&IIS", 0, 2, "A ", false},
    {"&IIR", 0, 3, "A ", false},        {"&IDT", 0, 4, "DT", false},      {"&ITM", 0, 5, "TM", false},
    {"&IPW", 0, 6, "A ", false},        {"&IAP", 0, 7, "A ", false},      {"&IVR", 0, 8, "A ", false},
    {"&IGT", 0, 9, "N0", false},        {"&G", 0, 10, "A ", false},       {"&GCN", 0, 11, "AN", false},
    {"&GFG", 0, 12, "A ", false},       {"&GAS", 0, 13, "A ", false},     {"&GAR", 0, 14, "A ", false},
    {"&GDT", 0, 15, "DT", false},       {"&GTM", 0, 16, "TM", false},     {"&GPW", 0, 17, "A ", false},
    {"&GVR", 0, 18, "A ", false},       {"&GLV", 0, 19, "A ", false},     {"&GTT", 0, 20, "N0", false},
    {"&T", 0, 21, "A ", false},         {"&TCN", 0, 22, "AN", false},     {"&TTC", 0, 23, "A ", false},
    {"&TVR", 0, 24, "A ", false},       {"&TLV", 0, 25, "A ", false},     {"&TTS", 0, 26, "N0", false},
    {"&DATE", 0, 27, "DT", false},      {"&TIME", 0, 28, "TM", false},    {"&IFDATA", 0, 29, "  ", true},
    {"&IFNODATA", 0, 30, "  ", true},   {"&FORCE", 0, 31, "  ", false},   {"&ITT", 0, 32, "N0", false},
    {"&ICT", 0, 33, "N0", false},       {"&LSID", 0, 34, "AN", false},    {"&USE", 0, 35, "  ", false},
    {"&SAVE", 0, 36, "  ", false},      {"&LSAVE", 0, 37, "  ", false},   {"&SET", 0, 38, "  ", false},
    {"&LSET", 0, 39, "  ", false},      {"&IFNOVAR", 0, 40, "  ", true},  {"&ZEROSIG", 0, 41, "  ", true},
    {"&BLANKSIG", 0, 42, "  ", true},   {"&T0", 0, 43, "R ", false},      {"&T1", 0, 44, "R ", false},
    {"&T2", 0, 45, "R ", false},        {"&T3", 0, 46, "R ", false},      {"&T4", 0, 47, "R ", false},
    {"&T5", 0, 48, "R ", false},        {"&T6", 0, 49, "R ", false},      {"&T7", 0, 50, "R ", false},
    {"&T8", 0, 51, "R ", false},        {"&T9", 0, 52, "R ", false},      {"&G0", 0, 53, "R ", false},
    {"&G1", 0, 54, "R ", false},        {"&G2", 0, 55, "R ", false},      {"&G3", 0, 56, "R ", false},
    {"&G4", 0, 57, "R ", false},        {"&G5", 0, 58, "R ", false},      {"&G6", 0, 59, "R ", false},
    {"&G7", 0, 60, "R ", false},        {"&G8", 0, 61, "R ", false},      {"&G9", 0, 62, "R ", false},
    {"&ISA??", 2, 63, "AN", false},     {"&UNB??", 2, 64, "AN", false},   {"&STX??", 2, 65, "AN", false},
    {"&BG??", 2, 66, "AN", false},      {"&ICS??", 2, 67, "AN", false},   {"&GS??", 2, 68, "AN", false},
    {"&UNG??", 2, 69, "AN", false},     {"&BAT??", 2, 70, "AN", false},   {"&ST??", 2, 71, "AN", false},
    {"&UNH??", 2, 72, "AN", false},     {"&MHD??", 2, 73, "AN", false},   {"&SE??", 2, 74, "AN", false},
    {"&UNT??", 2, 75, "AN", false},     {"&MTR??", 2, 76, "AN", false},   {"&GE??", 2, 77, "AN", false},
    {"&UNE??", 2, 78, "AN", false},     {"&EOB??", 2, 79, "AN", false},   {"&IEA??", 2, 80, "AN", false},
    {"&UNZ??", 2, 81, "AN", false},     {"&END??", 2, 82, "AN", false},   {"&EG??", 2, 83, "AN", false},
    {"&ICE??", 2, 84, "AN", false},     {"&IF", 0, 85, "AN", false},      {"&E", 0, 86, "AN", false},
    {"&HLID", 0, 87, "AN", false},      {"&HLPID", 0, 88, "AN", false},   {"&HCODE", 0, 89, "AN", false},
    {"&HCHILD", 0, 90, "AN", false},    {"&DEFERRED", 0, 91, "  ", true}, {"&TPID", 0, 92, "AN", false},
    {"&TPNICKN", 0, 93, "AN", false},   {"&FORMAT", 0, 94, "AN", false},  {"&ACFIELD", 0, 95, "AN", false},
    {"&ASSERT?", 1, 96, "AN", false},   {"&ERR", 0, 97, "  ", false},     {"&LOOPBREAK", 0, 98, "  ", false},
    {"&LOOPCHECK", 0, 99, "  ", false}, {"&SAMEAS", 0, 100, "  ", false}, {"&THANDLE", 0, 101, "AN", false},
    {"&BOUNDARY", 0, 102, "  ", false},
}};

// FindSpecialLiteral uses the code as an index, so a row inserted out of place has to stop the
// build.
static_assert([] {
    for (int i = 0; i < kSpecialLiteralCount; ++i)
        if (kSpecialLiterals[std::size_t(i)].code != i)
            return false;
    return true;
}());

// A row's key: the name without its digit positions and the full name's length.
struct LiteralKey {
    std::string_view fixed;
    int length;
    int code;
};

// Length decides only between equal fixed parts, so the same letters may appear with different
// digit counts.
constexpr bool KeyBefore(const LiteralKey& a, const LiteralKey& b) {
    return a.fixed != b.fixed ? a.fixed < b.fixed : a.length < b.length;
}

constexpr std::array<LiteralKey, kSpecialLiteralCount> kSortedKeys = [] {
    std::array<LiteralKey, kSpecialLiteralCount> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const SpecialLiteral& row = kSpecialLiterals[i];
        keys[i] = {row.name.substr(0, row.name.size() - std::size_t(row.digitCount)), int(row.name.size()),
                   row.code};
    }
    std::sort(keys.begin(), keys.end(), KeyBefore);
    return keys;
}();

// Each key must come strictly before its neighbour; of two equal keys the binary search would
// reach only the first.
static_assert(std::adjacent_find(kSortedKeys.begin(), kSortedKeys.end(),
                                 [](const LiteralKey& a, const LiteralKey& b) { return !KeyBefore(a, b); }) ==
              kSortedKeys.end());

struct SpecialVariable {
    std::string_view name;
    int usage; // 0 receive maps only, 1 send maps only, 2 both
    int code;
};

// The lookup scans from the top and takes the code from the row, so the order of the rows is free:
// code 9 stands before 8.
constexpr std::array<SpecialVariable, 14> kSpecialVariables{{
    {"VLERRFILTER", 2, 1},
    {"VLAPPFILE", 0, 2},
    {"VLAPPTYPE", 0, 3},
    {"VLEXPTRACE", 2, 4},
    {"VLVARTRACE", 2, 5},
    {"VLMAPSWITCH", 0, 6},
    {"VLMAPCHAIN", 0, 7},
    {"VLVALTYPE", 2, 9},
    {"VLVALLEVEL", 2, 8},
    {"VLSAPSEQ", 1, 10},
    {"VLCUSERDATA", 0, 11},
    {"VLAUTOCC", 2, 12},
    {"VLCCCTRL", 2, 13},
    {"VLPROLOG", 1, 14},
}};

// The literals after which a prefix literal gives way.
constexpr int kDecidingLiterals[] = {literal::kIfData, literal::kIfNoData, literal::kUse,
                                     literal::kSave,   literal::kLSave,    literal::kSet,
                                     literal::kLSet,   literal::kZeroSig,  literal::kBlankSig};

const LiteralKey* FindKey(std::string_view fixed, int length) {
    const LiteralKey probe{fixed, length, 0};
    const auto found = std::lower_bound(kSortedKeys.begin(), kSortedKeys.end(), probe, KeyBefore);
    // lower_bound gives the first key not before the probe, which may belong to another name, so
    // both parts are compared again.
    return found != kSortedKeys.end() && found->fixed == fixed && found->length == length ? &*found : nullptr;
}

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// Code + 1 of the name, or -1.
int MatchName(std::string_view name) {
    // Tries the name with no, one and two characters taken off its end. "&ISA05" misses whole and
    // as "&ISA0", then matches as "&ISA" with length 6, code 63, and answers 64. The size
    // condition keeps at least one character in the fixed part.
    for (int digits = 0; digits <= 2 && std::size_t(digits) < name.size(); ++digits) {
        const std::string_view fixed = name.substr(0, name.size() - std::size_t(digits));
        const LiteralKey* key = FindKey(fixed, int(name.size()));
        if (!key)
            continue;
        if (kSpecialLiterals[std::size_t(key->code)].digitCount != digits)
            continue;
        // Fitting letters with a wrong tail end the search, so "&ISAXY" answers -1.
        return AllDigits(name.substr(fixed.size())) ? key->code + 1 : -1;
    }
    return -1;
}

int SkipBlanks(const char* text, int from, int length) {
    while (from < length && text[from] == ' ')
        ++from;
    return from;
}

} // namespace

// A result of LookupSpecialLiteral must be reduced by 1 before it is passed here. A code outside
// the table gives null.
const SpecialLiteral* FindSpecialLiteral(int code) {
    return code >= 0 && code < kSpecialLiteralCount ? &kSpecialLiterals[std::size_t(code)] : nullptr;
}

int LookupSpecialLiteral(char* text, int length, char* type, int* prefixCode) {
    // A doubled ampersand answers 0, whereas a single one on its own goes on to the name search
    // and answers -1.
    if (length < 1 || text[0] != '&' || (length > 1 && text[1] == '&'))
        return 0;
    int nameLength = 0;
    while (nameLength < length && text[nameLength] != ' ' && text[nameLength] != '(') {
        // The table holds upper-case names only, so the caller's buffer is folded, even when the
        // name then proves unknown. Folding stops at a blank or parenthesis: "&if(x)" becomes
        // "&IF(x)" and answers 86.
        text[nameLength] = char(std::toupper(static_cast<unsigned char>(text[nameLength])));
        ++nameLength;
    }
    const int result = MatchName(std::string_view(text, std::size_t(nameLength)));
    if (result <= 0)
        return result;
    const SpecialLiteral& row = kSpecialLiterals[std::size_t(result - 1)];
    if (type)
        std::memcpy(type, row.type.data(), 2);
    if (!row.prefix || length - nameLength < 3)
        return result;
    const int rest = SkipBlanks(text, nameLength, length);
    // The inner call may itself step over a prefix, so "&DEFERRED &IFNODATA &SAVE" answers for
    // &SAVE. It gets null pointers, so only the outermost prefix is recorded and `type` keeps the
    // outer row's value. If only blanks follow, it sees length 0 and answers 0.
    const int inner = LookupSpecialLiteral(text + rest, length - rest, nullptr, nullptr);
    if (inner > 0 && std::find(std::begin(kDecidingLiterals), std::end(kDecidingLiterals), inner - 1) !=
                         std::end(kDecidingLiterals)) {
        // The prefix is stored as code + 1, and a value already present is kept, so the caller
        // must set it to 0 beforehand to receive one.
        if (prefixCode && *prefixCode == 0)
            *prefixCode = result;
        return inner;
    }
    return result;
}

// Counts from the start of the text through the matching closing parenthesis and the blanks after
// it. "(a(b)) x" gives 7: the depth returns to 0 at index 5 and one blank follows. Without an
// opening parenthesis, or without a matching close, the result is the whole length.
int ParenthesisedLength(const char* text, int length) {
    int i = 0;
    while (i < length && text[i] != '(')
        ++i;
    if (i == length)
        return length;
    int depth = 0;
    for (; i < length; ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')' && --depth == 0) {
            ++i;
            break;
        }
    }
    return SkipBlanks(text, i, length);
}

int RemoveSpecialLiteral(char* text, int* length, int code, bool remove) {
    const SpecialLiteral* row = FindSpecialLiteral(code);
    if (!row)
        return 0;
    const std::string_view pattern = row->name.substr(0, row->name.find('?'));
    const std::string_view view(text, std::size_t(*length));
    const std::size_t at = view.find(pattern);
    if (at == std::string_view::npos)
        return 0;
    // Without `remove` the call only tests for presence and leaves the text and its length alone.
    if (!remove)
        return 1;
    const int start = int(at);
    // The full name's size takes the digits along with the letters, and the minimum keeps the end
    // inside a text that stops before them.
    int end = std::min(*length, start + int(row->name.size()));
    end = SkipBlanks(text, end, *length);
    // These three take their parenthesised part with them. "&IF (A) &USE" has length 12: the end
    // moves from 3 to 4 over the blank, then by 4 to 8, which leaves "&USE" and length 4. With no
    // parenthesis after the literal, everything up to the end of the text goes.
    if (code == literal::kIf || code == literal::kE || code == literal::kAssert)
        end += ParenthesisedLength(text + end, *length - end);
    // The two ranges can overlap, which memmove allows. Bytes beyond the new length keep their old
    // content, so callers must go by `length`.
    std::memmove(text + start, text + end, std::size_t(*length - end));
    *length -= end - start;
    return 1;
}

int LookupSpecialVariable(const char* name, int length, bool send) {
    // A negative length would turn into a huge size; it is treated as an empty name, which matches
    // no row.
    const std::string_view wanted(name, std::size_t(std::max(length, 0)));
    for (const SpecialVariable& variable : kSpecialVariables) {
        if (variable.name != wanted)
            continue;
        // A known name used in the wrong direction answers 0, just like an unknown one: VLSAPSEQ
        // gives 10 for a send map and 0 for a receive map.
        return variable.usage == 2 || variable.usage == (send ? 1 : 0) ? variable.code : 0;
    }
    return 0;
}

} // namespace csgen
