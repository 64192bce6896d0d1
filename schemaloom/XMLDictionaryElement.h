// XMLDictionaryElement: what the dictionary records of one XML element: its segment id, content-model
// type, attribute usages and content-spec entries.
#pragma once

#include "schemaloom/String.h"
#include "schemaloom/XMLDictionaryContent.h"

#include <cstdint>
#include <vector>

struct DictionaryAttribute {
    int32_t position = 0; // POSNO of the attribute's element usage in the element's segment
    cString name;
    bool required = false;
};

using DictionaryAttributeList = std::vector<DictionaryAttribute>;

class XMLDictionaryElement {
public:
    XMLDictionaryElement() = default;

    int setName(const cString& name);
    int setSegmentId(const cString& segmentId);
    cString getName() const { return name_; }
    cString getSegmentId() const { return segmentId_; }

    void setModelType(int32_t modelType) { modelType_ = modelType; }
    int32_t getModelType() const { return modelType_; }
    // The count the file records; kept apart from the attribute list on purpose.
    void setNumAttributes(int32_t count) { numAttributes_ = count; }
    int32_t getNumAttributes() const { return numAttributes_; }

    int setAttributeList(const DictionaryAttributeList& attributes);
    int setAttributeList(DictionaryAttributeList&& attributes);
    DictionaryAttributeList getAttributeList() const;
    const DictionaryAttributeList& attributes() const { return attributes_; }

    void setContentSpecList(const DicContSpec& contentSpecs) { contentSpecs_ = contentSpecs; }
    void setContentSpecList(DicContSpec&& contentSpecs) { contentSpecs_ = std::move(contentSpecs); }
    DicContSpec getContentSpecList() const { return contentSpecs_; }
    const DicContSpec& contentSpecs() const { return contentSpecs_; }

    bool isNull() const { return isNull_; }

private:
    bool isNull_ = true;
    cString name_;
    cString segmentId_;
    int32_t modelType_ = -1;
    int32_t numAttributes_ = 0;
    DictionaryAttributeList attributes_;
    DicContSpec contentSpecs_;
};
