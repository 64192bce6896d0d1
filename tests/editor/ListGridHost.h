// A list page as far as its grid sees it: a window holding control 1030 that records the grid's messages
// and refuses column widths under minChars characters (two on the list page) and negative columns.
#pragma once

#include "editor/ListGrid.h"
#include "platform/ui/Dialog.h"

#include <utility>
#include <vector>

class ListGridHost : public CDialog {
public:
    ListGridHost();
    // Creates the window, attaches the grid (the host's own unless another is given) and shows it.
    void Open();
    void Open(CListGrid& listGrid);

    CListGrid grid;
    std::vector<std::pair<UINT, WPARAM>> messages;
    int minChars = 2;
    std::vector<std::pair<int, int>> widths; // (column, characters) the page accepted
};
