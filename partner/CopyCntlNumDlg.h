// The Copy Control Numbers dialog (221): the copy keeps the partner's nickname (shown read-only) and takes a
// new receiver ID and qualifier, typed upper case straight into the copy's row. OK closes only for a
// receiver that differs from the original (else 11902) and that no record holds yet (else 11652, from the
// lookup), and only when the copy then passes the record's checks.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "partner/CopyRowDialog.h"


class CCopyCntlNumDlg : public CCopyRowDialog {
public:
    static constexpr UINT kTemplateId = 221;

    CCopyCntlNumDlg();
    // Runs the dialog for the copy's row: IDOK, IDCANCEL or IDABORT (the dialog could not be set up).
    static int Ask(CEDIObject& object, CEDIObRow& row);

    void OnOK() override;

private:
    BOOL AttachControls() override;

    CCtlBoundEdit m_nickname;
    CCtlBoundEdit m_receiverId;
    CCtlBoundEdit m_qualifier;
};
