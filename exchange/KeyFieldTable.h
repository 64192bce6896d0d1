// The field (as CEIFormat::GetRecordValue numbers them) whose value names an object in an import file's
// object list, for the kinds whose name is not their first field: the profiles (field 0 is PROFID),
// transactions and DTDs (after their dictionary), data formats (after dictionary and record-ID
// information), stored queries and reports (after their type number).
#pragma once

struct KeyFieldEntry {
    int objectType;
    int field;
};

inline constexpr KeyFieldEntry kKeyFields[] = {
    {101, 1}, {102, 1}, {103, 1}, {104, 1}, {105, 1}, {106, 1}, {107, 1}, {108, 1},
    {109, 1}, {111, 1}, {112, 1}, {113, 1}, {114, 1}, {115, 1}, {116, 1}, {117, 1},
    {151, 1}, {200, 1}, {301, 1}, {460, 1}, {402, 2}, {4, 1},   {6, 1},
};
