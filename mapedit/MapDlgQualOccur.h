// CMapDlgQualOccur: "Qualify by Occurrence Number" (292), the modal dialog in which the user picks the
// occurrence number by which a repeating element is qualified. It proposes a number not used yet, checks
// the user's number against the element's maximum use, and hands each number to the command tree: once
// with OK, or one after another with Repeat, each repeated number joining the used ones.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/CtlButton.h"
#include "editor/CtlKeyMarker.h"
#include "editor/EDIDialog.h"

#include <vector>

class CMapNode;

class CMapDlgQualOccur : public CEDIDialog {
    DECLARE_DYNAMIC(CMapDlgQualOccur)

public:
    static constexpr UINT kTemplateId = 292;
    static constexpr const char* kStateName = "MAP_DLG_QUAL_OCCUR";
    static constexpr int kExplanation = 1613;
    static constexpr int kNumberLabel = 1741;
    static constexpr int kNumber = 2195;
    static constexpr int kRepeat = 1016;
    static constexpr int kMarker = 1506;
    // A repeating element takes any number of this many digits.
    static constexpr int kRepeatingDigits = 6;

    explicit CMapDlgQualOccur(CWnd* owner);

    // Takes the element node and the numbers already used (the caller's list, which Repeat extends) and
    // registers the dialog; the caller then runs DoModal.
    BOOL Open(CMapNode* node, std::vector<DWORD>* used);

    // A number not in `used`: the highest plus one, else the lowest free one up to the maximum use, else 1.
    static int ProposeNumber(const std::vector<DWORD>& used, int maxUse, BOOL repeating);
    // How many digits the number may have.
    static int EditLimit(int maxUse, BOOL repeating);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL DestroyWindow() override;

    int GetOccurrence() const { return m_nOccurrence; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Checks the number and sends it to the owner; FALSE keeps the dialog as it is.
    BOOL Apply();
    void OnRepeat();
    void LoadControls();

    std::vector<DWORD>* m_pUsed = nullptr;
    CMapNode* m_pNode = nullptr;
    CWnd* m_pOwner;
    int m_nMaxUse = 1;
    int m_nOccurrence = 0;
    BOOL m_bRepeating = FALSE;
    CCtlKeyMarker m_marker;
    CCtlBoundEdit m_edit;
    CCtlButton m_ok;
    CCtlButton m_repeat;
    CCtlButton m_cancel;
};
