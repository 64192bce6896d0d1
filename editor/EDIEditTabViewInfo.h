// CEDIEditTabViewInfo: the page list of one page kind as the editor view builds it from the page
// registry: one CEDIEditTabViewPage per page whose class the program holds, and the two start pages.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CEDIEditTabViewPage : public CObject {
    DECLARE_DYNAMIC(CEDIEditTabViewPage)

public:
    CEDIEditTabViewPage(UINT dialogId, std::string title, const CRuntimeClass* pageClass)
        : m_nDialogId(dialogId), m_strTitle(std::move(title)), m_pPageClass(pageClass) {}

    UINT m_nDialogId;
    std::string m_strTitle;
    const CRuntimeClass* m_pPageClass;
};

class CEDIEditTabViewInfo : public CObject {
    DECLARE_DYNAMIC(CEDIEditTabViewInfo)

public:
    // Reads the registry row of the kind; a kind without a row has no pages. Pages whose class the program
    // does not hold are left out and counted; start pages among them fall back to the first page. FALSE
    // when a memory failure is reported and not retried.
    BOOL Load(int kind);

    int m_nKind = -1;
    std::vector<std::unique_ptr<CEDIEditTabViewPage>> m_pages;
    int m_nStartPageNew = 0;
    int m_nStartPageExisting = 0;
    // Pages of the registry row that were left out.
    int m_nMissingPages = 0;
};
