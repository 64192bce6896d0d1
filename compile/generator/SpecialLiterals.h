// The special literals that a mapping literal may hold (&DATE, &SET, &ISA01 ...) and the special variables
// (VL...) that the map's direction allows, with their lookups. Codes and value types are the host's.
#pragma once

#include <cstdint>
#include <string_view>

namespace csgen {

struct SpecialLiteral {
    std::string_view name;   // "&" and the name; each "?" stands for one digit
    std::int32_t digitCount; // the trailing "?" positions
    std::int32_t code;       // 0 to 102
    std::string_view type;   // the value type in a mapping, two blanks when the literal carries none
    bool prefix;             // may be followed by a second literal that decides the result
};

inline constexpr int kSpecialLiteralCount = 103;

// Codes the checks of literal values treat one by one.
namespace literal {
inline constexpr int kTcn = 22, kDate = 27, kTime = 28, kIfData = 29, kIfNoData = 30, kLsid = 34, kUse = 35,
                     kSave = 36, kLSave = 37, kSet = 38, kLSet = 39, kIfNoVar = 40, kZeroSig = 41,
                     kBlankSig = 42, kT0 = 43, kT9 = 52, kG0 = 53, kG9 = 62, kIf = 85, kE = 86, kHlid = 87,
                     kHlpid = 88, kHcode = 89, kHchild = 90, kDeferred = 91, kTpid = 92, kTpNickname = 93,
                     kFormat = 94, kAcField = 95, kAssert = 96, kErr = 97, kLoopBreak = 98, kLoopCheck = 99,
                     kSameAs = 100, kThandle = 101, kBoundary = 102;
} // namespace literal

// The row of a code, or nullptr.
const SpecialLiteral* FindSpecialLiteral(int code);

// Code + 1 of the special literal the text starts with; 0 when the text does not start with one ("&" not
// followed by "&"); -1 for an unknown one or digit positions holding other characters. The name (up to a
// blank, "(" or the end) is upper-cased in place. A known literal writes its value type (2 characters) to
// `type` when given; after a prefix literal, a following &IFDATA, &IFNODATA, &USE, &SAVE, &LSAVE, &SET,
// &LSET, &ZEROSIG or &BLANKSIG decides the result, the prefix's code + 1 goes to `prefixCode` (when given
// and still 0) and the type is blank.
int LookupSpecialLiteral(char* text, int length, char* type, int* prefixCode);

// Whether the text holds "&" with the code's name up to its first "?"; with `remove`, cuts out the first
// one: its full name, the blanks after it and, for &IF, &E and &ASSERT?, the parenthesised group after
// them. Returns 1 when found (and removed), else 0.
int RemoveSpecialLiteral(char* text, int* length, int code, bool remove);

// The bytes up to and including the parenthesised group that follows (nesting counted) and the blanks
// after it; the whole length without "(", up to the end without the matching ")".
int ParenthesisedLength(const char* text, int length);

// The code of the special variable when the map's direction may use it (send: true), else 0.
int LookupSpecialVariable(const char* name, int length, bool send);

} // namespace csgen
