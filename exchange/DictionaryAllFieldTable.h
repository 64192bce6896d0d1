// The field of a dictionary record that tells whether the whole dictionary was exported (ALLTRXS,
// ALLADFS, ALLDTDS): "Y" replaces an existing dictionary, anything else is merged into it.
#pragma once

struct DictionaryAllField {
    int objectType;
    int field;
};

inline constexpr DictionaryAllField kDictionaryAllFields[] = {{311, 10}, {400, 5}, {462, 2}};
