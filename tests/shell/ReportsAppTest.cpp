// Printing in the program on the embedded default, with the printer setup scripted to a PDF file: the
// detail print of objects selected in a list window (one file per object, each with its own labels and
// key), their print preview in a window of its own, and the print of a list tab's selected rows.
#include "editor/TabView.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/Query.h"
#include "objmgr/ReportWnd.h"
#include "platform/base/StrUtil.h"
#include "platform/base/Time.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrinterDeviceMode.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/UiApplication.h"
#include "services/UserDateFormat.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MainFrame.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kMailboxType = 101;
constexpr int kMailboxes = 30;
constexpr const char* kSystem = "SYS1";

std::string MailboxId(int number) {
    char id[16];
    std::snprintf(id, sizeof id, "BOX%03d", number);
    return id;
}

// The text of a PDF file as pdftotext reads it; empty when it cannot be read.
std::string PdfText(const std::filesystem::path& pdf) {
    const std::filesystem::path text = pdf.string() + ".txt";
    const std::string command =
        "pdftotext -layout '" + pdf.string() + "' '" + text.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return {};
    std::FILE* file = std::fopen(text.c_str(), "rb");
    if (file == nullptr)
        return {};
    std::string content;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        content.append(buffer, n);
    std::fclose(file);
    return content;
}

// Page 1 of the PDF as a PNG beside the screenshots, to be looked at.
void SavePageOne(const std::filesystem::path& pdf, const std::string& name) {
    std::filesystem::create_directories(VL_SCREENS_DIR);
    const std::string command = "pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf.string() + "' '" +
                                std::string(VL_SCREENS_DIR) + "/" + name + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// The help topics asked for while it exists.
struct RecordedHelp : IHelpSink {
    RecordedHelp() { SetHelpSink(this); }
    ~RecordedHelp() override { SetHelpSink(nullptr); }
    void ShowHelp(UINT command, DWORD_PTR data) override {
        if (command == HELP_CONTEXT)
            contexts.push_back(data);
    }
    std::vector<DWORD_PTR> contexts;
};

CEDIListTabView* ActiveListView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? dynamic_cast<CEDIListTabView*>(child->GetActiveView()) : nullptr;
}

// The print dialog sends the output to the PDF file on the paper, with the selection chosen when asked.
DialogScript PrintToPdf(const std::filesystem::path& pdf, bool selection = false, const char* paper = "A4") {
    return [pdf, selection, paper](CWnd& window) {
        auto& dialog = dynamic_cast<CPrintDialog&>(window);
        PrinterDeviceMode mode;
        mode.paper = paper;
        dialog.SetPrinter("PDF", pdf.string(), mode);
        if (selection)
            dialog.m_pd.Flags |= PD_SELECTION;
        dialog.EndDialog(IDOK);
    };
}
} // namespace

class ReportsAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto system = FreshSqliteSystem(kSystem);
        CDatabase& db = *system;
        for (int i = 1; i <= kMailboxes; ++i)
            db.ExecuteSQL("INSERT INTO EDIPSRQ (REQID, DESCRIPT, NETID, NETPASS, LOGLOCK) VALUES ('" +
                          MailboxId(i) + "', 'Mailbox number " + std::to_string(i) + "', 'NET" +
                          std::to_string(i) + "', 'SECRET" + std::to_string(i) + "', '')");
        db.Close();
        m_out = std::filesystem::temp_directory_path() / ("vlreports." + std::to_string(::getpid()));
        std::filesystem::remove_all(m_out);
        std::filesystem::create_directories(m_out);
    }
    void TearDown() override { std::filesystem::remove_all(m_out); }

    // The Setup list window of the system with its mailbox tab current, rows selected (1-based grid rows).
    static CEDIListTabView* OpenMailboxList(CEDIApp& app, std::initializer_list<int> rows) {
        if (!app.OpenListWindowForObject(kSystem, "Setup"))
            return nullptr;
        ui::ProcessPendingEvents();
        CEDIListTabView* view = ActiveListView(app);
        if (view == nullptr || view->GetDocument()->GetSection()->GetQuery()->GetObjectType() != kMailboxType)
            return nullptr;
        CListGrid& grid = view->GetListPage(0)->GetGrid();
        for (int row : rows)
            grid.SelectRows(row, row, TRUE);
        return view;
    }

    std::filesystem::path m_out;
};

TEST_F(ReportsAppTest, PrintingTwoSelectedObjectsWritesOneFileEachWithItsLabelsAndKey) {
    const std::filesystem::path pdf = m_out / "mailbox.pdf";
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenMailboxList(app, {2, 5});
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ScriptedDialogs scripts;
        scripts.On(kPrintDialogScriptId, PrintToPdf(pdf));
        // A failed print asks whether to retry: Cancel ends the run instead of retrying for ever.
        app.boxes->Answer(IDCANCEL);
        view->RunAction(CEDIObManager::actionPrint);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty());
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
    const std::filesystem::path second = m_out / "mailbox-2.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    ASSERT_TRUE(std::filesystem::exists(second));
    EXPECT_FALSE(std::filesystem::exists(m_out / "mailbox-3.pdf"));
    const std::string first = PdfText(pdf);
    const std::string other = PdfText(second);
    for (const std::string* text : {&first, &other})
        for (const char* label : {"Mailbox ID", "Description", "Net ID"})
            EXPECT_NE(text->find(label), std::string::npos) << label << " in\n" << *text;
    EXPECT_NE(first.find("BOX002"), std::string::npos) << first;
    EXPECT_NE(first.find("NET2"), std::string::npos) << first;
    EXPECT_EQ(first.find("BOX005"), std::string::npos) << first;
    EXPECT_NE(other.find("BOX005"), std::string::npos) << other;
    EXPECT_EQ(other.find("BOX002"), std::string::npos) << other;
    // A mailbox's network password stays off the page, label and value.
    for (const std::string* text : {&first, &other}) {
        EXPECT_EQ(text->find("SECRET"), std::string::npos) << *text;
        EXPECT_EQ(text->find("Password"), std::string::npos) << *text;
    }
    SavePageOne(pdf, "vlclient_detail_print");
}

TEST_F(ReportsAppTest, PrintPreviewOpensAPreviewWindowOfItsOwn) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenMailboxList(app, {3});
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        app.boxes->Answer(IDCANCEL);
        view->RunAction(CEDIObManager::actionPrintPreview);
        ui::ProcessPendingEvents();
        auto* preview = dynamic_cast<CReportWnd*>(app.GetMainFrame()->MDIGetActive());
        ASSERT_NE(preview, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_NE(preview->GetJob(), 0);
        EXPECT_NE(preview->GetEngineWindow(), nullptr);
        EXPECT_EQ(preview->GetWindowText(), "Mailbox");
        for (const std::string& text : app.BoxTexts())
            EXPECT_EQ(text.find("11532"), std::string::npos) << text;
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "vlclient_detail_preview");

        // F1 in the preview, with no dialog of the engine over it, opens the preview's topic.
        RecordedHelp help;
        preview->SendMessage(WM_COMMAND, ID_HELP);
        EXPECT_EQ(help.contexts, std::vector<DWORD_PTR>{CReportWnd::kPreviewHelp});
    };
    EXPECT_EQ(RunProgram(), 0);
}

TEST_F(ReportsAppTest, PrintListWithSelectionPrintsTheSelectedRowsOnly) {
    const std::filesystem::path pdf = m_out / "list.pdf";
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenMailboxList(app, {4, 9, 17});
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_EQ(view->GetListPage(0)->GetGrid().GetRowCount(), kMailboxes);
        ScriptedDialogs scripts;
        scripts.On(kPrintDialogScriptId, PrintToPdf(pdf, true));
        view->SendMessage(WM_COMMAND, CTabView::kPrintListCommand);
        ui::ProcessPendingEvents();
        EXPECT_EQ(scripts.opened, std::vector<UINT>{kPrintDialogScriptId});
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
    const std::string text = PdfText(pdf);
    ASSERT_FALSE(text.empty());
    for (int i = 1; i <= kMailboxes; ++i) {
        const bool selected = i == 4 || i == 9 || i == 17;
        EXPECT_EQ(text.find(MailboxId(i)) != std::string::npos, selected) << MailboxId(i) << " in\n" << text;
    }
    SavePageOne(pdf, "vlclient_print_list");
}

// Print List prints every value whole (wrapped in its column, never cut with "..." as on screen) and each
// page under a title line: the list's title, the date and "Page n of m".
TEST_F(ReportsAppTest, PrintListPrintsWholeValuesUnderTheTitleTheDateAndThePageNumber) {
    const std::string description = "Mailbox for purchase orders from the north depot";
    {
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        db.ExecuteSQL("UPDATE EDIPSRQ SET DESCRIPT = '" + description + "' WHERE REQID = 'BOX004'");
        db.Close();
    }
    const std::filesystem::path pdf = m_out / "whole.pdf";
    std::string title;
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenMailboxList(app, {4});
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        title = view->GetDocument()->GetTitle();
        ScriptedDialogs scripts;
        scripts.On(kPrintDialogScriptId, PrintToPdf(pdf, true));
        view->SendMessage(WM_COMMAND, CTabView::kPrintListCommand);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
    // The text with its runs of blanks and line ends as single blanks (wrapped cells end up on lines of
    // their own).
    std::string text;
    for (const std::string& word : str::Split(PdfText(pdf), ' '))
        for (const std::string& part : str::Split(word, '\n'))
            if (!part.empty())
                text += (text.empty() ? "" : " ") + part;
    SavePageOne(pdf, "vlclient_print_list_whole");
    ASSERT_FALSE(title.empty());
    for (const std::string& expected :
         {std::string("Page 1 of "), CTime::GetCurrentTime().Format(TheUserDateFormat().m_strDateFormat)})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    std::string shownTitle;
    for (const std::string& word : str::Split(title, ' '))
        if (!word.empty())
            shownTitle += (shownTitle.empty() ? "" : " ") + word;
    EXPECT_NE(text.find(shownTitle), std::string::npos) << shownTitle << " in\n" << text;
    // Every word of the long value, in its order, and nothing cut short.
    std::size_t at = 0;
    for (const std::string& word : str::Split(description, ' ')) {
        at = text.find(word, at);
        ASSERT_NE(at, std::string::npos) << word << " in\n" << text;
    }
    EXPECT_EQ(text.find("\xE2\x80\xA6"), std::string::npos) << text;
}

// A list longer than a page goes on over pages, each under the column headings, every row once.
TEST_F(ReportsAppTest, PrintListOfAllRowsGoesOnOverPagesUnderTheHeadings) {
    const std::filesystem::path pdf = m_out / "pages.pdf";
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIListTabView* view = OpenMailboxList(app, {});
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ScriptedDialogs scripts;
        scripts.On(kPrintDialogScriptId, PrintToPdf(pdf, false, "A6"));
        view->SendMessage(WM_COMMAND, CTabView::kPrintListCommand);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
    const std::string text = PdfText(pdf);
    std::vector<std::string> pages;
    for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
        end = text.find('\f', start);
        if (end == std::string::npos)
            end = text.size();
        if (text.find("BOX", start) < end)
            pages.push_back(text.substr(start, end - start));
    }
    ASSERT_GE(pages.size(), 2u) << text;
    // On paper this narrow the headings wrap within their columns; each page numbers itself.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NE(pages[p].find("Mailbox"), std::string::npos) << pages[p];
        EXPECT_NE(pages[p].find("Page " + std::to_string(p + 1) + " of "), std::string::npos) << pages[p];
    }
    for (int i = 1; i <= kMailboxes; ++i) {
        const std::size_t first = text.find(MailboxId(i));
        EXPECT_NE(first, std::string::npos) << MailboxId(i);
        EXPECT_EQ(text.find(MailboxId(i), first + 1), std::string::npos) << MailboxId(i) << " twice";
    }
}

// Printing the object an editor shows (no batch, so no status window takes the reason as a line).
TEST_F(ReportsAppTest, AFailedPrintShowsTheEnginesReasonBeforeAskingToRetry) {
    // A file in a folder that is not there, and a file name that is a symbolic link, which is never written
    // through.
    const std::filesystem::path target = m_out / "target.pdf";
    const std::filesystem::path link = m_out / "link.pdf";
    std::filesystem::create_symlink(target, link);
    RunningApp<CEDIApp> app;
    app.whileRunning = [&](RunningApp<CEDIApp>& app) {
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        const std::string key = MailboxId(2);
        ASSERT_TRUE(manager.Init(app.OpenSystem(kSystem), kMailboxType, nullptr));
        ASSERT_TRUE(manager.InitSelectionKeys(nullptr, nullptr, FALSE));
        ASSERT_TRUE(manager.AddSelection({&key}));
        ASSERT_NE(manager.SelectFirst(), nullptr);
        for (const std::filesystem::path& pdf : {m_out / "no such folder" / "mailbox.pdf", link}) {
            app.boxes->shown.clear();
            ScriptedDialogs scripts;
            scripts.On(kPrintDialogScriptId, PrintToPdf(pdf));
            app.boxes->Answer(IDOK);
            app.boxes->Answer(IDCANCEL);
            EXPECT_FALSE(manager.PrintSelected(TRUE, nullptr)) << pdf;
            const std::vector<std::string> boxes = app.BoxTexts();
            ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
            EXPECT_EQ(boxes[0].rfind("13002 - The report engine encountered the following difficulty: ", 0),
                      0u)
                << boxes[0];
            if (pdf == link) {
                EXPECT_NE(boxes[0].find(link.string() + " is a symbolic link;"), std::string::npos)
                    << boxes[0];
            }
            EXPECT_NE(boxes[1].find("An error occurred while trying to print the following object."),
                      std::string::npos)
                << boxes[1];
        }
    };
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_FALSE(std::filesystem::exists(target));
}
