/*
 * Passes the single span of built-in report layouts to the report engine's layout store.
 */
#include "resources/reports/ClientReports.h"

void InstallClientReports() {
    RegisterBuiltInReportLayouts(kClientReportLayouts);
}
