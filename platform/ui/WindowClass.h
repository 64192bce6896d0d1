// Window classes: a name under which windows made with CWnd::CreateEx share their background colour and
// cursor.
#pragma once

#include "platform/base/Types.h"

#include <string>

inline constexpr UINT CS_SAVEBITS = 0x0800;
inline constexpr int IDC_ARROW = 32512;

struct WNDCLASS {
    UINT style = 0;
    int hCursor = IDC_ARROW;    // a cursor id (IDC_*)
    int backgroundSysColor = 5; // a COLOR_* index
    const char* lpszClassName = nullptr;
};

// TRUE when the class is registered now, or was registered before with the same description; FALSE for a
// class without a name or a name registered with another description.
BOOL AfxRegisterClass(const WNDCLASS* windowClass);
// FALSE when no class of that name is registered.
BOOL GetClassInfo(const std::string& className, WNDCLASS* windowClass);
