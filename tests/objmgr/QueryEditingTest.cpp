// A query's definition as the editor and code change it, the editor CQuery::Edit opens, and the "Query
// Result" window a query is shown in.
#include "objmgr/ObManagerHost.h"
#include "objmgr/Query.h"
#include "objmgr/QueryEditor.h"
#include "objmgr/QueryResultWindow.h"
#include "platform/base/Seams.h"
#include "platform/base/Time.h"
#include "resources/strings/StringTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
constexpr int kQueryType = 4; // TQuery itself: QryType is a number, QryName a text

// Answers the editor with a given result and records the queries it was opened on.
class RecordingEditor : public IQueryEditor {
public:
    // The editor is a program-wide setting, so the one found is remembered and put back at the end
    // of the test.
    RecordingEditor() : m_previous(GetQueryEditor()) { SetQueryEditor(this); }
    ~RecordingEditor() override { SetQueryEditor(m_previous); }
    int EditQuery(CQuery& query) override {
        opened.push_back(&query);
        return answer;
    }
    int answer = IDOK;
    std::vector<CQuery*> opened;

private:
    IQueryEditor* m_previous;
};

// Stands in as the host and notes what a list window would have been opened with, restoring the
// former host afterwards.
class RecordingHost : public IObManagerHost {
public:
    RecordingHost() : m_previous(GetObManagerHost()) { SetObManagerHost(this); }
    ~RecordingHost() override { SetObManagerHost(m_previous); }
    CDocTemplate* GetEditorTemplate() override { return nullptr; }
    BOOL OpenListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int listKind,
                        const std::string& title) override {
        // The queries arrive by value and are destroyed when the call ends, so their number and
        // the first one's name are copied instead of keeping pointers.
        opened = {system, queries.size(), listKind, title, queries.empty() ? "" : queries[0]->GetName()};
        return TRUE;
    }
    int RunPrinterSetup(PrinterSettings&) override { return IDCANCEL; }

    struct Opened {
        CEDILogicalDB* system = nullptr;
        std::size_t queries = 0;
        int listKind = -1;
        std::string title;
        std::string queryName;
    } opened;

private:
    IObManagerHost* m_previous;
};

TEST(QueryEdit, OpensTheEditorOnTheLoadedQueryAndAnswersItsOk) {
    RecordingEditor editor;
    ScriptedMessageBoxes boxes;
    CQuery query(kQueryType);
    // The query was not loaded beforehand; Edit does that itself before it opens the editor.
    EXPECT_TRUE(query.Edit());
    ASSERT_EQ(editor.opened.size(), 1u);
    EXPECT_EQ(editor.opened[0], &query);
    EXPECT_TRUE(query.IsLoaded()) << "the editor works on the catalogue and the defaults";
    EXPECT_GT(query.GetColumnCount(), 0);

    // The editor's answer decides the result: anything but a confirmed edit must come back as
    // FALSE, here without a message box.
    editor.answer = IDCANCEL;
    EXPECT_FALSE(query.Edit());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(QueryEdit, AReadOnlyQueryIsShownAfterItsMessage) {
    RecordingEditor editor;
    ScriptedMessageBoxes boxes;
    CQuery query(kQueryType);
    ASSERT_TRUE(query.Load());
    // Flag value 1 marks the query read-only, as the message below shows.
    query.SetFlags(1);
    // Read-only does not keep the editor closed: once the message is answered, it opens and its OK
    // is passed on.
    EXPECT_TRUE(query.Edit());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("This query is read-only."), std::string::npos);
    EXPECT_EQ(editor.opened.size(), 1u);

    // A message service that could not show the message has not been answered OK: the editor stays closed
    // and nothing was edited.
    StringTable::Clear();
    // The result is kept and the strings are put back before the checks, because the string table
    // is shared with the other tests in the program.
    const BOOL edited = query.Edit();
    InstallClientStrings();
    EXPECT_FALSE(edited);
    // Still the one opening from the first Edit.
    EXPECT_EQ(editor.opened.size(), 1u);
}

TEST(QueryEdit, WithoutAnEditorNothingIsEdited) {
    // This recorder is never opened; it is here so that its destructor restores the previous
    // editor after the null set below.
    RecordingEditor editor;
    SetQueryEditor(nullptr);
    CQuery query(kQueryType);
    EXPECT_FALSE(query.Edit());
}

TEST(QueryResultWindow, OpensAListWindowTitledQueryResultOnTheQueryAlone) {
    RecordingHost host;
    // The window takes over the query, and no system needs to be given for it to open.
    EXPECT_TRUE(ShowQueryResultWindow(std::make_unique<CQuery>("Mine", kQueryType), nullptr));
    EXPECT_EQ(host.opened.queries, 1u);
    EXPECT_EQ(host.opened.queryName, "Mine");
    EXPECT_EQ(host.opened.listKind, 0);
    EXPECT_EQ(host.opened.title, "Query Result");
    // A missing query is answered with FALSE.
    EXPECT_FALSE(ShowQueryResultWindow(nullptr, nullptr));
}

TEST(QueryDefinition, ConditionsChangeTogetherAndStayParallel) {
    CQuery query(kQueryType);
    ASSERT_TRUE(query.LoadColumns());
    // A condition is column, value, prompt and operator. The BETWEEN condition carries both its
    // bounds, 10 and 20, in the one value text.
    query.AddCondition({0, "10,,20", "?", " BETWEEN "});
    query.AddCondition({1, "?", "Name", " LIKE "});
    EXPECT_TRUE(query.SetCondition(1, {1, "'A%'", "?", " LIKE "}));
    // With two conditions the valid indexes are 0 and 1. Index 2 is refused rather than appended.
    EXPECT_FALSE(query.SetCondition(2, {1, "'B'", "?", " = "}));
    EXPECT_EQ(query.GetCondition(1).value, "'A%'");
    // Reading past the end gives a condition with column -1, so a caller can tell it from a real
    // one.
    EXPECT_EQ(query.GetCondition(5).column, -1);

    EXPECT_TRUE(query.SetFilterValueNumber(0, -42));
    // A time is kept as its count of seconds: 86400 is 24 * 60 * 60, one day after the epoch, and
    // reads back as "86400".
    EXPECT_TRUE(query.SetFilterValueTime(1, CTime(86400)));
    EXPECT_FALSE(query.SetFilterValueNumber(2, 1));
    EXPECT_STREQ(query.GetFilterValueText(0), "-42");
    EXPECT_STREQ(query.GetFilterValueText(1), "86400");
    // An index outside the list, above or below, gives null rather than an empty text.
    EXPECT_EQ(query.GetFilterValueText(2), nullptr);
    EXPECT_EQ(query.GetFilterValueText(-1), nullptr);

    EXPECT_TRUE(query.RemoveCondition(0));
    // Removing index 0 moved the second condition down to 0, so index 1 no longer exists.
    EXPECT_FALSE(query.RemoveCondition(1));
    ASSERT_EQ(query.GetFilterCount(), 1);
    EXPECT_EQ(query.GetCondition(0).prompt, "?");
    query.ClearFilters();
    EXPECT_EQ(query.GetFilterCount(), 0);
    EXPECT_EQ(query.GetFilterValueText(0), nullptr);
}

TEST(QueryDefinition, ShownColumnsRestartTheDisplayOrderAndSortListsStayParallel) {
    CQuery query(kQueryType);
    ASSERT_TRUE(query.LoadColumns());
    query.SetSelectedColumns({3, 1});
    // The display order holds positions in the list of shown columns, not column numbers: columns
    // 3 and 1 take positions 0 and 1.
    EXPECT_EQ(query.GetDisplayOrder(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(query.IsColumnDisplayed(3));
    EXPECT_FALSE(query.IsColumnDisplayed(0));

    EXPECT_TRUE(query.SetSortOrder({1, 0}, {0, 1}));
    // One column against two directions is refused as a whole, and the checks below find the
    // earlier lists unchanged.
    EXPECT_FALSE(query.SetSortOrder({1}, {0, 1}));
    EXPECT_EQ(query.GetSortColumns(), (std::vector<int>{1, 0}));
    EXPECT_EQ(query.GetSortDirections(), (std::vector<int>{0, 1}));
}

// A fresh list's column is as wide as its label or its values, whichever is wider, long values stopping
// at 20 characters: "Name" over eight-character envelope names is not cut to "EDIF...".
TEST(QueryDefinition, AFreshColumnIsAsWideAsItsLabelOrItsValues) {
    CQuery query(112); // E envelope profiles
    ASSERT_TRUE(query.LoadColumns());
    const std::vector<int>& widths = query.GetColumnWidths();
    // Index 3 is read below, so a shorter list has to end the test here.
    ASSERT_GE(widths.size(), 4u);
    EXPECT_EQ(query.GetColumnLabel(0), "Name");
    EXPECT_EQ(widths[0], 8);                                   // value length 8 over a label of 4
    EXPECT_EQ(widths[1], int(query.GetColumnLabel(1).size())); // label longer than its 4 characters
    EXPECT_EQ(widths[3], 20);                                  // 35 characters stop at 20
}

TEST(QueryDefinition, ParametersComeFromParallelListsOfOneLength) {
    CQuery query(kQueryType);
    const LONG number = 7;
    const std::string text = "ABC";
    EXPECT_TRUE(query.AddParameters({&number, &text}, {0, 1}, {10, 4}));
    // One value for two columns is refused, and the size of 2 checked below shows that nothing of
    // it was added.
    EXPECT_FALSE(query.AddParameters({&number}, {0, 1}, {10}));
    // The call sets these three pointers to the lists; the test only reads through them and frees
    // nothing.
    std::vector<void*>* values = nullptr;
    std::vector<int>* columns = nullptr;
    std::vector<int>* types = nullptr;
    query.GetParameterArrays(values, columns, types);
    ASSERT_EQ(values->size(), 2u);
    // The values are untyped, so each must be read as the type it was added with: a LONG first,
    // then a std::string.
    EXPECT_EQ(*static_cast<const LONG*>((*values)[0]), 7);
    EXPECT_EQ(*static_cast<const std::string*>((*values)[1]), "ABC");
    EXPECT_EQ(*columns, (std::vector<int>{0, 1}));
    EXPECT_EQ(*types, (std::vector<int>{10, 4}));
}

} // namespace
