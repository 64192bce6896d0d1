#include "platform/ui/Bitmap.h"

#include "platform/ui/ImageResource.h"

#include <QImage>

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
    QImage image = QImage::fromData(png.data(), int(png.size()), "PNG");
    if (image.isNull())
        return FALSE;
    m_image = std::make_unique<QImage>(image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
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
