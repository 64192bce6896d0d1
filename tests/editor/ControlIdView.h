// A view that hands out control ids as an editor view does: the owner a document-definition tree asks for
// its id, and whose document tells whether the tree sits in a map editor.
#pragma once

#include "editor/TabView.h"
#include "platform/ui/View.h"

namespace docdeftest {
class ControlIdView : public CView {
public:
    ControlIdView() {
        MapMessage(CTabView::kNextControlIdMessage, [this](WPARAM, LPARAM) { return LRESULT(++m_nextId); });
    }

private:
    int m_nextId = 700;
};
} // namespace docdeftest
