// The record selection built from a query's conditions, on a system with and without a qualifier.
#include "core/EDIObSet.h"
#include "objmgr/QueryMessages.h"
#include "platform/base/StrUtil.h"
#include "tests/objmgr/QueryDbFixture.h"

#include <gtest/gtest.h>

namespace {

// Turns lists of conditions into the text of a record selection and compares it with the expected
// one, for an empty qualifier and for "qual1". Each test loads the columns, sets the conditions,
// queues prompt answers where needed and calls BuildWhere with a set taken from the system, which
// is released afterwards. The column constants are positions in the loaded column list. An empty
// text can mean either no condition or a failed build, so the return value is checked as well.
constexpr int kCodeLists = 304;
constexpr int kId = 0;          // TBLID, text
constexpr int kDescription = 1; // TBLDSC, text
constexpr int kKeyLength = 3;   // KEYLN, number

struct WhereCase {
    const char* name;
    // This list and the next three belong together by index; a build with lists of unequal length
    // fails.
    std::vector<int> columns;
    std::vector<std::string> values;
    std::vector<std::string> prompts;
    std::vector<std::string> operators;
    // No inner list means that the dialog is cancelled and the build fails, while {{""}} is a
    // dialog confirmed with an empty answer, which merely drops the condition.
    std::vector<std::vector<std::string>> answers; // one list per prompt dialog
    // "T" stands for the qualified table name; nullptr: the build fails.
    const char* where;
};

class QueryWhereDb : public QueryDbTest {};

TEST_P(QueryWhereDb, ConditionsComposeIntoTheRecordSelection) {
    const std::vector<std::string> noPrompt{"?"};
    // BETWEEN values hold their bounds around ",,". A missing bound takes the value of the other,
    // so "10,," gives BETWEEN 10 AND 10, and with both missing the condition disappears.
    const WhereCase cases[] = {
        {"both bounds", {kKeyLength}, {"10,,20"}, noPrompt, {" BETWEEN "}, {}, "T.KEYLN BETWEEN 10 AND 20"},
        {"from bound only", {kKeyLength}, {"10,,"}, noPrompt, {" BETWEEN "}, {}, "T.KEYLN BETWEEN 10 AND 10"},
        {"to bound only", {kKeyLength}, {",,20"}, noPrompt, {" BETWEEN "}, {}, "T.KEYLN BETWEEN 20 AND 20"},
        {"no bound", {kKeyLength}, {",,"}, noPrompt, {" BETWEEN "}, {}, ""},
        {"one value for both", {kKeyLength}, {"7"}, noPrompt, {" BETWEEN "}, {}, "T.KEYLN BETWEEN 7 AND 7"},
        {"is null never prompts", {kDescription}, {"?"}, {"Desc"}, {" IS NULL "}, {}, "T.TBLDSC IS NULL "},
        {"is not null", {kDescription}, {""}, noPrompt, {" IS NOT NULL "}, {}, "T.TBLDSC IS NOT NULL "},
        {"like", {kId}, {"'AB%'"}, noPrompt, {" LIKE "}, {}, "T.TBLID LIKE 'AB%'"},
        {"two conditions",
         {kId, kKeyLength},
         {"'A'", "5"},
         {"?", "?"},
         {" = ", " > "},
         {},
         "T.TBLID = 'A' AND T.KEYLN > 5"},
        {"value with a quote", {kId}, {"'O''B'"}, noPrompt, {" = "}, {}, "T.TBLID = 'O''B'"},
        {"prompted bounds, first answered",
         {kKeyLength},
         {"?,,?"},
         {"Len"},
         {" BETWEEN "},
         {{"7", ""}},
         "T.KEYLN BETWEEN 7 AND 7"},
        {"prompt left empty drops the condition", {kId}, {"?"}, {"Id"}, {" = "}, {{""}}, ""},
        {"prompt cancelled", {kId}, {"?"}, {"Id"}, {" = "}, {}, nullptr},
        {"stored value that is no literal", {kId}, {"'A' OR 'B'='B'"}, noPrompt, {" = "}, {}, nullptr},
        {"typed answer that is no literal", {kKeyLength}, {"?"}, {"Len"}, {" = "}, {{"1 OR 1=1"}}, nullptr},
        {"condition lists of unequal length", {kId, kKeyLength}, {"'A'"}, {"?"}, {" = "}, {}, nullptr},
    };
    CEDIObSet* set = m_system->GetSet(kCodeLists);
    ASSERT_NE(set, nullptr);
    const std::string table = Qualified("EDIPSTD");
    for (const WhereCase& c : cases) {
        // A new query for each case keeps conditions from carrying over, while the set is shared
        // by them all.
        ConditionQuery query(kCodeLists);
        ASSERT_TRUE(query.LoadColumns());
        query.SetConditions(c.columns, c.values, c.prompts, c.operators);
        // Assigning replaces the queue, so answers left unused by one case cannot reach the next.
        m_services->answers.assign(c.answers.begin(), c.answers.end());
        std::string where;
        const BOOL built = query.BuildWhere(where, set);
        EXPECT_EQ(built != FALSE, c.where != nullptr) << c.name;
        // "T." appears in the expected texts only as the table marker, so replacing it everywhere
        // is exact: "T.KEYLN > 5" becomes the qualified name followed by ".KEYLN > 5".
        if (c.where != nullptr)
            EXPECT_EQ(where, str::ReplaceAll(c.where, "T.", table + ".")) << c.name;
        else
            EXPECT_EQ(where, "") << c.name;
    }
    m_system->ReleaseSet(set);
}

TEST_P(QueryWhereDb, PromptedBetweenAsksBothBoundsOnce) {
    ConditionQuery query(kCodeLists);
    ASSERT_TRUE(query.LoadColumns());
    query.SetConditions({kKeyLength, kDescription}, {"?,,?", "?"}, {"Len", "Desc"}, {" BETWEEN ", " = "});
    // The first two answers fill the BETWEEN bounds and the third goes to the description.
    m_services->answers.push_back({"1", "9", "'x'"});
    CEDIObSet* set = m_system->GetSet(kCodeLists);
    // Text already present is kept and the new conditions are joined to it with AND.
    std::string where = "X=1";
    EXPECT_TRUE(query.BuildWhere(where, set));
    m_system->ReleaseSet(set);
    // The single inner list shows that one dialog asked for all three values. The bounds share the
    // prompt "Len" and differ by the suffix added to it.
    EXPECT_EQ(m_services->prompts,
              (std::vector<std::vector<std::string>>{{"Len [From Value]", "Len [To Value]", "Desc"}}));
    const std::string table = Qualified("EDIPSTD");
    EXPECT_EQ(where, "X=1 AND " + table + ".KEYLN BETWEEN 1 AND 9 AND " + table + ".TBLDSC = 'x'");
}

TEST_P(QueryWhereDb, RefusedValueIsReported) {
    ConditionQuery query("Codes", kCodeLists);
    ASSERT_TRUE(query.LoadColumns());
    // The characters after the closing quote make this more than one literal, so the build fails
    // and reports it once.
    query.SetConditions({kId}, {"'A'--"}, {"?"}, {" = "});
    CEDIObSet* set = m_system->GetSet(kCodeLists);
    std::string where;
    EXPECT_FALSE(query.BuildWhere(where, set));
    m_system->ReleaseSet(set);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kQueryValueRefused});
}

INSTANTIATE_TEST_SUITE_P(Qualifier, QueryWhereDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
