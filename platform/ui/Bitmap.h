// CBitmap: a picture a device context can draw into or copy from: a bitmap resource of the program or a
// blank one made to a size.
#pragma once

#include "platform/ui/GdiObjects.h"

#include <memory>
#include <span>

class CDC;
class QImage;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 32;
};

class CBitmap : public CGdiObject {
public:
    CBitmap();
    ~CBitmap() override;

    // FALSE when the program has no bitmap of that id or name (or it cannot be read).
    BOOL LoadBitmap(UINT resourceId);
    BOOL LoadBitmap(const char* resourceName);
    // A blank picture of the size, for drawing through a memory context of `dc`.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // Fills in the size; 0 when the bitmap holds no picture.
    int GetBitmap(BITMAP* info) const;

    // The pixels (the layer's drawing side only); nullptr before a picture is loaded or made.
    QImage* GetImage() const { return m_image.get(); }

private:
    BOOL LoadPng(std::span<const unsigned char> png);

    std::unique_ptr<QImage> m_image;
};
