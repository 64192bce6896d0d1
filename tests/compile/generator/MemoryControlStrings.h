// A control-string store in memory for the generator tests: the rows a generator adds, and failures on
// demand (a row that cannot be added, rows that cannot be read for the delete).
#pragma once

#include "compile/generator/CtrlString.h"

#include <cstddef>
#include <string>
#include <vector>

namespace csgen::test {

class MemorySet : public CControlStringSet {
public:
    bool AddRow(const ControlStringRow& row) override {
        if (failAtRow != 0 && static_cast<int>(rows.size()) + 1 == failAtRow) {
            return false;
        }
        rows.push_back(row);
        return true;
    }
    bool MarkAllRowsDeleted() override {
        if (readFails) {
            return false;
        }
        deletedRows += static_cast<int>(rows.size());
        rows.clear();
        return true;
    }
    std::vector<ControlStringRow> rows;
    int failAtRow = 0;
    bool readFails = false;
    int deletedRows = 0;
};

class MemoryWriter : public CCtrlString {
public:
    CControlStringSet* GetCtrlStrSet(const ControlStringKey& key) override {
        keys.push_back(std::string(reinterpret_cast<const char*>(&key), sizeof key));
        return hasSet ? &set : nullptr;
    }
    MemorySet set;
    bool hasSet = true;
    std::vector<std::string> keys;
};

// The data of the rows joined: the control string as the host reads it.
inline std::vector<std::byte> JoinedData(const std::vector<ControlStringRow>& rows) {
    std::vector<std::byte> data;
    for (const ControlStringRow& row : rows)
        data.insert(data.end(), row.strings.begin(), row.strings.end());
    return data;
}

} // namespace csgen::test
