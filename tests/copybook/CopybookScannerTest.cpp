// The scanner's tokens and the token filter, seen from the grammar's side; the open error mapping.
#include "tests/copybook/CopybookFixture.h"

#include "copybook/CopybookFileError.h"
#include "copybook/CopybookMessageIds.h"
#include "copybook/CopybookScanner.h"
#include "copybook/CopybookState.h"
#include "copybook/CopybookToken.h"

#include <gtest/gtest.h>

#include <cerrno>

using namespace copybooktest;

namespace {
// The defaulted comparison lets whole token vectors be compared at once, and the stream operator
// makes a mismatch readable in the test output.
struct Token {
    int token;
    std::string text;
    bool operator==(const Token&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Token& t) {
        return out << t.token << " '" << t.text << "'";
    }
};

// Scans a copybook to its end, as the grammar would pull the tokens.
class TokenScan {
public:
    // Does by hand what is needed to scan without a grammar: reset the parser and give it an open
    // file. ScanCopybookToken then reads from that file and leaves the token's text and line in
    // the shared state.
    explicit TokenScan(const std::string& fileText) {
        parser_.Reset();
        parser_.copybook = fopen(WriteFile(fileText).c_str(), "r");
        // A result of zero or below ends the scan, so both the end of the file and a stopped input
        // finish the loop.
        for (int token = ScanCopybookToken(); token > 0; token = ScanCopybookToken()) {
            tokens_.push_back({token, State().scan.tokenText});
            // The counter must be copied right after its token, because the next call may move it
            // to a later line.
            lines_.push_back(State().lineCounter);
        }
    }
    ~TokenScan() {
        fclose(parser_.copybook);
        // The parser member is destroyed after this body has run, so it must not be left with a
        // pointer to a closed file.
        parser_.copybook = nullptr;
    }

    const std::vector<Token>& tokens() const { return tokens_; }
    const std::vector<int>& lines() const { return lines_; }
    CCopybookParser& parser() { return parser_; }

private:
    CCopybookParser parser_;
    std::vector<Token> tokens_;
    std::vector<int> lines_;
};

// The text is what stands in the program area. The test puts the columns before it, so cases need
// no sequence number.
struct ScanCase {
    const char* text; // program text from column 8 of one line
    std::vector<Token> tokens;
};

void PrintTo(const ScanCase& c, std::ostream* out) {
    *out << c.text;
}

// Keywords match in any case, but the token keeps the spelling of the source. Words such as USAGE
// IS and TIMES give no token, nor do empty literals, commas, semicolons or stray bytes. A doubled
// quote closes one literal and opens the next, so 'IT''S' comes as IT and S. A sign or a decimal
// point turns an integer into a number, but a final point is a period: 5. gives the integer 5 and
// the period.
const ScanCase kScanCases[] = {
    {"USAGE IS COMP-3", {{kTokenPacked, "COMP-3"}}},
    {"usage is Comp-3", {{kTokenPacked, "Comp-3"}}},
    {"OCCURS 10 TIMES", {{kTokenOccurs, "OCCURS"}, {kTokenInteger, "10"}}},
    {"'IT''S'", {{kTokenLiteral, "IT"}, {kTokenLiteral, "S"}}},
    {"'' \"\"", {}},
    {"\"SAY 'HI'\"", {{kTokenLiteral, "SAY 'HI'"}}},
    {"+5 -1.5 1.5 15 15A + -",
     {{kTokenNumber, "+5"},
      {kTokenNumber, "-1.5"},
      {kTokenNumber, "1.5"},
      {kTokenInteger, "15"},
      {kTokenName, "15A"},
      {kTokenName, "-"}}},
    {"5.", {{kTokenInteger, "5"}, {kTokenPeriod, "."}}},
    {"PIC ZZ9.99-", {{kTokenPic, "PIC"}, {kTokenPicString, "ZZ9.99"}, {kTokenName, "-"}}},
    {"PIC 9:9", {{kTokenPic, "PIC"}, {kTokenPicString, "9"}, {kTokenInteger, "9"}}},
    {"PIC 9(5)V99.", {{kTokenPic, "PIC"}, {kTokenPicString, "9(5)V99"}, {kTokenPeriod, "."}}},
    {"picture is -9,999.99 PIC +.9",
     {{kTokenPic, "picture is"},
      {kTokenPicString, "-9,999.99"},
      {kTokenPic, "PIC"},
      {kTokenPicString, "+.9"}}},
    {"PICX PIC-A PICTURES", {{kTokenName, "PICX"}, {kTokenName, "PIC-A"}, {kTokenName, "PICTURES"}}},
    {"FILLER filler", {{kTokenName, "FILLER"}, {kTokenName, "filler"}}},
    {"A-VERY-LONG-NAME-OF-32-LETTERS-X A/B",
     {{kTokenName, "A-VERY-LONG-NAME-OF-32-LETTERS-X"}, {kTokenName, "A/B"}}},
    {"VALUES THROUGH ZEROES SPACES",
     {{kTokenValue, "VALUES"}, {kTokenThru, "THROUGH"}, {kTokenZero, "ZEROES"}, {kTokenSpace, "SPACES"}}},
    {"SYNCHRONIZED LEFT; DISPLAY-1, INDEX",
     {{kTokenSync, "SYNCHRONIZED"},
      {kTokenLeft, "LEFT"},
      {kTokenDisplay, "DISPLAY-1"},
      {kTokenIndex, "INDEX"}}},
    {"ACCEPT SKIP3 EJECT TITLE",
     {{kTokenReserved, "ACCEPT"}, {kTokenSkip, "SKIP3"}, {kTokenEject, "EJECT"}, {kTokenTitle, "TITLE"}}},
    {"05 X INDEXED BY IX.", {{kTokenInteger, "05"}, {kTokenName, "X"}}}, // the entry has no level yet
    {"A \x01\xE9 B", {{kTokenName, "A"}, {kTokenName, "B"}}},
};

class Scanner : public testing::TestWithParam<ScanCase> {};
} // namespace

TEST_P(Scanner, GivesTheTokens) {
    const ScanCase& c = GetParam();
    // Six digits and a blank fill columns 1 to 7, which puts the text in column 8 as fixed format
    // wants it.
    TokenScan scan(std::string("000100 ") + c.text + "\n");
    EXPECT_EQ(scan.tokens(), c.tokens);
}

INSTANTIATE_TEST_SUITE_P(Cases, Scanner, testing::ValuesIn(kScanCases),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

TEST(Scanner, ReadsFixedFormatLinesAndCountsThem) {
    std::string withIdentification = "000500 A";
    // The line is padded to exactly 72 columns, here 8 characters and 64 blanks, so NOTHERE begins
    // in column 73 and must be ignored.
    withIdentification += std::string(72 - withIdentification.size(), ' ') + "NOTHERE\n";
    TokenScan scan("000100* COMMENT\n"
                   "000200 ONE\n"
                   "tiny\n"
                   "000400-CONTINUED 'X'\n" +
                   withIdentification + "000600 'OPEN\n000700  NEXT' TAIL");
    // The comment line and the line too short to reach the program area give no token. A hyphen in
    // column 7 turns the rest of its line into one continuation token. The open literal ends with
    // its line and goes on in the next one, where both blanks after the sequence number belong to
    // it. TAIL is found although the last line has no line end.
    EXPECT_EQ(scan.tokens(), (std::vector<Token>{{kTokenName, "ONE"},
                                                 {kTokenContinuation, "-CONTINUED 'X'"},
                                                 {kTokenName, "A"},
                                                 {kTokenLiteral, "OPEN"},
                                                 {kTokenLiteral, "  NEXT"},
                                                 {kTokenName, "TAIL"}}));
    EXPECT_EQ(scan.lines(), (std::vector<int>{2, 4, 5, 6, 7, 7}));
}

TEST(Scanner, UnsupportedKeywordWarnsAndSkipsToAPeriodThatClosesAnEntry) {
    TokenScan scan("000100 01 R BLANK WHEN ZERO 7.\n000200 S.\n");
    // The scan runs without a grammar, so the entry has no level and name and the period is dropped too.
    EXPECT_EQ(scan.tokens(),
              (std::vector<Token>{
                  {kTokenInteger, "01"}, {kTokenName, "R"}, {kTokenName, "S"}, {kTokenPeriod, "."}}));
    // The list must hold a message before its front is looked at below.
    ASSERT_EQ(scan.parser().messages.size(), 1u);
    EXPECT_EQ(scan.parser().messages.front()->messageId, kMsgUnsupportedKeyword);
    EXPECT_EQ(scan.parser().messages.front()->token, "BLANK");
    // The last integer is the 1 of the level number 01. The 7 stands between BLANK and the period,
    // so it is skipped and does not replace it.
    EXPECT_EQ(State().scan.lastInteger, 1); // integers in skip mode are not seen
}

TEST(Scanner, EndsTheInputOnceTheStatusIsSet) {
    CCopybookParser parser;
    parser.Reset();
    parser.copybook = fopen(WriteFile("000100 01 R.\n").c_str(), "r");
    // The file holds a good entry, so a token would be there to read. Only the status can end the
    // input here, which is how a parse is stopped in the middle of a file.
    parser.SetStatus(kStatusError);
    EXPECT_LT(ScanCopybookToken(), 0);
    fclose(parser.copybook);
    // The test opened the file itself, so it closes it and clears the pointer before the parser is
    // destroyed.
    parser.copybook = nullptr;
}

TEST(CopybookFileError, MapsTheOpenErrorToItsMessage) {
    const std::pair<int, int> cases[] = {
        {EPERM, 12152}, {EACCES, 12152}, {ENOENT, 12150}, {ENFILE, 12150},  {EIO, 12155},     {EINVAL, 12155},
        {EBADF, 12161}, {EMFILE, 12151}, {ENOSPC, 12158}, {EDEADLK, 12156}, {ENOTDIR, 12159}, {ELOOP, 12159},
    };
    // Several error numbers share a message: ENOENT and ENFILE both give 12150. The error number
    // is printed on a mismatch to tell such cases apart.
    for (const auto& [error, messageId] : cases)
        EXPECT_EQ(CopybookFileErrorMessageId(error), messageId) << error;
}
