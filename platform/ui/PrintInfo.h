// CPrintInfo: one run of a view's print loop: its print dialog, the page bounds the view declares, the
// page being printed with the area to draw it in (logical units), and whether to go on.
#pragma once

#include "platform/ui/Geometry.h"
#include "platform/ui/PrintDialog.h"

#include <memory>

class CPrintInfo {
public:
    CPrintInfo();

    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = WORD(page); }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = WORD(page); }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    // The pages the user chose: the range, else every page from the first to the last declared.
    UINT GetFromPage() const { return m_pPD->PrintRange() ? m_pPD->m_pd.nFromPage : GetMinPage(); }
    UINT GetToPage() const { return m_pPD->PrintRange() ? m_pPD->m_pd.nToPage : GetMaxPage(); }

    std::unique_ptr<CPrintDialog> m_pPD;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    CRect m_rectDraw;
};
