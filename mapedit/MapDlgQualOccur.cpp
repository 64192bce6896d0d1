/*
 * Asks for an occurrence number, proposes a free one and sends the chosen one to the owner window
 * as a message. Open must succeed before the dialog runs, since OnInitDialog uses the node and the
 * list of used numbers without checking them. OK and Repeat both go through Apply; OK then closes,
 * while Repeat adds the number to the caller's list and loads the next proposal into the same
 * window.
 */
#include "mapedit/MapDlgQualOccur.h"

#include "editor/MapItem.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapNode.h"
#include "platform/base/StringTable.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

IMPLEMENT_DYNAMIC(CMapDlgQualOccur, CEDIDialog)

namespace {
constexpr const char* kModule = "MapDlgQualOccur.cpp";
constexpr UINT kOutOfRange = 15611;
// The search goes block by block, so its memory stays fixed however large the maximum use is; the
// price is one pass over the used numbers per block.
constexpr long long kBlockSize = 1000;
// No block starts where its last number would pass the largest occurrence number.
constexpr long long kLastBlockStart = INT_MAX - kBlockSize + 1;

// The lowest number from 1 to the maximum use that is not used, 0 when every one is.
int LowestFree(const std::vector<DWORD>& used, int maxUse) {
    std::array<bool, kBlockSize> taken{};
    for (long long start = 1; start <= maxUse && start <= kLastBlockStart; start += kBlockSize) {
        taken.fill(false);
        for (DWORD number : used)
            if (number >= start && number < start + kBlockSize)
                taken[std::size_t(number - start)] = true;
        // The second condition stops the last block at the maximum: with a maximum of 5 and 1 to 5
        // used, the answer is 0 and not 6.
        for (long long i = 0; i < kBlockSize && start + i <= maxUse; ++i)
            if (!taken[std::size_t(i)])
                return int(start + i);
    }
    return 0;
}
} // namespace

CMapDlgQualOccur::CMapDlgQualOccur(CWnd* owner) : CEDIDialog(kTemplateId, owner), m_pOwner(owner) {}

// Proposes one above the highest used number and fills gaps only when that is not possible. With a
// maximum of 5, {1, 2, 4} gives 5, but {1, 5} would give 6, so the lowest free number, 2, is
// taken; a repeating item gets 6. An empty list gives 1, and so does a full one.
int CMapDlgQualOccur::ProposeNumber(const std::vector<DWORD>& used, int maxUse, BOOL repeating) {
    long long highest = 0;
    // Numbers above INT_MAX are cut down to it, so that the result fits an int.
    for (DWORD number : used)
        highest = std::max<long long>(highest, std::min<long long>(number, INT_MAX));
    long long n = highest < INT_MAX ? highest + 1 : highest;
    if (highest == INT_MAX || (!repeating && n > maxUse))
        n = LowestFree(used, maxUse);
    return n == 0 ? 1 : int(n);
}

// Limits the digits, not the value: a maximum of 25 allows two characters, so 99 can still be
// typed and is turned down in Apply.
int CMapDlgQualOccur::EditLimit(int maxUse, BOOL repeating) {
    return repeating ? kRepeatingDigits : int(std::to_string(maxUse).size());
}

// Keeps the caller's list by pointer; OnRepeat appends to it, so it must outlive the dialog. A
// second call takes over the new node and list but does not register again. Without a registry the
// dialog still opens, with no state restored.
BOOL CMapDlgQualOccur::Open(CMapNode* node, std::vector<DWORD>* used) {
    const CMapItem* item = node != nullptr ? node->GetItem() : nullptr;
    if (item == nullptr || used == nullptr)
        return FALSE;
    m_nMaxUse = item->GetMaxUse();
    m_bRepeating = item->IsRepeating();
    m_pUsed = used;
    m_pNode = node;
    if (m_bRegistered)
        return TRUE;
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (!registry->RegisterObject(this, kStateKind, kStateName))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

BOOL CMapDlgQualOccur::OnInitDialog() {
    m_edit.Attach(kNumber, this, 0);
    m_ok.Attach(IDOK, this, 0);
    m_repeat.Attach(kRepeat, this, 0);
    m_cancel.Attach(IDCANCEL, this, 0);
    CEDIDialog::OnInitDialog();
    BOOL ok = m_marker.Load(kMarker, this);
    if (ok)
        m_marker.Show(FALSE);
    const std::string* kind = StringTable::Find(UINT(m_pNode->GetItem()->GetKindNameId()));
    ok = ok && kind != nullptr;
    // Without the marker or the item's kind name the dialog ends itself as cancelled, before any
    // text is set.
    if (!ok) {
        ReleaseState(TRUE);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    SetWindowText("Qualify by Occurrence Number - " + m_pNode->GetItemName());
    SetDlgItemText(kExplanation, "Qualify the " + *kind + " by a specific occurrence of the " + *kind + ".");
    PlaceWindow();
    LoadControls();
    return TRUE;
}

// Also runs after each Repeat, when the list already holds the number just sent: after 3 as the
// highest, 4 is proposed.
void CMapDlgQualOccur::LoadControls() {
    m_nOccurrence = ProposeNumber(*m_pUsed, m_nMaxUse, m_bRepeating);
    m_edit.LimitText(EditLimit(m_nMaxUse, m_bRepeating));
    UpdateData(FALSE);
}

void CMapDlgQualOccur::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    DDX_Text(exchange, kNumber, m_nOccurrence);
}

// Returns TRUE only when the owner answers the message with nonzero; otherwise the dialog stays
// open. SendMessage waits for that answer, so it is known before OK closes or Repeat records the
// number. Only a non-repeating item is held to the range from 1 to its maximum use.
BOOL CMapDlgQualOccur::Apply() {
    if (!UpdateData(TRUE))
        return FALSE;
    if (!m_bRepeating && (m_nOccurrence < 1 || m_nOccurrence > m_nMaxUse)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kOutOfRange, 1, long(m_nMaxUse));
        return FALSE;
    }
    return m_pOwner != nullptr && m_pOwner->SendMessage(WM_MAPCMD_QUALIFYOCCURRENCE, 0, m_nOccurrence) != 0;
}

void CMapDlgQualOccur::OnOK() {
    if (Apply())
        EndDialog(IDOK);
}

void CMapDlgQualOccur::OnRepeat() {
    if (!Apply())
        return;
    // The owner has accepted the number by now. If it cannot be recorded, the next proposal could
    // offer it again, so the dialog ends instead of going on.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            m_pUsed->push_back(DWORD(m_nOccurrence));
            return TRUE;
        })) {
        EndDialog(IDCANCEL);
        return;
    }
    // Hidden while the new number is loaded, then shown again, except the marker, which stays
    // hidden.
    const std::array<int, 7> controls = {kExplanation, IDOK,    kRepeat, kMarker,
                                         kNumberLabel, kNumber, IDCANCEL};
    for (int id : controls)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    LoadControls();
    for (int id : controls)
        if (CWnd* control = GetDlgItem(id); control != nullptr && id != kMarker)
            control->ShowWindow(SW_SHOW);
}

BOOL CMapDlgQualOccur::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(DWORD(wParam)) == kRepeat && HIWORD(DWORD(wParam)) == BN_CLICKED) {
        OnRepeat();
        return TRUE;
    }
    return CEDIDialog::OnCommand(wParam, lParam);
}

// Releases with TRUE before the dialog ends, and so ahead of the release with FALSE in
// DestroyWindow.
void CMapDlgQualOccur::OnCancel() {
    ReleaseState(TRUE);
    EndDialog(IDCANCEL);
}

BOOL CMapDlgQualOccur::DestroyWindow() {
    // After OK the position is not kept.
    ReleaseState(FALSE);
    return CEDIDialog::DestroyWindow();
}
