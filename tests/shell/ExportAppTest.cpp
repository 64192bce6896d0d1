// Trading partners exported from a list window of the program on the embedded default: Export To File asks
// the partner's options (dialog 117) and, for usages set to Select, lists the partner's usages in dialog
// 201 by its nickname bound as a value; Export To Other System, and result rows of a database tree dropped
// on the other system's window, copy a partner into the second system through a temporary file that never
// stays behind.
#include "exchange/ExportUsagesDlg.h"
#include "exchange/SelectFileFormatDlg.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/MouseDrag.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/EDITreeView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/ListDocSection.h"
#include "shell/LoginDlg.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
using appsteps::GridRows;
using appsteps::LetLoginConnect;
// The action number the tests hand to RunAction to copy a partner into the other system; the
// export to a file goes through CEDIObManager::actionExport instead.
constexpr int kExportToSystem = 15;
// A partner nickname that holds quotes. Pasted between quotes into a condition it would read 'X'
// OR '1'='1', which is true for every row; bound as a value it is just a name, and the export of
// this partner must list MAP4 alone.
constexpr const char* kInjection = "X' OR '1'='1";

using Texts = std::vector<std::string>;

// Makes an SQL literal by doubling each single quote and putting quotes around the whole: O'BRIEN
// becomes 'O''BRIEN'. An empty text becomes ''.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

// Inserts a partner that differs from the others in its nickname alone. The nickname has to pass
// through Quoted, because the statement is built as text and two of the fixture's names hold
// quotes that would end the literal early.
void AddPartner(CDatabase& db, const std::string& nickname) {
    db.ExecuteSQL(
        "INSERT INTO EDIPSTP (TPNICKN, DESCRIPT, CONAME, TPTYPE, LOGENV, FNCGRP, SEGMENTED, TPGENRCV, "
        "SEDLM, DEDLM, SEGDLM, SEGSEP, RLSCHAR, DESEP) VALUES (" +
        Quoted(nickname) +
        ", 'Partner', 'Company', 'E', 'N', 'Y', 'N', 'N', X'2A', X'3A', X'7E', "
        "X'00', X'3F', X'00')");
}

// Mind the order of the parameters: the receiver comes before the sender and goes to TPNICKNM, the
// sender to APPLTPID. The remaining columns are the same for each usage, so the tests tell usages
// apart by the map name in TPTID.
void AddSendUsage(CDatabase& db, const std::string& map, const std::string& receiver,
                  const std::string& sender) {
    db.ExecuteSQL(
        "INSERT INTO EDITPST (INTPID, TPTID, ATFID, TPNICKNM, APPLTPID, ACTIVE, TESTIND) VALUES ('X12', " +
        Quoted(map) + ", 'F1', " + Quoted(receiver) + ", " + Quoted(sender) + ", 'Y', 'T')");
}

// Reads the nicknames through a connection of its own instead of asking the program. They come
// back sorted, so a test can compare the whole list and thereby also notice a partner that should
// not be there.
Texts Partners(const char* system) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + system);
    Texts names;
    for (const auto& row : QueryRows(db, "SELECT TPNICKN FROM EDIPSTP ORDER BY TPNICKN"))
        names.push_back(row.at(0));
    return names;
}

// Binary mode keeps the line ends as written, which the check of the file's last five characters
// depends on. A file that does not exist reads as an empty text, not as an error.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The export's file chosen in the file dialog, written in the tagged format.
void ChooseTaggedFile(ScriptedDialogs& scripts, const std::string& path) {
    appsteps::ChooseFile(scripts, path);
    // The handler is registered before the export starts and runs when the format dialog opens.
    // The format has to be clicked before OK, which accepts whatever is chosen at that moment.
    scripts.On(CSelectFileFormatDlg::kTemplateId, [](CWnd& open) {
        open.GetDlgItem(CSelectFileFormatDlg::kTagged)->SendMessage(BM_CLICK);
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
}

// Looks for the value as a whole cell, with bars between cells: "MAP1" is found in "A|MAP1|B" and
// in "MAP1|B", but not in "MAP10|B". A last cell with no bar after it does not count.
bool Names(const std::string& row, const std::string& value) {
    return row.find("|" + value + "|") != std::string::npos || row.rfind(value + "|", 0) == 0;
}

// Gives null when no child window is active and also when the active one shows another kind of
// view, so callers check the result before they use it.
CEDIListTabView* ActiveListView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? dynamic_cast<CEDIListTabView*>(child->GetActiveView()) : nullptr;
}

// Selects only the partner's row of the trading-partner list.
bool SelectPartner(CEDIListTabView& view, const std::string& nickname) {
    CListGrid& grid = view.GetListPage(0)->GetGrid();
    const Texts rows = GridRows(grid);
    // The old selection is cleared first, because the tests call this several times on the same
    // view and a row still selected from an earlier call would be exported too. If the nickname is
    // not found, nothing stays selected.
    grid.SelectRows(1, int(rows.size()), FALSE);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Names(rows[i], nickname)) {
            // Grid rows count from 1 and the texts from 0, so the text at index 0 belongs to row
            // 1.
            grid.SelectRows(int(i) + 1, int(i) + 1, TRUE);
            return true;
        }
    return false;
}

// Sets up SYS1 with partners and usages, SYS2 with none, and a temporary folder for the test. A
// test stores its steps in m_app.whileRunning and then calls RunProgram, so its checks work on the
// live windows of the program. Anything a test needs in the databases before the program starts
// has to be written before RunProgram.
class ExportApp : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from an empty data folder; otherwise a SYS2 from an earlier test could still be
        // there when the one-system fixture needs it to be missing.
        std::filesystem::remove_all(DatabaseSetup::DefaultDataFolder());
        for (const char* system : {"SYS1", "SYS2"}) {
            // The derived fixture sets the flag before it calls this method; then neither the
            // database nor the data source of SYS2 is made here.
            if (m_oneSystem && std::string(system) == "SYS2")
                continue;
            DatabaseSetup::CreateSqlite(DatabaseSetup::DefaultDataFolder(),
                                        {system, "", DatabaseSetup::LoginName()});
            CDatabase db;
            db.OpenEx(std::string("DSN=") + system);
            // Rows that the new database already holds in these four tables are removed, so the
            // lists compared later contain just what the tests insert or the program copies.
            for (const char* table : {"EDIPSTP", "EDITPST", "EDITPRT", "EDIRULE"})
                db.ExecuteSQL(std::string("DELETE FROM ") + table);
        }
        // From here on only SYS1 is filled. SYS2 stays without partners, so whatever
        // Partners("SYS2") returns later was put there by a copy.
        CDatabase db;
        db.OpenEx("DSN=SYS1");
        for (const char* partner : {"O'BRIEN", kInjection, "P1", "P2"})
            AddPartner(db, partner);
        // O'BRIEN receives with MAP1 and sends with MAP2; P1 and the partner named like SQL have one each.
        AddSendUsage(db, "MAP1", "O'BRIEN", "ANY");
        // O'BRIEN is the sender here and the receiver of MAP1, so a list that looked at one column
        // alone would miss a map. P1 receives with this map as well as with MAP3, and P2 has no
        // usage at all.
        AddSendUsage(db, "MAP2", "P1", "O'BRIEN");
        AddSendUsage(db, "MAP3", "P1", "ANY");
        AddSendUsage(db, "MAP4", kInjection, "ANY");
        // Temporary export files go to a folder of the test's own, which must be empty at the end.
        if (const char* tmp = std::getenv("TMPDIR"))
            m_oldTmp = tmp;
        m_tmp = testenv::MakeTempDir("exporttmp");
        // The old value was copied into m_oldTmp before this call, since setenv may invalidate the
        // pointer that getenv returned. The variable has to be set before the program runs, or its
        // temporary files would go elsewhere and TemporaryFiles would count nothing.
        setenv("TMPDIR", m_tmp.c_str(), 1);
        // m_status is null until the status window has been seen, so the tests check the pointer
        // before they read lines from it.
        appsteps::WatchStatusWindow(m_app.GetMessageLog(), m_status);
    }

    void TearDown() override {
        // An empty m_oldTmp stands for a variable that was not set, which is why it is removed
        // here and not set to an empty text.
        if (m_oldTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", m_oldTmp.c_str(), 1);
    }

    // Counts the entries directly inside the test's temporary folder; a subfolder would count as
    // one entry, whatever it holds.
    std::size_t TemporaryFiles() const {
        return std::size_t(
            std::distance(std::filesystem::directory_iterator(m_tmp), std::filesystem::directory_iterator()));
    }

    static CEDIListTabView* OpenPartnerList(CEDIApp& app) {
        if (!app.OpenListWindowForObject("SYS1", "Trading Partner"))
            return nullptr;
        // The events that opening the window leaves behind are handled before the active view is
        // looked up. A null result means that the window did not open or that another kind of view
        // is active; callers then print the texts of the message boxes.
        ui::ProcessPendingEvents();
        return ActiveListView(app);
    }

    // SetUp reads this flag, so setting it in a test body would come too late.
    bool m_oneSystem = false;
    RunningApp<CEDIApp> m_app;
    CExecStatusDlg* m_status = nullptr;
    std::string m_tmp;
    std::string m_oldTmp;
};

// One partner and the map names its list must show. The rules test uses the type too, with names
// of rule maps; it sorts what it finds before comparing, so there the expected names must be in
// alphabetical order.
struct UsageExportCase {
    const char* partner;
    Texts listed; // the maps dialog 201 lists; none: it closes by itself
};

// Runs the three partners one after another in the same program and list window. For O'BRIEN the
// dialog must show MAP1 and MAP2; its first row is chosen, so the file must contain TPTID(MAP1)
// and not TPTID(MAP2). For P2 there is nothing to choose and the file holds the partner without a
// usage.
TEST_F(ExportApp, ExportToFileListsOnlyThePartnersUsagesAndWritesTheChosenOne) {
    const std::vector<UsageExportCase> cases{
        {"O'BRIEN", {"MAP1", "MAP2"}}, {kInjection, {"MAP4"}}, {"P2", {}}};
    m_app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenPartnerList(app);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        for (const UsageExportCase& c : cases) {
            SCOPED_TRACE(c.partner);
            // A new folder for each case, so the text read below cannot come from the export
            // before.
            const std::string path = testenv::MakeTempDir("export") + "/partner.eif";
            ScriptedDialogs scripts;
            ChooseTaggedFile(scripts, path);
            // Setting the send usages to Select is what leads to the usage list handled below.
            scripts.On(CExportTPProfileDlg::kTemplateId, [&c](CWnd& open) {
                open.GetDlgItem(CExportTPProfileDlg::kSendSelect)->SendMessage(BM_CLICK);
                if (c.listed.size() > 1)
                    guitest::Screenshot(open, "vlclient_export_partner_options");
                open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
            Texts listed;
            scripts.On(CExportUsagesDlg::kTemplateId, [&](CWnd& open) {
                auto& dialog = dynamic_cast<CExportUsagesDlg&>(open);
                const Texts rows = GridRows(dialog.GetGrid());
                // The outer loop goes over the maps, so the names are collected in the order MAP1
                // to MAP4 whatever the order of the grid, and a map shown in two rows is collected
                // twice. All four maps are looked for, so a usage of some other partner would show
                // up in the comparison.
                for (const char* map : {"MAP1", "MAP2", "MAP3", "MAP4"})
                    for (const std::string& row : rows)
                        if (Names(row, map))
                            listed.push_back(map);
                if (c.listed.size() > 1)
                    guitest::Screenshot(open, "vlclient_export_usages");
                // Chooses the first row of the grid. The file check below expects the first name
                // in c.listed, so for O'BRIEN it relies on the grid showing MAP1 above MAP2.
                dialog.GetGrid().SelectRows(1, 1, TRUE);
                open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
            ASSERT_TRUE(SelectPartner(*view, c.partner));
            view->RunAction(CEDIObManager::actionExport);
            ui::ProcessPendingEvents();

            EXPECT_EQ(listed, c.listed);
            const std::string file = FileText(path);
            // The nickname must stand in the file as it is, with single quotes not doubled:
            // TPNICKN(O'BRIEN).
            EXPECT_NE(file.find("TPNICKN(" + std::string(c.partner) + ")"), std::string::npos) << file;
            for (const char* map : {"MAP1", "MAP2", "MAP3", "MAP4"}) {
                // The test for an empty list comes first because front() must not be called on an
                // empty vector. For P2 chosen is thus false for all four maps, and none of them
                // may appear in the file.
                const bool chosen = !c.listed.empty() && c.listed.front() == map;
                EXPECT_EQ(file.find(std::string("TPTID(") + map + ")") != std::string::npos, chosen) << map;
            }
            EXPECT_EQ(file.substr(file.size() - 5), "000\r\n");
            ASSERT_NE(m_status, nullptr);
            // The window keeps the lines of the exports before.
            const Texts lines = appsteps::StatusLines(*m_status);
            // Has to hold before the next check, which steps back three lines from the end.
            ASSERT_GE(lines.size(), 3u);
            EXPECT_EQ(Texts(lines.end() - 3, lines.end()),
                      (Texts{"Exporting...", "    " + std::string(c.partner), "Export completed"}));
            EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        }
    };
    // A failed ASSERT in the lambda leaves the lambda only, not this test body, so the program's
    // end and exit code are still checked here.
    EXPECT_EQ(RunProgram(), 0);
}

// Three exports in one session: P1 into an empty system, P1 again over its own copy, and P2, which
// the target refuses. After each of them the temporary folder must be empty, whether the copy was
// made, replaced or failed. The box texts add up over the session, hence the expected counts of 0,
// 1 and 2.
TEST_F(ExportApp, ExportToOtherSystemCopiesThePartnerThroughATemporaryFileThatGoes) {
    CDatabase target;
    target.OpenEx("DSN=SYS2");
    // The second system refuses P2, so its copy fails halfway.
    target.ExecuteSQL("CREATE TRIGGER REFUSE_P2 BEFORE INSERT ON EDIPSTP WHEN NEW.TPNICKN = 'P2' "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Closed before the program starts, so that this connection is not open on the database the
    // program is about to write to.
    target.Close();
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenPartnerList(app);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ScriptedDialogs scripts;
        LetLoginConnect(scripts);
        // One answer for each of the three runs; the count at the end of the test shows that the
        // options were asked for each time, even for the copy that failed.
        for (int run = 0; run < 3; ++run)
            scripts.On(CExportTPProfileDlg::kTemplateId,
                       [](CWnd& open) { open.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
        ASSERT_TRUE(SelectPartner(*view, "P1"));
        view->RunAction(kExportToSystem);
        ui::ProcessPendingEvents();
        EXPECT_EQ(Partners("SYS2"), Texts{"P1"});
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(TemporaryFiles(), 0u);

        // Again: the second system asks before it replaces its copy.
        view->RunAction(kExportToSystem);
        ui::ProcessPendingEvents();
        ASSERT_EQ(app.BoxTexts().size(), 1u);
        // Searching backwards from position 0 can match at the start only, so this compares the
        // beginning of the text and leaves open what follows it.
        EXPECT_EQ(
            app.BoxTexts().front().rfind("Following object already exists. Do you want to replace it?", 0),
            0u);
        EXPECT_EQ(TemporaryFiles(), 0u);

        // Also drops P1 from the selection; otherwise this run would bring up the replace question
        // again.
        ASSERT_TRUE(SelectPartner(*view, "P2"));
        // The refused row's database error is not retried.
        app.boxes->Answer(IDCANCEL);
        view->RunAction(kExportToSystem);
        ui::ProcessPendingEvents();
        ASSERT_EQ(app.BoxTexts().size(), 2u);
        EXPECT_EQ(app.BoxTexts().back().rfind("11052 - A database error occurred", 0), 0u);
        // P1 remains from the earlier runs, and nothing of P2 has arrived.
        EXPECT_EQ(Partners("SYS2"), Texts{"P1"});
        EXPECT_EQ(TemporaryFiles(), 0u);
        ASSERT_NE(m_status, nullptr);
        EXPECT_EQ(appsteps::StatusLines(*m_status).back(), "Export Failed");
        EXPECT_EQ(std::count(scripts.opened.begin(), scripts.opened.end(), CExportTPProfileDlg::kTemplateId),
                  3);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Without a key index the stored query's own first condition, given the key, lists the usages: a map's.
TEST_F(ExportApp, WithoutAKeyIndexTheStoredConditionListsTheUsages) {
    m_app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CQuery query("Map EI Send Usages", 202);
        CExportUsagesDlg dialog;
        // The -1 says that there is no key index; the rules test below passes 2 in its place. The
        // last argument is the title that the window must show.
        dialog.SetQuery(app.OpenSystem("SYS1"), &query, "MAP2", -1, "Export Send Usages");
        ScriptedDialogs scripts;
        Texts rows;
        std::string title;
        scripts.On(CExportUsagesDlg::kTemplateId, [&](CWnd& open) {
            // Rows and title are read while the dialog is open and kept in variables outside the
            // handler, since the window is gone once DoModal returns.
            rows = GridRows(dynamic_cast<CExportUsagesDlg&>(open).GetGrid());
            title = open.GetWindowText();
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_TRUE(Names(rows[0], "MAP2")) << rows[0];
        EXPECT_EQ(title, "Export Send Usages");
        // OK was pressed with no row selected: the dialog still ends with IDOK, and its selection
        // is empty.
        EXPECT_TRUE(dialog.GetSelectedRows().empty());
    };
    EXPECT_EQ(RunProgram(), 0);
}

// A partner's data transformation rules are those it sends or receives by, its name bound, never written
// into the statement.
TEST_F(ExportApp, APartnersRulesAreThoseItSendsOrReceivesBy) {
    // P1 stands on the other side of all three rules inserted below, so a query that did not
    // filter by the partner would show three names in both cases. O'BRIEN must be found once as
    // receiver and once as sender.
    const std::vector<UsageExportCase> cases{{"O'BRIEN", {"RULEMAP1", "RULEMAP2"}}, {"P2", {"RULEMAP3"}}};
    m_app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDILogicalDB* system = app.OpenSystem("SYS1");
        ASSERT_NE(system, nullptr);
        CDatabase db;
        db.OpenEx("DSN=SYS1");
        // SetUp emptied EDIRULE, so these three are the only rules. They are inserted while the
        // program already has the system open, but before the first dialog reads them.
        db.ExecuteSQL("INSERT INTO EDIRULE (DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID) VALUES "
                      "('D', 'ORDER', 'RULEMAP1', 'A', 'P1', 'O''BRIEN'), "
                      "('D', 'ORDER', 'RULEMAP2', 'A', 'O''BRIEN', 'P1'), "
                      "('D', 'ORDER', 'RULEMAP3', 'A', 'P1', 'P2')");
        for (const UsageExportCase& c : cases) {
            SCOPED_TRACE(c.partner);
            CQuery query("TP EI Data Transformation Rules", 222);
            CExportUsagesDlg dialog;
            // The name is handed over as it is, with its single quote not doubled. Doubling it as
            // in the INSERT above would look for a partner called O''BRIEN and list nothing.
            dialog.SetQuery(system, &query, c.partner, 2,
                            "Export Trading Partner Data Transformation Map Rules");
            ScriptedDialogs scripts;
            Texts listed;
            scripts.On(CExportUsagesDlg::kTemplateId, [&](CWnd& open) {
                for (const std::string& row : GridRows(dynamic_cast<CExportUsagesDlg&>(open).GetGrid()))
                    for (const char* map : {"RULEMAP1", "RULEMAP2", "RULEMAP3"})
                        if (Names(row, map))
                            listed.push_back(map);
                open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
            ASSERT_EQ(dialog.DoModal(), IDOK) << ::testing::PrintToString(app.BoxTexts());
            // Here the names are collected row by row, in the order of the grid, so they are
            // sorted before the comparison.
            std::sort(listed.begin(), listed.end());
            EXPECT_EQ(listed, c.listed);
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Result rows of a database tree dropped on a window of the other system are copied into that system.
TEST_F(ExportApp, ResultRowsDroppedOnTheOtherSystemsWindowAreCopiedThere) {
    {
        // The database tree shows the trading-partner queries.
        CDatabase config;
        // This connection lives in a block of its own and is gone before the program starts. The
        // entries of the Trading Partner window are copied under the tree's name, which gives the
        // tree the partner queries used below.
        config.OpenEx("DSN=Config41");
        config.ExecuteSQL("INSERT INTO TListDoc (DocName, TabID, TabCaption, QryType, QryName) SELECT "
                          "'Database Tree View', TabID, TabCaption, QryType, QryName FROM TListDoc "
                          "WHERE DocName = 'Trading Partner'");
    }
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        // Both systems log in.
        LetLoginConnect(scripts);
        LetLoginConnect(scripts);
        scripts.On(CExportTPProfileDlg::kTemplateId,
                   [](CWnd& open) { open.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
        ASSERT_TRUE(app.OpenListWindowForObject("SYS2", "Trading Partner"));
        ui::ProcessPendingEvents();
        // Remembered now, because the tree opened next becomes the active window and this one is
        // needed later as the place to drop on.
        CMDIChildWnd* listFrame = app.GetMainFrame()->MDIGetActive();
        ASSERT_NE(listFrame, nullptr);
        ASSERT_TRUE(app.OpenDatabaseTree(app.OpenSystem("SYS1"), ""));
        ui::ProcessPendingEvents();
        CMDIChildWnd* treeFrame = app.GetMainFrame()->MDIGetActive();
        auto* view = treeFrame != nullptr ? dynamic_cast<CEDITreeView*>(treeFrame->GetActiveView()) : nullptr;
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = view->GetTree();
        CTreeNodeInfo* group = tree.GetFirstChildNode(tree.GetRootNode(0));
        // The tree loads children on request, and the test sends that request itself. Each level
        // has to be loaded before its first child can be asked for: first the group for its
        // queries, then the query for its result rows.
        view->SendMessage(WM_TREE_LOADCHILDREN, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(group));
        CTreeNodeInfo* query = tree.GetFirstChildNode(group);
        ASSERT_NE(query, nullptr);
        view->SendMessage(WM_TREE_LOADCHILDREN, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(query));
        CTreeNodeInfo* partner = nullptr;
        // The columns of a result row are separated by tabs, so matching "P1" together with the
        // tab compares the whole first column and would not take a partner called P10.
        for (CTreeNodeInfo* row = tree.GetFirstChildNode(query); row != nullptr;
             row = tree.GetNextSiblingNode(row))
            if (row->m_strText.rfind("P1\t", 0) == 0)
                partner = row;
        ASSERT_NE(partner, nullptr);
        // The row is selected, reported as clicked and made the current node before the drag
        // begins, so that the drag starts from exactly this partner.
        tree.SetItemSelected(partner->GetItem(), TRUE);
        view->SendMessage(WM_TREE_CLICKED, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(partner));
        tree.SelectNode(partner);

        ScriptedMouseDrags drags;
        // The drop target has to be queued before the drag message is sent, because the drag takes
        // its target from this script and not from a real mouse.
        drags.Queue({listFrame->GetActiveView()});
        view->SendMessage(WM_TREE_BEGINDRAG, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(partner));
        ui::ProcessPendingEvents();
        EXPECT_EQ(Partners("SYS2"), Texts{"P1"});
        EXPECT_EQ(TemporaryFiles(), 0u);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

class OneSystemExportApp : public ExportApp {
protected:
    void SetUp() override {
        // Must come before the base class's SetUp, which creates SYS2 unless the flag is already
        // set.
        m_oneSystem = true;
        ExportApp::SetUp();
    }
};

// With no other system there is nowhere to copy to: nothing is asked, said or written.
TEST_F(OneSystemExportApp, ExportToOtherSystemEndsWithoutAWord) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenPartnerList(app);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ScriptedDialogs scripts;
        ASSERT_TRUE(SelectPartner(*view, "P1"));
        view->RunAction(kExportToSystem);
        ui::ProcessPendingEvents();
        // No handler was registered, so this list shows whether the program opened a dialog at
        // all, be it the login or the partner options.
        EXPECT_TRUE(scripts.opened.empty());
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        // The status window may never have appeared, which is fine here; if it did, it must not
        // say that an export began.
        if (m_status != nullptr) {
            const Texts lines = appsteps::StatusLines(*m_status);
            EXPECT_EQ(std::find(lines.begin(), lines.end(), "Exporting..."), lines.end());
        }
        EXPECT_EQ(TemporaryFiles(), 0u);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// The user clicks the list window's close box while its export runs: the window beeps and stays, and the
// export ends as it would have.
TEST_F(ExportApp, TheListWindowStaysWhileItsExportRuns) {
    m_app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenPartnerList(app);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        const std::string path = testenv::MakeTempDir("export") + "/partner.eif";
        ScriptedDialogs scripts;
        ChooseTaggedFile(scripts, path);
        scripts.On(CExportTPProfileDlg::kTemplateId,
                   [](CWnd& open) { open.GetDlgItem(IDOK)->SendMessage(BM_CLICK); });
        ASSERT_TRUE(SelectPartner(*view, "P2"));
        CFrameWnd* list = view->GetParentFrame();
        // The click reaches the program at its next turn: in the export's own pump.
        list->PostMessage(WM_CLOSE);
        // The posted message has not been handled yet, so this is the count before the click takes
        // effect. Exactly one more beep is expected afterwards, and the same frame must still be
        // the active window.
        const int beeps = ui::BeepsHeard();
        view->RunAction(CEDIObManager::actionExport);
        ui::ProcessPendingEvents();
        EXPECT_EQ(ui::BeepsHeard(), beeps + 1);
        EXPECT_EQ(app.GetMainFrame()->MDIGetActive(), list);
        ASSERT_NE(m_status, nullptr);
        EXPECT_EQ(appsteps::StatusLines(*m_status).back(), "Export completed");
        EXPECT_NE(FileText(path).find("TPNICKN(P2)"), std::string::npos);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
