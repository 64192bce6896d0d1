// CCtlMultiColListColDef: one column of the multi-column list as the caller defined it (its stable id,
// title, alignment, help id and value type) with what the list keeps of it (menu command, width, position,
// hidden).
#pragma once

#include "platform/base/Object.h"

#include <string>

class CCtlMultiColListColDef : public CObject {
    DECLARE_DYNCREATE(CCtlMultiColListColDef)

public:
    CCtlMultiColListColDef() = default;

    UINT m_nColumnId = 0;
    int m_nFormat = 0;
    DWORD m_nHelpId = 0;
    UINT m_nMenuCommand = 0;
    int m_nWidth = 0;
    // The preferred display position (-1: at the end); for a hidden column, the position it had.
    int m_nPosition = -1;
    BOOL m_bHidden = FALSE;
    int m_nValueType = 4;
    std::string m_strTitle;
};
