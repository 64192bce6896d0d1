/*
 * Stores one element's data for the dictionary. Setting a name or a segment id is what ends the
 * null state; the attribute setters leave it alone. Running out of memory while copying attributes
 * is reported through edixException.
 */
#include "schemaloom/XMLDictionaryElement.h"

#include "schemaloom/EdixException.h"

#include <new>

int XMLDictionaryElement::setName(const cString& name) {
    name_ = name;
    isNull_ = false;
    return 0;
}

int XMLDictionaryElement::setSegmentId(const cString& segmentId) {
    segmentId_ = segmentId;
    isNull_ = false;
    return 0;
}

int XMLDictionaryElement::setAttributeList(const DictionaryAttributeList& attributes) {
    try {
        // Copied aside first, so a copy that runs out of memory leaves the old list in place.
        DictionaryAttributeList copy(attributes);
        attributes_ = std::move(copy);
    } catch (const std::bad_alloc&) {
        edixException::Raise(EdixMessage::MemoryAllocation,
                             "Allocating Attributes in XMLDictionaryElement::setAttributeList");
    }
    return 0;
}

int XMLDictionaryElement::setAttributeList(DictionaryAttributeList&& attributes) {
    attributes_ = std::move(attributes);
    return 0;
}

DictionaryAttributeList XMLDictionaryElement::getAttributeList() const {
    try {
        return attributes_;
    } catch (const std::bad_alloc&) {
        edixException::Raise(EdixMessage::MemoryAllocation,
                             "Allocating Attributes in XMLDictionaryElement::getAttributeList");
    }
}
