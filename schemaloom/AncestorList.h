// AncestorList: the elements whose content is being walked, outermost first, so that an element nested
// in itself is recognised.
#pragma once

#include "schemaloom/String.h"

#include <string>
#include <unordered_map>
#include <vector>

class AncestorList {
public:
    void Push(const cString& name);
    void Pop();
    bool Contains(const cString& name) const;
    void Clear();
    int Depth() const { return static_cast<int>(names_.size()); }
    // The innermost element, the one whose content is being walked; empty when none is.
    cString Innermost() const { return names_.empty() ? cString() : names_.back(); }

private:
    std::vector<cString> names_;
    std::unordered_map<std::string, int> counts_; // how often each name is on the list
};
