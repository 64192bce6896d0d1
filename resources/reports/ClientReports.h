// The report layouts built into the program, and their registration with the report engine's layout store.
#pragma once

#include "platform/report/ReportLayoutStore.h"

#include <span>

extern const std::span<const BuiltInReportLayout> kClientReportLayouts;

// Registers the built-in layouts (once; later calls add nothing).
void InstallClientReports();
