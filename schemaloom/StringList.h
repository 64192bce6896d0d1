// cStringList: an ordered list of cString values with a read cursor at its first entry.
#pragma once

#include "schemaloom/String.h"

#include <deque>

class cStringList {
public:
    void append(const cString& string);
    void removeFirst();
    void clear() { entries_.clear(); }
    // A copy of the first string, or a string without text when the list is empty.
    cString first() const;
    int count() const { return static_cast<int>(entries_.size()); }

private:
    std::deque<cString> entries_;
};
