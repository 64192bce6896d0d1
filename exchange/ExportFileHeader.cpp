/*
 * Writes the header line of an export file and reads back its layout and release. Both directions
 * use the same two tables, so a code or release changed there changes what is written and what is
 * recognised together.
 */
#include "exchange/ExportFileHeader.h"

#include "exchange/AcceptedReleaseTable.h"
#include "exchange/CharacterColumns.h"
#include "exchange/ExportLayout.h"
#include "exchange/LayoutCodeTable.h"
#include "platform/base/StrUtil.h"

#include <iterator>

namespace {
constexpr std::size_t kUserWidth = 8;
constexpr std::size_t kTimeWidth = 12;
constexpr std::string_view kLanguage = "ENU";
} // namespace

std::string FormatExportHeader(int layout, std::string_view userId, const CTime& created) {
    // Layout 0 and numbers outside the table get the code of entry 0 instead of reading past the
    // table.
    const bool known = layout > 0 && layout < int(std::size(kLayoutCodes));
    std::string header(kLayoutCodes[known ? layout : 0]);
    const std::string user = userId.empty() ? std::string("ADMIN") : str::Upper(userId);
    header += columns::FitToWidth(user, kUserWidth);
    // Six two-digit parts fill the 12 columns exactly: 5 March 2024, 14:07:09 gives 240305140709.
    header += columns::FitToWidth(created.Format("%y%m%d%H%M%S"), kTimeWidth);
    header += kLanguage;
    header += kAcceptedReleases[0];
    header += "\r\n";
    return header;
}

// The code is read where every writer puts it: the user ID that follows may hold a code's characters too.
int LayoutOfHeader(std::string_view line) {
    // A line shorter than the code is taken whole and matches nothing. The length comes from entry
    // 0, so the codes must all be equally long.
    const std::string_view code = line.substr(0, kLayoutCodes[0].size());
    for (int layout = 1; layout < int(std::size(kLayoutCodes)); ++layout)
        if (code == kLayoutCodes[layout])
            return layout;
    return 0;
}

bool HasAcceptedRelease(int layout, std::string_view line) {
    // A tagged file may carry any release in the table, other layouts just entry 0, the one
    // FormatExportHeader writes.
    const std::size_t accepted = layout == kLayoutTagged ? std::size(kAcceptedReleases) : 1;
    for (std::size_t i = 0; i < accepted; ++i)
        if (line.find(kAcceptedReleases[i]) != std::string_view::npos)
            return true;
    return false;
}

bool HasCurrentRelease(std::string_view line) {
    return line.find(kAcceptedReleases[0]) != std::string_view::npos;
}
