// CListMover: the logic of the two-list transfer dialogs: two list boxes of a dialog and the four buttons
// (">", ">>", "<", "<<") that move the selected entry or all entries from one list to the other. The
// dialog binds it at initialisation, calls a move from each button and UpdateButtons after each; the fields
// stay open to it, so it can read the lists and selections after a move or a refresh.
#pragma once

#include "platform/base/Types.h"

class CListBox;
class CWnd;

struct CListMover {
    BOOL Init(CWnd* dialog, UINT leftId, UINT rightId, UINT moveRightId, UINT moveAllRightId, UINT moveLeftId,
              UINT moveAllLeftId, BOOL removeDuplicates);
    // Fetches the six controls and reads both lists' counts and selections; TRUE only when all exist.
    BOOL Refresh();
    BOOL MoveRight();
    BOOL MoveLeft();
    BOOL MoveAllRight();
    BOOL MoveAllLeft();
    // ">" and ">>" enabled while the left list has entries, "<" and "<<" while the right one has.
    BOOL UpdateButtons();

    UINT m_nLeftId = 0;
    UINT m_nRightId = 0;
    UINT m_nMoveRightId = 0;
    UINT m_nMoveAllRightId = 0;
    UINT m_nMoveLeftId = 0;
    UINT m_nMoveAllLeftId = 0;
    BOOL m_bRemoveDuplicates = TRUE;
    CWnd* m_pDialog = nullptr;
    CListBox* m_pLeft = nullptr;
    CListBox* m_pRight = nullptr;
    CWnd* m_pMoveRight = nullptr;
    CWnd* m_pMoveAllRight = nullptr;
    CWnd* m_pMoveLeft = nullptr;
    CWnd* m_pMoveAllLeft = nullptr;
    int m_nLeftCount = 0;
    int m_nRightCount = 0;
    int m_nLeftSel = -1;
    int m_nRightSel = -1;

private:
    // Moves the selected entry of `from` just after the selection of `to` (at the top without one).
    BOOL MoveOne(bool toRight);
    BOOL MoveAll(bool toRight);
};
