// CListGrid: the grid window of a list tab page, as the query engine fills it while a query runs. The grid
// window itself (over the grid layer) implements these operations; a run talks to it only through them.
#pragma once

#include "platform/base/Types.h"

#include <memory>

class CQuery;

class CListGrid {
public:
    CListGrid() = default;
    virtual ~CListGrid() = default;
    CListGrid(const CListGrid&) = delete;
    CListGrid& operator=(const CListGrid&) = delete;

    // Loads the whole list section (the query's current rows and its column layout).
    virtual BOOL LoadSection(CQuery* section) = 0;
    // Loads row i of the section into grid row i + 1.
    virtual BOOL LoadRow(CQuery* section, int i) = 0;

    // Expires when the grid is destroyed: a run that dispatched messages checks it before it touches the
    // grid again, since the user may have closed the window meanwhile.
    std::weak_ptr<const int> GetLifeToken() const { return m_life; }

private:
    const std::shared_ptr<const int> m_life = std::make_shared<const int>(0);
};
