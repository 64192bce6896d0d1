#include "dataformat/ADFHdrDocDetCtl.h"

#include "core/Element.h"
#include "dataformat/ADFHdrDocDetIcons.h"

IMPLEMENT_DYNCREATE(CADFHdrDocDetCtl, CDocDefTreeCtl)

CADFHdrDocDetCtl::CADFHdrDocDetCtl() {
    SetUseElementDragFlag(FALSE);
}

BOOL CADFHdrDocDetCtl::LoadImages() {
    for (UINT icon : kADFHdrDocDetIcons)
        if (!AddIcon(icon))
            return FALSE;
    return TRUE;
}

BOOL CADFHdrDocDetCtl::CanDrag(CElementNode* node, CElement* element) {
    if (!CDocDefTreeCtl::CanDrag(node, element))
        return FALSE;
    // A map maps the format's contents; the format as a whole is no source or target of a mapping.
    return !(IsMapEditor() && element->GetType() == etRoot);
}
