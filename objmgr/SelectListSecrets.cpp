/*
 * Works out which result positions of a SELECT text name a secret column, from its tokens rather
 * than a full parse. Tokens cuts the text into words, quoted names and punctuation.
 * SecretSelectPositions goes over them once to learn whether a table with a secret column is
 * named, and a second time to count the items of each select list. What that second pass cannot
 * tie to a position ends up marking every position.
 */
#include "objmgr/SelectListSecrets.h"

#include "core/SecretColumnNames.h"
#include "platform/base/StrUtil.h"

#include <cctype>
#include <string_view>

namespace {

struct Token {
    enum Kind { Word, Quoted, Punct } kind;
    std::string text;
};

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$' || c == '#' || c == '@' ||
           (static_cast<unsigned char>(c) & 0x80) != 0;
}

// Words, quoted names and single punctuation marks; literals and comments are left out, since nothing in
// them is a column.
std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    // Reads from the opening mark at i to just past the closing one and returns the text between.
    // A doubled quote stands for one, so "a""b" gives a"b; without a closing mark the rest of the
    // text is taken.
    const auto closing = [&](char close) {
        std::string name;
        for (++i; i < text.size(); ++i) {
            if (text[i] == close) {
                if (close != ']' && i + 1 < text.size() && text[i + 1] == close) {
                    name += close;
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            name += text[i];
        }
        return name;
    };
    while (i < text.size()) {
        const char c = text[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '-' && i + 1 < text.size() && text[i + 1] == '-') {
            i = text.find('\n', i);
            i = i == std::string_view::npos ? text.size() : i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = text.find("*/", i + 2);
            i = i == std::string_view::npos ? text.size() : i + 2;
        } else if (c == '\'') {
            // Called only to move i past the literal; its text is dropped.
            closing('\'');
        } else if (c == '"' || c == '[' || c == '`') {
            tokens.push_back({Token::Quoted, closing(c == '[' ? ']' : c)});
        } else if (IsWordChar(c)) {
            const std::size_t start = i;
            while (i < text.size() && IsWordChar(text[i]))
                ++i;
            tokens.push_back({Token::Word, std::string(text.substr(start, i - start))});
        } else {
            tokens.push_back({Token::Punct, std::string(1, c)});
            ++i;
        }
    }
    return tokens;
}

// A quoted "FROM" is a name, so only unquoted words count as keywords.
bool IsKeyword(const Token& token, std::string_view word) {
    return token.kind == Token::Word && str::EqualsNoCase(token.text, word);
}

// Tells a star that stands for columns from a multiplication: in t.* a dot comes before it, in
// price * 2 a name does.
bool OpensColumns(const Token& before) {
    if (before.kind == Token::Punct)
        return before.text == "," || before.text == ".";
    return IsKeyword(before, "SELECT") || IsKeyword(before, "DISTINCT") || IsKeyword(before, "ALL");
}

bool IsName(const Token& token) {
    return token.kind != Token::Punct;
}

} // namespace

std::vector<bool> SecretSelectPositions(const std::string& selectText, std::size_t count) {
    const std::vector<Token> tokens = Tokens(selectText);
    bool readsSecretTable = false;
    for (const Token& token : tokens)
        readsSecretTable = readsSecretTable || (IsName(token) && TableHasSecretColumn(token.text));

    std::vector<bool> secret(count, false);
    bool maskAll = false;  // a secret read where no position can be told: a derived table, a WITH part
    bool inList = false;   // within a select list of the statement itself (each UNION part has one)
    bool starSeen = false; // a star in a list: what it brings cannot be counted
    bool namesSecret = false;
    // In SELECT a, f(b, c), d FROM t the comma inside f lies at depth 1 and does not count, so a,
    // f(b, c) and d are positions 0, 1 and 2.
    std::size_t position = 0;
    int depth = 0;
    const auto endItem = [&] {
        if (position < count && namesSecret)
            secret[position] = true;
        ++position;
        namesSecret = false;
    };
    for (std::size_t at = 0; at < tokens.size(); ++at) {
        const Token& token = tokens[at];
        if (token.kind == Token::Punct) {
            if (token.text == "(")
                ++depth;
            else if (token.text == ")")
                --depth;
            else if (inList && depth == 0 && token.text == ",")
                endItem();
            else if (inList && depth == 0 && token.text == "*" && OpensColumns(tokens[at - 1]))
                starSeen = true;
            continue;
        }
        if (depth == 0 && IsKeyword(token, "SELECT")) {
            inList = true;
            // Each UNION part counts from 0 again while the marks in secret stay, so one part
            // naming a secret is enough to set the position.
            position = 0;
            namesSecret = false;
            continue;
        }
        // The last item has no comma after it, so FROM ends it. Depth must be 0, or the FROM of a
        // subquery in the list would end the list too early.
        if (inList && depth == 0 && IsKeyword(token, "FROM")) {
            endItem();
            inList = false;
            continue;
        }
        if (!IsSecretColumnName(token.text))
            continue;
        // Depth does not matter within a list: a secret inside a function or subquery marks the
        // item that holds it.
        if (inList)
            namesSecret = true;
        else if (depth > 0)
            maskAll = true;
        // A secret named in a condition of the statement itself shows nowhere.
    }
    // A statement without FROM, such as SELECT 1, leaves its last item open until the text ends.
    if (inList)
        endItem();
    for (std::size_t p = 0; p < count; ++p)
        secret[p] = secret[p] || maskAll || (starSeen && readsSecretTable);
    return secret;
}
