// The record delimiters a data format offers: the text shown and the code stored in RECDELIM. The first
// entry (no delimiter, the empty code) is what an unknown code shows.
#pragma once

struct ADFRecordDelimiter {
    const char* text;
    const char* code;
};

inline constexpr ADFRecordDelimiter kADFRecordDelimiters[] = {
    {"No Delimiter", ""},
    {"New Line", "NL"},
    {"Carriage Return/Line Feed", "CR"},
};
