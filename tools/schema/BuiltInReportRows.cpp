/*
 * Works out the report rows of a configuration database and inserts those it lacks.
 * BuiltInReportRows copies the fixed reports, then walks the action ranges and adds the generic
 * detail report for each printing kind that qualifies. InsertBuiltInReports writes that list
 * through one prepared INSERT that tests for the type and name first, so it can run again on a
 * filled table.
 */
#include "tools/schema/BuiltInReportRows.h"

#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "shell/ActionAvailabilityTable.h"
#include "shell/OdbcStatement.h"
#include "tools/schema/BuiltInReportTable.h"
#include "tools/schema/SchemaDdl.h"

#include <string_view>

namespace {
// Print and Print Preview.
constexpr DWORD kPrintActions = ActionSet({9, 10});

// Whether the kind's detail report has a layout of its own among the built-in reports.
bool HasOwnDetailFormat(int type) {
    // Compared as text, since both names are C strings. Types 402 and 500 match, so they keep
    // ADFHDRO.RPT and MAPO.RPT and get no second row under the same name.
    for (const BuiltInReport& report : kBuiltInReports)
        if (report.type == type && std::string_view(report.name) == kDetailFormatName)
            return true;
    return false;
}
} // namespace

std::vector<StoredReportRow> BuiltInReportRows() {
    std::vector<StoredReportRow> rows;
    for (const BuiltInReport& report : kBuiltInReports)
        rows.push_back({report.type, report.name, report.layoutName, report.layoutFile, kBuiltInReportFlags});
    for (const ActionAvailabilityRow& range : kActionAvailability) {
        // Both bits must be set: a range that offers only one of the two actions adds nothing.
        if ((range.actions & kPrintActions) != kPrintActions)
            continue;
        // Only a kind with a stored table has fields for the detail layout to show.
        for (int type = range.firstType; type <= range.lastType; ++type)
            if (FindObjDesc(type) != nullptr && FindTableDesc(type) != nullptr && !HasOwnDetailFormat(type))
                rows.push_back(
                    {type, kDetailFormatName, kDetailFormatName, kDetailFormatLayout, kBuiltInReportFlags});
    }
    return rows;
}

void InsertBuiltInReports(CDatabase& db, const SchemaDdl& ddl) {
    const std::string table = ddl.QualifiedName("TReport");
    OdbcStatement insert(
        db, "INSERT INTO " + table +
                " (RptType, RptName, LayoutName, LayoutFile, QryName, WinTitle, RptFlags) SELECT "
                "CAST(? AS INTEGER), CAST(? AS VARCHAR(50)), CAST(? AS VARCHAR(50)), "
                "CAST(? AS VARCHAR(50)), '', '', CAST(? AS INTEGER) WHERE NOT EXISTS (SELECT 1 FROM " +
                table + " WHERE RptType = CAST(? AS INTEGER) AND RptName = ?)");
    // Type and name are bound again at the end for the NOT EXISTS test.
    for (const StoredReportRow& row : BuiltInReportRows())
        insert.Execute({std::to_string(row.type), row.name, row.layoutName, row.layoutFile,
                        std::to_string(row.flags), std::to_string(row.type), row.name});
}
