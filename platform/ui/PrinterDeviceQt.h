// The layer's side of a chosen printer: the paint device a print job draws on. Device "PDF" writes a PDF
// file at the port's path (never through a symbolic link); any other device is the printer of that name,
// and an empty device the system's default printer.
#pragma once

#include "platform/ui/PrinterDeviceMode.h"

#include <QPagedPaintDevice>

#include <memory>
#include <string>

class QPageLayout;

QPageLayout PageLayoutOf(const PrinterDeviceMode& mode);
PrinterDeviceMode DeviceModeOf(const QPageLayout& layout, int copies);

// nullptr with the reason in error when the printer or the file cannot be used.
std::unique_ptr<QPagedPaintDevice> OpenPrinterDevice(const std::string& device, const std::string& port,
                                                     const PrinterDeviceMode& mode, const std::string& title,
                                                     std::string& error);
