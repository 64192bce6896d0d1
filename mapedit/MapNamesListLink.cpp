/*
 * Tracks the single open list by its address. Show sets the pointer, OnClosed and Close clear it,
 * and both message handlers compare the dialog they are told about with it.
 */
#include "mapedit/MapNamesListLink.h"

#include "mapedit/MapDlgListNames.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "MapNamesListLink.cpp";
} // namespace

void CMapNamesListLink::Show(CWnd& owner, CEDIObRow* mapRow) {
    if (m_pList != nullptr)
        return;
    RunWithRetry(kModule, __LINE__, [&] {
        auto* list = new CMapDlgListNames(&owner);
        // Stored before Open, so that an opened message sent while Open runs already matches in
        // OnOpened.
        m_pList = list;
        if (!list->Open(mapRow, CMapDlgListNames::kAllMapsRelation)) {
            delete list;
            m_pList = nullptr;
        }
        return TRUE;
    });
}

LRESULT CMapNamesListLink::OnOpened(CWnd& owner, LPARAM dialog) {
    if (m_pList != nullptr && dialog == reinterpret_cast<LPARAM>(m_pList))
        if (CWnd* button = owner.GetDlgItem(kShowButton))
            button->EnableWindow(FALSE);
    return 1;
}

LRESULT CMapNamesListLink::OnClosed(CWnd& owner, LPARAM dialog) {
    if (m_pList == nullptr || dialog != reinterpret_cast<LPARAM>(m_pList))
        return 1;
    // The button is touched only while the owner still has a window; the pointer is cleared either
    // way, so Show can open a new list.
    if (owner.IsWindow())
        if (CWnd* button = owner.GetDlgItem(kShowButton))
            button->EnableWindow(TRUE);
    m_pList = nullptr;
    return 1;
}

void CMapNamesListLink::Close() {
    // The list tells its owner that it closed, which forgets it.
    if (CMapDlgListNames* list = m_pList) {
        list->Close();
        m_pList = nullptr;
    }
}
