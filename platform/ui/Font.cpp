/*
 * Keeps a Qt font behind CFont as shared, constant data: copies share one FontData, while equality
 * compares the fonts themselves, so separately made ones can match.
 */
#include "platform/ui/FontQt.h"

#include <QFontMetrics>

CFont::CFont() : m_data(std::make_shared<const FontData>()) {}
CFont::~CFont() = default;
// Declaring the copy operations leaves CFont without moves, so a moved-from font keeps its data
// and m_data is never null.
CFont::CFont(const CFont& other) = default;
CFont& CFont::operator=(const CFont& other) = default;

bool CFont::operator==(const CFont& other) const {
    return m_data->font == other.m_data->font;
}

CSize CFont::GetTextExtent(const std::string& text) const {
    const QFontMetrics metrics(m_data->font);
    return {LONG(metrics.horizontalAdvance(QString::fromStdString(text))), LONG(metrics.height())};
}

CFont FontAccess::Make(const QFont& font) {
    CFont made;
    made.m_data = std::make_shared<const FontData>(FontData{font});
    return made;
}

QFont FontAccess::Of(const CFont& font) {
    return font.m_data->font;
}
