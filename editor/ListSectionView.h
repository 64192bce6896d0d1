// What a list document asks of the view that shows its sections, one grid page per section, when the rows
// of a section change under it: hide the row of a deleted object, draw a row again from the section's
// query.
#pragma once

#include "platform/base/Types.h"

class IListSectionView {
public:
    virtual ~IListSectionView() = default;
    virtual BOOL HideRow(int page, int row) = 0;
    virtual BOOL RefreshRow(int page, int row) = 0;
};
