// The application's three document templates: list windows, object editors and tree windows, each a
// resource id with the names of its document, frame and view classes.
#pragma once

#include "platform/base/Types.h"

#include <array>

struct DocTemplateRow {
    UINT resourceId;
    const char* documentClass;
    const char* frameClass;
    const char* viewClass;
};

inline constexpr std::array kDocTemplateRows = {
    DocTemplateRow{4, "CEDIListDoc", "CEDIListFrame", "CEDIListTabView"},
    DocTemplateRow{6, "CEDIObManager", "CEDIEditFrame", "CEDIEditTabView"},
    DocTemplateRow{7, "CTreeDoc", "CTreeFrame", "CEDITreeView"},
};
