// CPrintDialog: the print dialog, or with print-setup-only the printer setup dialog. It offers the installed
// printers and a PDF destination (device "PDF", the file's path as port), the page range, the selection
// when the flags allow it, and the page layout and copies, which travel as the device-mode block
// (PrinterDeviceMode). Scripts choose the printer with SetPrinter and the range through m_pd.
#pragma once

#include "platform/ui/CommonDialog.h"
#include "platform/ui/PrinterDeviceMode.h"

#include <string>
#include <vector>

inline constexpr DWORD PD_ALLPAGES = 0x0;
inline constexpr DWORD PD_SELECTION = 0x1;
inline constexpr DWORD PD_PAGENUMS = 0x2;
inline constexpr DWORD PD_NOSELECTION = 0x4;
inline constexpr DWORD PD_NOPAGENUMS = 0x8;
inline constexpr DWORD PD_PRINTSETUP = 0x40;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x40000;
inline constexpr DWORD PD_HIDEPRINTTOFILE = 0x100000;

inline constexpr UINT kPrintDialogScriptId = 0xFFFF0004;

// The dialog's choices: flags (the range chosen among them), the page bounds and the chosen pages.
struct PRINTDLG {
    DWORD Flags = 0;
    WORD nFromPage = 1;
    WORD nToPage = 1;
    WORD nMinPage = 1;
    WORD nMaxPage = 1;
    WORD nCopies = 1;
};

class CPrintDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CPrintDialog)

public:
    explicit CPrintDialog(BOOL printSetupOnly,
                          DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                        PD_HIDEPRINTTOFILE | PD_NOSELECTION,
                          CWnd* parent = nullptr);

    BOOL IsPrintSetup() const { return m_bPrintSetupOnly; }
    std::string GetDriverName() const { return m_driver; }
    std::string GetDeviceName() const { return m_device; }
    std::string GetPortName() const { return m_port; }
    const std::vector<BYTE>& GetDevMode() const { return m_devMode; }
    BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintAll() const { return !PrintSelection() && !PrintRange(); }
    int GetFromPage() const { return m_pd.nFromPage; }
    int GetToPage() const { return m_pd.nToPage; }
    int GetCopies() const;

    // The printer chosen: device "PDF" with the file as port, or a printer's name.
    void SetPrinter(const std::string& device, const std::string& port, const PrinterDeviceMode& mode = {});

    PRINTDLG m_pd;

protected:
    BOOL RunPlatformDialog() override;
    UINT GetScriptId() const override { return kPrintDialogScriptId; }

private:
    BOOL m_bPrintSetupOnly;
    std::string m_driver;
    std::string m_device;
    std::string m_port;
    std::vector<BYTE> m_devMode;
};
