// The TReport rows of a new configuration database: the reports with layouts of their own, and for every
// object kind whose list windows offer Print and Print Preview a "Detail Format" row naming the generic
// detail layout, which the report manager expands for the kind.
#pragma once

#include <string>
#include <vector>

class CDatabase;
class SchemaDdl;

struct StoredReportRow {
    int type = 0;
    std::string name;
    std::string layoutName;
    std::string layoutFile;
    int flags = 0;
};

inline constexpr const char* kDetailFormatName = "Detail Format";
inline constexpr const char* kDetailFormatLayout = "DETAIL.RPT";

std::vector<StoredReportRow> BuiltInReportRows();
// Adds the rows that are not there yet; a row of the same type and name is kept as it is.
void InsertBuiltInReports(CDatabase& db, const SchemaDdl& ddl);
