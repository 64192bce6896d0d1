// CObjectActionDialogs: the stored objects' questions as the generic question dialog (355), and their new
// keys asked in the Copy Object and Rename Object dialogs.
#pragma once

#include "core/ObjectActionDialogs.h"

class CObjectActionDialogs : public IObjectActionDialogs {
public:
    int AskQuestion(const std::string& question, const char* yesText, const char* noText) override;
    int AskCopyName(CEDIObject& object, CEDIObRow& newRow) override;
    int AskRenameName(CEDIObject& object, CEDIObRow& newRow) override;
};
