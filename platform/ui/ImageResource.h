// The program's pictures: bitmaps and icons kept as PNG bytes under their resource ids. The resource tables
// install them at start; LoadBitmap and LoadIcon find them here.
#pragma once

#include "platform/ui/ResourceRegistry.h"

#include <span>
#include <string_view>

struct BitmapResource {
    UINT id = 0;
    std::span<const unsigned char> png;
};

struct IconResource {
    UINT id = 0;
    std::span<const unsigned char> png;
};

// A bitmap the program loads by name (a named resource, such as the pictures of a bitmap button).
struct NamedBitmapResource {
    const char* name = nullptr;
    std::span<const unsigned char> png;
};

using BitmapResources = ResourceRegistry<BitmapResource>;

namespace NamedBitmaps {
// Adds bitmaps; a name defined twice by different tables throws std::logic_error.
void Install(std::span<const NamedBitmapResource* const> bitmaps);
// The bitmap of that name, or nullptr.
const NamedBitmapResource* Find(std::string_view name);
} // namespace NamedBitmaps
using IconResources = ResourceRegistry<IconResource>;

// An icon of the program, drawn with CDC::DrawIcon at the system icon size.
using HICON = const IconResource*;

// The icon of that id, or nullptr when the program has none.
HICON LoadIcon(UINT resourceId);
