// A row of the tokenizer's vocabulary: the token text and the kind and category it stands for.
#pragma once

#include <string_view>

struct MapCmdTokenRow {
    std::string_view text;
    int kind;
    int category;
};
