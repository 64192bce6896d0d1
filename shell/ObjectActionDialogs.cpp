/*
 * Puts the questions about stored objects to the user through modal dialogs and passes the answers
 * back as return codes.
 */
#include "shell/ObjectActionDialogs.h"

#include "editor/ObjectNameDlg.h"
#include "editor/Question.h"

int CObjectActionDialogs::AskQuestion(const std::string& question, const char* yesText, const char* noText) {
    CQuestion dialog(CQuestion::kGenericTemplate, nullptr);
    if (!dialog.SetTexts(question.c_str(), yesText, noText, 0))
        return kQuestionFailed;
    const INT_PTR answer = dialog.DoModal();
    // Any result other than yes or no, a failed DoModal included, counts as cancel;
    // kQuestionFailed is kept for texts that could not be set.
    return answer == IDYES || answer == IDNO ? int(answer) : IDCANCEL;
}

int CObjectActionDialogs::AskCopyName(CEDIObject& object, CEDIObRow& newRow) {
    return CCopyObjectDlg::Ask(object, newRow);
}

int CObjectActionDialogs::AskRenameName(CEDIObject& object, CEDIObRow& newRow) {
    return CRenameObjectDlg::Ask(object, newRow);
}
