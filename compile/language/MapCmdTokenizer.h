// Cuts one mapping command line into tokens. Every reader of command text goes through it: the command
// processor and the map editor's command editors and tree. It knows the vocabulary, never the map.
#pragma once

#include "compile/language/MapCmdToken.h"

#include <string>

class CMapCmdTokenizer {
public:
    // Quiet: errors are only recorded for GetMessage, not reported.
    CMapCmdTokenizer(std::string text, int start, int quiet);

    // Reads the next token into `token`: 1, or 0 on a lexical error, after which the position stands at
    // the end of the line so the next call yields the end token.
    int NextToken(CMapCmdToken& token);
    // Makes the next NextToken read the last token again, with its leading white space.
    void PushBack() { m_position = m_tokenStart; }
    int GetPosition() const { return m_position; }
    const std::string& GetMessage() const { return m_message; }

private:
    int ReadStringLiteral(CMapCmdToken& token);
    void ReadNumber(CMapCmdToken& token);
    int ReadReference(CMapCmdToken& token);
    void ReadName(CMapCmdToken& token);
    void ReadOperator(CMapCmdToken& token);
    int ReadAfterPoint(CMapCmdToken& token);
    int Fail(std::string message);

    std::string m_text;
    int m_length;
    int m_position;
    int m_tokenStart;
    int m_quiet;
    std::string m_message;
};
