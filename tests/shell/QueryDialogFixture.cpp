/*
 * Sets up a started configuration with the query services installed globally, and gives tests
 * direct access to the TQuery rows. StoreQuery and Stored go through SQL and not through the query
 * classes, so what a dialog saved is checked independently of the code that saved it. The services
 * stand on the agent of the base fixture, which fixes the order of set-up and tear-down.
 */
#include "tests/shell/QueryDialogFixture.h"

#include "editor/QueryPromptDlg.h"
#include "objmgr/QueryServices.h"

#include <gtest/gtest.h>

void QueryDialogTest::SetUp() {
    ShellDialogTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    StartWithSystems({});
    m_prompt = &CQueryPromptDlg::Ask;
    // The lambda looks m_prompt up at each call and holds no copy, so a test can still replace the
    // prompt after SetUp.
    m_services = std::make_unique<CAppQueryServices>(
        *m_agent,
        [this](const CQuery& query, const std::vector<std::string>& prompts, const std::vector<int>& types,
               std::vector<std::string>& answers) { return m_prompt(query, prompts, types, answers); });
    SetQueryServices(m_services.get());
}

void QueryDialogTest::TearDown() {
    // The global pointer is cleared before the services are destroyed, and these go before the
    // base fixture takes down the agent they refer to.
    SetQueryServices(nullptr);
    m_services.reset();
    ShellDialogTest::TearDown();
}

void QueryDialogTest::StoreQuery(const std::string& name, int flags, const std::string& selected,
                                 const std::string& conditionColumns, const std::string& values,
                                 const std::string& prompts, const std::string& operators) {
    auto quoted = [](const std::string& text) { return "'" + text + "'"; };
    // The sort lists are fixed at '0' and '1', so a query stored here is sorted by column 0,
    // ascending.
    m_direct->ExecuteSQL("INSERT INTO TQuery (QryType, QryName, DESCRIPT, StrTables, StrSelect, StrWhere, "
                         "StrOrder, SelColList, SortColList, SortDirList, FltrColList, FltrValList, "
                         "FltrPrmtList, FltrOprList, QryFlags) VALUES (" +
                         std::to_string(kQueryType) + ", " + quoted(name) + ", '', '', '', '', '', " +
                         quoted(selected) + ", '0', '1', " + quoted(conditionColumns) + ", " +
                         quoted(values) + ", " + quoted(prompts) + ", " + quoted(operators) + ", " +
                         std::to_string(flags) + ")");
}

std::vector<std::string> QueryDialogTest::Stored(const std::string& name) {
    const auto rows = Rows("SelColList, SortColList, SortDirList, FltrColList, FltrValList, FltrPrmtList, "
                           "FltrOprList, QryFlags FROM TQuery WHERE QryType = " +
                           std::to_string(kQueryType) + " AND QryName = '" + name + "'");
    return rows.empty() ? std::vector<std::string>() : rows.front();
}
