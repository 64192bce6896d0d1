#include "standards/DtdTextRows.h"

namespace dtdtext {

namespace {
bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
} // namespace

std::vector<RowPart> SplitLine(std::string_view line) {
    std::vector<RowPart> rows;
    while (line.size() > kRowLength) {
        std::size_t cut = kRowLength;
        // Back up to the lead byte of a sequence the cut would split; a run of stray continuation bytes
        // longer than any sequence is cut where it stands.
        while (cut > kRowLength - 3 && IsUtf8Continuation(line[cut]))
            --cut;
        if (IsUtf8Continuation(line[cut]))
            cut = kRowLength;
        // The data column drops a row's trailing blanks: a blank at a cut moves to the next row, or the
        // words on either side would run together when the text is assembled.
        std::size_t blanks = 0;
        while (blanks < cut && line[cut - 1 - blanks] == ' ')
            ++blanks;
        if (blanks < cut)
            cut -= blanks;
        rows.push_back({line.substr(0, cut), true});
        line.remove_prefix(cut);
    }
    if (!line.empty())
        rows.push_back({line, false});
    return rows;
}

void AppendRow(std::string& text, std::string_view data, std::string_view cont, std::string_view lineEnd) {
    text.append(data);
    if (cont == kContinued)
        return;
    if (data.empty() || data.back() != '\n')
        text.append(lineEnd);
}

} // namespace dtdtext
