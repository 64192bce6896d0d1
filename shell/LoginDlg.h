// CLoginDlg: the progress window that is up while a system's database links connect or reconnect. It
// hands control to the system's connect routine once it is on the screen, shows the status lines that
// routine writes, and ends with the outcome (IDOK: the links are up).
#pragma once

#include "core/SystemSeams.h"
#include "platform/ui/Dialog.h"

#include <string>

class CLoginDlg : public CDialog, public ILoginDialog, public ILoginStatusWindow {
    DECLARE_DYNCREATE(CLoginDlg)

public:
    static constexpr UINT kTemplateId = 114;
    enum Control { kFirstText = 1732, kSecondText = 1733, kFirstStatus = 1734, kSecondStatus = 1735 };
    static constexpr UINT kConnectMessage = WM_USER + 100;

    CLoginDlg();

    void SetConnectInfo(CEDILogicalDB* owner, int mode, const std::string& caption,
                        const std::string& firstText, const std::string& secondText);
    // SetConnectInfo, then the modal run.
    int Run(CEDILogicalDB& owner, int mode, const std::string& caption, const std::string& firstText,
            const std::string& secondText) override;
    void SetStatusText(BOOL firstLink, const std::string& text) override;

    BOOL OnInitDialog() override;

protected:
    LRESULT OnConnect();

private:
    CEDILogicalDB* m_pOwner = nullptr;
    int m_nMode = kConnectMode;
    std::string m_strCaption;
    std::string m_strFirstText;
    std::string m_strSecondText;
};
