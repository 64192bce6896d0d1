// CEDIListFrame: the frame of the list-window template. It adds the list tool bar, turns the list commands
// into object actions of the view's current list, enables each command by what the list offers, keeps the
// loading flag that "Stop Loading" clears, and finds the help context of F1.
#pragma once

#include "shell/ListFrame.h"

#include <memory>

class CCmdUI;

class CEDIListFrame : public CListFrame {
    DECLARE_DYNCREATE(CEDIListFrame)

public:
    static constexpr UINT kToolBarResource = 4;
    static constexpr UINT kProperties = 32791;
    static constexpr UINT kRefresh = 32824;
    static constexpr UINT kStopLoading = 32810;
    static constexpr UINT kExportToSystem = 32822;
    // Commands highlighted in a menu above this id have help topics of their own.
    static constexpr UINT kLastCommandWithoutMenuHelp = 57345;

    CEDIListFrame();
    ~CEDIListFrame() override;

    // Set while a list of the window loads; the fetch stops once it is cleared. No database update begins
    // meanwhile.
    void SetLoading(int loading);
    BOOL IsLoading() const { return *m_pLoading != 0; }
    // The flag as the query engine watches it: it expires with the frame.
    std::weak_ptr<const int> GetLoadingFlag() const { return m_pLoading; }

    void DoAction(int action);

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnUpdateAction(CCmdUI* ui, int action);
    void OnStopLoading() { SetLoading(0); }

    const std::shared_ptr<int> m_pLoading = std::make_shared<int>(0);
};
