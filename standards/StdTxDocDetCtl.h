// CStdTxDocDetCtl: the tree of a standard transaction's or an XML DTD's document definition in a
// document-definition pane: the standard's pictures in the order the definitions' image numbers index,
// and its drag rule: in a map editor the transaction (or the DTD's root) and the tables stay put while
// loops, segments and elements may be dragged.
#pragma once

#include "editor/DocDefTreeCtl.h"

class CStdTxDocDetCtl : public CDocDefTreeCtl {
    DECLARE_DYNCREATE(CStdTxDocDetCtl)

public:
    // Whether an item may be dragged follows the pane's drag mode, never an element's own flag.
    CStdTxDocDetCtl();

    // TRUE when all 26 icons were added; the first missing one ends it (the base has reported it).
    BOOL LoadImages() override;
    BOOL CanDrag(CElementNode* node, CElement* element) override;
};
