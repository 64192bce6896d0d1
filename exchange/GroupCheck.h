// What the checks of an import root's object group share, run over the group before anything of it is
// written: the first record found wrong with the reason, and how they read values out of a record.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <string>
#include <vector>

// The first record of the group found wrong and why.
struct GroupRefusal {
    std::string line;
    std::string reason;

    bool Found() const { return !line.empty(); }
    void Refuse(const std::string& record, std::string why) {
        if (Found())
            return;
        line = record;
        reason = std::move(why);
    }
};

// The values of the fields of a record (numbered as CEIFormat::GetRecordValue numbers them), trailing
// blanks dropped; FALSE after a report.
using GroupValueReader = std::function<BOOL(const std::string& line, const std::vector<int>& fields,
                                            std::vector<std::string>& values)>;
