/*
 * Turns a device name, port and device mode into the Qt paint device for a print job, and converts
 * page layouts between Qt's form and PrinterDeviceMode. OpenPrinterDevice either opens the PDF
 * file itself and hands it to a writer that owns it, or looks up an installed printer. Both
 * branches take their page layout from PageLayoutOf, while the copy count goes only to a real
 * printer.
 */
#include "platform/ui/PrinterDeviceQt.h"

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Points of a PDF page are drawn at this resolution: fine enough for print, small enough to stay quick.
constexpr int kPdfResolution = 600;

// Compares the name with the key of each Qt page size, ignoring case, so "letter" finds Letter. A
// name that matches none gives A4.
QPageSize PageSizeNamed(const std::string& name) {
    const QString key = QString::fromStdString(name);
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        const auto sizeId = QPageSize::PageSizeId(id);
        if (QPageSize::key(sizeId).compare(key, Qt::CaseInsensitive) == 0)
            return QPageSize(sizeId);
    }
    return QPageSize(QPageSize::A4);
}

// The output file, opened before the writer that writes into it is made and closed after it is gone.
struct OutputFile {
    std::unique_ptr<QFile> file;
};

// OutputFile stands first in the base list because bases are built in that order and destroyed in
// reverse. The other way round, QPdfWriter would be given file.get() before file exists.
class PdfFileWriter : private OutputFile, public QPdfWriter {
public:
    explicit PdfFileWriter(std::unique_ptr<QFile> opened)
        : OutputFile{std::move(opened)}, QPdfWriter(file.get()) {}
};

// The file is opened here without following a symbolic link in its place, and the writer writes through
// that very handle.
std::unique_ptr<QFile> OpenOutputFile(const std::string& path, std::string& error) {
    if (path.empty()) {
        error = "No file was named for the PDF output.";
        return nullptr;
    }
    // O_NOFOLLOW makes the open itself fail with ELOOP when the path names a link, so no separate
    // check is needed beforehand. O_TRUNC empties an existing file at once, before any page is
    // drawn. The mode 0644, less the umask, counts only for a newly created file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error =
            errno == ELOOP
                ? path + " is a symbolic link; reports are not written through links.  Choose another file."
                : "The file " + path + " cannot be written: " + std::strerror(errno) + ".";
        return nullptr;
    }
    auto file = std::make_unique<QFile>();
    // AutoCloseHandle passes the descriptor to the QFile, which closes it with itself. If this
    // open fails the descriptor has not changed hands and has to be closed here.
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = "The file " + path + " cannot be written.";
        return nullptr;
    }
    return file;
}
} // namespace

QPageLayout PageLayoutOf(const PrinterDeviceMode& mode) {
    return QPageLayout(PageSizeNamed(mode.paper),
                       mode.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(mode.marginLeft, mode.marginTop, mode.marginRight, mode.marginBottom),
                       QPageLayout::Millimeter);
}

PrinterDeviceMode DeviceModeOf(const QPageLayout& layout, int copies) {
    PrinterDeviceMode mode;
    mode.paper = layout.pageSize().key().toStdString();
    mode.landscape = layout.orientation() == QPageLayout::Landscape;
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    // Qt gives fractional margins and the mode holds whole millimetres, so they are rounded to the
    // nearest: 14.8 becomes 15, where a plain cast would give 14.
    mode.marginLeft = int(std::lround(margins.left()));
    mode.marginTop = int(std::lround(margins.top()));
    mode.marginRight = int(std::lround(margins.right()));
    mode.marginBottom = int(std::lround(margins.bottom()));
    // Decode refuses a count below 1, so such a count is raised to 1 to keep the encoded block
    // readable.
    mode.copies = copies < 1 ? 1 : copies;
    return mode;
}

std::unique_ptr<QPagedPaintDevice> OpenPrinterDevice(const std::string& device, const std::string& port,
                                                     const PrinterDeviceMode& mode, const std::string& title,
                                                     std::string& error) {
    if (device == PrinterDeviceMode::kPdfDevice) {
        std::unique_ptr<QFile> file = OpenOutputFile(port, error);
        if (!file)
            return nullptr;
        auto writer = std::make_unique<PdfFileWriter>(std::move(file));
        writer->setResolution(kPdfResolution);
        writer->setPageLayout(PageLayoutOf(mode));
        writer->setTitle(QString::fromStdString(title));
        writer->setCreator(QStringLiteral("VL Client"));
        return writer;
    }
    const QPrinterInfo info = device.empty() ? QPrinterInfo::defaultPrinter()
                                             : QPrinterInfo::printerInfo(QString::fromStdString(device));
    // A null info covers both cases, no default printer and an unknown name; the message tells
    // them apart by whether a device was given.
    if (info.isNull()) {
        error =
            device.empty() ? "No default printer is set up." : "The printer " + device + " is not installed.";
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setPageLayout(PageLayoutOf(mode));
    printer->setCopyCount(mode.copies);
    printer->setDocName(QString::fromStdString(title));
    return printer;
}
