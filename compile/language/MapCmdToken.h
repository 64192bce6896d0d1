// One token of a mapping command line, with the white space that stood before it so that a line can be
// rebuilt with its spacing.
#pragma once

#include <string>

// Token categories.
enum MapCmdTokenCategory {
    kCatNone = 0,
    kCatEndOfLine = 1,
    kCatName = 2,
    // Carried by references, whose text keeps its backslashes, including the two that close it.
    kCatReference = 3,
    // Strings and numbers both get this category from the tokenizer, so only the kind tells "12"
    // in quotes from 12 without them.
    kCatLiteral = 4,
    kCatOperator = 5,
    kCatPunctuation = 6,
    kCatCommand = 7,
    kCatFunction = 8,
};

// Token kinds; the operator, command and function words take theirs from the two token tables.
enum MapCmdTokenKind {
    // The value a token has before anything is recognised; NextToken reports an unrecognized token
    // when the kind is still this one after reading.
    kTokNone = 0,
    kTokEndOfLine = 1,
    kTokReference = 2,
    // Every word starts with this kind and keeps it unless the word table has a row for its
    // upper-case form.
    kTokName = 3,
    kTokString = 4,
    // A numeric literal, unlike kTokNumberFunction, which is a separate kind.
    kTokNumber = 5,
    kTokTrue = 6,
    kTokFalse = 7,
    kTokUnaryMinus = 8,
    kTokMinus = 10,
    kTokTimes = 11,
    kTokDivide = 12,
    kTokPercent = 13,
    kTokPlus = 14,
    kTokEqual = 15,
    kTokGreaterEqual = 16,
    kTokGreater = 17,
    kTokLessEqual = 18,
    kTokLess = 19,
    kTokNotEqual = 20,
    kTokNot = 21,
    kTokAnd = 22,
    kTokOr = 23,
    kTokLeftParen = 24,
    kTokRightParen = 25,
    kTokComma = 26,
    kTokMapTo = 27,
    kTokIf = 28,
    kTokElseIf = 29,
    kTokElse = 30,
    kTokEndIf = 31,
    kTokError = 32,
    kTokMapChain = 33,
    kTokMapImbed = 34,
    kTokMapSwitch = 35,
    kTokQualify = 36,
    kTokDefault = 37,
    kTokSetProperty = 38,
    kTokChar = 39,
    kTokConcat = 40,
    kTokCreated = 41,
    kTokDate = 42,
    kTokDateCnv = 43,
    kTokFind = 44,
    kTokFound = 45,
    kTokGetProperty = 46,
    kTokHexDecode = 47,
    kTokHexEncode = 48,
    kTokIsEmpty = 49,
    kTokLeft = 50,
    kTokLength = 51,
    kTokLower = 52,
    kTokNumberFunction = 53,
    kTokOccurrence = 54,
    kTokOverlay = 55,
    kTokPattern = 56,
    kTokRight = 57,
    kTokRound = 58,
    kTokNumFormat = 59,
    kTokStrComp = 60,
    kTokStrCompI = 61,
    kTokStrCompN = 62,
    kTokStrCompNI = 63,
    kTokSubstring = 64,
    kTokTime = 65,
    kTokTranslate = 66,
    kTokTrimLeft = 67,
    kTokTrimRight = 68,
    kTokTruncate = 69,
    kTokUpper = 70,
    kTokValidate = 71,
};

class CMapCmdToken {
public:
    const std::string& GetText() const { return m_text; }
    const std::string& GetLeadingText() const { return m_leadingText; }
    int GetKind() const { return m_kind; }
    int GetCategory() const { return m_category; }

    void SetText(std::string text) { m_text = std::move(text); }
    void SetLeadingText(std::string text) { m_leadingText = std::move(text); }
    void SetKind(int kind) { m_kind = kind; }
    void SetCategory(int category) { m_category = category; }

private:
    // Holds the token as written, with the quotes of a string and the typed case of a word. The
    // end token is the exception: its text is a marker that does not occur in the line, so a
    // rebuilt line must leave it out.
    std::string m_text;
    // Empty when the token directly follows the one before it. On the end token it holds the white
    // space that closes the line.
    std::string m_leadingText;
    int m_kind = kTokNone;
    int m_category = kCatNone;
};
