/*
 * Keeps one table of window classes by name for the whole program, which AfxRegisterClass fills
 * and GetClassInfo reads; an entry is neither changed nor removed once added.
 */
#include "platform/ui/WindowClass.h"

#include <map>

namespace {
struct RegisteredClass {
    UINT style;
    int cursor;
    int background;
};

std::map<std::string, RegisteredClass>& Classes() {
    // Made on first use, so classes can be registered even during static initialisation.
    static std::map<std::string, RegisteredClass> classes;
    return classes;
}
} // namespace

BOOL AfxRegisterClass(const WNDCLASS* windowClass) {
    if (!windowClass || !windowClass->lpszClassName || !*windowClass->lpszClassName)
        return FALSE;
    const RegisteredClass described{windowClass->style, windowClass->hCursor,
                                    windowClass->backgroundSysColor};
    // An existing entry is left as it is and only compared with the new description.
    auto [it, added] = Classes().try_emplace(windowClass->lpszClassName, described);
    const RegisteredClass& known = it->second;
    return added || (known.style == described.style && known.cursor == described.cursor &&
                     known.background == described.background);
}

BOOL GetClassInfo(const std::string& className, WNDCLASS* windowClass) {
    auto it = Classes().find(className);
    if (it == Classes().end())
        return FALSE;
    windowClass->style = it->second.style;
    windowClass->hCursor = it->second.cursor;
    windowClass->backgroundSysColor = it->second.background;
    // Points into the table's key, which stays valid because map entries do not move.
    windowClass->lpszClassName = it->first.c_str();
    return TRUE;
}
