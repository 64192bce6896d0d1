// CDTDStandardBuilder: parses a DTD and turns it into an EDI standard with one transaction: each element
// reached from the root becomes a segment, content models become segment usages inside loops, character
// content and attributes become data elements. It fills the XML dictionary as it writes.
#pragma once

#include "schemaloom/AncestorList.h"
#include "schemaloom/EIFWriter.h"
#include "schemaloom/LoopGroupId.h"
#include "schemaloom/OccurrenceFlags.h"
#include "schemaloom/String.h"
#include "schemaloom/StringList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <xercesc/util/XercesDefs.hpp>

XERCES_CPP_NAMESPACE_BEGIN
class ContentSpecNode;
class DTDElementDecl;
class DTDValidator;
XERCES_CPP_NAMESPACE_END

class DicContSpec;
class DtdParser;
class StagedOutputs;
class XMLDictionary;
class XMLDictionaryElement;
struct ConversionSettings;

class CDTDStandardBuilder {
public:
    // The status once a record could not be written; the conversion has then failed.
    static constexpr int32_t kFailed = 8;
    // The highest position of a segment usage that the client imports into a standard's transaction.
    // Positions rise by 5 from 20 over the whole file; past this one the conversion fails.
    static constexpr int32_t kHighestPosition = 32000;

    explicit CDTDStandardBuilder(const ConversionSettings& settings);
    ~CDTDStandardBuilder();
    CDTDStandardBuilder(const CDTDStandardBuilder&) = delete;
    CDTDStandardBuilder& operator=(const CDTDStandardBuilder&) = delete;

    // 0 when the DTD parsed cleanly; 1 when the parser library cannot start, else 4 or 12.
    int InitXMLParser();
    int ParseDTD();

    // Writes the export file among the conversion's outputs and fills the dictionary; the outcome is the
    // status.
    int GenerateEIF(XMLDictionary& dictionary, StagedOutputs& outputs);
    int GenerateSegment(const cString& name, Occurrence occurrence, bool isRoot = false);
    void contentSpecLoop(const xercesc::ContentSpecNode* node, Occurrence occurrence,
                         const cString& parentName, DicContSpec& contentSpecs, cStringList* reuseList);
    int GenerateDictElements(XMLDictionaryElement& element, const xercesc::DTDElementDecl& declaration,
                             const cString& segmentId, const cString& elementName);

    int32_t status() const { return status_; }

private:
    void WalkGroup(const xercesc::ContentSpecNode* node, LoopGroupKind kind, Occurrence occurrence,
                   const cString& parentName, DicContSpec& contentSpecs, cStringList* reuseList);
    // Walks the members of the group node heads, all with the member occurrence.
    void WalkMembers(const xercesc::ContentSpecNode* node, Occurrence member, const cString& parentName,
                     DicContSpec& contentSpecs, cStringList* reuseList);
    void LoopGroup(const xercesc::ContentSpecNode* node, LoopGroupKind kind, Occurrence occurrence,
                   const cString& parentName, DicContSpec& contentSpecs, cStringList* reuseList);
    struct KnownDeclaration {
        const xercesc::DTDElementDecl* declaration;
        cString fullName;
    };
    const KnownDeclaration* FindDeclaration(const cString& name);
    // The writer's segment usage for the element (the one whose segment, end segment or loop group it is);
    // a usage past kHighestPosition ends the walk.
    int WriteSegmentUsage(const cString& elementName, const cString& segmentId, bool required,
                          bool repeating);
    // Shows the message for the id, marks the generation failed and returns -1.
    int Fail(const char* format, const cString& id);
    // Writes the segment and data element definitions of an element reached the first time; 0 or -1.
    int DefineElement(XMLDictionaryElement& element, const xercesc::DTDElementDecl& declaration,
                      const cString& name);

    const ConversionSettings& settings_;
    xercesc::DTDValidator* validator_ = nullptr; // owned by the parser
    std::unique_ptr<DtdParser> parser_;
    CEIFWriter writer_;
    XMLDictionary* dictionary_ = nullptr;
    int32_t choiceCounter_ = 0;
    int32_t sequenceCounter_ = 0;
    AncestorList ancestors_;
    int32_t status_ = 0;
    // The first declaration of each raw name, in the parser's order, built once the DTD is parsed.
    std::unordered_map<std::string, KnownDeclaration> declarations_;
    bool declarationsIndexed_ = false;
};
