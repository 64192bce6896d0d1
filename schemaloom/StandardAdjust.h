// CStandardAdjust: after a conversion, carries the position numbers of an earlier standard file over to
// the new one, so that maps built on the earlier standard keep their references.
#pragma once

#include <string>
#include <vector>

class AdjustLog;
class CAdjustEngine;
class CPositionMatcher;
struct ConversionSettings;
struct MatchResult;

class CStandardAdjust {
public:
    explicit CStandardAdjust(const ConversionSettings& settings) : settings_(settings) {}

    // Fills the six paths of the run from the settings; 0.
    int SetPaths();
    // Writes the adjusted standard (the new one with the earlier position numbers kept) and the log of
    // lost mappings; 0, or -1 on any failure, which the messages shown describe.
    int Run();

    const std::string& previousStandardPath() const { return previousStandardPath_; }
    const std::string& newStandardPath() const { return newStandardPath_; }
    const std::string& previousDictionaryPath() const { return previousDictionaryPath_; }
    const std::string& newDictionaryPath() const { return newDictionaryPath_; }
    const std::string& adjustedStandardPath() const { return adjustedStandardPath_; }
    const std::string& logPath() const { return logPath_; }

private:
    // Compares the attributes of the elements both dictionaries have, logs the lost ones and hands the
    // assigned positions to the engine.
    void AdjustElements(CAdjustEngine& engine, CPositionMatcher& matcher,
                        const std::vector<MatchResult>& oldSegments, AdjustLog& log);

    const ConversionSettings& settings_;
    std::string previousStandardPath_;
    std::string newStandardPath_;
    std::string previousDictionaryPath_;
    std::string newDictionaryPath_;
    std::string adjustedStandardPath_;
    std::string logPath_;
};
