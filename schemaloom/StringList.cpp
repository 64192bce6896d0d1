/*
 * Strings join at the back and leave at the front, so they are read in the order they were added.
 */
#include "schemaloom/StringList.h"

#include "schemaloom/EdixException.h"

#include <new>

void cStringList::append(const cString& string) {
    try {
        entries_.push_back(string);
    } catch (const std::bad_alloc&) {
        RaiseAllocationFailure("Failed to allocate new node for cStringList!!");
    }
}

void cStringList::removeFirst() {
    // Taking from an empty deque is undefined.
    if (!entries_.empty())
        entries_.pop_front();
}

cString cStringList::first() const {
    return entries_.empty() ? cString() : entries_.front();
}
