// The client's own list window definitions (TListDoc rows by tab and document name): an import of
// configuration data never overwrites them.
#pragma once

#include <array>

struct BuiltInListWindow {
    int tabId;
    const char* documentName;
};

inline constexpr std::array kBuiltInListWindows = {
    BuiltInListWindow{3, "Message Log"},     BuiltInListWindow{6, "Systems"},
    BuiltInListWindow{6, "Event Log"},       BuiltInListWindow{6, "Mapping"},
    BuiltInListWindow{6, "Trading Partner"}, BuiltInListWindow{15, "EDI Standards"},
};
