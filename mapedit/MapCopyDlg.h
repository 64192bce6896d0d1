// CMapCopyDlg: the Copy Map dialog (112). The new map's name is typed in capitals straight into the copy's
// row; OK closes only for a name that differs from the map being copied (else 15650), that no map holds yet
// (the lookup reports 11652) and that passes the map's row checks. With "Copy Associated Usages" (or, for a
// data transformation map, its rules) ticked, the map's usages or rules are opened for the copy and every
// active one is made inactive: the copies go with the new map, switched off until someone turns them on.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "platform/ui/Dialog.h"

class CEDIObManager;
class CEDIObRow;
class CMapHeaderObject;

class CMapCopyDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 112;
    enum Control { kNameEdit = 1359, kCopyUsagesCheck = 1708 };

    CMapCopyDlg();
    // Keeps the copy's manager, the map object and the new row; FALSE when one is missing.
    BOOL Init(CEDIObManager* manager, CMapHeaderObject* map, CEDIObRow* newRow);
    // Runs the dialog for the copy's row: IDOK, IDCANCEL, or IDABORT when it could not be shown.
    static int Ask(CMapHeaderObject& map, CEDIObRow& newRow);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    BOOL IsNameUnchanged() const;
    void ReportNameUnchanged() const;
    // Opens the usages (or rules) of the map being copied for the copy and switches the active ones off.
    BOOL TakeUsagesInactive();

    CEDIObManager* m_pManager = nullptr; // none of the three is owned
    CMapHeaderObject* m_pMap = nullptr;
    CEDIObRow* m_pNewRow = nullptr;
    CCtlBoundEdit m_nameEdit;
};
