/*
 * Asks a modal question centred over its owner and returns the pressed button as the dialog
 * result. SetTexts must run before the dialog does, since OnInitDialog is where the stored texts
 * and help id reach the window. OnInitDialog enables the buttons before that and gives up with its
 * own result code if one of them fails.
 */
#include "editor/Question.h"

#include "platform/ui/Static.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowStyles.h"
#include "services/RetryLoop.h"

IMPLEMENT_SERIAL(CQuestion, CDialog, 0x408)

namespace {
constexpr const char* kModule = "question";
} // namespace

CQuestion::CQuestion(UINT templateId, CWnd* owner) : CDialog(templateId, owner), m_pOwner(owner) {
    MapCommand(IDYES, [this] { EndDialog(IDYES); });
    MapCommand(IDNO, [this] { EndDialog(IDNO); });
}

BOOL CQuestion::SetTexts(const char* question, const char* yesText, const char* noText, UINT helpId) {
    // A repeated try assigns the same values again, so a half-finished one leaves nothing to undo.
    return RunWithRetry(kModule, __LINE__, [&] {
        if (question)
            m_strQuestion = question;
        if (yesText)
            m_strYes = yesText;
        if (noText)
            m_strNo = noText;
        m_nHelpId = helpId;
        return TRUE;
    });
}

BOOL CQuestion::OnInitDialog() {
    m_btnYes.Attach(IDYES, this, 0);
    m_btnNo.Attach(IDNO, this, 0);
    m_btnCancel.Attach(IDCANCEL, this, 0);
    const BOOL result = CDialog::OnInitDialog();
    if (!m_btnYes.Enable(TRUE) || !m_btnNo.Enable(TRUE) || !m_btnCancel.Enable(TRUE)) {
        EndDialog(kButtonsFailed);
        return result;
    }
    CenterOverOwner();
    if (auto* icon = dynamic_cast<CStatic*>(GetDlgItem(kQuestionIcon))) {
        // The type bits are cleared first because SS_ICON is a value within SS_TYPEMASK, not a
        // separate flag.
        icon->ModifyStyle(SS_TYPEMASK, SS_ICON | SS_CENTERIMAGE);
        icon->SetIcon(LoadStandardIcon(IDI_QUESTION));
    }
    // An empty text leaves the template's own in place, so passing "" to SetTexts cannot blank the
    // control.
    if (!m_strQuestion.empty())
        SetDlgItemText(kQuestionText, m_strQuestion);
    if (!m_strYes.empty())
        SetDlgItemText(IDYES, m_strYes);
    if (!m_strNo.empty())
        SetDlgItemText(IDNO, m_strNo);
    if (m_nHelpId != 0)
        SetWindowContextHelpId(m_nHelpId);
    return result;
}

void CQuestion::CenterOverOwner() {
    CRect mine;
    GetWindowRect(&mine);
    const int width = mine.Width();
    const int height = mine.Height();
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Without an owner the screen stands in for it.
    CRect owner{0, 0, screenWidth, screenHeight};
    if (m_pOwner && m_pOwner->IsWindow())
        m_pOwner->GetWindowRect(&owner);
    // An owner from 100 to 900 and a dialog 300 wide give 100 + (800 - 300) / 2 = 350.
    int left = owner.left + (owner.Width() - width) / 2;
    int top = owner.top + (owner.Height() - height) / 2;
    if (left + width > screenWidth)
        left = screenWidth - width;
    if (left < 0)
        left = 0;
    if (top + height > screenHeight)
        top = screenHeight - height;
    else if (top < 0)
        top = 0;
    MoveWindow(left, top, width, height);
    ShowWindow(SW_SHOW);
}
