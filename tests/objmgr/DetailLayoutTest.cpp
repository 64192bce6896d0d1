// The detail layout made for each object kind the registry knows: it is a layout, and the report and each of
// its subreports read their rows with a statement that selects the columns they show.
#include "objmgr/DetailLayout.h"

#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "platform/base/StrUtil.h"
#include "platform/report/ReportLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr const char* kGenericLayout = "VLREPORT 1\nPAGEHEADER \"{title}\"\n";

// The select list of a statement: what stands between SELECT (and DISTINCT) and FROM.
std::string SelectList(const std::string& statement) {
    const std::size_t from = statement.find("FROM");
    std::string list = str::Trim(statement.substr(0, from == std::string::npos ? 0 : from));
    for (const char* word : {"SELECT", "DISTINCT"})
        if (list.rfind(word, 0) == 0)
            list = str::Trim(list.substr(std::string(word).size()));
    return list;
}

void CheckPart(const ReportPart& part, const std::string& what) {
    const std::string selected = SelectList(part.statement);
    EXPECT_FALSE(selected.empty()) << what << " selects nothing:\n" << part.statement;
    EXPECT_FALSE(part.columns.empty() && part.fields.empty()) << what << " shows nothing";
    for (const std::vector<ReportField>* shown : {&part.columns, &part.fields})
        for (const ReportField& field : *shown)
            EXPECT_NE(selected.find("." + field.column), std::string::npos)
                << what << " shows " << field.column << ", which it does not select";
}

TEST(DetailLayout, EveryKindReadsTheColumnsItShows) {
    int kinds = 0;
    for (const ObjectRegistryEntry& entry : ObjectRegistry()) {
        if (FindTableDesc(entry.objectType) == nullptr)
            continue;
        const std::string text = ExpandDetailLayout(kGenericLayout, entry.objectType);
        const std::string kind = "kind " + std::to_string(entry.objectType);
        ReportLayout layout;
        std::string error;
        ASSERT_TRUE(ParseReportLayout(text, layout, error)) << kind << ": " << error << "\n" << text;
        ++kinds;
        CheckPart(layout.report, kind);
        for (const ReportPart& subreport : layout.subreports)
            CheckPart(subreport, kind + ", subreport \"" + subreport.name + "\"");
    }
    EXPECT_GT(kinds, 0);
}
} // namespace
