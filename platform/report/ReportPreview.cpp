#include "platform/report/ReportPreviewQt.h"

#include "platform/base/Seams.h"
#include "platform/report/ReportPagesQt.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrinterDeviceQt.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// A PDF printer, so that a preview needs no printer installed.
std::unique_ptr<QPrinter> PreviewPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setPageLayout(PageLayoutOf(PrinterDeviceMode()));
    return printer;
}

using Command = ReportPreview::Command;

struct CommandEntry {
    Command command;
    const char* text;    // in the context menu and the tool tip
    const char* barText; // on the tool bar, short so that the bar fits a narrow window
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* keyText;
    bool separatorAfter;
};

// Page Up and Page Down turn pages as they do in a printed document's viewer; Escape closes as it
// dismisses a preview elsewhere.
constexpr CommandEntry kCommands[] = {
    {Command::Print, "Print...", "Print", Qt::Key_P, Qt::ControlModifier, "Ctrl+P", false},
    {Command::PrintToPdf, "Print to PDF...", "PDF", Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier,
     "Ctrl+Shift+P", true},
    {Command::FirstPage, "First Page", "First", Qt::Key_Home, Qt::ControlModifier, "Ctrl+Home", false},
    {Command::PreviousPage, "Previous Page", "Previous", Qt::Key_PageUp, Qt::NoModifier, "Page Up", false},
    {Command::NextPage, "Next Page", "Next", Qt::Key_PageDown, Qt::NoModifier, "Page Down", false},
    {Command::LastPage, "Last Page", "Last", Qt::Key_End, Qt::ControlModifier, "Ctrl+End", true},
    {Command::ZoomIn, "Zoom In", "+", Qt::Key_Plus, Qt::ControlModifier, "Ctrl++", false},
    {Command::ZoomOut, "Zoom Out", "-", Qt::Key_Minus, Qt::ControlModifier, "Ctrl+-", false},
    {Command::FitWidth, "Fit Width", "Width", Qt::Key_0, Qt::ControlModifier, "Ctrl+0", false},
    {Command::WholePage, "Whole Page", "Page", Qt::Key_1, Qt::ControlModifier, "Ctrl+1", true},
    {Command::Close, "Close", "Close", Qt::Key_Escape, Qt::NoModifier, "Esc", false},
};

// Zooming steps by a quarter, and stops where a page is still legible or still fits a screen.
constexpr double kZoomStep = 1.25;
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 8.0;

// Modifiers as a command compares them: the keypad's flag and a shifted "+" (typed as Shift+=) left out.
Qt::KeyboardModifiers Compared(const QKeyEvent& event) {
    Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (event.key() == Qt::Key_Plus)
        modifiers &= ~Qt::ShiftModifier;
    return modifiers;
}

int KeyOf(const QKeyEvent& event) {
    // Ctrl and the "=" key beside "-" zooms in as Ctrl and "+" does.
    return event.key() == Qt::Key_Equal ? Qt::Key_Plus : event.key();
}

} // namespace

ReportPreview::ReportPreview(std::shared_ptr<const ReportDocument> document, std::function<void()> close,
                             QWidget* parent)
    : QWidget(parent), m_document(std::move(document)),
      m_close(std::move(close)), m_printer{PreviewPrinter()} {
    auto* bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const CommandEntry& entry : kCommands) {
        QAction* action = bar->addAction(QString::fromLatin1(entry.barText));
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(entry.text).remove(QStringLiteral("...")),
                                          QString::fromLatin1(entry.keyText)));
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
        if (entry.separatorAfter)
            bar->addSeparator();
    }
    bar->addSeparator();
    m_pageLabel = new QLabel(bar);
    m_zoomLabel = new QLabel(bar);
    bar->addWidget(m_pageLabel);
    bar->addSeparator();
    bar->addWidget(m_zoomLabel);

    m_view = new QPrintPreviewWidget(m_printer.printer.get(), this);
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_view->setZoomMode(QPrintPreviewWidget::FitToWidth);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* target) { PrintReportDocument(*m_document, *target); });
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, [this] { ShowState(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_view);
    // The keys reach the preview wherever the focus is inside it; the view would take Page Up and Down
    // for scrolling otherwise.
    m_view->installEventFilter(this);
    for (QWidget* child : m_view->findChildren<QWidget*>())
        child->installEventFilter(this);
    ShowState();
}

ReportPreview::~ReportPreview() {
    // The view draws on the printer to its end, and the printer goes with this object's members.
    delete m_view;
}

int ReportPreview::PageCount() const {
    return m_view->pageCount();
}

int ReportPreview::CurrentPage() const {
    return m_view->currentPage();
}

double ReportPreview::ZoomFactor() const {
    return m_view->zoomFactor();
}

void ReportPreview::Run(Command command) {
    switch (command) {
    case Command::Print:
        PrintPages();
        break;
    case Command::PrintToPdf:
        PrintToPdf();
        break;
    case Command::FirstPage:
        ShowPage(1);
        break;
    case Command::PreviousPage:
        ShowPage(CurrentPage() - 1);
        break;
    case Command::NextPage:
        ShowPage(CurrentPage() + 1);
        break;
    case Command::LastPage:
        ShowPage(PageCount());
        break;
    case Command::ZoomIn:
    case Command::ZoomOut: {
        const double factor =
            command == Command::ZoomIn ? ZoomFactor() * kZoomStep : ZoomFactor() / kZoomStep;
        m_view->setZoomFactor(std::clamp(factor, kMinZoom, kMaxZoom));
        break;
    }
    case Command::FitWidth:
        m_view->fitToWidth();
        break;
    case Command::WholePage:
        m_view->fitInView();
        break;
    case Command::Close:
        if (m_close)
            m_close();
        return;
    }
    ShowState();
}

void ReportPreview::ShowPage(int page) {
    m_view->setCurrentPage(std::clamp(page, 1, std::max(1, PageCount())));
}

void ReportPreview::ShowState() {
    m_pageLabel->setText(QStringLiteral(" Page %1 of %2 ").arg(CurrentPage()).arg(PageCount()));
    m_zoomLabel->setText(QStringLiteral(" %1% ").arg(std::lround(ZoomFactor() * 100)));
}

bool ReportPreview::HandleKey(const QKeyEvent& event) {
    for (const CommandEntry& entry : kCommands) {
        if (KeyOf(event) == entry.key && Compared(event) == entry.modifiers) {
            Run(entry.command);
            return true;
        }
    }
    return false;
}

void ReportPreview::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(*event))
        QWidget::keyPressEvent(event);
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void ReportPreview::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (const CommandEntry& entry : kCommands) {
        QAction* action = menu.addAction(QStringLiteral("%1\t%2").arg(QString::fromLatin1(entry.text),
                                                                      QString::fromLatin1(entry.keyText)));
        const Command command = entry.command;
        connect(action, &QAction::triggered, this, [this, command] { Run(command); });
        if (entry.separatorAfter)
            menu.addSeparator();
    }
    menu.exec(event->globalPos());
}

// The program's print dialog, with the printers and the PDF file it offers everywhere, over the pages
// shown; the range chosen there is printed.
void ReportPreview::PrintPages() {
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION);
    dialog.m_pd.nMinPage = 1;
    dialog.m_pd.nMaxPage = WORD(std::max(1, PageCount()));
    dialog.m_pd.nFromPage = 1;
    dialog.m_pd.nToPage = dialog.m_pd.nMaxPage;
    if (dialog.DoModal() != IDOK)
        return;
    PrinterDeviceMode mode;
    PrinterDeviceMode::Decode(dialog.GetDevMode(), mode);
    const bool range = dialog.PrintRange() != FALSE;
    Paint(dialog.GetDeviceName(), dialog.GetPortName(), mode, range ? dialog.GetFromPage() : 1,
          range ? dialog.GetToPage() : PageCount());
}

// Every page into a PDF file the user names; the dialog is captioned as the export it is.
void ReportPreview::PrintToPdf() {
    const std::string title = m_document->title.empty() ? m_document->layout->title : m_document->title;
    const std::string file = (title.empty() ? std::string("report") : title) + ".pdf";
    CFileDialog dialog(FALSE, "pdf", file.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "PDF Files (*.pdf)|*.pdf||");
    dialog.SetTitle("Export");
    if (dialog.DoModal() != IDOK)
        return;
    Paint(PrinterDeviceMode::kPdfDevice, dialog.GetPathName(), PrinterDeviceMode(), 1, PageCount());
}

void ReportPreview::Paint(const std::string& device, const std::string& port, const PrinterDeviceMode& mode,
                          int firstPage, int lastPage) {
    const std::string title = m_document->title.empty() ? m_document->layout->title : m_document->title;
    std::string error;
    std::unique_ptr<QPagedPaintDevice> target = OpenPrinterDevice(device, port, mode, title, error);
    if (!target) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!PrintReportDocument(*m_document, *target, firstPage, lastPage))
        AfxMessageBox("The pages could not be sent to " +
                          (device == PrinterDeviceMode::kPdfDevice ? port : device) + ".",
                      MB_OK | MB_ICONEXCLAMATION);
}
