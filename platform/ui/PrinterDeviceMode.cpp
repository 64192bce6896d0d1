/*
 * Writes the printer settings as one line of text, with a tag in front and fields split by spaces,
 * and reads them back in the same order. The defaults become "VLDEVMODE1 A4 P 15 15 15 15 1". A
 * change to the fields has to be made in Encode and Decode alike.
 */
#include "platform/ui/PrinterDeviceMode.h"

#include <sstream>

namespace {
constexpr const char* kTag = "VLDEVMODE1";
constexpr int kMaxMargin = 100;
constexpr int kMaxCopies = 999;
} // namespace

std::vector<BYTE> PrinterDeviceMode::Encode() const {
    std::ostringstream text;
    text << kTag << ' ' << paper << ' ' << (landscape ? 'L' : 'P') << ' ' << marginLeft << ' ' << marginTop
         << ' ' << marginRight << ' ' << marginBottom << ' ' << copies;
    const std::string bytes = text.str();
    return {bytes.begin(), bytes.end()};
}

BOOL PrinterDeviceMode::Decode(const std::vector<BYTE>& block, PrinterDeviceMode& mode) {
    if (block.empty()) {
        mode = PrinterDeviceMode();
        return TRUE;
    }
    std::istringstream text(std::string(block.begin(), block.end()));
    std::string tag;
    // Fields are read into a local copy, so a block refused halfway leaves the caller's mode
    // untouched.
    PrinterDeviceMode read;
    char orientation = 0;
    text >> tag >> read.paper >> orientation >> read.marginLeft >> read.marginTop >> read.marginRight >>
        read.marginBottom >> read.copies;
    const int margins[] = {read.marginLeft, read.marginTop, read.marginRight, read.marginBottom};
    for (int margin : margins)
        if (margin < 0 || margin > kMaxMargin)
            return FALSE;
    // A missing or non-numeric field sets the stream's fail state, so one test here covers all the
    // reads.
    if (text.fail() || tag != kTag || (orientation != 'L' && orientation != 'P') || read.copies < 1 ||
        read.copies > kMaxCopies)
        return FALSE;
    read.landscape = orientation == 'L';
    mode = read;
    return TRUE;
}
