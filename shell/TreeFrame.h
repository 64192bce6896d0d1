// CTreeFrame: the frame of a tree window. Its loading flag enables "Stop Loading" while a long fill runs;
// the fill stops once the flag is cleared, and a fill that dispatched messages checks the flag through a
// weak reference, so a frame closed meanwhile is never touched.
#pragma once

#include "platform/ui/MDIChildWnd.h"

#include <memory>

class CTreeFrame : public CMDIChildWnd {
public:
    void SetLoading(BOOL loading) { *m_pLoading = loading ? 1 : 0; }
    BOOL IsLoading() const { return *m_pLoading != 0; }
    std::weak_ptr<const int> GetLoadingFlag() const { return m_pLoading; }

private:
    const std::shared_ptr<int> m_pLoading = std::make_shared<int>(0);
};
