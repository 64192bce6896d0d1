// PrinterDeviceMode: the printer settings that travel with a chosen printer as its device-mode block: the
// page layout (paper by its size name, orientation, margins in millimetres) and the number of copies.
// An empty block means the defaults.
#pragma once

#include "platform/base/Types.h"

#include <string>
#include <vector>

struct PrinterDeviceMode {
    // The device name under which a PDF file stands for the printer; its port is the file's path.
    static constexpr const char* kPdfDevice = "PDF";

    std::string paper = "A4"; // the page size's name: "A4", "Letter", ...
    BOOL landscape = FALSE;
    int marginLeft = 15;
    int marginTop = 15;
    int marginRight = 15;
    int marginBottom = 15;
    int copies = 1;

    std::vector<BYTE> Encode() const;
    // FALSE (mode unchanged) when the block is not one Encode wrote; an empty block gives the defaults.
    static BOOL Decode(const std::vector<BYTE>& block, PrinterDeviceMode& mode);
};
