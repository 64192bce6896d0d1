// The occurrences a content-model walk gives a node or an element, and the flags each one decides.
#pragma once

enum class Occurrence { Top, ZeroOrOne, ZeroOrMore, OneOrMore, ChoiceMember, SequenceMember };

struct OccurrenceFlags {
    bool required;
    bool repeating;
};

// Indexed by Occurrence.
inline constexpr OccurrenceFlags kOccurrenceFlags[] = {
    {true, false},  // top: the root element, the top node of a content model
    {false, false}, // zero or one: the child of "?"
    {false, true},  // zero or more: the child of "*"
    {true, true},   // one or more: the child of "+"
    {false, false}, // choice member
    {true, false},  // sequence member
};

inline OccurrenceFlags FlagsOf(Occurrence occurrence) {
    return kOccurrenceFlags[static_cast<int>(occurrence)];
}
