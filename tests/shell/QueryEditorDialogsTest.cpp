// The Query Editor Window, its Filter Condition dialog and the Specify Filter Values dialog as the user
// works them on the offscreen platform: what each stores, what each refuses, and what a run then asks.
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "editor/QueryEditSheet.h"
#include "editor/QueryFilterDlg.h"
#include "editor/QueryPromptDlg.h"
#include "editor/QuerySortPage.h"
#include "objmgr/Query.h"
#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/QueryDialogFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;

// Adds a recorder for the prompts of a run and shortcuts for the pages of the editor sheet. A test
// that wants to see what a run asks calls RecordPrompts first; the tests of Specify Filter Values
// keep the real dialog.
class QueryEditorDialogs : public QueryDialogTest {
protected:
    // Every prompt a run asks is recorded and left empty.
    void RecordPrompts() {
        // The answers are made as long as the prompts, and TRUE means answered, not cancelled: the
        // run goes on and drops the conditions whose answers are empty. The prompts are appended,
        // so a test that runs more than once clears the record in between.
        m_prompt = [this](const CQuery&, const Texts& prompts, const std::vector<int>&, Texts& answers) {
            asked.insert(asked.end(), prompts.begin(), prompts.end());
            answers.assign(prompts.size(), "");
            return TRUE;
        };
    }
    static CPropertyPage& ShowPage(CQueryEditSheet& sheet, int index) {
        // The tab is selected as a user would do it, so the page being left can refuse. The page
        // returned is the one active afterwards, which is still the old one after a refusal;
        // callers compare addresses to find that out.
        ui::SelectTabAsUser(*sheet.GetTabControl(), index);
        return *sheet.GetActivePage();
    }
    // A control of another class makes the cast throw, so it cannot give a false reading.
    static int Checked(CWnd& page, int id) { return dynamic_cast<CButton&>(*page.GetDlgItem(id)).GetCheck(); }

    Texts asked;
};

// A row holds what the user enters, followed by what is expected of the stored condition and of
// its run. When a refusal is expected the loop stops after checking it, so the fields after the
// value are not read in that case.
struct FilterCase {
    const char* name;
    const char* column;
    const char* operatorText;
    int mode; // the radio button the user clicks
    const char* from;
    const char* to;
    const char* value; // as stored; nullptr: refused with 13501 and the dialog stays open
    const char* sqlOperator;
    // In the order asked. One stored Between prompt is asked twice, with [From Value] and [To
    // Value] added to it.
    Texts askedAtRun;
    const char* where; // after the table name and its dot; the run's prompts left empty
};

// Dialog 260 set up as the user does, its condition stored and run.
TEST_F(QueryEditorDialogs, FilterConditionStoresCheckedLiteralsAndTheRunAsksItsPrompts) {
    constexpr int fixed = CQueryFilterDlg::modeFixedValue;
    constexpr int prompt = CQueryFilterDlg::modePrompt;
    // Two bounds are stored as one text joined by two commas: 10 and 20 give "10,,20", and an
    // empty to-value repeats the from-value as "10,,10". Text becomes a quoted SQL literal with
    // inner quotes doubled, so O'Brien is stored as 'O''Brien'. Is Empty stores "?" as well, but
    // nothing is asked for it, since its operator takes no value.
    const FilterCase cases[] = {
        {"both bounds",
         "Trans Segment Count",
         "Between",
         fixed,
         "10",
         "20",
         "10,,20",
         " BETWEEN ",
         {},
         "TRANSEGS BETWEEN 10 AND 20"},
        {"the from-value only",
         "Trans Segment Count",
         "Between",
         fixed,
         "10",
         "",
         "10,,10",
         " BETWEEN ",
         {},
         "TRANSEGS BETWEEN 10 AND 10"},
        {"both bounds asked",
         "Trans Segment Count",
         "Between",
         prompt,
         "",
         "",
         "?,,?",
         " BETWEEN ",
         {"Trans Segment Count  Between [From Value]", "Trans Segment Count  Between [To Value]"},
         ""},
        {"no value at all",
         "TP Nickname",
         "Is Empty",
         fixed,
         "",
         "",
         "?",
         " IS NULL ",
         {},
         "TPNICKNM IS NULL "},
        {"a quote in a name",
         "TP Nickname",
         "Equal To",
         fixed,
         "O'Brien",
         "",
         "'O''Brien'",
         " = ",
         {},
         "TPNICKNM = 'O''Brien'"},
        {"letters for a number", "Trans Segment Count", "Equal To", fixed, "abc", "", nullptr, "", {}, ""},
    };
    // Has to come before the first BuildWhere, or the prompting case would open the real prompt
    // dialog, for which no script is registered.
    RecordPrompts();
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The messages and the recorded prompts are compared as whole lists, so nothing of an
        // earlier case may remain in them.
        FreshMessages();
        asked.clear();
        // A query of its own for each case, because the condition added at the end of the loop
        // would otherwise turn up in the next case's WHERE text.
        CQuery query(kQueryType);
        ASSERT_TRUE(query.Load());
        ScriptedDialogs scripts;
        bool stayedOpen = false;
        // The column and operator come first, then the mode, then the texts: the operator and the
        // mode decide which fields are enabled, so the script follows the order a user is bound
        // to.
        scripts.On(CQueryFilterDlg::kTemplateId, [&](CWnd& dialog) {
            Choose(dialog, CQueryFilterDlg::kColumnList, c.column);
            Choose(dialog, CQueryFilterDlg::kOperatorList, c.operatorText);
            Click(dialog,
                  c.mode == prompt ? CQueryFilterDlg::kPromptRadio : CQueryFilterDlg::kFixedValueRadio);
            dialog.SetDlgItemText(CQueryFilterDlg::kFromEdit, c.from);
            dialog.SetDlgItemText(CQueryFilterDlg::kToEdit, c.to);
            Click(dialog, IDOK);
            // A refused OK leaves the dialog open. Cancel then ends it, which is why a refused
            // case returns IDCANCEL.
            stayedOpen = !static_cast<CDialog&>(dialog).IsDialogEnded();
            if (stayedOpen)
                Click(dialog, IDCANCEL);
        });
        CQueryFilterDlg dialog(query, nullptr);
        // The members preset the controls, so they have to be filled before DoModal.
        dialog.m_strColumn = "TP Nickname";
        dialog.m_strOperator = "Equal To";
        dialog.m_nMode = fixed;
        const INT_PTR result = dialog.DoModal();
        if (c.value == nullptr) {
            EXPECT_TRUE(stayedOpen);
            EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{13501});
            // The message quotes both the rejected text and the column's label, so the user can
            // tell which value is meant.
            EXPECT_NE(
                m_messages->TextOf(13501).find("\"abc\"  for parameter prompt  \"Trans Segment Count\""),
                std::string::npos)
                << m_messages->AllTexts();
            EXPECT_EQ(result, IDCANCEL);
            continue;
        }
        // Stops here if the dialog was not accepted, as the condition read below would then mean
        // nothing.
        ASSERT_EQ(result, IDOK) << m_messages->AllTexts();
        const QueryCondition& stored = dialog.GetCondition();
        EXPECT_EQ(stored.column, query.FindColumnByLabel(c.column));
        EXPECT_EQ(stored.value, c.value);
        EXPECT_EQ(stored.sqlOperator, c.sqlOperator);
        // The default prompt is the column label, two spaces and the operator label, as in "Trans
        // Segment Count  Between". In fixed-value mode "?" is stored in its place.
        EXPECT_EQ(stored.prompt, c.mode == prompt ? std::string(c.column) + "  " + c.operatorText : "?");

        // The condition now goes through the query as in a run: BuildWhere puts its prompts to the
        // recorder through the query services and writes the SQL from the answers.
        query.AddCondition(stored);
        CEDIObSet set(kQueryType);
        std::string where;
        ASSERT_TRUE(query.BuildWhere(where, &set));
        EXPECT_EQ(asked, c.askedAtRun);
        // An expected text gets the table name and a dot put before it. The case with both bounds
        // asked has none: its empty answers drop the sole condition, and the whole WHERE text is
        // empty.
        EXPECT_EQ(where, *c.where ? set.GetTableName(TRUE) + "." + c.where : "");
    }
}

// The filter dialog's rules as the operator and the mode change: Between shows the To value, the empty
// tests take no value, and a prompt follows the column and operator until the user writes one.
TEST_F(QueryEditorDialogs, FilterConditionShowsWhatTheOperatorAndModeTake) {
    CQuery query(kQueryType);
    ASSERT_TRUE(query.Load());
    ScriptedDialogs scripts;
    scripts.On(CQueryFilterDlg::kTemplateId, [&](CWnd& dialog) {
        auto shown = [&](int id) { return dialog.GetDlgItem(id)->IsWindowVisible() != FALSE; };
        auto enabled = [&](int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; };
        // The opening state for Equal To with a fixed value: no second bound, and a prompt that is
        // filled in but cannot be edited.
        EXPECT_FALSE(shown(CQueryFilterDlg::kToEdit));
        EXPECT_TRUE(enabled(CQueryFilterDlg::kFromEdit));
        EXPECT_FALSE(enabled(CQueryFilterDlg::kPromptEdit));
        EXPECT_EQ(dialog.GetDlgItemText(CQueryFilterDlg::kPromptEdit), "TP Nickname  Equal To");

        Choose(dialog, CQueryFilterDlg::kOperatorList, "Between");
        EXPECT_TRUE(shown(CQueryFilterDlg::kToEdit));
        EXPECT_TRUE(shown(CQueryFilterDlg::kToLabel));
        EXPECT_EQ(dialog.GetDlgItemText(CQueryFilterDlg::kPromptEdit), "TP Nickname  Between");
        dialog.SetDlgItemText(CQueryFilterDlg::kFromEdit, "A");
        EXPECT_FALSE(guitest::Screenshot(dialog, "query_filter_condition_260").empty());

        // The mode swaps the two fields: the prompt opens for editing and the from-value closes.
        Click(dialog, CQueryFilterDlg::kPromptRadio);
        EXPECT_TRUE(enabled(CQueryFilterDlg::kPromptEdit));
        EXPECT_FALSE(enabled(CQueryFilterDlg::kFromEdit));
        dialog.SetDlgItemText(CQueryFilterDlg::kPromptEdit, "Partner");
        // Another column writes the default prompt over the user's.
        Choose(dialog, CQueryFilterDlg::kColumnList, "Direction");
        EXPECT_EQ(dialog.GetDlgItemText(CQueryFilterDlg::kPromptEdit), "Direction  Between");

        // The empty tests disable even the mode buttons. An operator that takes a value has to be
        // chosen next, or the click on the fixed-value button below would meet a disabled control.
        Choose(dialog, CQueryFilterDlg::kOperatorList, "Is Not Empty");
        for (int id : {CQueryFilterDlg::kFromEdit, CQueryFilterDlg::kToEdit, CQueryFilterDlg::kPromptEdit,
                       CQueryFilterDlg::kFixedValueRadio, CQueryFilterDlg::kPromptRadio})
            EXPECT_FALSE(enabled(id)) << id;
        Choose(dialog, CQueryFilterDlg::kOperatorList, "Like");
        Click(dialog, CQueryFilterDlg::kFixedValueRadio);
        // Removes the "A" typed under Between, so that OK meets a fixed value with no text.
        dialog.SetDlgItemText(CQueryFilterDlg::kFromEdit, "");
        Click(dialog, IDOK);
        EXPECT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded()) << "a fixed value needs a value";
        Click(dialog, IDCANCEL);
    });
    CQueryFilterDlg dialog(query, nullptr);
    dialog.m_strColumn = "TP Nickname";
    dialog.m_strOperator = "Equal To";
    dialog.m_nMode = CQueryFilterDlg::modeFixedValue;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The one message comes from the refused OK; none of the changes of column, operator or mode
    // before it may raise one.
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{13524}) << m_messages->AllTexts();
}

// A stored query page by page: any column of the table can be shown, a sort entry keeps its direction as
// the radio buttons set it, and the filter lines show the conditions.
TEST_F(QueryEditorDialogs, TheSheetEditsAStoredQueryPageByPage) {
    // Columns 0 and 1 are shown and the condition is on column 12. The value, prompt and operator
    // lists put each entry in double quotes, so "10,,20" is one value with commas of its own. The
    // sort order is the fixture's, column 0 ascending.
    StoreQuery("Mine", 0, "0,1", "12", "\"10,,20\"", "\"?\"", "\" BETWEEN \"");
    CQuery query("Mine", kQueryType);
    ASSERT_TRUE(query.Load());
    const int count = query.FindColumnByLabel("Trans Segment Count");
    // The stored row uses the number and the lists use the label; the test stops here if the two
    // do not belong together.
    ASSERT_EQ(count, 12);
    ScriptedDialogs scripts;
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        EXPECT_EQ(sheet.GetWindowText(), "Query Editor Window");
        EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
        CPropertyPage& columns = *sheet.GetActivePage();
        // The name of a stored query cannot be changed in the editor, so its field is disabled.
        EXPECT_FALSE(columns.GetDlgItem(CQueryColumnsPage::kNameEdit)->IsWindowEnabled());
        EXPECT_EQ(sheet.GetEditMode(), CQueryEditSheet::modeExisting);
        EXPECT_EQ(Entries(columns, CQueryColumnsPage::kSelectedList), (Texts{"TP Nickname", "Direction"}));
        const Texts available = Entries(columns, CQueryColumnsPage::kAvailableList);
        // Every column of the table that is not among the two selected ones is on offer.
        EXPECT_EQ(available.size(), std::size_t(query.GetColumnCount() - 2));
        Choose(columns, CQueryColumnsPage::kSelectedList, "Direction");
        Choose(columns, CQueryColumnsPage::kAvailableList, "Trans Segment Count");
        Click(columns, CQueryColumnsPage::kMoveRight);
        EXPECT_EQ(Entries(columns, CQueryColumnsPage::kSelectedList),
                  (Texts{"TP Nickname", "Direction", "Trans Segment Count"}));
        EXPECT_FALSE(guitest::Screenshot(sheet, "query_columns_129").empty());

        // The sort page offers the columns selected on the first page less those already sorted.
        // Trans Segment Count is listed here because it was moved a moment ago, so the pages have
        // to be visited in this order.
        CPropertyPage& sorting = ShowPage(sheet, 1);
        EXPECT_FALSE(sorting.GetDlgItem(CQuerySortPage::kMoveAllRight)->IsWindowVisible());
        EXPECT_EQ(Entries(sorting, CQuerySortPage::kSortedList), (Texts{"TP Nickname -  ASC"}));
        EXPECT_EQ(Entries(sorting, CQuerySortPage::kAvailableList),
                  (Texts{"Direction", "Trans Segment Count"}));
        Choose(sorting, CQuerySortPage::kAvailableList, "Trans Segment Count");
        Click(sorting, CQuerySortPage::kMoveRight);
        EXPECT_EQ(Entries(sorting, CQuerySortPage::kSortedList),
                  (Texts{"TP Nickname -  ASC", "Trans Segment Count -  ASC"}));
        // The entry just moved is already the current one: the button changes it without its being
        // chosen first.
        Click(sorting, CQuerySortPage::kDescendingRadio);
        EXPECT_EQ(Entries(sorting, CQuerySortPage::kSortedList)[1], "Trans Segment Count -  DESC");
        // Ascending on an ascending entry keeps it ascending; each button sets its own direction.
        Click(sorting, CQuerySortPage::kAscendingRadio);
        Click(sorting, CQuerySortPage::kAscendingRadio);
        EXPECT_EQ(Entries(sorting, CQuerySortPage::kSortedList)[1], "Trans Segment Count -  ASC");
        // Leaves the two entries with different directions, so that choosing one after the other
        // shows the radio buttons following the selection.
        Click(sorting, CQuerySortPage::kDescendingRadio);
        Choose(sorting, CQuerySortPage::kSortedList, "TP Nickname -  ASC");
        EXPECT_EQ(Checked(sorting, CQuerySortPage::kAscendingRadio), BST_CHECKED);
        Choose(sorting, CQuerySortPage::kSortedList, "Trans Segment Count -  DESC");
        EXPECT_EQ(Checked(sorting, CQuerySortPage::kDescendingRadio), BST_CHECKED);
        EXPECT_FALSE(guitest::Screenshot(sheet, "query_sorting_258").empty());

        CPropertyPage& filters = ShowPage(sheet, 2);
        // The stored "10,,20" is shown as "10 AND 20", after the column and operator labels.
        EXPECT_EQ(Entries(filters, CQueryFiltersPage::kConditionList),
                  (Texts{"Trans Segment Count    Between    10 AND 20"}));
        // A list box scrolls sideways only when its horizontal extent is wider than the box, so
        // the page has to set an extent for long conditions.
        EXPECT_GE(ListOf(filters, CQueryFiltersPage::kConditionList).GetHorizontalExtent(), 50 * 8);
        EXPECT_FALSE(guitest::Screenshot(sheet, "query_filters_259").empty());
        EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    });
    EXPECT_TRUE(query.Edit()) << m_messages->AllTexts();
    // Column 12 was added to the shown and the sorted columns. In the directions "1,0" the 1 is TP
    // Nickname ascending and the 0 is Trans Segment Count descending. The condition was just
    // looked at and comes back as it was stored.
    EXPECT_EQ(Stored("Mine"),
              (Texts{"0,1,12", "0,12", "1,0", "12", "\"10,,20\"", "\"?\"", "\" BETWEEN \"", "0"}));
    EXPECT_TRUE(scripts.unscripted.empty());
}

// A query is sorted by something: the sort page with no sort column left is not left (13525), and is once a
// column is sorted again.
TEST_F(QueryEditorDialogs, TheSortPageIsNotLeftWithoutASortColumn) {
    StoreQuery("Mine", 0, "0,1", "12", "\"10,,20\"", "\"?\"", "\" BETWEEN \"");
    CQuery query("Mine", kQueryType);
    ASSERT_TRUE(query.Load());
    ScriptedDialogs scripts;
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        CPropertyPage& sorting = ShowPage(sheet, 1);
        Choose(sorting, CQuerySortPage::kSortedList, "TP Nickname -  ASC");
        Click(sorting, CQuerySortPage::kMoveLeft);
        EXPECT_EQ(Entries(sorting, CQuerySortPage::kSortedList), Texts{});
        // The same address means that the Filters tab was refused and the sort page is still
        // active.
        EXPECT_EQ(&ShowPage(sheet, 2), &sorting);
        EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{13525}) << m_messages->AllTexts();
        Choose(sorting, CQuerySortPage::kAvailableList, "Direction");
        Click(sorting, CQuerySortPage::kMoveRight);
        // With Direction sorted, the same move to the Filters tab succeeds.
        EXPECT_NE(&ShowPage(sheet, 2), &sorting);
        EXPECT_TRUE(sheet.PressButton(PSBTN_CANCEL));
    });
    query.Edit();
    EXPECT_TRUE(scripts.unscripted.empty());
}

// Pressing the disabled OK has to report failure and leave the sheet open, so the script ends it
// with Cancel and Edit returns FALSE. The user is told once, with message 13503, that the query
// cannot be changed.
TEST_F(QueryEditorDialogs, AReadOnlyQueryOpensWithOkDisabled) {
    bool okEnabled = true;
    bool okPressed = true;
    ScriptedDialogs scripts;
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        okEnabled = sheet.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
        okPressed = sheet.PressButton(PSBTN_OK) != FALSE;
        EXPECT_EQ(sheet.GetEditMode(), CQueryEditSheet::modeReadOnly);
        sheet.PressButton(PSBTN_CANCEL);
    });
    CQuery builtIn("All", kQueryType);
    EXPECT_FALSE(builtIn.Edit());
    EXPECT_FALSE(okEnabled);
    EXPECT_FALSE(okPressed);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{13503});
}

// A new query: its name is checked for length and against the stored queries of its type.
TEST_F(QueryEditorDialogs, ANewQueryNeedsANameOfItsOwn) {
    ScriptedDialogs scripts;
    std::vector<UINT> refusals;
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        CPropertyPage& columns = *sheet.GetActivePage();
        EXPECT_EQ(sheet.GetEditMode(), CQueryEditSheet::modeNew);
        // Three names to refuse: an empty one, one of 41 characters, which is one past the limit,
        // and one that a built-in query of this type already has. The 40 characters used further
        // down are the longest name accepted.
        for (const std::string& name : Texts{"", std::string(41, 'N'), "All"}) {
            FreshMessages();
            columns.SetDlgItemText(CQueryColumnsPage::kNameEdit, name);
            sheet.PressButton(PSBTN_OK);
            EXPECT_FALSE(sheet.IsDialogEnded()) << name;
            // Taken after each attempt, since FreshMessages starts a new record; the collected
            // list therefore also proves the order of the refusals.
            const std::vector<UINT> ids = m_messages->Ids();
            refusals.insert(refusals.end(), ids.begin(), ids.end());
        }
        // Moving every column away leaves nothing to show.
        columns.SetDlgItemText(CQueryColumnsPage::kNameEdit, std::string(40, 'N'));
        Click(columns, CQueryColumnsPage::kMoveAllLeft);
        FreshMessages();
        ui::SelectTabAsUser(*sheet.GetTabControl(), 1);
        EXPECT_EQ(sheet.GetActiveIndex(), 0) << "the Columns page refuses to be left";
        const std::vector<UINT> ids = m_messages->Ids();
        refusals.insert(refusals.end(), ids.begin(), ids.end());
        // Puts one column back, which is enough for OK to be accepted.
        Click(columns, CQueryColumnsPage::kMoveRight);
        EXPECT_TRUE(sheet.PressButton(PSBTN_OK));
    });
    CQuery query(kQueryType);
    EXPECT_TRUE(query.Edit());
    // The empty and the overlong name share 13523, the name already taken gives 13521, and 13522
    // is the page with no column selected.
    EXPECT_EQ(refusals, (std::vector<UINT>{13523, 13523, 13521, 13522}));
    const Texts stored = Stored(std::string(40, 'N'));
    ASSERT_FALSE(stored.empty());
    // The stored list equals a single number without a comma, so it holds just the column moved
    // back.
    EXPECT_EQ(stored[0], std::to_string(query.GetSelectedColumns().front()));
}

// "Specify Filter Values": one row per prompt; an answer that is no value of its type keeps the dialog
// open, a good one becomes its literal.
TEST_F(QueryEditorDialogs, ThePromptDialogRefusesAnAnswerOfTheWrongType) {
    CQuery query("Find", kQueryType);
    ASSERT_TRUE(query.Load());
    const Texts prompts{"Trans Usage Date", "TP Nickname Like"};
    ScriptedDialogs scripts;
    bool stayedOpen = false;
    scripts.On(CQueryPromptDlg::kTemplateId, [&](CWnd& window) {
        auto& dialog = dynamic_cast<CQueryPromptDlg&>(window);
        CGXBrowserWnd& grid = dialog.GetGrid();
        EXPECT_EQ(dialog.GetDlgItemText(CQueryPromptDlg::kQueryName), "Find");
        // Row 0 and column 0 are the headings, so the prompts start at row 1 and their values are
        // in column 1.
        EXPECT_EQ(grid.GetValueRowCol(0, 0), "Prompt");
        EXPECT_EQ(grid.GetValueRowCol(0, 1), "Value");
        EXPECT_EQ(grid.GetValueRowCol(2, 0), "TP Nickname Like");
        // An answer takes at most 60 characters.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 1, std::string(61, 'x')));
        EXPECT_EQ(grid.GetValueRowCol(2, 1), std::string(60, 'x'));
        // A failed ASSERT inside a script leaves the script alone and not the test, so the results
        // are checked again after the dialog has closed.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, 1, "abc"));
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 2, 1, "O'B%"));
        EXPECT_FALSE(guitest::Screenshot(dialog, "query_prompt_268").empty());
        Click(dialog, IDOK);
        stayedOpen = !dialog.IsDialogEnded();
        // Just the refused row is typed again; the good answer in row 2 has to survive the failed
        // OK.
        ASSERT_TRUE(gridtest::TypeIntoCell(grid, 1, 1, "1/5/99"));
        Click(dialog, IDOK);
    });
    Texts answers;
    // The types go with the prompts by position and decide how an answer is checked and written:
    // the first here as a date, the second as text.
    ASSERT_TRUE(CQueryPromptDlg::Ask(query, prompts, {7, 33}, answers));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{13501});
    EXPECT_NE(m_messages->TextOf(13501).find("\"abc\"  for parameter prompt  \"Trans Usage Date\""),
              std::string::npos);
    // "1/5/99" is read month first and with a year in the 1900s, giving '19990105'. The quote in
    // O'B% is doubled, and the wildcard stays as typed.
    EXPECT_EQ(answers, (Texts{"'19990105'", "'O''B%'"}));
}

// "Specify Filter Values" from the keyboard alone: the focus starts in the first value cell, what is typed
// goes in, Tab moves to the next value, Enter stores the cell being typed, and Enter then answers OK.
TEST_F(QueryEditorDialogs, ThePromptDialogIsAnsweredFromTheKeyboard) {
    CQuery query("Find", kQueryType);
    ASSERT_TRUE(query.Load());
    ScriptedDialogs scripts;
    scripts.On(CQueryPromptDlg::kTemplateId, [&](CWnd& window) {
        auto& dialog = dynamic_cast<CQueryPromptDlg&>(window);
        CGXBrowserWnd& grid = dialog.GetGrid();
        // The window system activates the dialog as it opens.
        dialog.SetActiveWindow();
        // The focus moves through queued events, so these have to be handled before the current
        // cell and the focus are read.
        ui::ProcessPendingEvents();
        int row = 0, col = 0;
        ASSERT_TRUE(grid.GetCurrentCell(row, col));
        EXPECT_EQ(std::pair(row, col), std::pair(1, 1));
        ASSERT_NE(CWnd::GetFocus(), nullptr);
        EXPECT_EQ(CWnd::GetFocus()->GetDlgCtrlID(), CQueryPromptDlg::kGrid);
        ASSERT_TRUE(ui::TypeWhereFocused("ACME"));
        // Tab also completes the cell being left: ACME is among the answers although Enter is not
        // pressed in that row.
        ASSERT_TRUE(ui::PressKeyWhereFocused(VK_TAB));
        ASSERT_TRUE(ui::TypeWhereFocused("O'B%"));
        EXPECT_FALSE(guitest::Screenshot(dialog, "query_prompt_268_typing").empty());
        // Enter stores the cell being typed; Enter again answers OK.
        ASSERT_TRUE(ui::PressKeyWhereFocused(VK_RETURN));
        ui::ProcessPendingEvents();
        EXPECT_EQ(grid.GetValueRowCol(2, 1), "O'B%");
        // The first Enter belongs to the cell; if it reached OK as well, the dialog would close
        // while the user is still typing.
        EXPECT_FALSE(dialog.IsDialogEnded());
        ASSERT_TRUE(ui::PressKeyWhereFocused(VK_RETURN));
        EXPECT_TRUE(dialog.IsDialogEnded());
    });
    Texts answers;
    ASSERT_TRUE(CQueryPromptDlg::Ask(query, {"TP Nickname", "TP Nickname Like"}, {33, 33}, answers));
    EXPECT_EQ(answers, (Texts{"'ACME'", "'O''B%'"}));
    EXPECT_TRUE(m_messages->Ids().empty());
}

// A run of a query with prompts: an empty answer drops its condition; Cancel runs nothing and says nothing.
TEST_F(QueryEditorDialogs, AnEmptyAnswerDropsItsConditionAndCancelRunsNothing) {
    constexpr int kQueries = 4; // TQuery itself, on the configuration
    CQuery query(kQueries);
    ASSERT_TRUE(query.Load());
    // The value "?" marks both conditions as prompts, so the dialog shows two rows: "Name" first
    // and "Type" second.
    query.AddCondition({query.FindColumnByLabel("Query Name"), "?", "Name", " = "});
    query.AddCondition({query.FindColumnByLabel("Query Type"), "?", "Type", " = "});
    CEDILogicalDB* config = m_agent->GetConfigDB();
    Texts statements;
    // The observer holds a reference to the local list, so it is taken off again at the end of the
    // test, before that list goes away.
    config->GetDatabaseFor(kQueries)->SetStatementObserver(
        [&](const std::string& sql) { statements.push_back(sql); });
    ScriptedDialogs scripts;
    // Two scripts for one template are used in the order they were registered: the first Execute
    // meets this one, the second meets the one that cancels.
    scripts.On(CQueryPromptDlg::kTemplateId, [&](CWnd& window) {
        auto& dialog = dynamic_cast<CQueryPromptDlg&>(window);
        // Row 2, the query type, is left empty on purpose.
        ASSERT_TRUE(gridtest::TypeIntoCell(dialog.GetGrid(), 1, 1, "Find"));
        Click(dialog, IDOK);
    });
    scripts.On(CQueryPromptDlg::kTemplateId, [&](CWnd& dialog) { Click(dialog, IDCANCEL); });
    FreshMessages();
    ASSERT_TRUE(query.Execute(config, nullptr, FALSE)) << m_messages->AllTexts();
    ASSERT_EQ(query.GetRowCount(), 1);
    EXPECT_EQ(query.GetCellText(0, 0), "Find");
    ASSERT_FALSE(statements.empty());
    // The type's condition, left empty, is not in the statement.
    EXPECT_NE(statements.back().find(" WHERE TQuery.QryName = 'Find' ORDER BY "), std::string::npos)
        << statements.back();

    // Emptied so that a statement sent by the cancelled run would show.
    statements.clear();
    EXPECT_FALSE(query.Execute(config, nullptr, FALSE));
    EXPECT_TRUE(statements.empty());
    EXPECT_TRUE(m_messages->Ids().empty()) << m_messages->AllTexts();
    config->GetDatabaseFor(kQueries)->SetStatementObserver(nullptr);
}
} // namespace
