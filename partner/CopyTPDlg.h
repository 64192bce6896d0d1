// The Copy Trading Partner dialog (116): the copy's nickname, interchange qualifier and ID, account and user
// ID, typed upper case into the copy's row; with "Copy Associated Usages and Rules" the partner's send
// usages, receive usages and map rules are copied with it, naming the copy and inactive.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "partner/CopyRowDialog.h"

#include <string>


class CCopyTPDlg : public CCopyRowDialog {
public:
    static constexpr UINT kTemplateId = 116;
    enum Control {
        kNicknameEdit = 1385,
        kQualifierEdit = 1300,
        kInterchangeIdEdit = 1384,
        kAccountEdit = 1399,
        kUserEdit = 1325,
        kCopyUsagesBox = 1708
    };

    CCopyTPDlg();
    // Runs the dialog for the copy's row of the partner object: IDOK, IDCANCEL or IDABORT (not set up).
    static int Ask(CEDIObject& object, CEDIObRow& row);

    void OnOK() override;

private:
    BOOL AttachControls() override;
    // Opens the partner's usages and rules for copying under the new nickname, each set inactive.
    BOOL CopyAssociatedUsages();

    CCtlBoundEdit m_edits[5];
};
