// Which node of the send/receive map Details page may be dropped on which node of its standard tree: the
// dragged kind (6 element mapping, 8 record, 9 structure, 10 field) against what the target node is.
#pragma once

namespace mapdetails {

// Kinds of the data-format tree's nodes as the drag tells them.
enum FormatNodeKind : int { formatRecord = 8, formatStructure = 9, formatField = 10 };

// What the drop rule needs to know of the node under the pointer.
struct DropTargetProperties {
    int kind = 0;                  // the standard tree's node kind
    bool hlLoop = false;           // a loop whose segment is "HL"
    bool repeatingSegment = false; // a segment whose MAXUSE is not 1
    bool repeatingElement = false; // a segment's element whose MAXUSE is above 1
    bool qualifiedElement = false; // an element whose first mapping is qualified by an element value
    bool siblingMapping = false;   // another mapping of the dragged mapping's element
};

bool IsDropAllowed(int draggedKind, const DropTargetProperties& target);

} // namespace mapdetails
