// CFont: the font a window shows its text in, as a value: two fonts compare equal when they draw alike, so a
// control can tell whether measures it took from a font still hold.
#pragma once

#include "platform/ui/Geometry.h"

#include <memory>
#include <string>

struct FontData;

class CFont {
public:
    CFont();
    ~CFont();
    CFont(const CFont& other);
    CFont& operator=(const CFont& other);

    bool operator==(const CFont& other) const;
    // The width and height the text takes in this font (one line).
    CSize GetTextExtent(const std::string& text) const;

private:
    friend struct FontAccess;
    std::shared_ptr<const FontData> m_data;
};
