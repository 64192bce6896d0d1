/*
 * Turns the copybook's text into the tokens that the grammar consumes. ScanCopybookToken drives
 * the work: ReadCopybookLine fetches a line and cuts it to its program columns, LineScanner
 * matches one piece of it, and FilterCopybookToken turns names into keyword classes or drops them.
 * Position, start condition and skip mode live in the shared State().scan, so they carry over from
 * one call to the next and across lines. State().parser must be set and its copybook file open
 * before the first token is requested.
 */
#include "copybook/CopybookScanner.h"

#include "copybook/CobolKeyword.h"
#include "copybook/CopybookMessageIds.h"
#include "copybook/CopybookState.h"
#include "copybook/CopybookToken.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
constexpr int kLineBufferSize = 128;
constexpr int kSequenceColumns = 6;    // columns 1-6: sequence area
constexpr int kLastProgramColumn = 72; // columns 73 on: identification area
// Six sequence columns, the indicator column and the line end make 8 characters, so a shorter line
// holds no program text.
constexpr int kShortestProgramLine = 8;

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWordChar(char c) {
    return IsLetter(c) || IsDigit(c) || c == '-' || c == '/';
}
// strchr also finds the null character that ends its list, so a zero byte must be ruled out first.
bool IsPictureChar(char c) {
    return IsLetter(c) || IsDigit(c) || (c != '\0' && std::strchr("$()*,/", c));
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';';
}
char Upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// from may equal the text's size, as it does for NumberLength after a final period; the result is
// then 0.
size_t RunLength(const std::string& text, size_t from, bool (*accept)(char)) {
    size_t end = from;
    while (end < text.size() && accept(text[end]))
        ++end;
    return end - from;
}

// word must be in upper case, since only the text's characters are converted.
bool MatchesNoCase(const std::string& text, size_t from, const char* word) {
    size_t n = std::strlen(word);
    if (from + n > text.size())
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (Upper(text[from + i]) != word[i])
            return false;
    }
    return true;
}

// PIC or PICTURE, optionally followed by blanks or double quotes and IS.
size_t PicKeywordLength(const std::string& text, size_t from) {
    // PICTURE is tried first because PIC is its beginning and would match too early. "PIC IS"
    // gives 3 + 1 + 2 = 6.
    size_t length = MatchesNoCase(text, from, "PICTURE") ? 7 : MatchesNoCase(text, from, "PIC") ? 3 : 0;
    if (length == 0)
        return 0;
    size_t gap = RunLength(text, from + length, [](char c) { return c == ' ' || c == '"'; });
    if (gap > 0 && MatchesNoCase(text, from + length + gap, "IS"))
        length += gap + 2;
    return length;
}

// An optional sign, digits, optionally a period and digits.
size_t NumberLength(const std::string& text, size_t from) {
    size_t at = from;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    size_t digits = RunLength(text, at, IsDigit);
    if (digits == 0)
        return 0;
    at += digits;
    if (at < text.size() && text[at] == '.') {
        // A period with no digit after it is left out of the number: "12." has length 2, and the
        // period remains to end the entry.
        size_t decimals = RunLength(text, at + 1, IsDigit);
        if (decimals > 0)
            at += 1 + decimals;
    }
    return at - from;
}

// A picture character string: + - . may come first, periods may not end it.
size_t PictureStringLength(const std::string& text, size_t from) {
    char first = text[from];
    if (!IsPictureChar(first) && first != '+' && first != '-' && first != '.')
        return 0;
    // length moves on only at a picture character, so "X(5)." gives 4 and leaves the period for
    // the entry's end, while ".99" gives 3 and a lone period gives 0.
    size_t length = IsPictureChar(first) ? 1 : 0;
    for (size_t at = from + 1; at < text.size() && (IsPictureChar(text[at]) || text[at] == '.'); ++at) {
        if (IsPictureChar(text[at]))
            length = at - from + 1;
    }
    return length;
}

// Expects digits only. It stops at the first value above INT32_MAX, before the 64-bit value could
// overflow.
int32_t SaturatedDecimal(const std::string& digits) {
    int64_t value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
        if (value > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}

// Matches one piece of the current line and moves the position past it. It refers to the scan
// state's line without copying it, so an object is made for each match and holds nothing between
// calls.
class LineScanner {
public:
    explicit LineScanner(CopybookScanState& scan) : scan_(scan), text_(scan.line) {}

    // Scans one rule's match at the current position; returns its token, or 0 when the rule drops it.
    int ScanOne() {
        size_t at = scan_.position;
        char c = text_[at];
        // Comes before the start conditions, so lines are counted inside literals and pictures
        // too. The condition is left as it is, and a picture string may therefore stand on the
        // line after PIC.
        if (c == '\n') {
            ++State().lineCounter;
            scan_.position = at + 1;
            return 0;
        }
        switch (scan_.condition) {
        case CopybookStartCondition::Normal:
            return ScanNormal(at, c);
        case CopybookStartCondition::DoubleQuoted:
            return ScanLiteral(at, c, '"');
        case CopybookStartCondition::Apostrophe:
            return ScanLiteral(at, c, '\'');
        case CopybookStartCondition::Picture:
            return ScanPicture(at);
        }
        return 0;
    }

private:
    int Take(size_t at, size_t length, int token) {
        scan_.tokenText.assign(text_, at, length);
        scan_.position = at + length;
        return token;
    }

    // Leaves tokenText alone, so it still holds the last token taken.
    int Skip(size_t at, size_t length) {
        scan_.position = at + length;
        return 0;
    }

    // Stops before the newline, so that ScanOne still meets it and counts the line.
    size_t RestOfLine(size_t at) const {
        size_t end = text_.find('\n', at);
        return (end == std::string::npos ? text_.size() : end) - at;
    }

    int ScanNormal(size_t at, char c) {
        if (at == 0) {
            // Line start: every kept line but the copybook's last ends with a newline, and the first one
            // counts as following one. This is the indicator column. The end of the copybook also ends a
            // comment line, so that a last line without a line end is still a comment.
            if (c == '*' || c == '/' || c == '"' || c == 'D' || c == 'd')
                return Skip(at, RestOfLine(at));
            // The whole line becomes one token, so none of its words reach the grammar as clauses.
            if (c == '-')
                return Take(at, RestOfLine(at), kTokenContinuation);
        }
        // The quotes stay out of the token. An empty literal gives no token at all, and a doubled
        // quote splits a literal: "A""B" arrives as A and then B.
        if (c == '"' || c == '\'') {
            scan_.condition =
                c == '"' ? CopybookStartCondition::DoubleQuoted : CopybookStartCondition::Apostrophe;
            return Skip(at, 1);
        }
        if (c == '.')
            return Take(at, 1, kTokenPeriod);
        if (IsBlank(c))
            return Skip(at, RunLength(text_, at, IsBlank));
        // Longest match; on equal length the earlier rule wins.
        const size_t pic = PicKeywordLength(text_, at);
        const size_t integer = RunLength(text_, at, IsDigit);
        const size_t number = NumberLength(text_, at);
        const size_t word = RunLength(text_, at, IsWordChar);
        // "12" ties as integer, number and word and is an integer; "12.50" is longest as a number,
        // "01-REC" as a word. PIC ties with the word rule and wins, while in PICTURE-ID the word
        // has 10 characters against 7 and is a name.
        const size_t longest = std::max({pic, integer, number, word});
        if (longest == 0)
            return Skip(at, 1);
        if (pic == longest) {
            // The next text must be read as a picture string; under the normal rules X(5) would
            // break up into a name and an integer.
            scan_.condition = CopybookStartCondition::Picture;
            return Take(at, pic, kTokenPic);
        }
        if (integer == longest)
            return Take(at, integer, kTokenInteger);
        if (number == longest)
            return Take(at, number, kTokenNumber);
        return Take(at, word, kTokenName);
    }

    int ScanLiteral(size_t at, char c, char quote) {
        if (c == quote) {
            scan_.condition = CopybookStartCondition::Normal;
            return Skip(at, 1);
        }
        // At a line's end the quoted condition stays on, so the text of the next line follows as a
        // further literal token.
        size_t end = at;
        while (end < text_.size() && text_[end] != quote && text_[end] != '\n')
            ++end;
        return Take(at, end - at, kTokenLiteral);
    }

    int ScanPicture(size_t at) {
        size_t length = PictureStringLength(text_, at);
        // Blanks before the picture string are passed over one at a time, with the condition
        // unchanged until a string is found.
        if (length == 0)
            return Skip(at, 1);
        scan_.condition = CopybookStartCondition::Normal;
        return Take(at, length, kTokenPicString);
    }

    CopybookScanState& scan_;
    const std::string& text_;
};

int EndOfInput() {
    // The last token's text must not appear in a message about the end of the copybook.
    State().scan.tokenText.clear();
    return State().parser->GetStatus() == kStatusOk ? kTokenEnd : -1;
}
} // namespace

// Returns the number of characters left in buffer, or 0 at the end of the file or on a read error.
// The kept text starts at column 7, the indicator column, which is what ScanNormal expects at
// position 0.
int ReadCopybookLine(char* buffer, int size) {
    FILE* file = State().parser->copybook;
    int count = 0;
    while (count < size - 1) {
        int c = getc_unlocked(file);
        if (c == EOF)
            break;
        buffer[count++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buffer[count] = '\0';
    // Checked before count, so that a line broken off by a read error is not passed on.
    if (ferror(file)) {
        AddCopybookError(kMsgScannerReadError, State().scan.tokenText, State().lineCounter);
        return 0;
    }
    if (count == 0)
        return 0;
    if (count < kShortestProgramLine) {
        // A bare newline stands in for the short line, so that the line counter stays in step with
        // the file.
        std::strcpy(buffer, "\n");
        return 1;
    }
    if (count <= kLastProgramColumn) {
        // The extra 1 moves the terminating null too. A line of 20 characters with its newline
        // keeps 14.
        std::memmove(buffer, buffer + kSequenceColumns, count - kSequenceColumns + 1);
        return count - kSequenceColumns;
    }
    // Columns 7 to 72 make 66 characters. The cut removes the line's own newline, so one is put
    // back and 67 is returned.
    const int kept = kLastProgramColumn - kSequenceColumns;
    std::memmove(buffer, buffer + kSequenceColumns, kept);
    buffer[kept] = '\n';
    buffer[kept + 1] = '\0';
    return kept + 1;
}

int ScanCopybookToken() {
    CopybookScanState& scan = State().scan;
    for (;;) {
        if (scan.position >= scan.line.size()) {
            if (scan.endFlag)
                return EndOfInput();
            char buffer[kLineBufferSize];
            int length = ReadCopybookLine(buffer, kLineBufferSize);
            if (length == 0) {
                // Remembers the end, so later calls report it again without reading the file.
                scan.endFlag = true;
                continue;
            }
            // The explicit length keeps any zero bytes in the line, where a plain C string would
            // stop at the first.
            scan.line.assign(buffer, length);
            scan.position = 0;
            continue;
        }
        int token = LineScanner(scan).ScanOne();
        if (token == 0)
            continue;
        token = FilterCopybookToken(token);
        if (token != 0)
            return token;
    }
}

int FilterCopybookToken(int token) {
    CopybookState& state = State();
    CopybookScanState& scan = state.scan;
    // Once the parse has failed, each further token becomes -1, which ends the scan early.
    if (state.parser->GetStatus() != kStatusOk)
        return -1;
    try {
        // Everything up to the next period is dropped. The period itself is passed on only if the
        // current item already has a level and a name, so that this entry can be completed;
        // otherwise it is dropped as well.
        if (scan.skipMode) {
            if (token != kTokenPeriod)
                return 0;
            scan.skipMode = false;
            const CCopybookItem& entry = *state.currentItem;
            return entry.level != 0 && !entry.name.empty() ? kTokenPeriod : 0;
        }
        switch (token) {
        case kTokenInteger:
            scan.lastInteger = SaturatedDecimal(scan.tokenText);
            return token;
        case kTokenName:
            break;
        default:
            return token;
        }
        // Only a copy is converted, so tokenText keeps the spelling of the copybook for names and
        // messages.
        std::string upper = scan.tokenText;
        std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
        int tokenClass = LookupCobolKeyword(upper);
        switch (tokenClass) {
        case kTokenNoise:
            return 0;
        case kTokenUnsupported:
            // Warns once at the keyword, then skips the entry just as the next case does without a
            // warning.
            AddCopybookWarning(kMsgUnsupportedKeyword, scan.tokenText, state.lineCounter);
            [[fallthrough]];
        case kTokenSkipEntry:
            scan.skipMode = true;
            return 0;
        default:
            return tokenClass;
        }
    } catch (...) {
        // An exception, such as a failed string allocation, becomes a status here and does not
        // pass through the caller.
        state.parser->SetStatus(kStatusFilterException);
        return -1;
    }
}
