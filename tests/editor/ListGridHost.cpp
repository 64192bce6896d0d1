/*
 * Builds a one-control dialog from constant tables and acts as the grid's parent window. The
 * constructor installs the template and maps the grid's messages; Open then creates the window,
 * attaches a grid to the control, initializes it and shows it. From then on the mapped handlers
 * append what the grid sends to the host's lists.
 */
#include "tests/editor/ListGridHost.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

namespace {
constexpr UINT kListDialog = 9821;
constexpr int kListControl = 1030;
constexpr DialogControl kControls[] = {{ControlKind::Static, kListControl, "", SS_LEFT, 0, 0, 300, 120}};
constexpr DialogTemplate kTemplate = {kListDialog, "List", WS_POPUP | WS_CAPTION, 0, 0,        0,
                                      300,         120,    "MS Sans Serif",       8, kControls};
constexpr const DialogTemplate* kTemplates[] = {&kTemplate};
} // namespace

ListGridHost::ListGridHost() : CDialog(kListDialog) {
    // The static runs the install once, however many hosts are built.
    static const bool installed = (DialogTemplates::Install(kTemplates), true);
    (void)installed;
    for (UINT message : {WM_LISTGRID_CLICK, WM_LISTGRID_DBLCLICK})
        MapMessage(message, [this, message](WPARAM w, LPARAM) -> LRESULT {
            messages.push_back({message, w});
            return 0;
        });
    MapMessage(WM_LISTGRID_COLWIDTH, [this](WPARAM chars, LPARAM col) -> LRESULT {
        messages.push_back({WM_LISTGRID_COLWIDTH, chars});
        // A refused width is already in messages but never reaches widths: with minChars 3, a
        // width of 2 is refused.
        if (int(chars) < minChars || int(col) < 0)
            return WM_LISTGRID_REFUSE;
        widths.push_back({int(col), int(chars)});
        return 0;
    });
}

void ListGridHost::Open() {
    Open(grid);
}

void ListGridHost::Open(CListGrid& listGrid) {
    ASSERT_TRUE(Create(kListDialog));
    ASSERT_TRUE(listGrid.SubclassDlgItem(kListControl, this));
    listGrid.Initialize();
    ShowWindow(SW_SHOW);
}
