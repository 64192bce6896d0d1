// The program's pictures: bitmaps and icons kept as PNG bytes under their resource ids. The resource tables
// install them at start; LoadBitmap and LoadIcon find them here.
#pragma once

#include "platform/ui/ResourceRegistry.h"

#include <span>

struct BitmapResource {
    UINT id = 0;
    std::span<const unsigned char> png;
};

struct IconResource {
    UINT id = 0;
    std::span<const unsigned char> png;
};

using BitmapResources = ResourceRegistry<BitmapResource>;
using IconResources = ResourceRegistry<IconResource>;

// An icon of the program, drawn with CDC::DrawIcon at the system icon size.
using HICON = const IconResource*;

// The icon of that id, or nullptr when the program has none.
HICON LoadIcon(UINT resourceId);
