// COleDataSource: the data a drag starts with, one block of bytes per registered clipboard format.
// DoDragDrop runs the drag until the user drops or cancels and returns the effect of the drop; while a drag
// script is installed (DragTestDriver.h) the script plays the user's part instead of the window system.
#pragma once

#include "platform/ui/OleDataObject.h"

#include <map>
#include <vector>

class COleDropSource;

class COleDataSource {
public:
    void CacheGlobalData(UINT format, std::vector<BYTE> data);
    // The drag of the cached data; DROPEFFECT_NONE when nothing was dropped (or nothing is cached). The
    // picture dragged along is the image of CImageList::BeginDrag, if one began. `source` is told of
    // every change of the drag (COleDropSource::GiveFeedback); nullptr for a source that shows defaults.
    DROPEFFECT DoDragDrop(DROPEFFECT allowed = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK,
                          COleDropSource* source = nullptr);

private:
    std::map<UINT, std::vector<BYTE>> m_data;
};
