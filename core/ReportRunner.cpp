/*
 * Holds the one report runner of the program as a plain pointer, which is never deleted here.
 */
#include "core/ReportRunner.h"

namespace {
IReportRunner*& InstalledRunner() {
    static IReportRunner* runner = nullptr;
    return runner;
}
} // namespace

IReportRunner* GetReportRunner() {
    return InstalledRunner();
}

void SetReportRunner(IReportRunner* runner) {
    InstalledRunner() = runner;
}
