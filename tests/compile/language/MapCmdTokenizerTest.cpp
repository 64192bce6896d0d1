/*
 * Splits command lines into tokens and checks their kind, category, text and leading space, along
 * with the messages for text that forms no token. Lex drives the tokenizer quietly until the end
 * token or the first failure, and Kinds reduces its result to a string of kind numbers. The later
 * tests call NextToken themselves, to look at the state after a failure and after PushBack.
 */
#include "compile/language/MapCmdTokenizer.h"

#include "tests/compile/language/MapCSModelDouble.h"

#include <gtest/gtest.h>

namespace {

// Holds copies of a token's fields, because Lex passes the same token object to each NextToken
// call.
struct Lexed {
    std::string text;
    std::string leading;
    int kind;
    int category;
};

// Every token of the line up to the end token (included); stops after a failure.
std::vector<Lexed> Lex(const std::string& line, std::string* message = nullptr) {
    CMapCmdTokenizer tokenizer(line, 0, 1);
    std::vector<Lexed> tokens;
    CMapCmdToken token;
    while (tokenizer.NextToken(token)) {
        tokens.push_back({token.GetText(), token.GetLeadingText(), token.GetKind(), token.GetCategory()});
        if (token.GetKind() == kTokEndOfLine) {
            return tokens;
        }
    }
    // Reached only after a failure, so the caller's message stays untouched when the line ends
    // normally.
    if (message) {
        *message = tokenizer.GetMessage();
    }
    return tokens;
}

// A failure cuts the list short, so the closing 1 (the end token) in an expected string also shows
// that the whole line was read.
std::string Kinds(const std::string& line) {
    std::string kinds;
    for (const Lexed& t : Lex(line)) {
        kinds += (kinds.empty() ? "" : " ") + std::to_string(t.kind);
    }
    return kinds;
}

// The longest operator wins, so <> is one token and < > two. Words are matched whatever their
// case, and only as a whole: OCCUR is a function (54), but OCCURS is a plain name (3). A doubled
// quote is no escape, which makes 'it''s' two strings, and 1.2.3 splits into 1.2 and .3.
TEST(MapCmdTokenizer, TokenKindsOfLines) {
    const struct {
        const char* line;
        const char* kinds;
    } cases[] = {
        {"", "1"},
        {"   \t", "1"},
        {"<>", "20 1"},
        {"< >", "19 17 1"},
        {"!= <= >= = ( ) , + - * / % > < !", "20 18 16 15 24 25 26 14 10 11 12 13 17 19 21 1"},
        {"ne le ge eq gt lt not and or", "20 18 16 15 17 19 21 22 23 1"},
        {"True false THIS this", "6 7 2 2 1"},
        {"MapTo If ElseIf Else EndIf Error MapChain MapImbed MapSwitch Qualify Default SetProperty",
         "27 28 29 30 31 32 33 34 35 36 37 38 1"},
        {"occur Occurrence OCCUR char validate numformat", "54 54 54 39 71 59 1"},
        {"'it''s'", "4 4 1"},
        {"\"a'b\" 'x\"y'", "4 4 1"},
        {"\\12\\\\", "2 1"},
        {"..\\..\\Name\\\\", "2 1"},
        {".\\Name\\\\ = 1", "2 15 5 1"},
        {"@a1 #b $c _d", "3 3 3 3 1"},
        {"12abc", "5 3 1"},
        {"1.2.3", "5 5 1"},
        {".5", "5 1"},
        {"OCCURS", "3 1"},
        // Names may hold letters beyond ASCII (UTF-8 text).
        {"Gr\xc3\xb6\xc3\x9f" "e = 1", "3 15 5 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kinds(c.line), c.kinds) << c.line;
    }
}

// White space belongs to the token after it, so the blank at the end of the line is found on the
// end token. Keywords are recognized in mixed case but keep their spelling, and string tokens keep
// their quotes.
TEST(MapCmdTokenizer, KeepsTextAsTypedAndLeadingSpace) {
    const std::vector<Lexed> tokens = Lex("  mapTo (\t\\7\\\\ ,'a b') ");
    ASSERT_EQ(tokens.size(), 7u);
    EXPECT_EQ(tokens[0].text, "mapTo");
    EXPECT_EQ(tokens[0].leading, "  ");
    EXPECT_EQ(tokens[0].category, kCatCommand);
    EXPECT_EQ(tokens[2].text, "\\7\\\\");
    EXPECT_EQ(tokens[2].leading, "\t");
    EXPECT_EQ(tokens[2].category, kCatReference);
    EXPECT_EQ(tokens[4].text, "'a b'");
    EXPECT_EQ(tokens[6].text, "<end-of-line>");
    EXPECT_EQ(tokens[6].leading, " ");
    EXPECT_EQ(tokens[6].category, kCatEndOfLine);
}

TEST(MapCmdTokenizer, LexicalErrors) {
    const struct {
        const char* line;
        const char* message;
        std::size_t tokensBefore;
    } cases[] = {
        {"a = 'open", "Incomplete string literal: 'open", 2},
        {"\\12\\", "Incomplete reference Id: \\12\\", 0},
        {"x = ..\\a\\", "Incomplete reference Id: ..\\a\\", 2},
        {"..a", "Character \".\" is not used as part of a valid token", 0},
        {"1.2.", "Character \".\" is not used as part of a valid token", 1},
        {"a . b", "Character \".\" is not used as part of a valid token", 1},
        {"a ; b", "Unrecognized token: \";\"", 1},
        {"x & y", "Unrecognized token: \"&\"", 1},
    };
    for (const auto& c : cases) {
        std::string message;
        EXPECT_EQ(Lex(c.line, &message).size(), c.tokensBefore) << c.line;
        EXPECT_EQ(message, c.message) << c.line;
    }
}

// The failure moves the position to the end of the nine-character line, so a caller that carries
// on after an error still reaches the end token and stops.
TEST(MapCmdTokenizer, AfterAFailureTheNextTokenIsTheEnd) {
    RecordingMessageSink sink;
    CMapCmdTokenizer tokenizer("a = 'open", 0, 0);
    CMapCmdToken token;
    ASSERT_TRUE(tokenizer.NextToken(token));
    ASSERT_TRUE(tokenizer.NextToken(token));
    EXPECT_FALSE(tokenizer.NextToken(token));
    EXPECT_EQ(tokenizer.GetPosition(), 9);
    ASSERT_TRUE(tokenizer.NextToken(token));
    EXPECT_EQ(token.GetKind(), kTokEndOfLine);
    // Not quiet: the failure is also reported as a map command error.
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].id, 16755u);
    // The report wraps the tokenizer's own message in a prefix and a final period.
    EXPECT_EQ(sink.reports[0].text, "Map command error: Incomplete string literal: 'open.");
}

TEST(MapCmdTokenizer, QuietTokenizerReportsNothing) {
    RecordingMessageSink sink;
    CMapCmdTokenizer tokenizer("?", 0, 1);
    CMapCmdToken token;
    EXPECT_FALSE(tokenizer.NextToken(token));
    EXPECT_TRUE(sink.reports.empty());
}

// The second call overwrites first, so the token pushed back is <=. Its two leading blanks must
// come back with it.
TEST(MapCmdTokenizer, PushBackRereadsTheSameToken) {
    CMapCmdTokenizer tokenizer("a  <= b", 0, 1);
    CMapCmdToken first;
    CMapCmdToken again;
    ASSERT_TRUE(tokenizer.NextToken(first));
    ASSERT_TRUE(tokenizer.NextToken(first));
    tokenizer.PushBack();
    ASSERT_TRUE(tokenizer.NextToken(again));
    EXPECT_EQ(again.GetText(), "<=");
    EXPECT_EQ(again.GetLeadingText(), "  ");
    EXPECT_EQ(again.GetKind(), first.GetKind());
}

} // namespace
