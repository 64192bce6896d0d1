// A source or target document of a data transformation map as the control string names it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct CMapCSDocument {
    int32_t uniqueId = 0;
    std::string syntax;
    std::string dictionaryName;
    std::string docName;
    int32_t side = 0; // 0 source, 1 target
    int32_t position = 0;
};

// "adf" for SYNTAX "F", "edi" for "E", "xml" for "X", empty for any other letter.
const char* GetDocKindText(std::string_view syntax);
