/*
 * Grows the list on demand: item 4 first makes five slots, creating only its own string.
 */
#include "editor/CellTextCache.h"

std::string& CCellTextCache::TextFor(WORD item) {
    if (m_texts.size() <= item)
        m_texts.resize(std::size_t(item) + 1);
    std::unique_ptr<std::string>& text = m_texts[item];
    if (!text)
        text = std::make_unique<std::string>();
    return *text;
}
