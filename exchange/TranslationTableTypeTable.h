// Translation tables: the table type a table header names by the first letter of its TABLETYPE value,
// and the object type of the entry records that follow it.
#pragma once

struct TranslationTableType {
    char letter;
    int headerType;
    int entryType;
};

inline constexpr TranslationTableType kTranslationTableTypes[] = {
    {'V', 304, 5400}, {'T', 508, 5402}, {'R', 509, 5401}};
// Entries read before any table header.
inline constexpr int kEntryWithoutHeader = 5403;
