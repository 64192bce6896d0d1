// CMapDlgDupName: "Create a Map - Map Name Already Exists" (360). Asked when the new map's name turned out
// to be taken as it was stored: the user types another name straight into the new map's header row (OK) or
// leaves it (Cancel), and may look at the existing names meanwhile.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/EDIDialog.h"
#include "mapedit/MapNamesListLink.h"

class CEDIObRow;

class CMapDlgDupName : public CEDIDialog {
    DECLARE_DYNAMIC(CMapDlgDupName)

public:
    static constexpr UINT kTemplateId = 360;
    static constexpr int kNameEdit = 1359;
    static constexpr int kShowNames = CMapNamesListLink::kShowButton;
    static constexpr int kIcon = 2242;
    static constexpr DWORD kOkHelp = 2244;
    static constexpr DWORD kCancelHelp = 2245;

    explicit CMapDlgDupName(CEDIObRow* mapRow);
    ~CMapDlgDupName() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL DestroyWindow() override;

    const CMapNamesListLink& GetListLink() const { return m_names; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CEDIObRow* m_pMapRow;
    CCtlBoundEdit m_nameEdit;
    CMapNamesListLink m_names;
};
