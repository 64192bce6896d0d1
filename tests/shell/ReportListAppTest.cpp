// Stored reports run from the Report List Window in the program on the embedded default: a report whose
// query prompts previews exactly the rows the answer selects, in a window captioned with the report's name
// whose closing closes its job; a report without a query asks for one each run and keeps none; the report
// editor refuses a name over 50 characters and saves a new report; a built-in report opens read-only and is
// not deleted; a table wider than the page goes on in bands, each column holding its words whole. The three
// dialogs are photographed.
#include "core/QuotedList.h"
#include "editor/QueryPromptDlg.h"
#include "objmgr/QuerySelectDlg.h"
#include "objmgr/ReportEditDlg.h"
#include "objmgr/ReportListDlg.h"
#include "objmgr/ReportManager.h"
#include "objmgr/ReportWnd.h"
#include "platform/grid/GXBrowserWnd.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportTestDriver.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrinterDeviceMode.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/DialogMoves.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using Texts = std::vector<std::string>;
// The fixture fills a fresh system and the configuration database before the program starts; each
// test then scripts the dialogs, sends the report list command and checks what came of it. Mailbox
// reports are judged by their content: the pages become a PDF, pdftotext turns it into text, and
// the mailbox ids found there are compared in order. CheckPreview does this for a preview window
// and closes it, while the print test reads the PDF that printing wrote. Tests concerned with
// stored reports open the configuration database again after RunProgram has returned and read the
// TReport rows.
constexpr UINT kOpenReportList = 32797;
// Serves both as the system opened in the program and as the DSN through which the tests write to
// its database.
constexpr const char* kSystem = "SYS1";
// The number of mailboxes, BOX001 to BOX030. The expected rows depend on it: BOX02% matches ten
// ids, but BOX03% matches BOX030 alone.
constexpr int kMailboxes = 30;

// Pads with zeros to three digits, so 7 gives BOX007. Up to 999 an id is thus six characters long,
// the length MailboxIdsIn cuts out.
std::string MailboxId(int number) {
    char id[16];
    std::snprintf(id, sizeof id, "BOX%03d", number);
    return id;
}

// Lets ExchangeStringList write a list of one item, so the filter columns of the inserted query
// have the form of the program's own list code.
std::string Quoted(const std::string& item) {
    std::string text;
    ExchangeStringList(text, {item}, TRUE);
    return text;
}

// The mailbox ids in the text of the report's pages, in order.
Texts MailboxIdsIn(const std::string& text) {
    Texts ids;
    // The search is case-sensitive, so the description 'Box' is not taken for an id: "BOX020 Box
    // BOX021" gives BOX020 and BOX021. Repeated ids are kept, so a row shown twice makes the
    // comparison fail.
    for (std::size_t at = text.find("BOX"); at != std::string::npos; at = text.find("BOX", at + 3))
        ids.push_back(text.substr(at, 6));
    return ids;
}

// Writes the text beside the PDF under the same name plus .txt and reads it back. It returns an
// empty text if the tool is absent or fails, and the caller's comparison then fails on an empty id
// list.
std::string PdfText(const std::filesystem::path& pdf) {
    const std::filesystem::path text = pdf.string() + ".txt";
    if (std::system(("pdftotext '" + pdf.string() + "' '" + text.string() + "' 2>/dev/null").c_str()) != 0)
        return {};
    std::string content;
    if (std::FILE* file = std::fopen(text.c_str(), "rb")) {
        // Only the n bytes just read are appended, since the last block is usually short: 5000
        // bytes arrive as 4096 and then 904. A count of 0, at the end or on a read error, ends the
        // loop.
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            content.append(buffer, n);
        std::fclose(file);
    }
    return content;
}

// The report list on the report type of the functional area, with the report chosen.
void ChooseReport(CWnd& dialog, const std::string& area, const std::string& type, const std::string& report) {
    // The order matters: the area and the type decide which reports are listed, so the report
    // comes last.
    dialogmoves::Choose(dialog, CReportListDlg::kAreaCombo, area);
    dialogmoves::Choose(dialog, CReportListDlg::kTypeList, type);
    dialogmoves::Choose(dialog, CReportListDlg::kReportList, report);
}

// The report list on the Mailboxes type of the Setup area, with the report chosen.
void ChooseReport(CWnd& dialog, const std::string& report) {
    ChooseReport(dialog, "Setup", "Mailboxes", report);
}

// The prompt dialog answered with the text for its one prompt.
DialogScript Answer(const std::string& value) {
    // The value is captured by copy because the script runs long after Answer has returned. Row 1,
    // column 1 is the answer cell of the first prompt.
    return [value](CWnd& window) {
        auto& dialog = dynamic_cast<CQueryPromptDlg&>(window);
        ASSERT_TRUE(gridtest::TypeIntoCell(dialog.GetGrid(), 1, 1, value));
        dialogmoves::Click(dialog, IDOK);
    };
}
} // namespace

// Gives each test the same starting data: thirty mailboxes, the query 'Box prefix' with one
// prompt, and two reports. 'Detail Format' is not inserted here although the lists show it; it is
// the built-in report.
class ReportListAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        for (int i = 1; i <= kMailboxes; ++i)
            db.ExecuteSQL("INSERT INTO EDIPSRQ (REQID, DESCRIPT, LOGLOCK) VALUES ('" + MailboxId(i) +
                          "', 'Box', '')");
        db.Close();
        // Queries and reports are kept in the configuration database, apart from the system's
        // mailboxes, so they need a second connection.
        CDatabase config;
        config.OpenEx(std::string("DSN=") + kConfigDsn);
        // One filter on column 0: the operator LIKE, the prompt 'Mailbox ID Like' and a question
        // mark as its value. The filter's column, value, prompt and operator stand in four
        // separate lists, so a further filter would need an entry in each.
        config.ExecuteSQL(
            "INSERT INTO TQuery (QryType, QryName, DESCRIPT, SelColList, SortColList, SortDirList, "
            "FltrColList, FltrValList, FltrPrmtList, FltrOprList, QryFlags) VALUES (101, 'Box prefix', "
            "'', '0', '0', '1', '0', '" +
            Quoted("?") + "', '" + Quoted("Mailbox ID Like") + "', '" + Quoted(" LIKE ") + "', 0)");
        // Names 'Box prefix' as its query, so running this report leads to that query's prompt.
        config.ExecuteSQL(
            "INSERT INTO TReport (RptType, RptName, LayoutName, LayoutFile, QryName, WinTitle, RptFlags) "
            "VALUES (101, 'Prompting', 'Detail Format', 'DETAIL.RPT', 'Box prefix', '', 0)");
        // Has a window title different from its name, so the caption of the preview shows which of
        // the two was used.
        config.ExecuteSQL(
            "INSERT INTO TReport (RptType, RptName, LayoutName, LayoutFile, QryName, WinTitle, RptFlags) "
            "VALUES (101, 'Ask the query', 'Detail Format', 'DETAIL.RPT', '', 'Chosen each time', 0)");
        config.Close();
        // The process id in the name keeps test processes running at the same time from writing to
        // the same file.
        m_pdf =
            std::filesystem::temp_directory_path() / ("vlreportlist." + std::to_string(::getpid()) + ".pdf");
    }
    // Also removes the text file that PdfText leaves beside the PDF. Removing a file that does not
    // exist is no error, so tests that write no PDF need no special case.
    void TearDown() override {
        std::filesystem::remove(m_pdf);
        std::filesystem::remove(m_pdf.string() + ".txt");
    }

    // The preview now active: its caption, the mailbox ids its pages show, and that closing it closes its
    // job.
    void CheckPreview(CEDIApp& app, const std::string& caption, const Texts& ids) {
        // Lets waiting events finish first, so that the preview is the active child window when it
        // is looked up.
        ui::ProcessPendingEvents();
        auto* preview = dynamic_cast<CReportWnd*>(app.GetMainFrame()->MDIGetActive());
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->GetWindowText(), caption);
        ASSERT_NE(preview->GetEngineWindow(), nullptr);
        ASSERT_TRUE(reporttest::SavePreviewPages(*preview->GetEngineWindow(), m_pdf.string()));
        // Compares the whole list, so a missing, extra, repeated or misplaced row fails.
        EXPECT_EQ(MailboxIdsIn(PdfText(m_pdf)), ids);
        IReportEngine& engine = app.GetReportManager()->GetEngine();
        // Read before the window is closed, because the preview must not be used after WM_CLOSE;
        // the engine is then asked by number.
        const int job = preview->GetJob();
        // Makes the null expected after closing meaningful: the job did have a window until then.
        EXPECT_NE(engine.GetJobWindow(job), nullptr);
        preview->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        EXPECT_EQ(engine.GetJobWindow(job), nullptr);
        // A closed job must also refuse to start, which shows that more than its window has gone.
        EXPECT_FALSE(engine.StartJob(job));
    }

    std::filesystem::path m_pdf;
};

// The answer BOX02% selects BOX020 to BOX029, ten of the thirty mailboxes, so a report that
// ignored the prompt would show twenty ids too many.
TEST_F(ReportListAppTest, APromptingReportPreviewsExactlyTheAnsweredRows) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ASSERT_NE(app.OpenSystem(kSystem), nullptr);
        ScriptedDialogs scripts;
        scripts.On(CReportListDlg::kTemplateId, [&](CWnd& dialog) {
            ChooseReport(dialog, "Prompting");
            EXPECT_EQ(dialogmoves::Entries(dialog, CReportListDlg::kReportList),
                      (Texts{"Ask the query", "Detail Format", "Prompting"}));
            guitest::Screenshot(dialog, "report_list_267");
            dialogmoves::Click(dialog, CReportListDlg::kPreviewButton);
        });
        scripts.On(CQueryPromptDlg::kTemplateId, Answer("BOX02%"));
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenReportList);
        // The ids stand in the order of opening: the prompt comes after the report was chosen, and
        // no other dialog appears.
        EXPECT_EQ(scripts.opened,
                  (std::vector<UINT>{CReportListDlg::kTemplateId, CQueryPromptDlg::kTemplateId}));
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_report_preview");
        Texts ids;
        for (int i = 20; i <= 29; ++i)
            ids.push_back(MailboxId(i));
        CheckPreview(app, "Prompting", ids);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

// BOX00% selects BOX001 to BOX009. These are nine rows and not ten, since the numbering starts at
// 1.
TEST_F(ReportListAppTest, PrintAsksThePrintDialogAndWritesThePdfChosenThere) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ASSERT_NE(app.OpenSystem(kSystem), nullptr);
        ScriptedDialogs scripts;
        scripts.On(CReportListDlg::kTemplateId, [](CWnd& dialog) {
            ChooseReport(dialog, "Prompting");
            dialogmoves::Click(dialog, CReportListDlg::kPrintButton);
        });
        scripts.On(CQueryPromptDlg::kTemplateId, Answer("BOX00%"));
        scripts.On(kPrintDialogScriptId, [this](CWnd& window) {
            auto& dialog = dynamic_cast<CPrintDialog&>(window);
            // Choosing the PDF device with a file of the test's own makes the output readable
            // without a real printer.
            dialog.SetPrinter(PrinterDeviceMode::kPdfDevice, m_pdf.string());
            dialog.EndDialog(IDOK);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenReportList);
        // The query's prompt has to come before the print dialog.
        EXPECT_EQ(scripts.opened, (std::vector<UINT>{CReportListDlg::kTemplateId,
                                                     CQueryPromptDlg::kTemplateId, kPrintDialogScriptId}));
        Texts ids;
        for (int i = 1; i <= 9; ++i)
            ids.push_back(MailboxId(i));
        // Reads the file as printing left it; there is no preview to save pages from.
        EXPECT_EQ(MailboxIdsIn(PdfText(m_pdf)), ids);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ReportListAppTest, AReportWithoutAQueryAsksForOneEachRunAndKeepsNone) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ASSERT_NE(app.OpenSystem(kSystem), nullptr);
        ScriptedDialogs scripts;
        // Runs the same report twice in one session. If the first choice of query were remembered,
        // the second run would not ask for it again.
        for (int run = 0; run < 2; ++run) {
            scripts.On(CReportListDlg::kTemplateId, [](CWnd& dialog) {
                ChooseReport(dialog, "Ask the query");
                dialogmoves::Click(dialog, CReportListDlg::kPreviewButton);
            });
            scripts.On(CQuerySelectDlg::kTemplateId, [run](CWnd& dialog) {
                EXPECT_EQ(dialog.GetDlgItem(CQuerySelectDlg::kReportName)->GetWindowText(), "Ask the query");
                if (run == 0)
                    guitest::Screenshot(dialog, "query_select_269");
                dialogmoves::Choose(dialog, CQuerySelectDlg::kQueryList, "Box prefix");
                dialogmoves::Click(dialog, IDOK);
            });
            // The two answers select different rows, BOX001 and then BOX030, so the result of the
            // first run cannot pass for that of the second.
            scripts.On(CQueryPromptDlg::kTemplateId, Answer(run == 0 ? "BOX001" : "BOX03%"));
            app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenReportList);
            // Also closes the preview, so the active window found in the second run is the new
            // one.
            CheckPreview(app, "Chosen each time", run == 0 ? Texts{"BOX001"} : Texts{"BOX030"});
        }
        EXPECT_TRUE(scripts.unscripted.empty());
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
    CDatabase config;
    config.OpenEx(std::string("DSN=") + kConfigDsn);
    // Read after the program has ended, to show that the query chosen in the dialog was not
    // written into the report.
    EXPECT_EQ(
        QueryRows(config, "SELECT QryName FROM TReport WHERE RptType = 101 AND RptName = 'Ask the query'"),
        (std::vector<Texts>{{""}}));
    config.Close();
}

// No system is opened: the report list and its editor do their work here without one.
TEST_F(ReportListAppTest, TheEditorRefusesANameOver50CharactersAndSavesANewReport) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        scripts.On(CReportListDlg::kTemplateId, [](CWnd& dialog) {
            ChooseReport(dialog, "Prompting");
            // The editor opens and closes within this click, so the list read next must already
            // contain 'Fifty' in its sorted place.
            dialogmoves::Click(dialog, CReportListDlg::kNewButton);
            EXPECT_EQ(dialogmoves::Entries(dialog, CReportListDlg::kReportList),
                      (Texts{"Ask the query", "Detail Format", "Fifty", "Prompting"}));
            dialogmoves::Click(dialog, CReportListDlg::kCloseButton);
        });
        scripts.On(CReportEditDlg::kTemplateId, [&app](CWnd& dialog) {
            // 51 is the first length over the limit of 50. The editor must stay open after
            // refusing it, because the same script goes on to enter a valid name.
            dialog.SetDlgItemText(CReportEditDlg::kNameEdit, std::string(51, 'n'));
            dialogmoves::Click(dialog, IDOK);
            // Checked while the editor is still open, so the message is tied to the first OK and
            // not to the second.
            EXPECT_EQ(app.BoxTexts(), Texts{"13101 - Report name should be 1 to 50 characters."});
            guitest::Screenshot(dialog, "report_editor_266");
            dialog.SetDlgItemText(CReportEditDlg::kNameEdit, "Fifty");
            dialogmoves::Choose(dialog, CReportEditDlg::kQueryCombo, "Box prefix");
            dialogmoves::Click(dialog, IDOK);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenReportList);
        EXPECT_TRUE(scripts.unscripted.empty());
    };
    EXPECT_EQ(RunProgram(), 0);
    CDatabase config;
    config.OpenEx(std::string("DSN=") + kConfigDsn);
    // The script sets just the name and the query, so the layout values checked here were filled
    // in by the editor.
    EXPECT_EQ(QueryRows(config,
                        "SELECT LayoutName, LayoutFile, QryName, RptFlags FROM TReport WHERE RptType = 101 "
                        "AND RptName = 'Fifty'"),
              (std::vector<Texts>{{"Detail Format", "DETAIL.RPT", "Box prefix", "0"}}));
    config.Close();
}

TEST_F(ReportListAppTest, ABuiltInReportOpensReadOnlyAndCannotBeDeleted) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        // Starts as true, so the check below also fails if the editor never opens and its script
        // never runs.
        bool okEnabled = true;
        scripts.On(CReportListDlg::kTemplateId, [](CWnd& dialog) {
            ChooseReport(dialog, "Detail Format");
            dialogmoves::Click(dialog, CReportListDlg::kEditButton);
            // The list is read right after this click, to show that the refused deletion left its
            // entries as they were.
            dialogmoves::Click(dialog, CReportListDlg::kDeleteButton);
            EXPECT_EQ(dialogmoves::Entries(dialog, CReportListDlg::kReportList),
                      (Texts{"Ask the query", "Detail Format", "Prompting"}));
            dialogmoves::Click(dialog, CReportListDlg::kCloseButton);
        });
        scripts.On(CReportEditDlg::kTemplateId, [&okEnabled](CWnd& dialog) {
            okEnabled = dialog.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
            EXPECT_FALSE(dialog.GetDlgItem(CReportEditDlg::kNameEdit)->IsWindowEnabled());
            dialogmoves::Click(dialog, IDCANCEL);
        });
        // Answers prepared in the order of the boxes: OK for the read-only notice on Edit, then
        // Yes to the delete question. Yes is needed, because the refusal 13152 is expected after
        // the confirmation.
        app.boxes->Answer(IDOK);
        app.boxes->Answer(IDYES);
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenReportList);
        EXPECT_FALSE(okEnabled);
        EXPECT_EQ(app.BoxTexts(),
                  (Texts{"13051 - This report is Read-only.", "Are you sure you want to delete this Report?",
                         "13152 - This report is Read-only."}));
        EXPECT_TRUE(scripts.unscripted.empty());
    };
    EXPECT_EQ(RunProgram(), 0);
    CDatabase config;
    config.OpenEx(std::string("DSN=") + kConfigDsn);
    // Confirms in the database what the list showed: the report's row is still there, exactly
    // once.
    EXPECT_EQ(
        QueryRows(config, "SELECT COUNT(*) FROM TReport WHERE RptType = 101 AND RptName = 'Detail Format'"),
        (std::vector<Texts>{{"1"}}));
    config.Close();
}

// The detail report of trading partners shows each partner's table of some sixty columns, far wider than
// the page: the columns that do not fit go on in bands below, each under its headings, and no column is
// narrower than its heading's first word or the widest word of its values.
TEST_F(ReportListAppTest, AWideTableGoesOnInBandsEachColumnHoldingItsWords) {
    {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        PartnerFixture partners(db, "", false);
        // ACMEWHOLESALE and ACMEINTERCHANGE are long words without a break, which a column sized
        // too narrowly could not hold.
        partners.WritePartners({{"ACMEWHOLESALE", 'E', "ZZ", "ACMEINTERCHANGE", "ACCOUNT01", "USER01"},
                                {"BETA", 'B', "01", "123456789", "ACC2", "U2"}});
        db.Close();
        CDatabase config;
        config.OpenEx(std::string("DSN=") + kConfigDsn);
        // Stored under type 200, where the mailbox query has 101; the script below picks it by
        // name for the Trading Partners report.
        config.ExecuteSQL(
            "INSERT INTO TQuery (QryType, QryName, DESCRIPT, SelColList, SortColList, SortDirList, "
            "FltrColList, FltrValList, FltrPrmtList, FltrOprList, QryFlags) VALUES (200, "
            "'Every partner', '', '0', '0', '1', '', '', '', '', 0)");
        config.Close();
    }
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        ClickSplashAway();
        ASSERT_NE(app.OpenSystem(kSystem), nullptr);
        ScriptedDialogs scripts;
        scripts.On(CReportListDlg::kTemplateId, [](CWnd& dialog) {
            ChooseReport(dialog, "Trading Partner", "Trading Partners", "Detail Format");
            dialogmoves::Click(dialog, CReportListDlg::kPreviewButton);
        });
        scripts.On(CQuerySelectDlg::kTemplateId, [](CWnd& dialog) {
            dialogmoves::Choose(dialog, CQuerySelectDlg::kQueryList, "Every partner");
            dialogmoves::Click(dialog, IDOK);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, kOpenReportList);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty());
        auto* preview = dynamic_cast<CReportWnd*>(app.GetMainFrame()->MDIGetActive());
        ASSERT_NE(preview, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NE(preview->GetEngineWindow(), nullptr);
        CWnd& pages = *preview->GetEngineWindow();
        preview->ActivateFrame(SW_SHOWMAXIMIZED);
        ui::ProcessPendingEvents();
        // Photographs at most three pages, or fewer if the preview is shorter, moving on one page
        // after each picture.
        for (int page = 1; page <= std::min(3, reporttest::PreviewPageCount(pages)); ++page) {
            guitest::Screenshot(*app.GetMainFrame(), "report_wide_table_page" + std::to_string(page));
            reporttest::PressPreviewKey(pages, "PgDown");
            ui::ProcessPendingEvents();
        }
        const std::vector<reporttest::PreviewTableCell> cells = reporttest::PreviewTableCells(pages);
        int headings = 0;
        for (const reporttest::PreviewTableCell& cell : cells) {
            // Counted before the check for words, so a heading without any words still counts.
            headings += cell.heading ? 1 : 0;
            // A cell without words sets no minimum width, and front() and max_element below need
            // at least one entry.
            if (cell.wordWidths.empty())
                continue;
            // A heading may wrap, so its first word sets the minimum; a value needs room for its
            // widest word. With word widths 30, 55 and 40, a heading needs 30 and a value 55.
            const double word = cell.heading
                                    ? cell.wordWidths.front()
                                    : *std::max_element(cell.wordWidths.begin(), cell.wordWidths.end());
            EXPECT_GE(cell.width, word)
                << "page " << cell.page << (cell.heading ? " heading " : " value ") << cell.text;
        }
        // Both partners' tables, each over several bands.
        EXPECT_GT(headings, 2 * 40) << "the tables hold the partners' columns";
        // Closes the preview before the last check, so a message box raised by closing would be
        // noticed too.
        preview->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}
