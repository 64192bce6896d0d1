// CContTabPageComment: the Comments page (dialog 257) of a contact, whose comment is a column of its own
// row (field 13) rather than a row of the shared comments table.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/EDIEditTabPage.h"

class CContTabPageComment : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CContTabPageComment)

public:
    static constexpr UINT kDialogId = 257;
    static constexpr int kTextEdit = 1060;
    static constexpr int kCommentField = 13;

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void SetEditable(BOOL editable) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void CloseEditorOnFailure();

    CCtlBoundEdit m_textEdit;
};
