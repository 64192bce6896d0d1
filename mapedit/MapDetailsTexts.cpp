/*
 * Builds display texts for a map's details tree out of values already in text form. Each function
 * returns a new string or number from its arguments and keeps no state, so they can be called in
 * any order. The one link runs through the text itself: QualifiedText takes node text in the shape
 * that LoopText and DescribedText give and finds its cut by the '[' or ':' inside it.
 */
#include "mapedit/MapDetailsTexts.h"

#include <cctype>

namespace mapdetails {

std::string TransactionText(const std::string& transaction, const std::string& description) {
    return transaction + " [" + description + "]";
}

std::string LoopText(const std::string& position, const std::string& required, const std::string& segment) {
    return "\t" + position + "\t" + required + "\t" + segment + " Loop";
}

std::string DescribedText(const std::string& position, const std::string& required, const std::string& id,
                          const std::string& description) {
    return "\t" + position + "\t" + required + "\t" + id + " [" + description + "]";
}

// With a segment text ending in "N1 [Name]" and the qualification "ST", the cut falls on the blank
// before '[' and the result ends in "N1: Qualified by ST". Other kinds skip the bracket search, so
// their description stays and a cut is made just at a colon.
std::string QualifiedText(int kind, const std::string& text, bool addedOccurrence,
                          const std::string& qualification) {
    std::string cut = text;
    const std::size_t bracket =
        kind == kindSegment || kind == kindElement ? text.find('[') : std::string::npos;
    if (bracket != std::string::npos)
        cut.erase(bracket > 0 && text[bracket - 1] == ' ' ? bracket - 1 : bracket);
    else if (const std::size_t colon = text.find(':'); colon != std::string::npos)
        cut.erase(colon);
    if (addedOccurrence)
        cut += " Repeated";
    return cut + ": Qualified by " + qualification;
}

std::string OccurrenceText(const std::string& number) {
    return "Occurrence # " + number;
}

std::string PathText(const std::string& path) {
    return "Path of " + path;
}

std::string ElementValueText(const std::string& position, const std::string& subPosition,
                             const std::string& occurrence, const std::string& value) {
    std::string text = "Element in Position " + position;
    if (subPosition != "0")
        text += " Subelement in Position " + subPosition;
    if (!occurrence.empty() && occurrence != "0")
        text += ", Occurrence # " + occurrence;
    return text + ", with a Value of " + value;
}

std::string HLText(const std::string& path, bool pathFound, const std::string& parentNode,
                   const std::string& node, const std::string& hl03, const std::string& parentHl03) {
    std::string text = path == kGenericHLPath ? "Generic HL Logic - Qualified by Base Node "
                                              : "HL Logic - Qualified by Base Node ";
    text += parentNode + ", Node " + node + ", HL03 Value of " + hl03;
    if (!parentHl03.empty())
        text += ", Parent's HL03 Value of " + parentHl03;
    if (pathFound)
        text += ", Path of " + path;
    return text;
}

std::string MappingLabel(const std::string& field, const std::string& path, const std::string& snippet,
                         bool specialHandling) {
    // The order decides the label: a path wins over a literal, and special handling counts when
    // both are empty.
    if (!path.empty())
        return field + " in " + path;
    if (!snippet.empty())
        return "Literal of : " + snippet + " ";
    return specialHandling ? "Special Handling" : "Not Mapped";
}

int ApplControlEntryKind(const std::string& field) {
    std::string word;
    std::size_t at = field.find_first_not_of(' ');
    // Five characters hold the longest keyword with its blank. An empty or all-blank field leaves
    // the word empty and yields 1.
    for (; at != std::string::npos && at < field.size() && word.size() < 5; ++at)
        word += char(std::toupper(static_cast<unsigned char>(field[at])));
    // The column is right-trimmed: an empty literal ("&LIT ") comes back as "&LIT".
    if (word == "&LIT " || word == "&LIT")
        return 2;
    if (word == "&VAR ")
        return 3;
    return 1;
}

// The fraction is dropped: 1003 gives 401.
int LeftTreeWidth(int clientWidth) {
    return int(clientWidth * 0.4);
}

} // namespace mapdetails
