// CCtlTree: the program's tree control, base of the document-definition and command trees, with the tree
// queries they share. An item counts as expanded only while it has children.
#pragma once

#include "platform/ui/TreeCtrl.h"

class CCtlTree : public CTreeCtrl {
    DECLARE_DYNCREATE(CCtlTree)

public:
    // The style plus WS_VISIBLE, TVS_HASBUTTONS, TVS_HASLINES, TVS_SHOWSELALWAYS and TVS_TRACKSELECT.
    BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);
    // Expands the item and, depth first, every item below it that has children.
    void ExpandAll(HTREEITEM item);
    BOOL IsExpanded(HTREEITEM item) const;
    BOOL IsExpandedOnce(HTREEITEM item) const;
    // The number of the item's direct children.
    UINT GetChildCount(HTREEITEM item) const;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
