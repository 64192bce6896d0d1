/*
 * Holds a fixed table of page classes and finds one by exact, case-sensitive comparison with its
 * run-time class name.
 */
#include "editor/EditorPageClasses.h"

#include "editor/CustomTabPageGeneral.h"
#include "editor/TabPageComments.h"
#include "shell/EventLogTabPageGeneral.h"

namespace {
const CRuntimeClass* const kPageClasses[] = {
    RUNTIME_CLASS(CTabPageComments),
    RUNTIME_CLASS(CCustomTabPageGeneral),
    RUNTIME_CLASS(CEventLogTabPageGeneral),
};
} // namespace

// The span views a static array, so it stays usable after the call.
std::span<const CRuntimeClass* const> EditorPageClasses() {
    return kPageClasses;
}

const CRuntimeClass* FindEditorPageClass(std::string_view className) {
    for (const CRuntimeClass* pageClass : kPageClasses)
        if (className == pageClass->m_lpszClassName)
            return pageClass;
    return nullptr;
}
