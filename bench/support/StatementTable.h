// The table a statement reads or writes, from its text, without its qualifier: benchmarks count the
// statements a step sent by table.
#pragma once

#include <string>

inline std::string StatementTable(const std::string& sql) {
    for (const char* word : {" FROM ", "UPDATE ", "INTO "}) {
        const std::size_t at = sql.find(word);
        if (at == std::string::npos)
            continue;
        const std::size_t start = at + std::string(word).size();
        const std::string table = sql.substr(start, sql.find_first_of(" (", start) - start);
        return table.substr(table.find('.') + 1);
    }
    return "other";
}
