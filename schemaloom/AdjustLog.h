// AdjustLog: "stdadjust.log", the list of the earlier standard's segments and elements that lose their
// mapping in an adjustment. Text with CR LF line ends.
#pragma once

#include "schemaloom/OutputFile.h"
#include "schemaloom/PositionMatcher.h"

#include <string>
#include <vector>

class AdjustLog {
public:
    // Creates the file, replacing an old one; false when it cannot be created.
    bool Create(const std::string& path);

    // The heading and one line per earlier segment usage (end segments aside) that was dropped or
    // renumbered, or "**NONE**".
    void WriteSegments(const std::vector<MatchResult>& oldSegments);
    // One line for an element of a segment usage that was dropped (newPosition -1) or renumbered; the
    // ELEMENTS heading comes before the first.
    void WriteElement(const MatchResult& element, const MatchResult& segment);

private:
    void Write(const std::string& text);

    OutputFile file_;
    bool elementsStarted_ = false;
};
