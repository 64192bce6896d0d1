// COpenBrowserDlg: "Open Browser Window", which system and functional area to browse and whether as a
// tree window.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class COpenBrowserDlg : public CDialog {
    DECLARE_DYNAMIC(COpenBrowserDlg)

public:
    static constexpr UINT kTemplateId = 104;
    enum Control { kSystemList = 1009, kAreaList = 1021, kOpenAsTree = 1602 };

    explicit COpenBrowserDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    std::string m_strSystemName;
    std::string m_strFunctionalArea;
    int m_bOpenAsTree = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // FALSE when the main frame has no selected system.
    BOOL FillLists();
};
