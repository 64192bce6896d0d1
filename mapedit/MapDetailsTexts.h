// The texts of the annotated standard tree of the send/receive map Details page, made from the values of
// the rows in their text form: the node texts (columns separated by tabs), the qualified texts of loops,
// segments and elements, the qualification texts and the labels of element mappings.
#pragma once

#include <string>

namespace mapdetails {

// The node kinds of the standard tree (a node's first image).
enum NodeKind : int {
    kindTransaction = 1,
    kindLoop = 2,
    kindSegment = 3,
    kindComposite = 4,
    kindElement = 5,
    kindMapping = 6,
    kindControlFields = 11
};

inline constexpr const char* kControlFieldsText = "Application Control Fields";
inline constexpr const char* kUnqualified = "UNQUALIFIED";
inline constexpr const char* kGenericHLPath = "&H";

// "850 [Purchase Order]".
std::string TransactionText(const std::string& transaction, const std::string& description);
// tab POSNO tab REQUIRED tab SEGID " Loop".
std::string LoopText(const std::string& position, const std::string& required, const std::string& segment);
// tab POSNO tab REQUIRED tab ID " [" DESCRIPT "]": segments, composites and elements.
std::string DescribedText(const std::string& position, const std::string& required, const std::string& id,
                          const std::string& description);
// The node's text cut before its description (segments and elements) or its earlier qualification, with
// " Repeated" for an added occurrence and ": Qualified by " and the qualification after it.
std::string QualifiedText(int kind, const std::string& text, bool addedOccurrence,
                          const std::string& qualification);

std::string OccurrenceText(const std::string& number);
std::string PathText(const std::string& path);
// "Element in Position p[ Subelement in Position s][, Occurrence # n], with a Value of v"; the sub-position
// "0" and the occurrence "0" (or empty) are left out.
std::string ElementValueText(const std::string& position, const std::string& subPosition,
                             const std::string& occurrence, const std::string& value);
// The qualification of a hierarchical loop; the path is named only when `pathFound`.
std::string HLText(const std::string& path, bool pathFound, const std::string& parentNode,
                   const std::string& node, const std::string& hl03, const std::string& parentHl03);
// The label of an element mapping: "FIELD in PATH", the literal, "Special Handling" or "Not Mapped".
std::string MappingLabel(const std::string& field, const std::string& path, const std::string& snippet,
                         bool specialHandling);

// What an application control field entry is: 2 a literal ("&LIT ", or just "&LIT" for an empty one),
// 3 a variable ("&VAR "), 1 a data-format field; upper or lower case and leading blanks alike.
int ApplControlEntryKind(const std::string& field);
// The width of the data-format tree: four tenths of the page, the rest is the standard tree's.
int LeftTreeWidth(int clientWidth);

} // namespace mapdetails
