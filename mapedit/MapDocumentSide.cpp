/*
 * Holds five fixed sets of field, relation and column numbers and picks one by the side's syntax
 * letter. Page code reads the numbers through the returned reference, so the same loading and
 * choosing steps serve both row layouts. The sets have static storage, so a pointer kept to one
 * stays valid.
 */
#include "mapedit/MapDocumentSide.h"

#include "mapedit/MapTableFields.h"

namespace {
constexpr const char* kDataFormat = "Data Format";
constexpr const char* kDataFormatName = "Data Format Name";
constexpr const char* kEdiStandard = "EDI Standard";
constexpr const char* kTransaction = "Transaction";

using namespace mapfield;
constexpr MapSideNumbers kHeaderFormat{headDictionaryName, headAdfId,      3, 4, 5, 6, 0, 2,
                                       kDataFormat,        kDataFormatName};
constexpr MapSideNumbers kHeaderStandard{headStdId, headTrnId, 9, 10,           11,
                                         12,        0,         1, kEdiStandard, kTransaction};
// The first relation, 3, belongs to the map row as in kHeaderFormat; the next three start again at
// 0 because they belong to the syntax row.
constexpr MapSideNumbers kSyntaxFormat{syntaxDictionaryName, syntaxDocName,  3, 0, 1, 2, 0, 2,
                                       kDataFormat,          kDataFormatName};
constexpr MapSideNumbers kSyntaxStandard{syntaxDictionaryName, syntaxDocName, 9, 4, 5, 6, 0, 1,
                                         kEdiStandard,         kTransaction};
constexpr MapSideNumbers kSyntaxXml{
    syntaxDictionaryName, syntaxDocName, 56, 8, 9, 10, 0, 1, "XML", "DTD Name"};
} // namespace

const MapSideNumbers& HeaderSideNumbers(char syntax) {
    return syntax == 'F' ? kHeaderFormat : kHeaderStandard;
}

const MapSideNumbers& SyntaxRowSideNumbers(char syntax) {
    return syntax == 'F' ? kSyntaxFormat : syntax == 'E' ? kSyntaxStandard : kSyntaxXml;
}
