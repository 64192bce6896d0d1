// CQuestion: a modal question with an icon, a question text and Yes, No and Cancel buttons whose first two
// texts the caller may replace. Answers 6 (Yes), 7 (No) or 2 (Cancel).
#pragma once

#include "editor/CtlButton.h"
#include "platform/ui/Dialog.h"

#include <string>

class CQuestion : public CDialog {
    DECLARE_SERIAL(CQuestion)

public:
    static constexpr UINT kGenericTemplate = 355;
    static constexpr int kQuestionText = 2236;
    static constexpr int kQuestionIcon = 2237;
    // The result when the buttons cannot be enabled.
    static constexpr int kButtonsFailed = 15581;

    CQuestion() : CQuestion(0, nullptr) {}
    CQuestion(UINT templateId, CWnd* owner);

    // Stores each text given (nullptr keeps it) and the help id; FALSE when storing failed and the user did
    // not choose Retry (the caller then does not ask).
    BOOL SetTexts(const char* question, const char* yesText, const char* noText, UINT helpId);
    BOOL OnInitDialog() override;

private:
    void CenterOverOwner();

    CWnd* m_pOwner;
    std::string m_strYes;
    std::string m_strNo;
    std::string m_strQuestion;
    UINT m_nHelpId = 0;
    CCtlButton m_btnYes;
    CCtlButton m_btnNo;
    CCtlButton m_btnCancel;
};
