// The drop rule of the send/receive map Details page's drag: the twelve pairs that take a drop and the
// drops refused, over the target's properties alone.
#include "mapedit/MapDetailsDropRule.h"
#include "mapedit/MapDetailsTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mapdetails;

// Sets the kind alone and leaves the flags at the struct's defaults. The refused rows count on
// those being false: a record on Node(kindSegment) is refused only because repeatingSegment is not
// set.
DropTargetProperties Node(int kind) {
    DropTargetProperties target;
    target.kind = kind;
    return target;
}
// The flag matters for a dragged field, which an HL loop takes and a plain loop refuses; records
// and structures are accepted by both.
DropTargetProperties HLLoop() {
    DropTargetProperties target = Node(kindLoop);
    target.hlLoop = true;
    return target;
}
// Without the flag a segment refuses records and structures. A field is refused even with it.
DropTargetProperties RepeatingSegment() {
    DropTargetProperties target = Node(kindSegment);
    target.repeatingSegment = true;
    return target;
}
// The flag adds structures to what an element takes. Fields are taken with or without it, records
// in neither case.
DropTargetProperties RepeatingElement() {
    DropTargetProperties target = Node(kindElement);
    target.repeatingElement = true;
    return target;
}
// Here the flag takes a permission away: a field that a plain element accepts is refused.
DropTargetProperties QualifiedElement() {
    DropTargetProperties target = Node(kindElement);
    target.qualifiedElement = true;
    return target;
}
// The kind alone cannot tell a sibling from the dragged mapping itself or from another element's
// mapping, so those two share the refused row built with Node(kindMapping).
DropTargetProperties SiblingMapping() {
    DropTargetProperties target = Node(kindMapping);
    target.siblingMapping = true;
    return target;
}

// One row of the decision table; the name is printed when the row fails.
struct Case {
    const char* name;
    // Holds either a format constant or a tree node kind, so the two sets must not overlap where
    // both are used: formatField on a plain mapping is allowed, kindMapping on the same target is
    // not.
    int dragged;
    DropTargetProperties target;
    bool allowed;
};

TEST(MapDetailsDropRule, TheAllowedPairsAndTheRefusedDrops) {
    const Case cases[] = {
        {"field on the control fields", formatField, Node(kindControlFields), true},
        {"field on an element", formatField, Node(kindElement), true},
        {"field on a repeating element", formatField, RepeatingElement(), true},
        {"field on a mapping", formatField, Node(kindMapping), true},
        {"record on an HL loop", formatRecord, HLLoop(), true},
        {"structure on an HL loop", formatStructure, HLLoop(), true},
        {"field on an HL loop", formatField, HLLoop(), true},
        {"record on a loop", formatRecord, Node(kindLoop), true},
        {"structure on a loop", formatStructure, Node(kindLoop), true},
        {"record on a repeating segment", formatRecord, RepeatingSegment(), true},
        {"structure on a repeating segment", formatStructure, RepeatingSegment(), true},
        {"structure on a repeating element", formatStructure, RepeatingElement(), true},
        {"mapping on a sibling mapping", kindMapping, SiblingMapping(), true},

        {"record on the transaction", formatRecord, Node(kindTransaction), false},
        {"field on the transaction", formatField, Node(kindTransaction), false},
        {"field on a composite", formatField, Node(kindComposite), false},
        {"structure on a composite", formatStructure, Node(kindComposite), false},
        {"record on a non-repeating segment", formatRecord, Node(kindSegment), false},
        {"structure on a non-repeating segment", formatStructure, Node(kindSegment), false},
        {"record on an element", formatRecord, Node(kindElement), false},
        {"record on a repeating element", formatRecord, RepeatingElement(), false},
        {"structure on a non-repeating element", formatStructure, Node(kindElement), false},
        {"field on a repeating segment", formatField, RepeatingSegment(), false},
        {"field on a loop", formatField, Node(kindLoop), false},
        {"mapping on itself or another element's mapping", kindMapping, Node(kindMapping), false},
        {"mapping on an element", kindMapping, Node(kindElement), false},
        {"field on an element qualified by a value", formatField, QualifiedElement(), false},
        {"record on the control fields", formatRecord, Node(kindControlFields), false},
        {"a loop dragged", kindLoop, Node(kindLoop), false},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every row that is wrong.
    for (const Case& c : cases)
        EXPECT_EQ(IsDropAllowed(c.dragged, c.target), c.allowed) << c.name;
}

} // namespace
