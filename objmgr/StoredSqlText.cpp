#include "objmgr/StoredSqlText.h"

BOOL IsSingleSqlText(const std::string& text) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == '\'' || c == '"') {
            // A quoted literal or name ends at its closing quote; a doubled quote stays inside.
            std::size_t close = i + 1;
            for (;; ++close) {
                if (close >= text.size())
                    return FALSE;
                // In an escape string a backslash can hide a quote from this reading.
                if (c == '\'' && text[close] == '\\')
                    return FALSE;
                if (text[close] != c)
                    continue;
                if (close + 1 < text.size() && text[close + 1] == c) {
                    ++close;
                    continue;
                }
                break;
            }
            i = close;
            continue;
        }
        // A '$' may open a dollar-quoted text, which this reading does not follow.
        if (c == ';' || c == '$' || (c == '-' && next == '-') || (c == '/' && next == '*'))
            return FALSE;
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth < 0)
            return FALSE;
    }
    return depth == 0 ? TRUE : FALSE;
}
