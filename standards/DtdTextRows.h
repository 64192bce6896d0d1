// DtdTextRows: how a DTD file is kept as 255-character text rows and made whole again. A line (its line end
// included) is cut into rows of at most 255 bytes, every row but a line's last marked as continued; a cut
// never falls inside a UTF-8 sequence. Assembling ends a line after a row that is not continued, adding a
// line end only where the row lacks one, so each line comes back exactly once. A continued row never ends
// in a blank, which the stored row would lose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dtdtext {

constexpr std::size_t kRowLength = 255;
constexpr std::string_view kContinued = "1";

struct RowPart {
    std::string_view data;
    bool continued;
};

// The rows of one line as the file reader returns it; an empty line gives no rows.
std::vector<RowPart> SplitLine(std::string_view line);

// Appends one stored row to the text; lineEnd is what a reader adds after a line that lacks its own.
void AppendRow(std::string& text, std::string_view data, std::string_view cont, std::string_view lineEnd);

} // namespace dtdtext
