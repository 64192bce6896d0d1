// CCellTextCache: the texts of a join row's non-character cells, one string per item. A grid keeps the
// pointer it was handed until it asks again for the same cell, which overwrites that same string.
#pragma once

#include "platform/base/Types.h"

#include <memory>
#include <string>
#include <vector>

class CCellTextCache {
public:
    // The item's string, created empty on first use; throws std::bad_alloc when memory runs out.
    std::string& TextFor(WORD item);
    void RemoveAll() { m_texts.clear(); }

private:
    // By item; each string has its own block, so a text handed out stays where it is as others are added.
    std::vector<std::unique_ptr<std::string>> m_texts;
};
