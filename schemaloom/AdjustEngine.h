// CAdjustEngine: the file side of Standard Adjust. It reads the earlier and the new standard export file
// and dictionary, gives the lists that are matched, and writes the new standard again with the position
// numbers the matching chose. It reads only export files this converter writes: one record a line, the
// record code first, then KEYWORD(value) words separated by single blanks.
#pragma once

#include "schemaloom/PositionMatcher.h"
#include "schemaloom/XMLDictionary.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// One attribute of an element of a dictionary.
struct ParameterEntry {
    std::string elementName;
    std::string key;            // element name, "$", attribute name
    int32_t position = 0;       // the POSNO of its element usage in the standard of the same conversion
    int32_t targetPosition = 0; // the POSNO it gets in the adjusted standard
};

class CAdjustEngine {
public:
    enum class Side { Previous, New };

    // 0, or -1 after showing "Cannot open %s\n".
    int OpenPreviousStandard(const std::string& path) { return OpenStandard(Side::Previous, path); }
    int OpenNewStandard(const std::string& path) { return OpenStandard(Side::New, path); }
    // 0, or the code of XMLDictionary::Read after showing "Cannot read File %s\n".
    int ReadPreviousDictionary(const std::string& path) { return ReadDictionary(Side::Previous, path); }
    int ReadNewDictionary(const std::string& path) { return ReadDictionary(Side::New, path); }

    // The "1Y3" records in file order: name = the name of the element of the segment id (the id without
    // the end segment's "$" when no element has it), key = the segment id as written, position = POSNO.
    std::vector<MatchEntry> ReadSegmentUsages(Side side);
    // The attributes of one element: name = element$attribute, key = the element name.
    std::vector<MatchEntry> GetElementParameters(Side side, const std::string& elementName) const;
    // The elements of the new dictionary, in its order, that have attributes and whose segment id the
    // earlier dictionary has too.
    std::vector<std::string> ListCommonElements() const;
    // Gives the new attributes the positions an element comparison assigned them.
    void CarryElementPositions(const std::vector<MatchResult>& results);
    // Copies the new standard to the path with the assigned segment positions and the carried element
    // positions; 0, or -1 when the file cannot be written or a "1Y3" record is not the one expected at
    // its place (then nothing is left at the path).
    int WriteAdjustedStandard(const std::vector<MatchResult>& segmentResults, const std::string& path);

    // An end segment's id is its start segment's id followed by "$".
    static bool IsEndSegment(std::string_view segmentId) {
        return !segmentId.empty() && segmentId.back() == '$';
    }
    // Reads a line without its line end (and without a CR before it); false at the end of the file and at
    // an empty line, which ends every reading.
    static bool ReadLine(std::istream& file, std::string& line);
    // The characters of a word before its first "(" (the whole word without one).
    static std::string_view GetKeyword(std::string_view word);
    // The characters after the first "(" up to the next ")" or the end (empty without "(").
    static std::string_view GetKeywordValue(std::string_view word);
    // The value of the first word of the line with that keyword; only words ended by a blank count.
    static std::optional<std::string_view> FindKeywordValue(std::string_view line, std::string_view keyword);
    static bool KeywordHasValue(std::string_view line, std::string_view keyword, std::string_view value);
    // Rewrites that word as keyword(value); the words before it keep one blank each, the rest of the line
    // stays as it is. A line without the word stays unchanged.
    static void ReplaceKeywordValue(std::string& line, std::string_view keyword, std::string_view value);

private:
    struct Standard {
        std::ifstream file;
        std::unique_ptr<XMLDictionary> dictionary = std::make_unique<XMLDictionary>();
        std::vector<ParameterEntry> parameters;
        // An element's attributes are one run of the list: its first index and count.
        std::unordered_map<std::string, std::pair<size_t, size_t>> parametersOfElement;
    };

    int OpenStandard(Side side, const std::string& path);
    int ReadDictionary(Side side, const std::string& path);
    void BuildParameterList(Standard& standard);
    Standard& Of(Side side) { return side == Side::Previous ? previous_ : new_; }
    const Standard& Of(Side side) const { return side == Side::Previous ? previous_ : new_; }
    // The new parameter whose element usage a "1Y5" record of that segment id and POSNO text is, or null.
    using UsageIndex = std::unordered_map<std::string, const ParameterEntry*>;
    UsageIndex IndexNewElementUsages() const;

    Standard previous_;
    Standard new_;
    // The first new parameter of each key.
    std::unordered_map<std::string, size_t> newParameterByKey_;
};
