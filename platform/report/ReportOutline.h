// ReportOutline: rows that stand in a hierarchy, told by marker rows among them, shown as an indented
// outline. A row whose marker column holds the opening value begins the members of the row it names; a row
// holding the returning value goes back to the members of the row it names (an owner named again after a
// deeper list ended). Marker rows only say where the outline goes, so they are not shown; an opening row
// that names no row just shown (the report's own object, say) is shown itself. Every row shown has its
// first column indented by its depth.
#pragma once

#include "platform/report/ReportData.h"
#include "platform/report/ReportLayout.h"

#include <string>

// Keeps the rows to show, in order, each with its indented column prefixed by two no-break spaces per
// level. FALSE with the reason when a column the outline names is not among the rows.
bool ApplyReportOutline(const ReportOutline& outline, const std::string& indentColumn, ReportRows& rows,
                        std::string& error);
