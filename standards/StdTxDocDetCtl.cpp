#include "standards/StdTxDocDetCtl.h"

#include "core/Element.h"
#include "standards/StdTxDocDetIcons.h"

IMPLEMENT_DYNCREATE(CStdTxDocDetCtl, CDocDefTreeCtl)

CStdTxDocDetCtl::CStdTxDocDetCtl() {
    SetUseElementDragFlag(FALSE);
}

BOOL CStdTxDocDetCtl::LoadImages() {
    for (UINT icon : kStdTxDocDetIcons)
        if (!AddIcon(icon))
            return FALSE;
    return TRUE;
}

BOOL CStdTxDocDetCtl::CanDrag(CElementNode* node, CElement* element) {
    if (!CDocDefTreeCtl::CanDrag(node, element))
        return FALSE;
    // A map maps what a transaction holds; the transaction as a whole and its tables are no source or
    // target of a mapping.
    return !(IsMapEditor() && (element->GetType() == etRoot || element->GetType() == etTable));
}
