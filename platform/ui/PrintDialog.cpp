/*
 * Carries the printer choice between CPrintDialog's members and Qt's print dialog. SetPrinter is
 * the one place that writes driver, device, port and device-mode block, so they stay in step,
 * whether the constructor, a script or an accepted dialog calls it. RunPlatformDialog loads a
 * QPrinter from these members, shows the dialog and stores the outcome back through SetPrinter and
 * m_pd.
 */
#include "platform/ui/PrintDialog.h"

#include "platform/ui/PrinterDeviceQt.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {
constexpr const char* kPdfDriver = "PDF";
constexpr const char* kPrinterDriver = "CUPS";
} // namespace

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : CCommonDialog(parent), m_bPrintSetupOnly(printSetupOnly) {
    m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : 0);
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull())
        SetPrinter(printer.printerName().toStdString(), "");
}

// With PD_USEDEVMODECOPIES set, the block wins over m_pd.nCopies: after SetPrinter with one copy,
// writing 7 to nCopies alone still gives 1 here. A block that does not decode falls back to
// nCopies.
int CPrintDialog::GetCopies() const {
    PrinterDeviceMode mode;
    if ((m_pd.Flags & PD_USEDEVMODECOPIES) && PrinterDeviceMode::Decode(m_devMode, mode))
        return mode.copies;
    return m_pd.nCopies;
}

void CPrintDialog::SetPrinter(const std::string& device, const std::string& port,
                              const PrinterDeviceMode& mode) {
    const bool pdf = device == PrinterDeviceMode::kPdfDevice;
    m_driver = pdf ? kPdfDriver : kPrinterDriver;
    m_device = device;
    // Only the PDF device keeps a port, its file path; for a real printer the argument is dropped.
    m_port = pdf ? port : "";
    m_devMode = mode.Encode();
    m_pd.nCopies = WORD(mode.copies);
}

BOOL CPrintDialog::RunPlatformDialog() {
    QPrinter printer(QPrinter::HighResolution);
    PrinterDeviceMode mode;
    // A block that does not decode leaves mode at its defaults, so the dialog then starts with A4
    // portrait and one copy.
    PrinterDeviceMode::Decode(m_devMode, mode);
    if (m_device == PrinterDeviceMode::kPdfDevice) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(m_port));
    } else if (!m_device.empty()) {
        printer.setPrinterName(QString::fromStdString(m_device));
    }
    printer.setPageLayout(PageLayoutOf(mode));
    printer.setCopyCount(mode.copies);

    QPrintDialog dialog(&printer, m_pParentWnd ? m_pParentWnd->GetWidget() : nullptr);
    // The PDF destination is offered as Qt offers it: as printing to a file.
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    if (!m_bPrintSetupOnly && !(m_pd.Flags & PD_NOSELECTION))
        options |= QAbstractPrintDialog::PrintSelection;
    if (!m_bPrintSetupOnly && !(m_pd.Flags & PD_NOPAGENUMS))
        options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    dialog.setMinMax(m_pd.nMinPage, m_pd.nMaxPage);
    if (m_bPrintSetupOnly)
        dialog.setWindowTitle(QStringLiteral("Print Setup"));
    // Cancel leaves before a member is touched, so the earlier choice stays whole.
    if (dialog.exec() != QDialog::Accepted)
        return FALSE;

    const PrinterDeviceMode chosen = DeviceModeOf(printer.pageLayout(), printer.copyCount());
    // The format is asked of the printer again because the user may have switched between a
    // printer and a file in the dialog.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        SetPrinter(PrinterDeviceMode::kPdfDevice, printer.outputFileName().toStdString(), chosen);
    else
        SetPrinter(printer.printerName().toStdString(), "", chosen);
    // Both range flags are cleared first, since PrintAll is the absence of both and an earlier
    // choice would otherwise linger.
    m_pd.Flags &= ~(PD_SELECTION | PD_PAGENUMS);
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        m_pd.Flags |= PD_SELECTION;
        break;
    case QAbstractPrintDialog::PageRange:
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = WORD(dialog.fromPage());
        m_pd.nToPage = WORD(dialog.toPage());
        break;
    default:
        break;
    }
    return TRUE;
}
