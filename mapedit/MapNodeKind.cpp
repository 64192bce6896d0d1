/*
 * Three constant tables, each searched from the top by one function that takes the first row that
 * fits: codes to node kind, item kind to codes, and node kind with its state to a tree image. The
 * functions share no changing state and need no order of calls. A search without a hit ends in
 * mnkNone, in false with both strings emptied, or in -1.
 */
#include "mapedit/MapNodeKind.h"

#include <array>
#include <string_view>

namespace {
struct NodeKindRow {
    const char* type;
    const char* subTypes; // empty: any SUBTYPE
    MapNodeKind kind;
};

// Tested in this order: TYPE first, then SUBTYPE, the rows with "any" last in their TYPE.
constexpr std::array kNodeKinds = {
    NodeKindRow{"R", "", mnkRoot},
    NodeKindRow{"M", "T", mnkTable},
    NodeKindRow{"M", "L", mnkLoop},
    NodeKindRow{"M", "R", mnkRecord},
    NodeKindRow{"M", "X", mnkDtdElement},
    NodeKindRow{"M", "I", mnkAttributeList},
    NodeKindRow{"M", "U", mnkSequence},
    NodeKindRow{"M", "B", mnkChoice},
    NodeKindRow{"M", "", mnkStructure},
    NodeKindRow{"S", "P", mnkSimpleElement},
    NodeKindRow{"S", "A", mnkAttribute},
    NodeKindRow{"S", "", mnkField},
    NodeKindRow{"T", "G", mnkCommentGroup},
    NodeKindRow{"T", "", mnkComment},
    NodeKindRow{"C", "G", mnkCommandGroup},
    NodeKindRow{"C", "Q", mnkQualify},
    NodeKindRow{"C", "O", mnkMultiOccurrence},
    NodeKindRow{"C", "CDEF", mnkIfChain},
    NodeKindRow{"C", "", mnkCommand},
};

struct ItemKindRow {
    int itemKind;
    const char* type;
    const char* subType;
};

// The item kinds carry the numbers of MapNodeKind, so NodeKindOf turns each pair back into its own
// number: 14 gives M and X, which is mnkDtdElement, 14. S with Z is not listed above and reaches
// mnkField, 6, through the row for any SUBTYPE.
constexpr std::array kItemKinds = {
    ItemKindRow{2, "M", "T"},  ItemKindRow{3, "M", "L"},  ItemKindRow{4, "M", "R"},
    ItemKindRow{5, "M", "S"},  ItemKindRow{6, "S", "Z"},  ItemKindRow{14, "M", "X"},
    ItemKindRow{15, "S", "A"}, ItemKindRow{16, "M", "I"}, ItemKindRow{17, "S", "P"},
    ItemKindRow{18, "M", "U"}, ItemKindRow{19, "M", "B"},
};

struct ImageRow {
    std::array<int, 5> kinds; // 0 ends the list
    int unboundOrError;
    int single;
    int singleCounted;
    int repeating;
    int repeatingCounted;
};

// A table is shown alike whether it repeats or not.
constexpr std::array kDocumentImages = {
    ImageRow{{mnkTable}, 22, 20, 21, 20, 21},
    ImageRow{{mnkLoop}, 19, 15, 16, 17, 18},
    ImageRow{{mnkRecord}, 14, 10, 11, 12, 13},
    ImageRow{{mnkStructure, mnkDtdElement, mnkAttributeList, mnkSequence, mnkChoice}, 9, 5, 6, 7, 8},
    ImageRow{{mnkField, mnkAttribute, mnkSimpleElement}, 4, 0, 1, 2, 3},
};
} // namespace

MapNodeKind NodeKindOf(const std::string& type, const std::string& subType) {
    for (const NodeKindRow& row : kNodeKinds) {
        if (type != row.type)
            continue;
        // The list is a set of single letters: C with D finds mnkIfChain, while C with DE or an
        // empty SUBTYPE falls to the last C row, mnkCommand.
        const std::string_view subTypes = row.subTypes;
        if (subTypes.empty() || (subType.size() == 1 && subTypes.find(subType[0]) != std::string_view::npos))
            return row.kind;
    }
    return mnkNone;
}

bool ItemKindCodes(int itemKind, std::string& type, std::string& subType) {
    for (const ItemKindRow& row : kItemKinds) {
        if (row.itemKind == itemKind) {
            type = row.type;
            subType = row.subType;
            return true;
        }
    }
    type.clear();
    subType.clear();
    return false;
}

int DocumentNodeImage(int nodeKind, bool boundAndValid, bool repeats, bool counted) {
    for (const ImageRow& row : kDocumentImages) {
        for (int kind : row.kinds) {
            // Shorter rows are padded with 0; without this test nodeKind 0 would match the padding
            // of the first row.
            if (kind == 0 || kind != nodeKind)
                continue;
            // This state outranks the other flags: a repeating, counted mnkLoop gives 18, but 19
            // when boundAndValid is false.
            if (!boundAndValid)
                return row.unboundOrError;
            if (repeats)
                return counted ? row.repeatingCounted : row.repeating;
            return counted ? row.singleCounted : row.single;
        }
    }
    return -1;
}
