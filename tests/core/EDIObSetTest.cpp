// The recordset's SQL texts, parameters and column lists, built without a database: a link that is not
// connected still gives the qualifier.
#include "core/EDIObSet.h"
#include "core/EDIDatabase.h"
#include "core/TypedValueRep.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the SQL texts, parameter lists and column lists a set builds from its table descriptor,
// with no statement executed. A test makes a link that is never connected, builds a set on it with
// MakeSet, calls the setters and compares the resulting texts. The set keeps a plain pointer to
// the link, so the link is declared first and outlives it. Filter, sort and parameters accumulate
// in the set: the last argument of their setters tells whether a call starts afresh (TRUE) or adds
// to what is there (FALSE).
std::unique_ptr<CEDIObSet> MakeSet(CEDIDatabase& link, int objectType) {
    return std::make_unique<CEDIObSet>(FindTableDesc(objectType), &link, objectType);
}

// The texts Open hands to the base: SELECT, then the filter with the table condition, then the sort.
struct SelectCase {
    int objectType;
    // Descriptor column numbers in select order; an empty list selects all the descriptor's
    // columns.
    std::vector<int> columns;
    // Put before the table name with a dot; when empty, the dot is left out as well.
    std::string qualifier;
    std::string select; // empty: not checked
    // Compared with m_strFilter and m_strSort, which hold their texts without the words WHERE and
    // ORDER BY.
    std::string filter;
    std::string sort;
};

class SelectTexts : public ::testing::TestWithParam<SelectCase> {};

TEST_P(SelectTexts, KeyFilterTableConditionAndDefaultSort) {
    const SelectCase& c = GetParam();
    CEDIDatabase link(nullptr);
    link.SetQualifier(c.qualifier);
    auto set = MakeSet(link, c.objectType);
    ASSERT_TRUE(set->SetSelectColumns(c.columns));
    // An empty column list means the key columns, each compared with a marker.
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    ASSERT_TRUE(set->BuildSQLSelect());
    // With no columns given, the sort falls back to the key columns, ascending.
    ASSERT_TRUE(set->SetSortOrder({}, {}, FALSE));
    if (!c.select.empty()) {
        EXPECT_EQ(set->GetSelectSQL(), c.select);
    }
    EXPECT_EQ(set->m_strFilter, c.filter);
    EXPECT_EQ(set->m_strSort, c.sort);
}

// Object types 301 and 702 have no table condition, so their key filter stands without
// parentheses. Type 221 shows why a condition needs its own: without them AND would bind before
// OR, and each row with TPTYPE 'B' would match whatever its key.
INSTANTIATE_TEST_SUITE_P(
    Descriptors, SelectTexts,
    ::testing::Values(
        // The short code-list descriptor: its fixed column is not listed, so it is appended and conditioned.
        SelectCase{450,
                   {},
                   "QUAL1",
                   "SELECT TBLID,TBLDSC,TBLTYPE FROM QUAL1.EDIPSTD",
                   "(TBLID=?) AND (TBLTYPE='V')",
                   "TBLID ASC"},
        SelectCase{450,
                   {},
                   "",
                   "SELECT TBLID,TBLDSC,TBLTYPE FROM EDIPSTD",
                   "(TBLID=?) AND (TBLTYPE='V')",
                   "TBLID ASC"},
        // A fixed column whose column is selected is named once; one that is not selected is appended.
        SelectCase{304,
                   {0, 6, 1},
                   "",
                   "SELECT TBLID,TBLTYPE,TBLDSC FROM EDIPSTD",
                   "(TBLID=?) AND (TBLTYPE='V')",
                   "TBLID ASC"},
        SelectCase{304,
                   {0, 1},
                   "Q",
                   "SELECT TBLID,TBLDSC,TBLTYPE FROM Q.EDIPSTD",
                   "(TBLID=?) AND (TBLTYPE='V')",
                   "TBLID ASC"},
        SelectCase{301, {}, "", "", "STDID=? AND TRNID=?", "STDID ASC, TRNID ASC"},
        SelectCase{221,
                   {0},
                   "QUAL1",
                   "SELECT TPNICKN FROM QUAL1.EDIPSTP",
                   "(TPNICKN=?) AND (TPTYPE='A' OR TPTYPE='B')",
                   "TPNICKN ASC"},
        // Keys spread over the table (first, fifth and seventh column) give exactly three markers.
        SelectCase{702,
                   {0, 4, 6},
                   "",
                   "SELECT MAPID,CSLINUM,CSTYPE FROM EDIMAPCSTDET",
                   "MAPID=? AND CSLINUM=? AND CSTYPE=?",
                   "MAPID ASC, CSLINUM ASC, CSTYPE ASC"}));

TEST(EDIObSetSql, FixedColumnsAreCountedAsBoundFields) {
    CEDIDatabase link(nullptr);
    auto appended = MakeSet(link, 304);
    appended->SetSelectColumns({0, 1});
    appended->BuildSQLSelect();
    // CRecordset needs m_nFields to equal the number of columns it binds. Selecting 0 and 1 leaves
    // out TBLTYPE, which is appended and makes three; selecting 0 and 6 already includes it and
    // stays at two.
    EXPECT_EQ(appended->m_nFields, 3u);
    auto selected = MakeSet(link, 304);
    selected->SetSelectColumns({0, 6});
    selected->BuildSQLSelect();
    EXPECT_EQ(selected->m_nFields, 2u);
}

TEST(EDIObSetSql, ParametersFollowTheKeyColumnsWhereverTheyStand) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 702);
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    std::vector<int> columns;
    std::vector<int> types;
    // The two lists run in parallel and in marker order, so the second parameter is column 4 with
    // type code 10.
    set->GetParameterColumns(columns);
    set->GetParameterTypes(types);
    EXPECT_EQ(columns, (std::vector<int>{0, 4, 6}));
    EXPECT_EQ(types, (std::vector<int>{33, 10, 33}));
    // SetFilter alone brings the count up to date; no statement has been built yet.
    EXPECT_EQ(set->m_nParams, 3u);
}

TEST(EDIObSetSql, LaterFiltersWrapTheEarlierOneWithoutASecondCondition) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 450);
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    // Adds to the filter. The earlier text is wrapped as a whole, table condition included, and
    // the new parameter goes after the existing one, matching the order of the markers.
    ASSERT_TRUE(set->SetFilter({1}, {}, FALSE));
    EXPECT_EQ(set->m_strFilter, "((TBLID=?) AND (TBLTYPE='V')) AND TBLDSC=?");
    std::vector<int> columns;
    set->GetParameterColumns(columns);
    EXPECT_EQ(columns, (std::vector<int>{0, 1}));

    // A reset starts again at the first parameter and drops the rest.
    ASSERT_TRUE(set->SetFilter({1}, {}, TRUE));
    set->GetParameterColumns(columns);
    EXPECT_EQ(columns, (std::vector<int>{1}));
    // The condition is back after the reset, so the set also forgets that it had already been
    // added.
    EXPECT_EQ(set->m_strFilter, "(TBLDSC=?) AND (TBLTYPE='V')");
}

TEST(EDIObSetSql, FilterTextKeepsTheCallersMarkersAndGetsTheConditionAtOpen) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 450);
    // The type codes given here describe the markers in the text, one code for each.
    ASSERT_TRUE(set->AddFilterText("TBLDSC LIKE ?", {tcText}, TRUE));
    ASSERT_TRUE(set->AddFilterText("TBLID<>?", {tcText}, FALSE));
    EXPECT_EQ(set->m_strFilter, "(TBLDSC LIKE ?) AND TBLID<>?");
    std::vector<int> columns;
    set->GetParameterColumns(columns);
    // A marker in free text belongs to no descriptor column, so it is listed as -1 but still takes
    // its place among the parameters.
    EXPECT_EQ(columns, (std::vector<int>{-1, -1}));
    // The set's own filter is passed in and changed in place. The whole text is wrapped first, so
    // the condition applies to both of the caller's parts.
    ASSERT_TRUE(set->AppendTableCondition(set->m_strFilter, TRUE));
    EXPECT_EQ(set->m_strFilter, "((TBLDSC LIKE ?) AND TBLID<>?) AND (TBLTYPE='V')");
    // Appended once only.
    ASSERT_TRUE(set->AppendTableCondition(set->m_strFilter, TRUE));
    EXPECT_EQ(set->m_strFilter, "((TBLDSC LIKE ?) AND TBLID<>?) AND (TBLTYPE='V')");
}

TEST(EDIObSetSql, SortDirectionsDefaultToAscending) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 304);
    // A direction of 1 or a missing one sorts ascending; 0 and 2 both sort descending. With {0},
    // the first column is descending and the second takes the default.
    const struct {
        std::vector<int> directions;
        std::string sort;
    } cases[] = {
        {{}, "TBLDSC ASC, TBLID ASC"},
        {{0}, "TBLDSC DESC, TBLID ASC"},
        {{2, 1}, "TBLDSC DESC, TBLID ASC"},
        {{1, 0}, "TBLDSC ASC, TBLID DESC"},
    };
    for (const auto& c : cases) {
        // TRUE replaces the previous sort, which lets one set serve all the cases.
        ASSERT_TRUE(set->SetSortOrder({1, 0}, c.directions, TRUE));
        EXPECT_EQ(set->m_strSort, c.sort);
    }
    // Adds to the sort left by the last case, {1, 0}; a case appended to the table would change
    // the text expected here.
    ASSERT_TRUE(set->SetSortText("TBLTYPE DESC", FALSE));
    EXPECT_EQ(set->m_strSort, "TBLDSC ASC, TBLID DESC, TBLTYPE DESC");
}

TEST(EDIObSetSql, VerbatimSelectKeepsItsTextsUntilCleared) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 450);
    ASSERT_TRUE(set->SetSortText("TBLDSC ASC", TRUE));
    // Despite its name, this takes a complete SELECT, which is then used in place of a built one.
    ASSERT_TRUE(set->SetFilterText("SELECT TBLID,TBLDSC,TBLTYPE FROM EDIPSTD"));
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    // While a verbatim text is in force, ResetSQL leaves the select, the sort and the filter as
    // they are.
    set->ResetSQL();
    ASSERT_TRUE(set->BuildSQLSelect());
    EXPECT_EQ(set->GetSelectSQL(), "SELECT TBLID,TBLDSC,TBLTYPE FROM EDIPSTD");
    EXPECT_EQ(set->m_strSort, "TBLDSC ASC");
    EXPECT_EQ(set->m_strFilter, "(TBLID=?) AND (TBLTYPE='V')");

    // A sort asked for while the verbatim text is in force is dropped.
    ASSERT_TRUE(set->SetSortOrder({1}, {}, FALSE));
    // The call reports success, yet the earlier "TBLDSC ASC" is gone along with the new sort.
    EXPECT_EQ(set->m_strSort, "");

    // An empty text ends the verbatim mode, and only then does ResetSQL clear the select and the
    // filter.
    ASSERT_TRUE(set->SetFilterText(""));
    set->ResetSQL();
    EXPECT_EQ(set->GetSelectSQL(), "");
    EXPECT_EQ(set->m_strFilter, "");
}

TEST(EDIObSetSql, DeleteHasTwoBlanksAndAMarkerForEveryKeyValue) {
    // The key value stays out of the text: IT'S gives the same marker as ABC. Unlike in
    // m_strFilter, the key part here has no parentheses of its own.
    const struct {
        std::string qualifier;
        std::string key;
        std::string sql;
    } cases[] = {
        {"QUAL1", "ABC", "DELETE  FROM QUAL1.EDIPSTD WHERE TBLID=? AND (TBLTYPE='V')"},
        {"", "IT'S", "DELETE  FROM EDIPSTD WHERE TBLID=? AND (TBLTYPE='V')"},
    };
    for (const auto& c : cases) {
        CEDIDatabase link(nullptr);
        link.SetQualifier(c.qualifier);
        auto set = MakeSet(link, 450);
        ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
        // The filter and its values are both in place before the DELETE is built.
        ASSERT_TRUE(set->SetParameterValues({&c.key}));
        ASSERT_TRUE(set->BuildSQLDelete());
        EXPECT_EQ(set->GetDeleteSQL(), c.sql);
    }
}

TEST(EDIObSetSql, UpdateWithNothingChangedIsEmptyAndSucceeds) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 200);
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    // Starts as TRUE so that the test notices if the call leaves it untouched.
    BOOL bound = TRUE;
    EXPECT_TRUE(set->BuildSQLUpdate(bound));
    EXPECT_FALSE(bound);
    EXPECT_EQ(set->GetUpdateSQL(), "");
    // With no changed column nothing is prepared either, which is why this works on an unconnected
    // link.
    EXPECT_EQ(set->GetPreparedKind(), CEDIObSet::preparedNone);
}

TEST(EDIObSetSql, ParameterValuesAreConvertedAndCopied) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 702);
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    const std::string map = "MAP1";
    const LONG line = 7;
    const std::string type = "HDR";
    // The pointers are untyped, so each must point to the type its key column expects: text, LONG
    // and text for MAPID, CSLINUM and CSTYPE.
    ASSERT_TRUE(set->SetParameterValues({&map, &line, &type}));
    std::vector<void*> values;
    std::vector<int> types;
    ASSERT_TRUE(set->GetParameterValues(values, types));
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(tv::Text(values[0]), "MAP1");
    EXPECT_EQ(tv::Long(values[1]), 7);
    // The copies are the caller's: a second call frees them first.
    ASSERT_TRUE(set->GetParameterValues(values, types));
    // Frees the copies made by the second call. The type codes tell how to free each value, so
    // both vectors must be passed as they were returned.
    FreeTypedValueArray(values, types);
}

TEST(EDIObSetColumns, LockTimeUserAndDisplayTexts) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 200);
    // The three columns are found through the descriptor; no column has been selected and no row
    // read.
    EXPECT_EQ(set->GetLockColumn(), 1);
    EXPECT_EQ(set->GetUserColumn(), 2);
    EXPECT_EQ(set->GetTimeColumn(), 3);
    std::vector<int> display;
    set->GetDisplayTextColumns(display);
    // Every character column shows its value; LOGLOCK and LASTUDT keep a text of their own; LASTUID
    // (a character code) shows its value.
    EXPECT_EQ(std::count(display.begin(), display.end(), 1), 1);
    EXPECT_EQ(std::count(display.begin(), display.end(), 3), 1);
    EXPECT_EQ(display.front(), 0);

    // Flag 0x20 keeps a character column without a display text.
    auto globals = MakeSet(link, 131);
    // The vector still holds the list of type 200, which began with column 0; the zero count below
    // therefore also shows that the call replaces the contents.
    globals->GetDisplayTextColumns(display);
    EXPECT_EQ(std::count(display.begin(), display.end(), 0), 0);
}

TEST(EDIObSetColumns, MinusTwoAndUnselectedColumnsGiveNothing) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 200);
    set->SetSelectColumns({0, 4});
    // With TRUE as second argument the number is a descriptor column, with FALSE a position in the
    // select list. A column that does not exist and one that is not selected both give null, so
    // callers must test before dereferencing.
    EXPECT_EQ(set->GetColumnString(-2, TRUE, FALSE), nullptr);
    EXPECT_EQ(set->GetColumnString(5, TRUE, FALSE), nullptr);
    EXPECT_NE(set->GetColumnString(4, TRUE, FALSE), nullptr);
    EXPECT_NE(set->GetColumnString(1, FALSE, FALSE), nullptr); // select position 1 is DESCRIPT
    EXPECT_FALSE(set->IsColumnSelected(-2));
    EXPECT_FALSE(set->IsKeyColumn(-2));
    // The lookups accept -2 as well, answering with an empty label and type -1.
    EXPECT_EQ(set->GetColumnLabel(-2), "");
    EXPECT_EQ(set->GetColumnType(-2), -1);
}

TEST(EDIObSetColumns, SelectedKeyListsFollowTheSelectOrder) {
    CEDIDatabase link(nullptr);
    auto set = MakeSet(link, 702);
    // Columns 6 and 0 are keys and 1 is not, so the keys stand at select positions 0 and 2. Key
    // column 4 is not selected and is missing from all three lists.
    set->SetSelectColumns({6, 1, 0});
    std::vector<int> positions;
    std::vector<int> columns;
    std::vector<std::string> names;
    set->GetSelectedKeyPositions(positions);
    set->GetSelectedKeyColumns(columns);
    set->GetSelectedKeyNames(names);
    EXPECT_EQ(positions, (std::vector<int>{0, 2}));
    EXPECT_EQ(columns, (std::vector<int>{6, 0}));
    EXPECT_EQ(names, (std::vector<std::string>{"CSTYPE", "MAPID"}));
    // This list ignores the selection: it has all the keys in table order.
    set->GetKeyColumns(columns);
    EXPECT_EQ(columns, (std::vector<int>{0, 4, 6}));
}

TEST(EDIObSetColumns, CatalogueSetHasNoLinkAndNoFixedColumns) {
    // Built from the object type alone. The same type on a link also selects TBLTYPE; here only
    // the listed columns appear, and the table has no qualifier.
    CEDIObSet catalogue(450);
    EXPECT_EQ(catalogue.GetLink(), nullptr);
    ASSERT_TRUE(catalogue.BuildSQLSelect());
    EXPECT_EQ(catalogue.GetSelectSQL(), "SELECT TBLID,TBLDSC FROM EDIPSTD");
    std::vector<std::string> labels;
    catalogue.GetKeyColumnLabels(labels);
    EXPECT_EQ(labels, (std::vector<std::string>{"Code List"}));
}

} // namespace
