/*
 * Works out the file name for each job of a batch printed to PDF.
 */
#include "objmgr/PrinterSettings.h"

#include "platform/ui/PrinterDeviceMode.h"

std::string PortForJob(const PrinterSettings& printer) {
    if (printer.device != PrinterDeviceMode::kPdfDevice || printer.jobNumber <= 1)
        return printer.port;
    const std::size_t slash = printer.port.rfind('/');
    const std::size_t dot = printer.port.rfind('.');
    const std::string suffix = "-" + std::to_string(printer.jobNumber);
    // A dot in a folder name or at the start of the file name begins no extension: job 2 of
    // "out/a.pdf" gives "out/a-2.pdf", but "out.d/a" gives "out.d/a-2". Without a slash, npos + 1
    // wraps to 0, which catches ".pdf".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        return printer.port + suffix;
    return printer.port.substr(0, dot) + suffix + printer.port.substr(dot);
}
