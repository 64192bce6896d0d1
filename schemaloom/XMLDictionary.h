// XMLDictionary: the record of how one DTD became a standard (per element its segment id, attributes and
// loop structure) with a header naming the conversion's inputs; written beside the export file and read
// back by Standard Adjust.
#pragma once

#include "schemaloom/String.h"
#include "schemaloom/XMLDictionaryElement.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class StagedOutputs;

struct DictionaryHeader {
    enum Field {
        RootElement,
        DTDFileName,
        StandardId,
        TransactionId,
        SenderId,
        SenderQualifier,
        ReceiverId,
        ReceiverQualifier,
        FieldCount
    };
    std::array<cString, FieldCount> values;
};

class XMLDictionary {
public:
    XMLDictionary() = default;
    XMLDictionary(const XMLDictionary&) = delete;
    XMLDictionary& operator=(const XMLDictionary&) = delete;

    // A segment id of at most 6 characters for the element name, unique in this dictionary.
    cString MakeShortId(const cString& name);

    void setHeader(const DictionaryHeader& header) { header_ = header; }
    DictionaryHeader getHeader() const { return header_; }

    // Appends the element, or replaces the first element of the same name.
    int setElement(XMLDictionaryElement element);
    // The element, or an element without name when there is none. The reference is good until the next
    // setElement.
    const XMLDictionaryElement& findElement(const cString& name) const;
    const XMLDictionaryElement& findElementBySegmentId(const cString& segmentId) const;
    bool hasElement(const cString& name) const;
    bool hasSegmentId(const cString& segmentId) const;

    XMLDictionaryElement firstElement();
    XMLDictionaryElement nextElement();
    int32_t count() const { return static_cast<int32_t>(elements_.size()); }
    const std::vector<XMLDictionaryElement>& elements() const { return elements_; }

    // 0, or -1 when the file cannot be written. The file is written beside the path and takes its name when
    // the outputs are committed.
    int Write(const cString& path, StagedOutputs& outputs) const;
    // 0; -1 file not opened, -2 a label mismatch, -3 an error on closing.
    int Read(const cString& path);

private:
    static constexpr size_t kNoCursor = static_cast<size_t>(-1);
    void IndexSegmentIds();

    std::vector<XMLDictionaryElement> elements_;
    // The first element of each name and of each segment id, so that lookups stay cheap on large DTDs.
    std::unordered_map<std::string, size_t> byName_;
    std::unordered_map<std::string, size_t> bySegmentId_;
    size_t cursor_ = kNoCursor;
    DictionaryHeader header_;
    int32_t shortIdCounter_ = 1;
};
