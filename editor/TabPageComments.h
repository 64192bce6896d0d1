// CTabPageComments: the "Comments" page of most editors (dialog 257): one multi-line edit bound to the
// comment text, which lives either in the edited object's own row or in a comment object (a row of
// EDITPCM) that the page opens through the object's comment relation. Saving an empty comment deletes the
// comment record instead of storing an empty one.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/EDIEditTabPage.h"

class CTabPageComments : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CTabPageComments)

public:
    static constexpr UINT kDialogId = 257;
    static constexpr int kTextId = 1060;

    CTabPageComments();

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    void SetEditable(BOOL editable) override;

    CEDIObject* GetCommentObject() const { return m_pCommentObject; }
    CEDIObRow* GetCommentRow() const { return m_pCommentRow; }
    CCtlBoundEdit& GetTextEdit() { return m_textEdit; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    BOOL OpenCommentChild(int relation);

    CEDIObject* m_pCommentObject = nullptr; // the edited object or its comment child, not owned
    CEDIObRow* m_pCommentRow = nullptr;
    int m_nCommentField = -1;
    BOOL m_bOwnsChild = FALSE;
    BOOL m_bFirstActivation = TRUE;
    CCtlBoundEdit m_textEdit;
};
