/*
 * Splits a command line from left to right, the first character after any white space choosing the
 * reader for the token. A reader that succeeds fills in text, kind and category and moves
 * m_position past what it took, which is where the next call begins. m_tokenStart keeps the place
 * before the white space, so one token can be pushed back. Words and operators get their kinds
 * from two tables, searched in row order. Lexical errors all end in Fail, which gives up the rest
 * of the line.
 */
#include "compile/language/MapCmdTokenizer.h"

#include "compile/language/MapCmdMessageSink.h"
#include "compile/language/MapCmdOperatorTokens.h"
#include "compile/language/MapCmdWordTokens.h"
#include "platform/base/StrUtil.h"

#include <algorithm>

namespace {

// The range from tab to carriage return covers codes 9 to 13, so line feeds, vertical tabs and
// form feeds count as white space too.
bool IsSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Letters are judged on bytes, never through the C locale (the UI sets one): ASCII letters, and every
// byte of a multi-byte UTF-8 character so that names typed with accented letters stay names.
bool IsNameStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80 || c == '@' || c == '#' ||
           c == '$' || c == '_';
}
bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || IsDigit(c);
}

} // namespace

// A start outside the text is clamped: -3 becomes 0, and 50 in a line of 20 characters becomes 20,
// which yields the end token at once. The initialisers build on each other, so m_text, m_length,
// m_position and m_tokenStart must stay declared in that order.
CMapCmdTokenizer::CMapCmdTokenizer(std::string text, int start, int quiet)
    : m_text(std::move(text)), m_length(static_cast<int>(m_text.size())),
      m_position(std::clamp(start, 0, m_length)), m_tokenStart(m_position), m_quiet(quiet) {}

int CMapCmdTokenizer::NextToken(CMapCmdToken& token) {
    token = CMapCmdToken();
    // Taken before the white space is skipped, so that a token read again after PushBack gets the
    // same leading text.
    m_tokenStart = m_position;
    const int spaceStart = m_position;
    while (m_position < m_length && IsSpace(static_cast<unsigned char>(m_text[m_position]))) {
        ++m_position;
    }
    if (m_position > spaceStart) {
        token.SetLeadingText(m_text.substr(spaceStart, m_position - spaceStart));
    }
    if (m_position >= m_length) {
        token.SetText("<end-of-line>");
        token.SetKind(kTokEndOfLine);
        token.SetCategory(kCatEndOfLine);
        return 1;
    }
    const unsigned char c = static_cast<unsigned char>(m_text[m_position]);
    int ok = 1;
    if (c == '"' || c == '\'') {
        ok = ReadStringLiteral(token);
    } else if (IsDigit(c)) {
        ReadNumber(token);
    } else if (c == '\\') {
        ok = ReadReference(token);
    } else if (c == '.') {
        ok = ReadAfterPoint(token);
    } else if (IsNameStart(c)) {
        ReadName(token);
    } else {
        ReadOperator(token);
    }
    // ReadOperator returns nothing and leaves the token untouched when no row matches, which shows
    // here as a missing kind. Testing ok first keeps an error that a reader has already reported
    // from being replaced by this one.
    if (ok && token.GetKind() == kTokNone) {
        return Fail(str::Format("Unrecognized token: \"%c\"", c));
    }
    return ok;
}

// A point starts a number as in ".5", or a reference as in ".\" and "..\". The position still
// stands on the first point when the reader is called, so the points become part of the token.
int CMapCmdTokenizer::ReadAfterPoint(CMapCmdToken& token) {
    if (m_position + 1 < m_length) {
        const char next = m_text[m_position + 1];
        if (IsDigit(static_cast<unsigned char>(next))) {
            ReadNumber(token);
            return 1;
        }
        if (next == '\\' || (next == '.' && m_position + 2 < m_length && m_text[m_position + 2] == '\\')) {
            return ReadReference(token);
        }
    }
    return Fail("Character \".\" is not used as part of a valid token");
}

int CMapCmdTokenizer::ReadStringLiteral(CMapCmdToken& token) {
    const int start = m_position;
    // The literal ends at the next quote of the same sort, and there is no escape for it: 'it''s'
    // gives two tokens, 'it' and 's'. The other sort of quote may stand inside freely.
    const std::string::size_type close = m_text.find(m_text[start], start + 1);
    if (close == std::string::npos) {
        return Fail(str::Format("Incomplete string literal: %s", m_text.c_str() + start));
    }
    m_position = static_cast<int>(close) + 1;
    token.SetText(m_text.substr(start, m_position - start));
    token.SetKind(kTokString);
    token.SetCategory(kCatLiteral);
    return 1;
}

// Accepts one decimal point anywhere, also first or last: "12." is one token, while "1.2.3" gives
// "1.2" and then ".3".
void CMapCmdTokenizer::ReadNumber(CMapCmdToken& token) {
    const int start = m_position;
    bool point = false;
    while (m_position < m_length) {
        const char c = m_text[m_position];
        if (c == '.' && !point) {
            point = true;
        } else if (!IsDigit(static_cast<unsigned char>(c))) {
            break;
        }
        ++m_position;
    }
    token.SetText(m_text.substr(start, m_position - start));
    token.SetKind(kTokNumber);
    token.SetCategory(kCatLiteral);
}

int CMapCmdTokenizer::ReadReference(CMapCmdToken& token) {
    const int start = m_position;
    int at = start + 1;
    while (at + 1 < m_length) {
        if (m_text[at] == '\\' && m_text[at + 1] == '\\') {
            m_position = at + 2;
            token.SetText(m_text.substr(start, m_position - start));
            token.SetKind(kTokReference);
            token.SetCategory(kCatReference);
            return 1;
        }
        ++at;
    }
    return Fail(str::Format("Incomplete reference Id: %s", m_text.c_str() + start));
}

void CMapCmdTokenizer::ReadName(CMapCmdToken& token) {
    const int start = m_position;
    while (m_position < m_length && IsNameChar(static_cast<unsigned char>(m_text[m_position]))) {
        ++m_position;
    }
    token.SetText(m_text.substr(start, m_position - start));
    token.SetKind(kTokName);
    token.SetCategory(kCatName);
    // Only the lookup uses upper case, which makes the words case-insensitive as long as the table
    // rows are in upper case; the token text stays as typed.
    const std::string upper = str::Upper(token.GetText());
    for (const MapCmdTokenRow& row : MapCmdWordTokens) {
        if (row.text == upper) {
            token.SetKind(row.kind);
            token.SetCategory(row.category);
            return;
        }
    }
}

void CMapCmdTokenizer::ReadOperator(CMapCmdToken& token) {
    const std::string_view rest = std::string_view(m_text).substr(m_position);
    // The first row that the remaining text starts with wins, not the longest, so a longer
    // operator must stand in the table before any row that is its beginning.
    for (const MapCmdTokenRow& row : MapCmdOperatorTokens) {
        if (rest.starts_with(row.text)) {
            token.SetText(std::string(row.text));
            token.SetKind(row.kind);
            token.SetCategory(row.category);
            m_position += static_cast<int>(row.text.size());
            return;
        }
    }
}

// m_tokenStart is left alone, so PushBack after an error returns to the token that failed. The
// message stays until another error replaces it.
int CMapCmdTokenizer::Fail(std::string message) {
    m_message = std::move(message);
    m_position = m_length;
    if (!m_quiet) {
        ReportMapCmdMessage(__FILE__, __LINE__, kMsgMapCommandError, m_message);
    }
    return 0;
}
