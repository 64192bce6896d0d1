// IQueryLoadingFrame: the window whose loading flag a query run into a tree sets, and whose "Stop Loading"
// clears it. The run watches the flag through a weak reference, so a frame closed meanwhile is never
// touched.
#pragma once

#include "platform/base/Types.h"

#include <memory>

class IQueryLoadingFrame {
public:
    virtual ~IQueryLoadingFrame() = default;
    virtual void SetLoading(BOOL loading) = 0;
    // The flag: non-zero while loading; it expires with the frame.
    virtual std::weak_ptr<const int> GetLoadingFlag() const = 0;
};
