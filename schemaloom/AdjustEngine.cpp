/*
 * Reads an earlier and a new standard with their dictionaries, turns them into lists that can be
 * matched, and copies the new standard with the resulting positions put in. A side's file must be
 * open and its dictionary read before its segment usages are listed. Element results are then
 * carried into the new parameter list, and the write comes last because it uses those targets as
 * well as the segment results passed to it. The streams stay open between steps and are rewound
 * for each pass.
 */
#include "schemaloom/AdjustEngine.h"

#include "schemaloom/InputFile.h"
#include "schemaloom/OutputFile.h"
#include "schemaloom/Trace.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

// The flags are cleared first because an earlier pass can leave the fail bit set at the end of the
// file, and seekg does not move a failed stream.
void Rewind(std::istream& file) {
    file.clear();
    file.seekg(0);
}

// The first `count` blank-separated words of a line; missing ones are empty.
template <size_t count> std::array<std::string_view, count> FirstWords(std::string_view line) {
    // The views point into the line's text, so they hold only while that text is unchanged.
    std::array<std::string_view, count> words{};
    size_t at = 0;
    for (size_t w = 0; w < count; ++w) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos)
            break;
        size_t end = line.find_first_of(" \t", at);
        words[w] = line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        // After the last word this is npos; the next search from there finds nothing and ends the
        // loop.
        at = end;
    }
    return words;
}

// The decimal number at the start of a text; 0 when there is none.
int32_t LeadingNumber(std::string_view text) {
    // strtol needs a terminated string, which a view does not promise, hence the copy.
    std::string digits(text);
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

// Without a separator, id "A1" with position "2" and id "A" with position "12" would both give
// "A12".
std::string UsageKey(std::string_view segmentId, std::string_view position) {
    std::string key(segmentId);
    key += '\n'; // no segment id holds a line end
    key += position;
    return key;
}

} // namespace

int CAdjustEngine::OpenStandard(Side side, const std::string& path) {
    std::ifstream& file = Of(side).file;
    // Closing a stream that has no open file sets its fail bit, so the flags are cleared before
    // the next open.
    file.close();
    file.clear();
    if (!OpenInputFile(file, path)) {
        ShowMessage("Cannot open %s\n", path.c_str());
        return -1;
    }
    return 0;
}

int CAdjustEngine::ReadDictionary(Side side, const std::string& path) {
    Standard& standard = Of(side);
    standard.dictionary = std::make_unique<XMLDictionary>();
    if (int result = standard.dictionary->Read(cString(path)); result != 0) {
        ShowMessage("Cannot read File %s\n", path.c_str());
        return result;
    }
    BuildParameterList(standard);
    if (side == Side::New) {
        // The map holds indexes into the list just rebuilt, so it must be refilled with it;
        // emplace keeps the first index when a key repeats.
        newParameterByKey_.clear();
        for (size_t p = 0; p < new_.parameters.size(); ++p)
            newParameterByKey_.emplace(new_.parameters[p].key, p);
    }
    return 0;
}

// Flattens the elements into one list and notes each run: three attributes starting at index 5 are
// recorded as {5, 3}. The target starts equal to the position, so an attribute that no comparison
// moves keeps its POSNO on writing.
void CAdjustEngine::BuildParameterList(Standard& standard) {
    standard.parameters.clear();
    standard.parametersOfElement.clear();
    for (const XMLDictionaryElement& element : standard.dictionary->elements()) {
        if (element.getNumAttributes() == 0)
            continue;
        const std::string name = element.getName().str();
        size_t first = standard.parameters.size();
        for (const DictionaryAttribute& attribute : element.attributes())
            standard.parameters.push_back(
                {name, name + "$" + attribute.name.str(), attribute.position, attribute.position});
        standard.parametersOfElement.emplace(name, std::make_pair(first, standard.parameters.size() - first));
    }
}

std::vector<MatchEntry> CAdjustEngine::ReadSegmentUsages(Side side) {
    Standard& standard = Of(side);
    std::vector<MatchEntry> usages;
    Rewind(standard.file);
    std::string line;
    while (ReadLine(standard.file, line)) {
        // Words are taken by place: the fifth is read as the position and the sixth as the segment
        // id, without checking their keywords.
        const auto words = FirstWords<6>(line);
        if (words[0] != "1Y3")
            continue;
        std::string key(GetKeywordValue(words[5]));
        std::string segmentId = key;
        // An end segment is looked up by its start segment's id and so gets the same name; the key
        // keeps the "$", which the write compares again.
        if (IsEndSegment(segmentId))
            segmentId.pop_back();
        const XMLDictionaryElement& element = standard.dictionary->findElementBySegmentId(cString(segmentId));
        std::string name = element.getName().isNull() ? segmentId : element.getName().str();
        usages.push_back({std::move(name), std::move(key), LeadingNumber(GetKeywordValue(words[4]))});
    }
    return usages;
}

// An unknown element, or one without attributes, gives an empty list. The original position is
// returned, not the target, so results already carried do not affect later lists.
std::vector<MatchEntry> CAdjustEngine::GetElementParameters(Side side, const std::string& elementName) const {
    const Standard& standard = Of(side);
    std::vector<MatchEntry> entries;
    auto found = standard.parametersOfElement.find(elementName);
    if (found == standard.parametersOfElement.end())
        return entries;
    auto [first, count] = found->second;
    entries.reserve(count);
    for (size_t p = first; p < first + count; ++p) {
        const ParameterEntry& parameter = standard.parameters[p];
        entries.push_back({parameter.key, parameter.elementName, parameter.position});
    }
    return entries;
}

std::vector<std::string> CAdjustEngine::ListCommonElements() const {
    std::vector<std::string> names;
    for (const XMLDictionaryElement& element : new_.dictionary->elements())
        if (element.getNumAttributes() != 0 && previous_.dictionary->hasSegmentId(element.getSegmentId()))
            names.push_back(element.getName().str());
    return names;
}

// Needs the new dictionary read first and must run before the write. Names the new standard does
// not have are passed over.
void CAdjustEngine::CarryElementPositions(const std::vector<MatchResult>& results) {
    for (const MatchResult& result : results) {
        if (result.newPosition == result.oldPosition)
            continue;
        if (auto found = newParameterByKey_.find(result.name); found != newParameterByKey_.end())
            new_.parameters[found->second].targetPosition = result.newPosition;
    }
}

// Keyed by the original position, because the file being copied still carries it. The pointers
// lead into new_.parameters, so the index must not be used after that list is rebuilt. The first
// parameter wins when two share a segment id and position.
CAdjustEngine::UsageIndex CAdjustEngine::IndexNewElementUsages() const {
    UsageIndex index;
    for (const ParameterEntry& parameter : new_.parameters) {
        const cString& segmentId =
            new_.dictionary->findElement(cString(parameter.elementName)).getSegmentId();
        index.emplace(UsageKey(segmentId.str(), std::to_string(parameter.position)), &parameter);
    }
    return index;
}

int CAdjustEngine::WriteAdjustedStandard(const std::vector<MatchResult>& segmentResults,
                                         const std::string& path) {
    ShowMessage("Creating the new adjusted standard file %s", path.c_str());
    OutputFile out;
    if (!out.open(path)) {
        ShowMessage("Cannot open file %s\n", path.c_str());
        return -1;
    }
    // A half-written standard must not be taken for a whole one.
    auto fail = [&] {
        // Closed before the removal, since Windows can refuse to delete an open file.
        out.close();
        std::remove(path.c_str());
        return -1;
    };

    const UsageIndex usages = IndexNewElementUsages();
    Rewind(new_.file);
    size_t k = 0;
    std::string line;
    while (ReadLine(new_.file, line)) {
        std::string_view code = std::string_view(line).substr(0, 3);
        if (code == "1Y3") {
            // k moves in step with the "1Y3" records, so the results must keep the order
            // ReadSegmentUsages gave. A surplus record or a different id ends the write.
            if (k == segmentResults.size() || !KeywordHasValue(line, "SEGID", segmentResults[k].key))
                return fail();
            std::string position = std::to_string(segmentResults[k].newPosition);
            if (!KeywordHasValue(line, "POSNO", position))
                ReplaceKeywordValue(line, "POSNO", position);
            ++k;
        } else if (code == "1Y5") {
            // A parameter of segment S at position 3 with target 5 is found by "S" and "3", and
            // its record gets POSNO(5).
            auto segmentId = FindKeywordValue(line, "SEGID");
            auto position = FindKeywordValue(line, "POSNO");
            if (segmentId && position) {
                auto found = usages.find(UsageKey(*segmentId, *position));
                if (found != usages.end() && found->second->targetPosition != found->second->position)
                    ReplaceKeywordValue(line, "POSNO", std::to_string(found->second->targetPosition));
            }
        }
        // ReadLine has removed the line end, so one is added again.
        out << line << "\r\n";
    }
    // Closed before the check, so that a failure recorded by the close counts too.
    out.close();
    if (out.fail())
        return fail();
    return 0;
}
