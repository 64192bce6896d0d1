// CSelectFileFormatDlg: dialog 270, the layout of a new export file. Tagged (the default), fixed or
// comma-separated; each choice explains what its files are good for. Cancel leaves no layout.
#pragma once

#include "platform/ui/Dialog.h"

class CSelectFileFormatDlg : public CDialog {
    DECLARE_DYNAMIC(CSelectFileFormatDlg)

public:
    static constexpr UINT kTemplateId = 270;
    enum Control : UINT { kTagged = 1000, kFixed = 1004, kCommaSeparated = 1006, kExplanation = 1428 };

    CSelectFileFormatDlg();

    BOOL OnInitDialog() override;
    void OnCancel() override;
    // 2 tagged, 1 fixed, 3 comma-separated; 0 after Cancel.
    int GetLayout() const { return m_nLayout; }

private:
    void Choose(UINT button);

    int m_nLayout = 0;
};
