// IObjectActionDialogs: the dialogs a stored object's actions put to the user: a Yes/No/Cancel question
// whose first two button texts the object chooses, and the Copy Object and Rename Object dialogs that take
// the new key into the row the action prepared. The composition root installs the program's dialogs; until
// then no question can be put and no name dialog is shown.
#pragma once

#include <string>

class CEDIObject;
class CEDIObRow;

class IObjectActionDialogs {
public:
    // The answer of AskQuestion when the question could not be put.
    static constexpr int kQuestionFailed = -1;
    // The answer of the name dialogs when they could not be set up.
    static constexpr int kNameNotShown = 3;

    virtual ~IObjectActionDialogs() = default;
    // IDYES, IDNO or IDCANCEL, or kQuestionFailed.
    virtual int AskQuestion(const std::string& question, const char* yesText, const char* noText) = 0;
    // IDOK, IDCANCEL or kNameNotShown.
    virtual int AskCopyName(CEDIObject& object, CEDIObRow& newRow) = 0;
    virtual int AskRenameName(CEDIObject& object, CEDIObRow& newRow) = 0;
};

// The installed dialogs, or nullptr.
IObjectActionDialogs* GetObjectActionDialogs();
void SetObjectActionDialogs(IObjectActionDialogs* dialogs);
