/*
 * Moves entries between two list boxes of a dialog, one at a time or all together. Init stores the
 * control ids, and Refresh turns them into pointers and reads the counts and selections. Each
 * operation starts with Refresh, because those cached values go stale as soon as a list changes.
 * MoveAll repeats MoveOne, so both place entries in the same way.
 */
#include "editor/ListMover.h"

#include "platform/ui/ListBox.h"

#include <string>
#include <unordered_set>

BOOL CListMover::Init(CWnd* dialog, UINT leftId, UINT rightId, UINT moveRightId, UINT moveAllRightId,
                      UINT moveLeftId, UINT moveAllLeftId, BOOL removeDuplicates) {
    m_pDialog = dialog;
    m_nLeftId = leftId;
    m_nRightId = rightId;
    m_nMoveRightId = moveRightId;
    m_nMoveAllRightId = moveAllRightId;
    m_nMoveLeftId = moveLeftId;
    m_nMoveAllLeftId = moveAllLeftId;
    m_bRemoveDuplicates = removeDuplicates;
    if (!Refresh())
        return FALSE;
    if (m_bRemoveDuplicates) {
        std::unordered_set<std::string> rightEntries;
        for (int right = 0; right < m_pRight->GetCount(); ++right)
            rightEntries.insert(m_pRight->GetText(right));
        // Runs from the bottom up, so a deletion does not shift the entries still to be checked.
        for (int left = m_pLeft->GetCount() - 1; left >= 0; --left)
            if (rightEntries.count(m_pLeft->GetText(left)) != 0)
                m_pLeft->DeleteString(UINT(left));
    }
    m_pLeft->SetCurSel(0);
    m_pRight->SetCurSel(0);
    return Refresh();
}

BOOL CListMover::Refresh() {
    auto control = [this](UINT id) { return m_pDialog ? m_pDialog->GetDlgItem(int(id)) : nullptr; };
    // The cast gives null for a missing control or one that is not a list box, and Refresh then
    // answers FALSE.
    m_pLeft = dynamic_cast<CListBox*>(control(m_nLeftId));
    m_pRight = dynamic_cast<CListBox*>(control(m_nRightId));
    m_pMoveRight = control(m_nMoveRightId);
    m_pMoveAllRight = control(m_nMoveAllRightId);
    m_pMoveLeft = control(m_nMoveLeftId);
    m_pMoveAllLeft = control(m_nMoveAllLeftId);
    if (!m_pLeft || !m_pRight || !m_pMoveRight || !m_pMoveAllRight || !m_pMoveLeft || !m_pMoveAllLeft)
        return FALSE;
    m_nLeftCount = m_pLeft->GetCount();
    m_nRightCount = m_pRight->GetCount();
    m_nLeftSel = m_pLeft->GetCurSel();
    m_nRightSel = m_pRight->GetCurSel();
    return TRUE;
}

BOOL CListMover::MoveOne(bool toRight) {
    if (!Refresh())
        return FALSE;
    CListBox* from = toRight ? m_pLeft : m_pRight;
    CListBox* to = toRight ? m_pRight : m_pLeft;
    const int taken = toRight ? m_nLeftSel : m_nRightSel;
    const int after = toRight ? m_nRightSel : m_nLeftSel;
    // An empty list, or one without a selected entry, has nothing to move.
    if (from->GetCount() == 0 || taken < 0)
        return FALSE;
    const std::string text = from->GetText(taken);
    from->DeleteString(UINT(taken));
    // The entry that slid into the gap is selected next. Taking index 2 of three entries leaves
    // two, so the selection goes back to 0.
    from->SetCurSel(taken >= from->GetCount() ? 0 : taken);
    // The entry goes below the target's selected one and becomes the selection itself, so repeated
    // moves keep their order; without a selection it goes to the top.
    const int inserted = to->InsertString(after < 0 ? 0 : after + 1, text);
    to->SetCurSel(inserted);
    return Refresh();
}

BOOL CListMover::MoveAll(bool toRight) {
    if (!Refresh())
        return FALSE;
    (toRight ? m_pLeft : m_pRight)->SetCurSel(0);
    if (!Refresh())
        return FALSE;
    // The count is fixed before the loop because each MoveOne updates the members. Moving A, B, C
    // below a selected X gives X, A, B, C; an empty list counts as success here, though MoveOne
    // refuses it.
    const int count = toRight ? m_nLeftCount : m_nRightCount;
    for (int i = 0; i < count; ++i)
        if (!MoveOne(toRight))
            return FALSE;
    return TRUE;
}

BOOL CListMover::MoveRight() {
    return MoveOne(true);
}

BOOL CListMover::MoveLeft() {
    return MoveOne(false);
}

BOOL CListMover::MoveAllRight() {
    return MoveAll(true);
}

BOOL CListMover::MoveAllLeft() {
    return MoveAll(false);
}

// Moving entries does not touch the buttons; their state follows the lists only when this is
// called.
BOOL CListMover::UpdateButtons() {
    if (!Refresh())
        return FALSE;
    m_pMoveRight->EnableWindow(m_nLeftCount > 0);
    m_pMoveAllRight->EnableWindow(m_nLeftCount > 0);
    m_pMoveLeft->EnableWindow(m_nRightCount > 0);
    m_pMoveAllLeft->EnableWindow(m_nRightCount > 0);
    return TRUE;
}
