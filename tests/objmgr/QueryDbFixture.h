// What the query engine's database tests share: a system "SYSA" whose definitions database also holds the
// configuration tables (the configuration system is the same database, unqualified), query services over
// them whose prompt answers and frame loading flag the test sets, and a grid that records what it shows.
#pragma once

#include "editor/ListGrid.h"
#include "objmgr/Query.h"
#include "objmgr/QueryServices.h"
#include "tests/core/DbLinkFixture.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ScriptedQueryServices : public IQueryServices {
public:
    explicit ScriptedQueryServices(CEDILogicalDB* config) : m_config(config) { SetQueryServices(this); }
    ~ScriptedQueryServices() override { SetQueryServices(nullptr); }

    CEDIObSet* OpenQuerySet(int queryType, const std::string& queryName) override;
    void CloseRecordset(CEDIObSet* set) override;
    CEDILogicalDB* GetConfigDB() override { return m_config; }
    BOOL AskPromptValues(const CQuery& query, const std::vector<std::string>& prompts,
                         const std::vector<int>& types, std::vector<std::string>& answers) override;
    BOOL IsFrameLoading(const CQuery&) override { return loading; }

    // Each prompt dialog takes the next answer list; none left gives every prompt everyAnswer when it is
    // set, else cancels.
    std::deque<std::vector<std::string>> answers;
    std::optional<std::string> everyAnswer;
    std::vector<std::vector<std::string>> prompts;
    BOOL loading = TRUE;

private:
    CEDILogicalDB* m_config;
};

// Records "section N" (the rows the query holds when the section is shown) and "row i".
class RecordingGrid : public CListGrid {
public:
    BOOL LoadSection(CQuery* section) override {
        events.push_back("section " + std::to_string(section->GetRowCount()));
        return TRUE;
    }
    BOOL LoadRow(CQuery* section, int i) override {
        events.push_back("row " + std::to_string(i));
        return TRUE;
    }
    std::vector<std::string> events;
};

class QueryDbTest : public DefinedSystemTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the test's own connection.
    void Run(const std::string& sql);
    std::vector<std::vector<std::string>> Rows(const std::string& sql);
    // Inserts a code-list row (query type 304) with its FLAGS byte.
    void AddCodeList(const std::string& id, const std::string& description, int flags);
    // Inserts `count` listed code lists "M1", "M2" ... in one statement.
    void AddCodeLists(int count);

    std::unique_ptr<CEDILogicalDB> m_config;
    std::unique_ptr<ScriptedQueryServices> m_services;
};

// A query whose conditions a test sets directly, as the query editor does.
class ConditionQuery : public CQuery {
public:
    using CQuery::CQuery;
    void SetConditions(std::vector<int> columns, std::vector<std::string> values,
                       std::vector<std::string> prompts, std::vector<std::string> operators) {
        m_filterColumns = std::move(columns);
        m_filterValues = std::move(values);
        m_filterPrompts = std::move(prompts);
        m_filterOperators = std::move(operators);
    }
    void SetTexts(std::string select, std::string where, std::string order) {
        m_strSelect = std::move(select);
        m_strWhere = std::move(where);
        m_strOrder = std::move(order);
    }
    void SetSelectedColumns(std::vector<int> columns) { m_selectedColumns = std::move(columns); }
    void SetFlags(int flags) { m_nFlags = flags; }
};
