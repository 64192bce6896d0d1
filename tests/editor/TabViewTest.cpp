// A tab view that runs out of memory while adding a page keeps neither the page nor its tab, and adds the
// next page at the right place.
#include "editor/TabView.h"
#include "editor/CtlTabCtrl.h"
#include "editor/TabPage.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/menus/ClientMenus.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr UINT kEditorForm = 240;
constexpr UINT kLabelPage = 236;

int g_layoutsToFail = 0;

// A page whose layout runs out of memory as often as the test asks.
class PageOutOfMemory : public CTabPage {
    DECLARE_DYNCREATE(PageOutOfMemory)

public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SIZE && g_layoutsToFail > 0) {
            --g_layoutsToFail;
            throw CMemoryException();
        }
        return CTabPage::WindowProc(message, wParam, lParam);
    }
};
IMPLEMENT_DYNCREATE(PageOutOfMemory, CTabPage)

TEST(TabView, APageThatRunsOutOfMemoryLeavesNoTabBehind) {
    InstallClientMenus();
    InstallClientDialogs();
    CFrameWnd frame;
    frame.m_bAutoDelete = FALSE;
    ASSERT_TRUE(frame.LoadFrame(2));
    auto view = std::make_unique<CTabView>(kEditorForm);
    ASSERT_TRUE(view->Create(&frame, AFX_IDW_PANE_FIRST, nullptr));
    view->OnInitialUpdate();

    g_layoutsToFail = 1;
    EXPECT_FALSE(view->AddPage(RUNTIME_CLASS(PageOutOfMemory), kLabelPage, "General"));
    EXPECT_EQ(view->GetPageCount(), 0);
    EXPECT_EQ(view->GetTabCtrl()->GetItemCount(), 0);

    ASSERT_TRUE(view->AddPage(RUNTIME_CLASS(PageOutOfMemory), kLabelPage, "General"));
    ASSERT_TRUE(view->AddPage(RUNTIME_CLASS(PageOutOfMemory), kLabelPage, "Details"));
    EXPECT_EQ(view->GetTabCtrl()->GetItemCount(), 2);
    EXPECT_EQ(view->GetTabCtrl()->GetItemText(1), "Details");
    EXPECT_NE(view->GetPage(1), nullptr);
    view.reset();
    ui::ProcessPendingEvents();
}
} // namespace
