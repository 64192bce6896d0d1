/*
 * Opens an MDI child frame whose view class comes from the create context, stretches the view's
 * definition pane over the client area and hands the pane a loaded tree control. Each step builds
 * on the one before it. A failed assertion only leaves ShowInDefinitionPane, so the caller can
 * find shown.frame set while shown.tree is still null.
 */
#include "tests/standards/DefinitionPaneWindow.h"

#include "editor/DocDefPane.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/UiApplication.h"
#include "shell/MainFrame.h"
#include "tests/editor/ControlIdView.h"

#include <gtest/gtest.h>

#include <memory>

namespace stdapp {
namespace {

// A document window's frame resource without a template.
constexpr UINT kTreeFrameResource = 7;

class DefinitionPaneView : public docdeftest::ControlIdView {
    DECLARE_DYNCREATE(DefinitionPaneView)

public:
    BOOL Create(CFrameWnd* frame, UINT id, CCreateContext* context) override {
        if (!CView::Create(frame, id, context))
            return FALSE;
        pane = new CDocDefPane; // deletes itself with its window
        return pane->Create(nullptr, this, this, 1);
    }

    CDocDefPane* pane = nullptr;
};
IMPLEMENT_DYNCREATE(DefinitionPaneView, CView)

} // namespace

void ShowInDefinitionPane(CEDIApp& app, CDocumentDetail& detail, const std::string& dictionary,
                          const std::string& name, const std::string& title, DefinitionPaneWindow& shown) {
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(DefinitionPaneView);
    shown.frame = new CMDIChildWnd;
    ASSERT_TRUE(
        shown.frame->LoadFrame(kTreeFrameResource, WS_OVERLAPPEDWINDOW, app.GetMainFrame(), &context));
    shown.frame->InitialUpdateFrame(nullptr, TRUE);
    shown.frame->SetWindowText(title);
    shown.frame->MoveWindow(60, 40, 440, 280);
    ui::ProcessPendingEvents();
    auto* paneView = dynamic_cast<DefinitionPaneView*>(shown.frame->GetActiveView());
    ASSERT_NE(paneView, nullptr);
    CRect client;
    paneView->GetClientRect(&client);
    paneView->pane->MoveWindow(0, 0, client.Width(), client.Height());
    // A null object and an object of another class both come out of the cast as null, so the next
    // assertion covers either case.
    auto tree = std::unique_ptr<CDocDefTreeCtl>(
        dynamic_cast<CDocDefTreeCtl*>(CRuntimeClass::CreateObject("CStdTxDocDetCtl")));
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->Create(paneView->pane, paneView, dictionary, name));
    ASSERT_TRUE(tree->Load("Source: ", &detail));
    // The address is taken before the move, since the unique_ptr gives up its pointer to the pane;
    // it reaches shown.tree only once InsertTree has succeeded.
    CDocDefTreeCtl* pictured = tree.get();
    ASSERT_TRUE(paneView->pane->InsertTree(-1, 1, detail.GetTypeName(), dictionary, name, std::move(tree)));
    shown.tree = pictured;
}

} // namespace stdapp
