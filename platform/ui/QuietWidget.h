// Controls notify their parent of the user's changes only. A QuietWidget counts the changes the program
// makes itself, so its signal handlers can tell the two apart.
#pragma once

#include "platform/ui/WndQt.h"

template <class Base> class QuietWidget : public Base {
public:
    using Base::Base;
    int programmatic = 0;
};

// Runs a change made by the program.
template <class Widget, class Change> void Quietly(Widget* widget, Change&& change) {
    ++widget->programmatic;
    change();
    --widget->programmatic;
}

// Sends WM_NOTIFY with the code for the control now behind the widget, unless the program is changing it.
template <class Widget> void NotifyUnlessQuiet(Widget* widget, UINT code) {
    if (widget->programmatic != 0)
        return;
    if (CWnd* wnd = CWnd::FromWidget(widget))
        RunGuarded([&] {
            NMHDR header{nullptr, 0, code};
            wnd->NotifyParent(header);
        });
}
