// The Query List Window as the user works it: the query types of an area are the tabs of its list window,
// only queries offered in lists are listed, the last area, type and query are chosen again next time, and
// its commands reach the query editor.
#include "shell/QueryListDlg.h"
#include "editor/QueryEditSheet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/QueryDialogFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;

// Each test queues its scripts first and then calls RunDialog, because DoModal holds the test
// until the window has ended. Checks on the open window therefore sit inside the script, while
// results gathered in captured locals are compared after RunDialog returns. Choices that carry
// over from one RunDialog to the next do so outside the dialog object, since each call builds a
// new one.
class QueryListDlgTest : public QueryDialogTest {
protected:
    // A copy of what the window shows at one moment, so it stays comparable after the script
    // changes the selection. An empty type or query means that nothing is selected in that list.
    struct Shown {
        std::string area;
        Texts types;
        std::string type;
        Texts queries;
        std::string query;
    };

    // A negative GetCurSel means no selection and gives an empty string, so an empty list can be
    // read without passing GetText an invalid index.
    static std::string Selected(CWnd& dialog, int id) {
        CListBox& list = ListOf(dialog, id);
        return list.GetCurSel() >= 0 ? list.GetText(list.GetCurSel()) : std::string();
    }
    static Shown Show(CWnd& dialog) {
        auto& areas = dynamic_cast<CComboBox&>(*dialog.GetDlgItem(CQueryListDlg::kAreaCombo));
        std::string area;
        // The index goes in unchecked, so Show needs an area to be selected in the combo box.
        areas.GetLBText(areas.GetCurSel(), area);
        return {area, Entries(dialog, CQueryListDlg::kTypeList), Selected(dialog, CQueryListDlg::kTypeList),
                Entries(dialog, CQueryListDlg::kQueryList), Selected(dialog, CQueryListDlg::kQueryList)};
    }
    // Runs the dialog once with the script; the dialog is closed with Close when the script leaves it open.
    // The dialogs it opens take the scripts queued in `scripts`.
    void RunDialog(const std::function<void(CWnd&)>& script) {
        // Registered before DoModal, which runs it. Capturing the script by reference works
        // because DoModal returns before RunDialog's argument goes away.
        scripts.On(CQueryListDlg::kTemplateId, [&](CWnd& dialog) {
            script(dialog);
            // A script may already have ended the dialog, for example with Run; Close is then not
            // clicked a second time.
            if (!static_cast<CDialog&>(dialog).IsDialogEnded())
                Click(dialog, CQueryListDlg::kCloseButton);
        });
        CQueryListDlg dialog;
        dialog.DoModal();
    }

    ScriptedDialogs scripts;
};

TEST_F(QueryListDlgTest, TheLastAreaTypeAndQueryAreChosenAgainWhileTheyExist) {
    StoreQuery("Mine", 0);
    StoreQuery("Zed", 0);
    // The counterexample: stored like the other two, but its flags of 2 must keep it out of the
    // list checked below.
    StoreQuery("Hidden", 2);
    RunDialog([&](CWnd& dialog) {
        const Shown first = Show(dialog);
        EXPECT_EQ(first.area, "Setup");
        EXPECT_EQ(first.type, first.types.front());
        Choose(dialog, CQueryListDlg::kAreaCombo, "Transaction Store");
        const Shown store = Show(dialog);
        EXPECT_EQ(store.types, Texts{"Transactions"});
        // The built-in queries (flags 1) are listed, those offered in no list (flags 2) are not.
        EXPECT_EQ(store.queries, (Texts{"All", "Find", "Mine", "Zed"}));
        EXPECT_EQ(store.query, "All");
        // "Mine" is the third of four entries, so finding it selected in the next run cannot be
        // mistaken for the default first entry.
        Choose(dialog, CQueryListDlg::kQueryList, "Mine");
        EXPECT_FALSE(guitest::Screenshot(dialog, "query_list_262").empty());
    });
    RunDialog([&](CWnd& dialog) {
        const Shown again = Show(dialog);
        EXPECT_EQ(again.area, "Transaction Store");
        EXPECT_EQ(again.type, "Transactions");
        EXPECT_EQ(again.query, "Mine");
    });
    // Deleted between two runs, so the remembered name no longer matches a row. Area and type must
    // still come back, while the query falls back to the first entry, "All".
    m_direct->ExecuteSQL("DELETE FROM TQuery WHERE QryName = 'Mine'");
    RunDialog([&](CWnd& dialog) {
        const Shown gone = Show(dialog);
        EXPECT_EQ(gone.area, "Transaction Store");
        EXPECT_EQ(gone.queries, (Texts{"All", "Find", "Zed"}));
        EXPECT_EQ(gone.query, "All");
    });
    // Falling back to another query happens silently, without a message to the user.
    EXPECT_TRUE(m_messages->Ids().empty()) << m_messages->AllTexts();
}

TEST_F(QueryListDlgTest, AnAreaWithoutAListDefinitionShowsEmptyLists) {
    m_direct->ExecuteSQL("DELETE FROM TListDoc WHERE DocName = 'XML'");
    bool sheetOpened = false;
    // Queued although it should not run: the flag turns an unexpected opening of the editor into a
    // failed check.
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd&) { sheetOpened = true; });
    RunDialog([&](CWnd& dialog) {
        Choose(dialog, CQueryListDlg::kAreaCombo, "XML");
        const Shown xml = Show(dialog);
        EXPECT_TRUE(xml.types.empty());
        EXPECT_TRUE(xml.queries.empty());
        Click(dialog, CQueryListDlg::kNewButton);
    });
    EXPECT_FALSE(sheetOpened) << "without a query type there is nothing to make a query of";
}

TEST_F(QueryListDlgTest, RunWithoutASelectedSystemKeepsTheDialogOpen) {
    m_mainFrame.selected = "";
    bool stayedOpen = false;
    bool closedForTheResult = false;
    RunDialog([&](CWnd& dialog) {
        Choose(dialog, CQueryListDlg::kAreaCombo, "Transaction Store");
        Click(dialog, CQueryListDlg::kRunButton);
        // Recorded here and checked after RunDialog, which closes a window left open and so would
        // hide the difference.
        stayedOpen = !static_cast<CDialog&>(dialog).IsDialogEnded();
        // Escape does nothing; only Close and Run end the dialog.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        // The && keeps an earlier false, so one flag covers both the refused Run and the ignored
        // Escape.
        stayedOpen = stayedOpen && !static_cast<CDialog&>(dialog).IsDialogEnded();
        // Selected while the same window is still open, so the second Run has to use the current
        // selection, not the one from when the window opened.
        m_mainFrame.selected = "SYSA";
        Click(dialog, CQueryListDlg::kRunButton);
        closedForTheResult = static_cast<CDialog&>(dialog).IsDialogEnded() != FALSE;
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(closedForTheResult);
}

// The copy of a read-only query is a new, editable query: it needs a name of its own.
TEST_F(QueryListDlgTest, ACopyOfAReadOnlyQueryNeedsAName) {
    Texts refusals;
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        EXPECT_TRUE(sheet.GetDlgItem(IDOK)->IsWindowEnabled());
        CPropertyPage& columns = *sheet.GetActivePage();
        EXPECT_EQ(columns.GetDlgItemText(CQueryColumnsPage::kNameEdit), "");
        EXPECT_TRUE(columns.GetDlgItem(CQueryColumnsPage::kNameEdit)->IsWindowEnabled());
        // The name is still empty, so OK must be refused and the sheet must stay open for the
        // second attempt below.
        sheet.PressButton(PSBTN_OK);
        EXPECT_FALSE(sheet.IsDialogEnded());
        refusals.push_back(m_messages->TextOf(13523));
        columns.SetDlgItemText(CQueryColumnsPage::kNameEdit, "Find Mine");
        sheet.PressButton(PSBTN_OK);
    });
    RunDialog([&](CWnd& dialog) {
        Choose(dialog, CQueryListDlg::kAreaCombo, "Transaction Store");
        Choose(dialog, CQueryListDlg::kQueryList, "Find");
        Click(dialog, CQueryListDlg::kCopyButton);
        // The new entry is expected as soon as the click returns, so the list must be refilled
        // after the editor closes.
        EXPECT_EQ(Show(dialog).queries, (Texts{"All", "Find", "Find Mine"}));
    });
    EXPECT_EQ(refusals, Texts{"13523 - Query name should be 1 to 40 characters."});
    const Texts find = Stored("Find");
    const Texts copy = Stored("Find Mine");
    ASSERT_EQ(copy.size(), find.size());
    // The last field holds the flags and is left out, as it must differ: "1" for the built-in
    // query, "0" for its copy. The fields before it must match exactly.
    EXPECT_EQ(Texts(copy.begin(), copy.end() - 1), Texts(find.begin(), find.end() - 1));
    EXPECT_EQ(find.back(), "1");
    EXPECT_EQ(copy.back(), "0");
}
} // namespace

TEST_F(QueryListDlgTest, ADoubleClickedQueryOpensInTheEditor) {
    StoreQuery("Mine", 0);
    std::string edited;
    scripts.On(CQueryEditSheet::kScriptId, [&](CWnd& window) {
        auto& sheet = dynamic_cast<CQueryEditSheet&>(window);
        edited = sheet.GetActivePage()->GetDlgItemText(CQueryColumnsPage::kNameEdit);
        sheet.PressButton(PSBTN_CANCEL);
    });
    RunDialog([&](CWnd& dialog) {
        Choose(dialog, CQueryListDlg::kAreaCombo, "Transaction Store");
        Choose(dialog, CQueryListDlg::kQueryList, "Mine");
        // The notification carries no row, so the query has to be selected beforehand. If the
        // editor did not open, edited would stay empty and the last check would fail.
        ListOf(dialog, CQueryListDlg::kQueryList).NotifyParent(LBN_DBLCLK);
    });
    EXPECT_EQ(edited, "Mine");
}
