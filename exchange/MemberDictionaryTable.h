// The dictionary kind each member kind is written with, and the field that names the member in its record.
#pragma once

struct MemberDictionary {
    int memberType;
    int dictionaryType;
    int nameField;
};

inline constexpr MemberDictionary kMemberDictionaries[] = {{301, 311, 1}, {402, 400, 2}, {460, 462, 1}};
