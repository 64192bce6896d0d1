#include "platform/ui/Bitmap.h"

#include "platform/ui/ImageResource.h"

#include <QImage>

#include <unordered_map>

CBitmap::CBitmap() = default;
CBitmap::~CBitmap() = default;

BOOL CBitmap::LoadBitmap(UINT resourceId) {
    const BitmapResource* resource = BitmapResources::Find(resourceId);
    return resource && LoadPng(resource->png);
}

BOOL CBitmap::LoadBitmap(const char* resourceName) {
    const NamedBitmapResource* resource = resourceName ? NamedBitmaps::Find(resourceName) : nullptr;
    return resource && LoadPng(resource->png);
}

BOOL CBitmap::LoadPng(std::span<const unsigned char> png) {
    // Only the program's own pictures come here, fixed for its run: each is decoded once (a dialog's
    // buttons load theirs every time it opens). The bitmap gets pixels of its own, as it may be drawn on.
    static std::unordered_map<const unsigned char*, QImage> decoded;
    auto found = decoded.find(png.data());
    if (found == decoded.end()) {
        const QImage image = QImage::fromData(png.data(), int(png.size()), "PNG");
        if (image.isNull())
            return FALSE;
        found = decoded.emplace(png.data(), image.convertToFormat(QImage::Format_ARGB32_Premultiplied)).first;
    }
    m_image = std::make_unique<QImage>(found->second.copy());
    return TRUE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    if (width <= 0 || height <= 0)
        return FALSE;
    m_image = std::make_unique<QImage>(width, height, QImage::Format_ARGB32_Premultiplied);
    m_image->fill(Qt::transparent);
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const {
    if (!m_image)
        return 0;
    info->bmWidth = m_image->width();
    info->bmHeight = m_image->height();
    info->bmWidthBytes = LONG(m_image->bytesPerLine());
    info->bmBitsPixel = WORD(m_image->depth());
    return int(sizeof(BITMAP));
}
