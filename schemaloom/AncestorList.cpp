/*
 * Holds the names both as a stack, for order and depth, and as counts per name, so that Contains
 * needs one lookup however deep the walk is.
 */
#include "schemaloom/AncestorList.h"

void AncestorList::Push(const cString& name) {
    // A null name goes on the stack but is not counted, so each Push still pairs with one Pop.
    names_.push_back(name);
    if (!name.isNull())
        ++counts_[name.str()];
}

void AncestorList::Pop() {
    if (names_.empty())
        return;
    const cString& last = names_.back();
    if (!last.isNull()) {
        auto found = counts_.find(last.str());
        // An entry that reaches zero is erased because Contains tests only for presence.
        if (--found->second == 0)
            counts_.erase(found);
    }
    names_.pop_back();
}

bool AncestorList::Contains(const cString& name) const {
    return !name.isNull() && counts_.find(name.str()) != counts_.end();
}

void AncestorList::Clear() {
    names_.clear();
    counts_.clear();
}
