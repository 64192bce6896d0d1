// What a list frame asks of the view in it: the view shows the document's sections (one grid page each),
// knows whether the current page has selected rows, runs an action on them, and takes the colour of its
// system.
#pragma once

#include "editor/ListSectionView.h"

class IListWindowView : public IListSectionView {
public:
    // The current page's grid has selected whole rows.
    virtual BOOL HasSelection() = 0;
    // Stores the selection into the current section (not for New) and runs the document's action on it.
    virtual void RunAction(int action) = 0;
    virtual BOOL SetBkColor(COLORREF color) = 0;
};
