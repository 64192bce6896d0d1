// What one export run hands down unchanged through every call of its walk: the kinds of related object the
// user chose to include, the references already followed, and the keys of the header records written.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

// One kind of related object that an export offers: {include flag, object type, text}.
struct CExportTypeItem {
    int include = 0;
    int objectType = 0;
    std::string text;
};
// A reference from the first object type to the second that an export walk has followed.
struct ExportDonePair {
    int from = 0;
    int to = 0;
};
using ExportOptions = std::vector<CExportTypeItem*>;
using ExportDonePairs = std::vector<ExportDonePair*>;
using ExportedKeys = std::unordered_set<std::string>;
