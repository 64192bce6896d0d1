/*
 * Turns one row of the page registry into the list of pages that the program can create. Each
 * class name is looked up among the runtime classes, and a name that is unknown or no editor page
 * is skipped and counted. Load resets the earlier result first, so one object can be loaded again
 * for another kind.
 */
#include "editor/EDIEditTabViewInfo.h"

#include "editor/EDIEditTabPage.h"
#include "editor/PageRegistry.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "edittabviewinfo";

// The page registry names every page class of every kind; the program holds those that its folders'
// registration functions registered by name.
const CRuntimeClass* FindPageClass(const char* className) {
    const CRuntimeClass* pageClass = CRuntimeClass::FromName(className);
    return pageClass && pageClass->IsDerivedFrom(RUNTIME_CLASS(CEDIEditTabPage)) ? pageClass : nullptr;
}
} // namespace

IMPLEMENT_DYNAMIC(CEDIEditTabViewPage, CObject)
IMPLEMENT_DYNAMIC(CEDIEditTabViewInfo, CObject)

BOOL CEDIEditTabViewInfo::Load(int kind) {
    m_nKind = kind;
    m_pages.clear();
    m_nStartPageNew = m_nStartPageExisting = m_nMissingPages = 0;
    const PageRegistryRow* row = FindPageRegistryRow(kind);
    if (!row)
        return TRUE;
    int position = 0;
    for (const PageRegistryPage& page : row->pages) {
        const CRuntimeClass* pageClass = FindPageClass(page.className);
        if (!pageClass) {
            ++m_nMissingPages;
        } else {
            // Start pages count positions in the full registry row, not in the shortened list:
            // with page 0 missing, start position 2 becomes index 1.
            if (position == row->startPageNew)
                m_nStartPageNew = int(m_pages.size());
            if (position == row->startPageExisting)
                m_nStartPageExisting = int(m_pages.size());
            const BOOL added = RunWithRetry(kModule, __LINE__, [&] {
                m_pages.push_back(
                    std::make_unique<CEDIEditTabViewPage>(page.dialogId, page.title, pageClass));
                return TRUE;
            });
            if (!added)
                return FALSE;
        }
        ++position;
    }
    return TRUE;
}
