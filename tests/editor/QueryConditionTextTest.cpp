// Filter conditions between their stored SQL literals and what the query editor shows and takes: each typed
// text becomes a literal of its column's type or is refused, and a stored value shows as the user types it.
#include "editor/QueryConditionText.h"
#include "core/TypedValue.h"
#include "editor/QuerySortPage.h"
#include "objmgr/Query.h"

#include <gtest/gtest.h>

#include <string>

namespace {
constexpr int kInterchanges = 601; // character keys, a date, a time and whole numbers

class QueryConditionText : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(query.LoadColumns()); }
    int Column(const char* label) const { return query.FindColumnByLabel(label); }

    CQuery query{kInterchanges};
};

TEST_F(QueryConditionText, TypedTextsBecomeLiteralsOfTheColumnOrAreRefused) {
    struct Case {
        const char* label;
        const char* operatorText;
        const char* from;
        const char* to;
        const char* sqlOperator;
        const char* value; // nullptr: refused
        const char* refused;
    };
    const Case cases[] = {
        {"Trans Segment Count", "Between", "10", "20", " BETWEEN ", "10,,20", ""},
        {"Trans Segment Count", "Between", "", "", " BETWEEN ", "?,,?", ""},
        {"Trans Segment Count", "Equal To", "abc", "abc", " = ", nullptr, "abc"},
        {"Trans Segment Count", "Between", "10", "2O", " BETWEEN ", nullptr, "2O"},
        {"TP Nickname", "Equal To", "O'Brien", "O'Brien", " = ", "'O''Brien'", ""},
        {"TP Nickname", "Like", "  AB%  ", "", " LIKE ", "'AB%'", ""},
        {"TP Nickname", "Equal To", "", "", " = ", "?", ""},
        {"TP Nickname", "Is Empty", "", "", " IS NULL ", "?", ""},
    };
    for (const Case& c : cases) {
        QueryCondition stored{-1, "unchanged", "", ""};
        std::string refused;
        const BOOL converted =
            StoredCondition(query, {c.label, c.operatorText, "?", c.from, c.to}, "", stored, refused);
        EXPECT_EQ(converted != FALSE, c.value != nullptr) << c.label << " " << c.from;
        EXPECT_EQ(stored.value, c.value ? c.value : "unchanged") << c.label << " " << c.from;
        EXPECT_EQ(refused, c.refused) << c.label << " " << c.from;
        if (c.value == nullptr)
            continue;
        EXPECT_EQ(stored.column, Column(c.label));
        EXPECT_EQ(stored.sqlOperator, c.sqlOperator);
        EXPECT_EQ(stored.prompt, "?");
    }
}

TEST_F(QueryConditionText, StoredValuesShowAsTheUserTypesThem) {
    const std::string digits = "19990105";
    const std::string userDate = FormatTypedValueDisplay(tcDate8, &digits, FALSE);
    QueryCondition between;
    std::string refused;
    ASSERT_TRUE(StoredCondition(query, {"Trans Usage Date", "Between", "?", userDate, userDate}, "", between,
                                refused));
    EXPECT_EQ(between.value, "'19990105',,'19990105'");
    EXPECT_EQ(ConditionLine(query, between),
              "Trans Usage Date    Between    " + userDate + " AND " + userDate);

    const QueryCondition named{Column("TP Nickname"), "'O''Brien'", "?", " = "};
    std::string from;
    std::string to = "unchanged";
    ConditionDisplayParts(query, named, from, to);
    EXPECT_EQ(from, "O'Brien");
    EXPECT_EQ(to, "");

    // A bound without ",," splits into nothing: both show as asked.
    const QueryCondition oneBound{Column("Trans Segment Count"), "10", "Count", " BETWEEN "};
    ConditionDisplayParts(query, oneBound, from, to);
    EXPECT_EQ(from, "?");
    EXPECT_EQ(to, "?");
    EXPECT_EQ(ConditionLine(query, {Column("Direction"), "?", "Dir", " IS NULL "}),
              "Direction    Is Empty    ?");
}

// The dialog does not offer the list operators; a stored list condition keeps its operator and its list.
TEST_F(QueryConditionText, AStoredListConditionKeepsItsOperatorAndList) {
    const QueryCondition list{Column("TP Nickname"), "('A', 'B''C')", "?", " IN "};
    std::string from;
    std::string to;
    ConditionDisplayParts(query, list, from, to);
    EXPECT_EQ(from, "('A', 'B''C')");
    QueryCondition stored;
    std::string refused;
    ASSERT_TRUE(
        StoredCondition(query, {"TP Nickname", "In The List", "?", from, from}, " IN ", stored, refused));
    EXPECT_EQ(stored.value, list.value);
    EXPECT_EQ(stored.sqlOperator, " IN ");
    EXPECT_FALSE(StoredCondition(query, {"TP Nickname", "In The List", "?", "('A') OR 1=1", ""}, " IN ",
                                 stored, refused));
    // An operator outside the table stays the one the condition had.
    ASSERT_TRUE(
        StoredCondition(query, {"TP Nickname", " SOUNDS ", "?", "X", ""}, " SOUNDS ", stored, refused));
    EXPECT_EQ(stored.sqlOperator, " SOUNDS ");
}

// A sort entry keeps its direction as its data: the label comes back whole, " ASC" in it or not.
TEST(QuerySortEntries, LabelsComeBackWholeInBothDirections) {
    for (const char* label : {"Code", "Code ASC", "Code - ASC", "Sort DESC"})
        for (int direction : {CQuerySortPage::ascending, CQuerySortPage::descending}) {
            const std::string text = CQuerySortPage::EntryText(label, direction);
            EXPECT_EQ(CQuerySortPage::EntryLabel(text, direction), label) << text;
        }
    EXPECT_EQ(CQuerySortPage::EntryText("Code", CQuerySortPage::ascending), "Code -  ASC");
    EXPECT_EQ(CQuerySortPage::EntryText("Code", CQuerySortPage::descending), "Code -  DESC");
}

} // namespace
