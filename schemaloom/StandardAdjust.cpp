/*
 * Compares an earlier standard and its dictionary with the pair of a new conversion and writes the
 * new standard out again under a second name. SetPaths has to run before Run, which takes its file
 * names from the path members. Run matches the segments first, then AdjustElements reuses the same
 * matcher for the parameters of each common element. The engine receives those parameter positions
 * before it writes the adjusted file, so that step comes last.
 */
#include "schemaloom/StandardAdjust.h"

#include "schemaloom/AdjustEngine.h"
#include "schemaloom/AdjustLog.h"
#include "schemaloom/ConversionNames.h"
#include "schemaloom/ConversionSettings.h"
#include "schemaloom/PositionMatcher.h"
#include "schemaloom/Trace.h"

#include <unordered_map>

// File names are joined to the folder without a separator, so the folder text has to bring its
// own. With folder "out/" and id "ABC" the new pair is out/ABC.EIF and out/ABC.DIC, and the result
// is out/ABC_ADJ.EIF.
int CStandardAdjust::SetPaths() {
    const std::string standardId = StandardIdFor(settings_).str();
    const std::string folder = OutputFolder(settings_.dtdPath).str();
    logPath_ = folder + "stdadjust.log";
    adjustedStandardPath_ = folder + standardId + "_ADJ.EIF";
    newStandardPath_ = folder + standardId + ".EIF";
    previousStandardPath_ = settings_.previousStandardPath.str();
    newDictionaryPath_ = folder + standardId + ".DIC";
    previousDictionaryPath_ = settings_.previousDictionaryPath.str();
    return 0;
}

int CStandardAdjust::Run() {
    ShowMessage("Standard Adjust Started");
    CAdjustEngine engine;
    CPositionMatcher matcher;

    ShowMessage("Creating Log File %s", logPath_.c_str());
    AdjustLog log;
    if (!log.Create(logPath_)) {
        ShowMessage("Cannot open the Log File\n");
        return -1;
    }
    // Each step shows its own message when it fails.
    struct ReadStep {
        const char* kind;
        const std::string& path;
        int (CAdjustEngine::*read)(const std::string&);
    };
    // The steps run in this order and the first one that returns non-zero ends the run, before any
    // matching.
    const ReadStep steps[] = {
        {"standard", previousStandardPath_, &CAdjustEngine::OpenPreviousStandard},
        {"dictionary", previousDictionaryPath_, &CAdjustEngine::ReadPreviousDictionary},
        {"standard", newStandardPath_, &CAdjustEngine::OpenNewStandard},
        {"dictionary", newDictionaryPath_, &CAdjustEngine::ReadNewDictionary},
    };
    for (const ReadStep& step : steps) {
        ShowMessage("Reading %s file %s", step.kind, step.path.c_str());
        if ((engine.*step.read)(step.path) != 0)
            return -1;
    }

    matcher.SetOldList(engine.ReadSegmentUsages(CAdjustEngine::Side::Previous));
    matcher.SetNewList(engine.ReadSegmentUsages(CAdjustEngine::Side::New));
    // Both results are kept in vectors of their own, because AdjustElements loads other lists into
    // the matcher while these are still needed.
    const std::vector<MatchResult> newSegments = matcher.AssignPositions(true);
    const std::vector<MatchResult> oldSegments = matcher.GetOldResult();
    log.WriteSegments(oldSegments);

    AdjustElements(engine, matcher, oldSegments, log);

    if (engine.WriteAdjustedStandard(newSegments, adjustedStandardPath_) != 0) {
        ShowMessage("Something went wrong while creating the updated file");
        return -1;
    }
    ShowMessage("Standard Adjust Ended");
    return 0;
}

void CStandardAdjust::AdjustElements(CAdjustEngine& engine, CPositionMatcher& matcher,
                                     const std::vector<MatchResult>& oldSegments, AdjustLog& log) {
    // The earlier usages of each element's segment that are still in the standard, in file order.
    std::unordered_map<std::string, std::vector<const MatchResult*>> keptUsages;
    // A new position of -1 marks a usage that has gone from the standard; it gets no lines for its
    // parameters.
    for (const MatchResult& segment : oldSegments)
        if (segment.newPosition != -1 && !CAdjustEngine::IsEndSegment(segment.key))
            keptUsages[segment.name].push_back(&segment);

    for (const std::string& element : engine.ListCommonElements()) {
        matcher.SetOldList(engine.GetElementParameters(CAdjustEngine::Side::Previous, element));
        matcher.SetNewList(engine.GetElementParameters(CAdjustEngine::Side::New, element));
        const std::vector<MatchResult> assigned = matcher.AssignPositions(false);
        const std::vector<MatchResult> previous = matcher.GetOldResult();
        for (const MatchResult& parameter : previous) {
            // A parameter that moved or was lost is logged once for each kept usage of its
            // segment: one going from 3 to 5 in a segment used twice gives two lines.
            if (parameter.newPosition == parameter.oldPosition)
                continue;
            auto usages = keptUsages.find(parameter.key);
            if (usages == keptUsages.end())
                continue;
            for (const MatchResult* segment : usages->second)
                log.WriteElement(parameter, *segment);
        }
        // Handed over for every common element, also when no parameter of it was logged.
        engine.CarryElementPositions(assigned);
    }
}
