// The list windows a new configuration starts with: every functional area of the navigator has one, every
// tab runs a stored query the configuration has on a type that has a table, and the lists an import never
// overwrites are among them.
#include "tools/schema/BuiltInListDocRows.h"

#include "core/TableRegistry.h"
#include "shell/BuiltInListWindows.h"
#include "shell/FunctionalAreas.h"
#include "tools/schema/BuiltInListDocTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace {
bool HasList(const std::string& name) {
    for (const BuiltInListTab& tab : kBuiltInListTabs)
        if (name == tab.documentName)
            return true;
    return false;
}

TEST(BuiltInListDocRowsTest, EveryAreaHasAListAndEveryTabAQueryOnATable) {
    for (const char* area : kFunctionalAreas)
        EXPECT_TRUE(HasList(area)) << area;

    std::vector<StoredQueryRow> rows = BuiltInQueryRows();
    const std::size_t builtIn = rows.size();
    AppendTabQueryRows(rows);
    std::set<std::pair<int, std::string>> queries;
    for (const StoredQueryRow& row : rows)
        EXPECT_TRUE(queries.emplace(row.type, row.name).second) << row.type << " " << row.name << " twice";
    EXPECT_GT(rows.size(), builtIn);

    std::set<std::pair<std::string, int>> tabs;
    for (const BuiltInListTab& tab : kBuiltInListTabs) {
        EXPECT_TRUE(tabs.emplace(tab.documentName, tab.tabId).second) << tab.documentName << " " << tab.tabId;
        EXPECT_NE(FindTableDesc(tab.queryType), nullptr) << tab.caption;
        EXPECT_EQ(queries.count({tab.queryType, tab.queryName}), 1u) << tab.caption;
    }
    for (const BuiltInListWindow& kept : kBuiltInListWindows)
        EXPECT_EQ(tabs.count({kept.documentName, kept.tabId}), 1u) << kept.documentName << " " << kept.tabId;
}
} // namespace
