/*
 * Formats the report and passes it through Write, where line ends become CR LF. Create comes
 * first, then WriteSegments, then WriteElement, so that the headings stand in order. The ELEMENTS
 * heading is written once per object, as elementsStarted_ is not reset.
 */
#include "schemaloom/AdjustLog.h"

#include "schemaloom/AdjustEngine.h"

#include "platform/base/StrUtil.h"

bool AdjustLog::Create(const std::string& path) {
    return file_.open(path);
}

void AdjustLog::Write(const std::string& text) {
    // Callers end lines with '\n' alone; a "\r\n" in the text would come out with two CRs.
    for (char c : text) {
        if (c == '\n')
            file_.put('\r');
        file_.put(c);
    }
}

void AdjustLog::WriteSegments(const std::vector<MatchResult>& oldSegments) {
    Write("The following entries will lose their mapping..\n\n");
    Write("SEGMENTS (Or LOOPS)\n");
    Write("-------------------\n");
    bool wroteLine = false;
    for (const MatchResult& segment : oldSegments) {
        if (CAdjustEngine::IsEndSegment(segment.key))
            continue;
        // A usage that stays at 4 loses nothing and is left out; one that moves from 4 to 5, or
        // has no new position (-1), is listed.
        if (segment.newPosition != -1 && segment.newPosition == segment.oldPosition)
            continue;
        Write(str::Format("\"%s\" At %ld   ", segment.key.c_str(), static_cast<long>(segment.oldPosition)));
        Write(segment.newPosition == -1 ? "  **This SEGMENT doesn't exist in the DTD file**\n"
                                        : "  **Position number changed for this SEGMENT**\n");
        wroteLine = true;
    }
    // Skipped segments do not set wroteLine, so a list of only end segments and unchanged ones
    // also gives NONE.
    if (!wroteLine)
        Write("  **NONE**\n");
}

void AdjustLog::WriteElement(const MatchResult& element, const MatchResult& segment) {
    if (!elementsStarted_) {
        Write("\n\nELEMENTS\n--------\n");
        elementsStarted_ = true;
    }
    Write(str::Format("Element %ld (Segment %s At %0ld)", static_cast<long>(element.oldPosition),
                      segment.key.c_str(), static_cast<long>(segment.oldPosition)));
    Write(element.newPosition == -1 ? "  **This ELEMENT doesn't exist in the DTD file**\n"
                                    : "  **CHANGED**\n");
}
