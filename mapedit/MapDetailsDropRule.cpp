/*
 * Decides whether a drag may end on a standard-tree node by searching a fixed table of permitted
 * pairs. Each row joins one dragged kind with a test on the target's properties, and a single
 * matching row is enough, so the order of the rows has no effect on the answer.
 */
#include "mapedit/MapDetailsDropRule.h"

#include "mapedit/MapDetailsTexts.h"

#include <algorithm>
#include <iterator>

namespace mapdetails {
namespace {
struct AllowedDrop {
    int dragged;
    bool (*accepts)(const DropTargetProperties&);
};

// The pairs that allow a drop; everything else is refused.
constexpr AllowedDrop kAllowedDrops[] = {
    {formatField, [](const DropTargetProperties& t) { return t.kind == kindControlFields; }},
    {formatField, [](const DropTargetProperties& t) { return t.kind == kindElement && !t.qualifiedElement; }},
    {formatField, [](const DropTargetProperties& t) { return t.kind == kindMapping; }},
    {formatRecord, [](const DropTargetProperties& t) { return t.hlLoop; }},
    {formatStructure, [](const DropTargetProperties& t) { return t.hlLoop; }},
    {formatField, [](const DropTargetProperties& t) { return t.hlLoop; }},
    {formatRecord, [](const DropTargetProperties& t) { return t.kind == kindLoop; }},
    {formatStructure, [](const DropTargetProperties& t) { return t.kind == kindLoop; }},
    {formatRecord, [](const DropTargetProperties& t) { return t.repeatingSegment; }},
    {formatStructure, [](const DropTargetProperties& t) { return t.repeatingSegment; }},
    {formatStructure, [](const DropTargetProperties& t) { return t.repeatingElement; }},
    {kindMapping, [](const DropTargetProperties& t) { return t.siblingMapping; }},
};
} // namespace

// A kind may have several rows, which act as alternatives. A dragged 8 over a plain element node
// finds the record rows, but none of their tests holds, so the drop is refused.
bool IsDropAllowed(int draggedKind, const DropTargetProperties& target) {
    return std::any_of(std::begin(kAllowedDrops), std::end(kAllowedDrops), [&](const AllowedDrop& drop) {
        return drop.dragged == draggedKind && drop.accepts(target);
    });
}

} // namespace mapdetails
