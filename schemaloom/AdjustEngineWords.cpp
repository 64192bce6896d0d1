// The line and word rules by which the adjust engine reads and rewrites export-file records.
#include "schemaloom/AdjustEngine.h"

namespace {
// Calls visit(word, end of the word) for each word that a blank ends, until visit returns true.
template <typename Visit> void ForEachClosedWord(std::string_view line, Visit visit) {
    size_t start = 0;
    for (size_t blank = line.find(' '); blank != std::string_view::npos; blank = line.find(' ', start)) {
        // Runs of blanks give empty words, which are skipped here. Text after the last blank is
        // not visited at all: in "A(1) B(2)" only A(1) is seen.
        if (blank > start && visit(line.substr(start, blank - start), blank))
            return;
        start = blank + 1;
    }
}
} // namespace

// False means end of file or an empty line alike, so a loop on this call ends at the first empty
// record.
bool CAdjustEngine::ReadLine(std::istream& file, std::string& line) {
    if (!std::getline(file, line))
        return false;
    // getline removes only the LF, so a CR LF file leaves the CR, which would otherwise count as
    // part of the last word.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return !line.empty();
}

std::string_view CAdjustEngine::GetKeyword(std::string_view word) {
    // Without a parenthesis find gives npos, and substr then keeps the whole word.
    return word.substr(0, word.find('('));
}

std::string_view CAdjustEngine::GetKeywordValue(std::string_view word) {
    size_t open = word.find('(');
    if (open == std::string_view::npos)
        return {};
    std::string_view value = word.substr(open + 1);
    // The value ends at the first ')' or, when there is none, at the end of the word.
    return value.substr(0, value.find(')'));
}

// The first word with the keyword decides. No such word gives nullopt, while a word without
// parentheses gives an empty value. The result points into the caller's line and lasts only as
// long as that text does.
std::optional<std::string_view> CAdjustEngine::FindKeywordValue(std::string_view line,
                                                                std::string_view keyword) {
    std::optional<std::string_view> value;
    ForEachClosedWord(line, [&](std::string_view word, size_t) {
        if (GetKeyword(word) != keyword)
            return false;
        value = GetKeywordValue(word);
        return true;
    });
    return value;
}

bool CAdjustEngine::KeywordHasValue(std::string_view line, std::string_view keyword, std::string_view value) {
    auto found = FindKeywordValue(line, keyword);
    return found && *found == value;
}

// Only the first match is rewritten: setting B to 9 in "A(1)  B(2) C(3)" gives "A(1) B(9) C(3)".
// Blanks before the match shrink to one, and the rest of the line is copied as it is.
void CAdjustEngine::ReplaceKeywordValue(std::string& line, std::string_view keyword, std::string_view value) {
    std::string rewritten;
    bool replaced = false;
    ForEachClosedWord(line, [&](std::string_view word, size_t end) {
        if (GetKeyword(word) != keyword) {
            rewritten.append(word).push_back(' ');
            return false;
        }
        rewritten.append(keyword).append("(").append(value).append(") ");
        rewritten.append(std::string_view(line).substr(end + 1));
        replaced = true;
        return true;
    });
    // Assigned only after a match, because without one rewritten lacks the text after the last
    // blank.
    if (replaced)
        line = std::move(rewritten);
}
