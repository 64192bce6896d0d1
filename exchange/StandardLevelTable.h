// The levels a transaction's references are followed through, each reached from the items the level
// before brought: segments by transaction details, elements by segment details, components by composite
// details; with the notes of each level's parents.
#pragma once

struct StandardLevel {
    int childType;
    int detailType;
    // The detail's field naming the item it uses.
    int childField;
    int notesType;
};

inline constexpr StandardLevel kStandardLevels[] = {
    {302, 5301, 4, 5304},
    {303, 5302, 3, 5305},
    {303, 5303, 3, 5306},
};
