// CTreeFrame: the frame of a tree window. It adds the tree tool bar, turns the node commands of its menu
// and tool bar into actions of the tree view, enables each by what the view's current node offers, keeps
// the loading flag that "Stop Loading" clears, and finds the help context of F1. A query fill that
// dispatched messages checks the loading flag through a weak reference, so a frame gone meanwhile is never
// touched.
#pragma once

#include "objmgr/QueryLoadingFrame.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/ToolBar.h"

#include <memory>

class CCmdUI;
class CEDITreeView;

class CTreeFrame : public CMDIChildWnd, public IQueryLoadingFrame {
    DECLARE_DYNCREATE(CTreeFrame)

public:
    static constexpr UINT kToolBarResource = 7;
    static constexpr UINT kStopLoading = 32810;
    static constexpr UINT kRefresh = 32824;
    static constexpr UINT kExportToSystem = 32822;

    CTreeFrame();
    ~CTreeFrame() override;

    // Set while a query fills the tree; the tool bar and menu follow at once.
    void SetLoading(BOOL loading) override;
    BOOL IsLoading() const { return *m_pLoading != 0; }
    std::weak_ptr<const int> GetLoadingFlag() const override { return m_pLoading; }

    CEDITreeView* GetTreeView() const;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void DoAction(int action);
    void OnUpdateAction(CCmdUI* ui, int enabledBy);

    CToolBar m_wndToolBar;
    const std::shared_ptr<int> m_pLoading = std::make_shared<int>(0);
};
