// The kinds of a dictionary import that are looked up on the receiving system even when the rest of the
// dictionary is inserted without checks: code lists and the envelope kinds. The envelope control-string
// details are looked up only when the dictionary exists.
#pragma once

struct DictionaryLookedUpKind {
    int objectType;
    bool alsoWhenDictionaryMissing;
};

inline constexpr DictionaryLookedUpKind kDictionaryLookedUpKinds[] = {
    {304, true}, {5307, true}, {112, true}, {113, true}, {114, true}, {115, true}, {116, true}, {705, false},
};
