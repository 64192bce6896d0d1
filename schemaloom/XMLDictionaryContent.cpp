/*
 * Keeps ordered lists with a built-in read cursor and, for the outer list, an index from name to
 * position. Entries reach the outer list through appendWithChildren, which keeps entries, index
 * and loop flag in step; addChild relies on that index to find its entry. Removing the first entry
 * shifts the others, so cursor and index are adjusted with it. A copied DicContSpec starts with
 * its cursor unset.
 */
#include "schemaloom/XMLDictionaryContent.h"

#include "schemaloom/EdixException.h"

#include <algorithm>
#include <new>

namespace {
// Moves a list cursor on; an unset cursor starts at the first entry, and running off the end unsets it.
template <class Entry>
bool Advance(const std::vector<Entry>& entries, size_t& cursor, size_t noCursor, Entry& out) {
    cursor = cursor == noCursor ? 0 : cursor + 1;
    // At the end, or in an empty list, out keeps its old value.
    if (cursor >= entries.size()) {
        cursor = noCursor;
        return false;
    }
    out = entries[cursor];
    return true;
}

// Keeps the cursor on the entry last read once the entries have moved down: 2 becomes 1. If that
// entry itself was removed, the cursor is unset and next() gives the new first entry.
void AfterRemoveFirst(size_t& cursor, size_t noCursor) {
    if (cursor != noCursor)
        cursor = cursor == 0 ? noCursor : cursor - 1;
}
} // namespace

void ChildList::append(const cString& name, bool required, bool repeating) {
    try {
        entries_.push_back(ChildEntry{name, required, repeating});
    } catch (const std::bad_alloc&) {
        RaiseAllocationFailure("Failed to allocate new node for ChildList!!");
    }
}

void ChildList::removeFirst() {
    if (entries_.empty())
        return;
    entries_.erase(entries_.begin());
    AfterRemoveFirst(cursor_, kNoCursor);
}

void ChildList::clear() {
    entries_.clear();
    cursor_ = kNoCursor;
}

bool ChildList::first(ChildEntry& out) {
    cursor_ = kNoCursor;
    return Advance(entries_, cursor_, kNoCursor, out);
}

bool ChildList::next(ChildEntry& out) {
    return Advance(entries_, cursor_, kNoCursor, out);
}

// The index holds positions, not pointers, so it fits the copied entries as it stands.
DicContSpec::DicContSpec(const DicContSpec& other)
    : entries_(other.entries_), firstByName_(other.firstByName_), hasLoop_(other.hasLoop_) {}

DicContSpec& DicContSpec::operator=(const DicContSpec& other) {
    if (this != &other) {
        clear();
        // clear() leaves the flag alone; the appends below set it again if a loop group is among
        // the entries.
        hasLoop_ = false;
        for (const ContentSpecEntry& entry : other.entries_)
            appendWithChildren(entry.name, entry.parent, entry.children);
    }
    return *this;
}

DicContSpec& DicContSpec::operator=(DicContSpec&& other) noexcept {
    if (this != &other) {
        entries_ = std::move(other.entries_);
        firstByName_ = std::move(other.firstByName_);
        cursor_ = kNoCursor;
        // Worked out from the entries, because the other's flag can outlast the loop entry that
        // set it.
        hasLoop_ = std::any_of(entries_.begin(), entries_.end(),
                               [](const ContentSpecEntry& entry) { return entry.name.startsWith("$"); });
        other.clear();
    }
    return *this;
}

void DicContSpec::append(const cString& name, const cString& parent) {
    appendWithChildren(name, parent, ChildList());
}

void DicContSpec::appendWithChildren(const cString& name, const cString& parent, const ChildList& children) {
    bool added = false;
    try {
        entries_.push_back(ContentSpecEntry{name, parent, children});
        added = true;
        // emplace leaves a known name alone, so the first entry wins: A, B, A gives A at 0 and B
        // at 1. An entry with a null name is stored but not indexed.
        if (!name.isNull())
            firstByName_.emplace(name.str(), entries_.size() - 1);
    } catch (const std::bad_alloc&) {
        // If only the index failed to grow, the entry is taken back, so a failed append leaves the
        // list as it was.
        if (added)
            entries_.pop_back();
        RaiseAllocationFailure("Failed to allocate new node for DicContSpec!!");
    }
    if (name.startsWith("$"))
        hasLoop_ = true;
}

bool DicContSpec::addChild(const cString& entryName, const cString& childName, bool required,
                           bool repeating) {
    if (entryName.isNull())
        return false;
    auto found = firstByName_.find(entryName.str());
    if (found == firstByName_.end())
        return false;
    entries_[found->second].children.append(childName, required, repeating);
    return true;
}

bool DicContSpec::first(ContentSpecEntry& out) {
    cursor_ = kNoCursor;
    return Advance(entries_, cursor_, kNoCursor, out);
}

bool DicContSpec::next(ContentSpecEntry& out) {
    return Advance(entries_, cursor_, kNoCursor, out);
}

void DicContSpec::removeFirst() {
    if (entries_.empty())
        return;
    entries_.erase(entries_.begin());
    AfterRemoveFirst(cursor_, kNoCursor);
    // Positions have dropped by one, and a later entry of the removed name may now be its first:
    // A, B, A becomes B at 0 and A at 1.
    Reindex();
}

void DicContSpec::clear() {
    entries_.clear();
    firstByName_.clear();
    cursor_ = kNoCursor;
}

void DicContSpec::Reindex() {
    firstByName_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].name.isNull())
            firstByName_.emplace(entries_[i].name.str(), i);
}
