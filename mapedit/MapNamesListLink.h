// The link between a window and the "Existing Map Names" list it may open with its "&Show Existing Map
// Names" button: one list at a time, the button disabled while the list is open, and the list closed with
// its owner.
#pragma once

#include "platform/base/Types.h"

class CEDIObRow;
class CMapDlgListNames;
class CWnd;

class CMapNamesListLink {
public:
    static constexpr int kShowButton = 1830;

    // Opens the list of every map beside `owner` unless one is open already.
    void Show(CWnd& owner, CEDIObRow* mapRow);
    // The list's opened and closed messages; messages about other dialogs change nothing. Both answer 1.
    LRESULT OnOpened(CWnd& owner, LPARAM dialog);
    LRESULT OnClosed(CWnd& owner, LPARAM dialog);
    // Closes the open list, if any.
    void Close();

    CMapDlgListNames* GetList() const { return m_pList; }

private:
    CMapDlgListNames* m_pList = nullptr;
};
