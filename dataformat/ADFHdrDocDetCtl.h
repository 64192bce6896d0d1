// CADFHdrDocDetCtl: the tree of a data format's document definition in a map editor's pane: the format's
// pictures in the order the definition's image numbers index, and one drag rule of its own: in a map
// editor the format root stays put while its loops, records, structures and fields may be dragged.
#pragma once

#include "editor/DocDefTreeCtl.h"

class CADFHdrDocDetCtl : public CDocDefTreeCtl {
    DECLARE_DYNCREATE(CADFHdrDocDetCtl)

public:
    // Whether an item may be dragged follows the pane's drag mode, never an element's own flag.
    CADFHdrDocDetCtl();

    // TRUE when all 21 icons were added; the first missing one ends it (the base has reported it).
    BOOL LoadImages() override;
    BOOL CanDrag(CElementNode* node, CElement* element) override;
};
