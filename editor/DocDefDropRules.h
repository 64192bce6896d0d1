// Which drops a document-definition tree takes, and with which effect. A map editor's source and target
// panes trade compound items onto repeating compound uses and simple items onto simple ones, only between
// the two panes of one editor; items of the editor's other drag sources (variables) go onto simple uses.
#pragma once

#include "platform/ui/OleDataObject.h"

// Element types 3, 4, 5, 14, 16, 18, 19 and 6, 15, 17.
BOOL IsCompoundElementType(int type);
BOOL IsSimpleElementType(int type);

struct DocDefDrop {
    int kind = 0;           // the dragged item's drag kind
    BOOL sameOwner = FALSE; // the dragged item comes from this tree's editor view
    BOOL samePane = FALSE;  // ... and from this tree's pane
    BOOL mapEditor = FALSE;
    int itemType = 0;   // element type of the dragged item
    int targetType = 0; // element type of the item under the mouse (1 for the root)
    BOOL targetRepeats = FALSE;
};

BOOL AcceptsDocDefDrop(const DocDefDrop& drop);
// None for a refused drop; a move with Shift outside a map editor; otherwise a copy.
DROPEFFECT DocDefDropEffect(BOOL accepted, DWORD keyState, BOOL mapEditor);
