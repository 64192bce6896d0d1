// ReportDocument: a report once its rows are read: the layout, the title it carries and the rows of the
// report and, per subreport, the rows linked to each of the report's rows. Pages are drawn from it as often
// as a preview needs them.
#pragma once

#include "platform/report/ReportData.h"
#include "platform/report/ReportLayout.h"

#include <memory>
#include <string>
#include <vector>

struct ReportDocument {
    std::shared_ptr<const ReportLayout> layout;
    std::string title;
    ReportRows report;
    // subreports[s][r]: the rows of subreport s that belong to row r of the report.
    std::vector<std::vector<ReportRows>> subreports;
};
