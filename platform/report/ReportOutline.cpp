/*
 * Turns a flat list of rows with markers into an indented list, in one pass over the rows. The
 * column names are resolved to positions first, so a failure leaves the rows as they were. The
 * pass then keeps a stack of the open owners' keys, whose depth gives each shown row its indent,
 * and the shown rows replace the old ones at the end.
 */
#include "platform/report/ReportOutline.h"

namespace {
// Two no-break spaces a level: they neither wrap nor fall away at the start of a cell.
constexpr const char* kLevelIndent = "\xC2\xA0\xC2\xA0";

std::string ValueOf(const std::vector<std::string>& row, int column) {
    return std::size_t(column) < row.size() ? row[std::size_t(column)] : std::string();
}
} // namespace

bool ApplyReportOutline(const ReportOutline& outline, const std::string& indentColumn, ReportRows& rows,
                        std::string& error) {
    std::vector<std::string> named = {outline.markColumn, indentColumn};
    named.insert(named.end(), outline.keyColumns.begin(), outline.keyColumns.end());
    std::vector<int> at;
    for (const std::string& column : named) {
        at.push_back(rows.FindColumn(column));
        if (at.back() < 0) {
            error = "The outline's column " + column + " is not among the rows read.";
            return false;
        }
    }
    // The positions follow the order of the names above: marker, indented column, then the key
    // columns.
    const int mark = at[0];
    const int indent = at[1];
    const std::vector<int> keys(at.begin() + 2, at.end());
    if (keys.empty()) {
        error = "The outline names no column that names a row.";
        return false;
    }
    const auto keyOf = [&keys](const std::vector<std::string>& row) {
        std::vector<std::string> key;
        for (int column : keys)
            key.push_back(ValueOf(row, column));
        return key;
    };

    std::vector<std::vector<std::string>> open; // the rows whose members the outline is in, outermost first
    std::vector<std::vector<std::string>> shown;
    std::string lastShownName;
    bool anyShown = false;
    for (std::vector<std::string>& row : rows.rows) {
        const std::string marker = ValueOf(row, mark);
        const std::vector<std::string> key = keyOf(row);
        if (marker == outline.returnValue) {
            // The owner itself stays open, so the rows that follow are its members again: with A,
            // B, C open, a return to A leaves only A. A key that is not open empties the stack,
            // and the next rows stand at the outermost level.
            while (!open.empty() && open.back() != key)
                open.pop_back();
            continue;
        }
        const bool opens = marker == outline.openValue;
        // Only the first key column is compared with the row last shown, whereas a return compares
        // the whole key.
        if (opens && anyShown && key.front() == lastShownName) {
            open.push_back(key);
            continue;
        }
        std::string prefix;
        for (std::size_t level = 0; level < open.size(); ++level)
            prefix += kLevelIndent;
        if (std::size_t(indent) >= row.size())
            row.resize(std::size_t(indent) + 1);
        lastShownName = key.front();
        anyShown = true;
        // The prefix was built before the row is pushed, so an opening row that is shown stands at
        // its owner's depth and only its members go one level deeper.
        row[std::size_t(indent)].insert(0, prefix);
        if (opens)
            open.push_back(key);
        shown.push_back(std::move(row));
    }
    rows.rows = std::move(shown);
    return true;
}
