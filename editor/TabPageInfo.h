// CTabPageInfo: what a tab view keeps for one tab: the page it owns and whether the page has not been
// shown yet.
#pragma once

#include "editor/TabPage.h"

#include <memory>

class CTabPageInfo : public CObject {
public:
    explicit CTabPageInfo(std::unique_ptr<CTabPage> page) : m_pPage(std::move(page)) {}
    ~CTabPageInfo() override {
        if (m_pPage)
            m_pPage->DestroyWindow();
    }

    std::unique_ptr<CTabPage> m_pPage;
    BOOL m_bFirstActivation = TRUE;
};
