// CCustomTabPageGeneral: the only page of a displayed field label (dialog 236): the field tag it labels
// and the label, an edit bound to the label column and held to 20 characters.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/EDIEditTabPage.h"

class CCustomTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CCustomTabPageGeneral)

public:
    static constexpr UINT kDialogId = 236;
    static constexpr int kLabelId = 1405;
    static constexpr int kTagId = 1834;

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void SetEditable(BOOL editable) override;
    CCtlBoundEdit& GetLabelEdit() { return m_labelEdit; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CCtlBoundEdit m_labelEdit;
};
