#include "schemaloom/StandardAdjust.h"

#include "schemaloom/ConversionNames.h"
#include "schemaloom/ConversionSettings.h"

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

// The comparison of the earlier and the new standard belongs to the adjust engine, which this engine
// library does not hold yet; until it does, a run adjusts nothing and reports that it failed. The
// conversion's own outcome never depends on it.
int CStandardAdjust::Run() {
    return -1;
}
