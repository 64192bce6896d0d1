// The classes CAppState::CreateRegisteredObject creates by kind; other kinds create nothing.
#pragma once

#include <array>

struct RegisteredObjectClass {
    int kind;
    const char* className;
};

inline constexpr std::array kRegisteredObjectClasses = {
    RegisteredObjectClass{0, "CEDILogicalDB"}, RegisteredObjectClass{1, "CEDIListDoc"},
    RegisteredObjectClass{5, "CEDIObManager"}, RegisteredObjectClass{7, "CMainFrame"},
    RegisteredObjectClass{8, "CEDIListFrame"}, RegisteredObjectClass{9, "CEDIEditFrame"},
};
