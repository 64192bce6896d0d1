/*
 * Stores the elements in a vector in the order they were added, with two maps from name and
 * segment id to a position in it. Positions stay right when the vector grows, which pointers would
 * not. setElement keeps both maps in step, and MakeShortId looks ids up there, so an id counts as
 * taken only once its element has been set. firstElement and nextElement share one cursor.
 */
#include "schemaloom/XMLDictionary.h"

#include "schemaloom/EdixException.h"
#include "schemaloom/ReservedSegmentIds.h"

#include <new>

namespace {
// Lives as long as the program, so a failed find can return a reference to it.
const XMLDictionaryElement kNoElement;

bool IsReservedSegmentId(const cString& id) {
    for (const char* reserved : kReservedSegmentIds)
        if (id.equals(reserved))
            return true;
    return false;
}

const XMLDictionaryElement* Lookup(const std::unordered_map<std::string, size_t>& index,
                                   const std::vector<XMLDictionaryElement>& elements, const cString& key) {
    if (key.isNull())
        return nullptr;
    auto found = index.find(key.str());
    return found == index.end() ? nullptr : &elements[found->second];
}
} // namespace

// "customer" gives CUSTOM. If that is taken and the counter stands at 1, the next try is CUSTO1;
// at 12 it would be CUST12, as the number replaces letters to stay within 6. The counter is shared
// by all names and does not go back, so numbers may skip.
cString XMLDictionary::MakeShortId(const cString& name) {
    cString id = cString(name.text() ? name.text() : "", 6).toUpper();
    // A numbered id is checked again too: an id taken by an earlier element must never be handed out twice.
    cString candidate = id;
    while (hasSegmentId(candidate) || IsReservedSegmentId(candidate)) {
        std::string number = std::to_string(shortIdCounter_++);
        int keep = 6 - static_cast<int>(number.size());
        candidate = cString(id.text(), keep < 0 ? 0 : keep).concat(cString(number));
    }
    return candidate;
}

int XMLDictionary::setElement(XMLDictionaryElement element) {
    if (const XMLDictionaryElement* existing = Lookup(byName_, elements_, element.getName())) {
        size_t at = static_cast<size_t>(existing - elements_.data());
        bool segmentIdChanged = !(elements_[at].getSegmentId() == element.getSegmentId());
        elements_[at] = std::move(element);
        // All ids are indexed again because a later element may share the id given up here and now
        // becomes its first holder. The name index stays right, as the element keeps its place.
        if (segmentIdChanged)
            IndexSegmentIds();
        return 0;
    }
    try {
        // Copied first, because the element is moved from before the maps are filled.
        cString name = element.getName();
        cString segmentId = element.getSegmentId();
        elements_.push_back(std::move(element));
        size_t at = elements_.size() - 1;
        if (!name.isNull())
            byName_.emplace(name.str(), at);
        // emplace leaves an entry already there, so the first element with an id keeps it.
        if (!segmentId.isNull())
            bySegmentId_.emplace(segmentId.str(), at);
    } catch (const std::bad_alloc&) {
        edixException::Raise(EdixMessage::MemoryAllocation,
                             elements_.empty() ? "Allocating ElementList in XMLDictionary::setElement"
                                               : "Allocating newElem in XMLDictionary::setElement");
    }
    return 0;
}

void XMLDictionary::IndexSegmentIds() {
    bySegmentId_.clear();
    for (size_t i = 0; i < elements_.size(); ++i)
        if (!elements_[i].getSegmentId().isNull())
            bySegmentId_.emplace(elements_[i].getSegmentId().str(), i);
}

const XMLDictionaryElement& XMLDictionary::findElement(const cString& name) const {
    const XMLDictionaryElement* found = Lookup(byName_, elements_, name);
    return found ? *found : kNoElement;
}

const XMLDictionaryElement& XMLDictionary::findElementBySegmentId(const cString& segmentId) const {
    const XMLDictionaryElement* found = Lookup(bySegmentId_, elements_, segmentId);
    return found ? *found : kNoElement;
}

bool XMLDictionary::hasElement(const cString& name) const {
    return Lookup(byName_, elements_, name) != nullptr;
}

bool XMLDictionary::hasSegmentId(const cString& segmentId) const {
    return Lookup(bySegmentId_, elements_, segmentId) != nullptr;
}

XMLDictionaryElement XMLDictionary::firstElement() {
    cursor_ = 0;
    return elements_.empty() ? XMLDictionaryElement() : elements_[0];
}

// Gives an element without name before firstElement has been called and after the end. With two
// elements the cursor goes 0, 1, 2 and then stays at 2.
XMLDictionaryElement XMLDictionary::nextElement() {
    if (cursor_ == kNoCursor || cursor_ >= elements_.size())
        return XMLDictionaryElement();
    ++cursor_;
    return cursor_ < elements_.size() ? elements_[cursor_] : XMLDictionaryElement();
}
