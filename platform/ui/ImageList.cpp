/*
 * Turns bitmaps, icons and ready pictures into same-sized premultiplied images and draws them by
 * index. Create sets the size, and the Add methods answer -1 until it has succeeded. Pictures are
 * stored with their transparency and the background colour is applied only in Draw, so SetBkColor
 * also affects pictures added earlier. The drawing and info methods leave the range check to
 * Image.
 */
#include "platform/ui/ImageList.h"

#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageResource.h"
#include "platform/ui/OwnerDrawDC.h"
#include "platform/ui/SysColor.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr QRgb kWhite = 0xFFFFFFFF;

// The picture with the mask's white (or clear) pixels made transparent.
QImage Masked(const QImage& picture, const QImage& mask) {
    // Both pictures become 32-bit so that their lines can be read as QRgb. The mask must cover the
    // whole picture, which Add ensures by comparing the sizes.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage bits = mask.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* maskLine = reinterpret_cast<const QRgb*>(bits.constScanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (maskLine[x] == kWhite || qAlpha(maskLine[x]) == 0)
                line[x] = 0;
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture's shape filled with one colour.
QImage Silhouette(const QImage& picture, COLORREF color) {
    QImage shape(picture.size(), QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    QPainter painter(&shape);
    painter.drawImage(0, 0, picture);
    // SourceIn keeps the alpha already painted and replaces only the colour, so soft edges stay
    // soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
    return shape;
}
} // namespace

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

// Creating again drops the pictures held so far but keeps the background colour; a refused size
// changes nothing.
BOOL CImageList::Create(int width, int height, UINT flags, int initial, int) {
    if (width <= 0 || height <= 0)
        return FALSE;
    m_width = width;
    m_height = height;
    m_flags = flags;
    m_images.clear();
    // A negative hint would turn into a huge size_t.
    m_images.reserve(std::size_t(std::max(initial, 0)));
    return TRUE;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
    const QImage* picture = bitmap ? bitmap->GetImage() : nullptr;
    const QImage* maskPicture = mask ? mask->GetImage() : nullptr;
    if (m_width <= 0 || !picture || picture->width() < m_width)
        return -1;
    // A mask given to a list created without ILC_MASK is ignored, whatever its size.
    const bool masked = (m_flags & ILC_MASK) && maskPicture;
    if (masked && maskPicture->size() != picture->size())
        return -1;
    const QImage source = masked ? Masked(*picture, *maskPicture)
                                 : picture->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int first = GetImageCount();
    // Only whole widths are taken: at width 16, a 40-pixel bitmap gives pictures at 0 and 16 and
    // its last 8 pixels are dropped. Rows beyond the list's height are cut off, and missing ones
    // come out transparent.
    for (int x = 0; x + m_width <= source.width(); x += m_width)
        m_images.push_back(std::make_unique<QImage>(
            source.copy(x, 0, m_width, m_height).convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    return first;
}

int CImageList::Add(HICON icon) {
    if (m_width <= 0 || !icon)
        return -1;
    const QImage image = QImage::fromData(icon->png.data(), int(icon->png.size()), "PNG");
    if (image.isNull())
        return -1;
    // An icon makes one picture, stretched to the list's size even if its proportions change.
    m_images.push_back(std::make_unique<QImage>(
        image.scaled(m_width, m_height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    return GetImageCount() - 1;
}

int CImageList::AddPicture(const QImage& picture) {
    if (m_width <= 0 || picture.width() != m_width || picture.height() != m_height)
        return -1;
    m_images.push_back(
        std::make_unique<QImage>(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
    return GetImageCount() - 1;
}

COLORREF CImageList::SetBkColor(COLORREF color) {
    const COLORREF before = m_bkColor;
    m_bkColor = color;
    return before;
}

QImage CImageList::OnBackground(const QImage& picture) const {
    if (m_bkColor == CLR_NONE)
        return picture;
    QImage laid(picture.size(), QImage::Format_ARGB32_Premultiplied);
    laid.fill(QColor(GetRValue(m_bkColor), GetGValue(m_bkColor), GetBValue(m_bkColor)));
    QPainter painter(&laid);
    painter.drawImage(0, 0, picture);
    return laid;
}

int CImageList::GetImageCount() const {
    return int(m_images.size());
}

BOOL CImageList::GetImageInfo(int image, IMAGEINFO* info) const {
    if (!Image(image) || !info)
        return FALSE;
    info->rcImage = {0, 0, m_width, m_height};
    return TRUE;
}

// Each picture is its own heap object, so the pointer survives later additions; it ends with the
// list or the next successful Create.
const QImage* CImageList::Image(int image) const {
    return image >= 0 && image < GetImageCount() ? m_images[std::size_t(image)].get() : nullptr;
}

BOOL CImageList::Draw(COwnerDrawDC* dc, int image, CPoint at, UINT style) const {
    const QImage* picture = Image(image);
    if (!dc || !picture)
        return FALSE;
    dc->DrawImage(at.x, at.y, (style & ILD_TRANSPARENT) ? *picture : OnBackground(*picture));
    return TRUE;
}

BOOL CImageList::DrawDisabled(COwnerDrawDC* dc, int image, CPoint at) const {
    const QImage* picture = Image(image);
    if (!dc || !picture)
        return FALSE;
    // The shadow shape goes on second to cover the highlight where they overlap, leaving a light
    // edge at the right and bottom.
    dc->DrawImage(at.x + 1, at.y + 1, Silhouette(*picture, GetSysColor(COLOR_BTNHIGHLIGHT)));
    dc->DrawImage(at.x, at.y, Silhouette(*picture, GetSysColor(COLOR_BTNSHADOW)));
    return TRUE;
}
