// CSchemaLoomDlg: the converter's main dialog. The user picks a DTD and names what it becomes; OK checks
// the input and runs one conversion, whose messages appear in the status window. The values stay for the
// next conversion.
#pragma once

#include "schemaloom/ConversionInput.h"
#include "schemaloom/ConversionSettings.h"
#include "schemaloom/StatusDlg.h"

#include "platform/ui/Dialog.h"

#include <memory>

class CSchemaLoomDlg : public CDialog, public ConversionDialog {
    DECLARE_DYNAMIC(CSchemaLoomDlg)

public:
    static constexpr UINT IDD = 102;
    static constexpr int kDtdName = 1000;
    static constexpr int kRootElementName = 1001;
    static constexpr int kStandardName = 1002;
    static constexpr int kTransactionName = 1003;
    static constexpr int kSenderId = 1004;
    static constexpr int kSenderQualifier = 1005;
    static constexpr int kReceiverId = 1006;
    static constexpr int kReceiverQualifier = 1007;
    static constexpr int kBrowseDtd = 1008;
    static constexpr int kStandardFile = 1014;
    static constexpr int kBrowseStandardFile = 1015;
    static constexpr int kDictionaryFile = 1016;
    static constexpr int kBrowseDictionaryFile = 1017;
    static constexpr UINT kAboutCommand = 16;
    static constexpr UINT kAboutDialog = 100;
    static constexpr DWORD kHelpContext = 0x10066;

    explicit CSchemaLoomDlg(CWnd* parent = nullptr);
    ~CSchemaLoomDlg() override;

    const ConversionInput& input() const { return m_input; }
    CStatusDlg* statusWindow() const { return m_status.get(); }

    void AddStatusLine(const std::string& text) override;

    BOOL OnInitDialog() override;
    // Commands 16 to 31 (the About entry of the window menu) open the About box.
    void OnSysCommand(UINT id);
    void OnBrowseDTD();
    void OnBrowseStandardFile();
    void OnBrowseDictionaryFile();
    // OK: checks the input and runs a conversion; the dialog stays open.
    void OnConvert();
    // Close and Escape: the status window goes and the dialog ends, which ends the program.
    void OnClose() override;
    void OnHelp();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnOK() override { OnConvert(); }
    void OnCancel() override { OnClose(); }
    BOOL OnHelpInfo(HELPINFO* info) override;
    // The window menu's About entry; the desktop keeps the title bar's own menu to itself.
    void OnContextMenu(CWnd* window, CPoint point) override;

private:
    // A file chosen in an open dialog with the filter, default extension and title; false on Cancel.
    bool BrowseFile(const char* defaultExt, const char* filter, const char* title, std::string& path,
                    std::string& fileName);

    ConversionInput m_input;
    std::unique_ptr<CStatusDlg> m_status;
};
