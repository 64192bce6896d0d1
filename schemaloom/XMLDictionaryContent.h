// The content-spec lists of the XML dictionary: ChildList holds the children of one content-spec entry,
// DicContSpec the entries of one element (the element itself, its child elements and its loop groups).
#pragma once

#include "schemaloom/String.h"

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

struct ChildEntry {
    cString name;
    bool required = false;
    bool repeating = false;
};

// Both lists keep a read cursor: first() sets it to the first entry, next() moves it on and, once it has
// run off the end, starts over at the first entry.
class ChildList {
public:
    void append(const cString& name, bool required, bool repeating);
    void removeFirst();
    void clear();
    bool first(ChildEntry& out);
    bool next(ChildEntry& out);
    int count() const { return static_cast<int>(entries_.size()); }
    const std::vector<ChildEntry>& entries() const { return entries_; }

private:
    static constexpr size_t kNoCursor = static_cast<size_t>(-1);
    std::vector<ChildEntry> entries_;
    size_t cursor_ = kNoCursor;
};

struct ContentSpecEntry {
    cString name;
    cString parent;
    ChildList children;
};

class DicContSpec {
public:
    DicContSpec() = default;
    DicContSpec(const DicContSpec& other);
    // Lets the dictionary's element list grow without copying every list.
    DicContSpec(DicContSpec&& other) noexcept = default;
    DicContSpec& operator=(const DicContSpec& other);
    // Takes the other's entries; hasLoop then tells, as after an assignment, whether one of them is a loop.
    DicContSpec& operator=(DicContSpec&& other) noexcept;

    // Adds an entry without children; a name beginning with "$" (a loop group) sets hasLoop.
    void append(const cString& name, const cString& parent);
    void appendWithChildren(const cString& name, const cString& parent, const ChildList& children);
    // Appends the child to the first entry of that name; false when there is none.
    bool addChild(const cString& entryName, const cString& childName, bool required, bool repeating);
    bool first(ContentSpecEntry& out);
    bool next(ContentSpecEntry& out);
    void removeFirst();
    // Drops the entries; hasLoop stays as it was until the list is assigned or constructed again.
    void clear();

    int count() const { return static_cast<int>(entries_.size()); }
    bool hasLoop() const { return hasLoop_; }
    const std::vector<ContentSpecEntry>& entries() const { return entries_; }

private:
    static constexpr size_t kNoCursor = static_cast<size_t>(-1);
    void Reindex();

    std::vector<ContentSpecEntry> entries_;
    std::unordered_map<std::string, size_t> firstByName_; // the first entry of each name, for addChild
    size_t cursor_ = kNoCursor;
    bool hasLoop_ = false;
};
