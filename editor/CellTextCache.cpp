#include "editor/CellTextCache.h"

std::string& CCellTextCache::TextFor(WORD item) {
    std::unique_ptr<std::string>& text = m_texts[item];
    if (!text)
        text = std::make_unique<std::string>();
    return *text;
}
