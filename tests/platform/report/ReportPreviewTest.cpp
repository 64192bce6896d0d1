// The preview window of a report job, shown in a frame on the offscreen platform: its keys turn the pages,
// zoom, print the range chosen in the print dialog, print every page to a PDF file and close the window;
// printed pages show every value whole, however narrow the layout drew its column; and a job over a data
// file tells why it has no table to log on.
#include "platform/report/ReportJobEngine.h"
#include "platform/report/ReportTestDriver.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

// What a command prints, read back.
std::string CommandOutput(const std::string& command) {
    // Stays empty when the command cannot be started, so callers see the same result as for a
    // command that prints nothing.
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

// Takes the number behind "Pages:" in pdfinfo's output; stoi skips the blanks before it and stops
// at the line end. Without such a line, as when the file or the tool is missing, the result is -1,
// which no expected page count equals.
int PdfPages(const fs::path& pdf) {
    const std::string info = CommandOutput("pdfinfo '" + pdf.string() + "' 2>/dev/null");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The -layout option keeps the columns of a printed row side by side on one text line, and the
// lone dash sends the text to standard output.
std::string PdfText(const fs::path& pdf) {
    return CommandOutput("pdftotext -layout '" + pdf.string() + "' - 2>/dev/null");
}

class ReportPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder. Tests within one process share the name, which works because TearDown removes
        // the folder.
        m_folder = fs::temp_directory_path() / ("vlpreview." + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        ASSERT_TRUE(m_engine.OpenEngine());
    }
    void TearDown() override {
        // Zero means the test opened no job on this engine, as in those that save pages straight
        // from a layout. An open job is closed before its engine.
        if (m_job != 0)
            m_engine.CloseJob(m_job);
        m_engine.CloseEngine();
        fs::remove_all(m_folder);
    }

    // A preview of the layout over the data file's lines, in a frame of its own.
    CWnd* Preview(const std::string& layout, const std::vector<std::string>& lines) {
        std::ofstream data(m_folder / "ROWS.TXT", std::ios::binary);
        for (const std::string& line : lines)
            data << line << "\r\n";
        // Closing flushes the buffered rows to disk before the engine is given the file.
        data.close();
        m_job = m_engine.OpenPreparedJob("Preview", layout);
        EXPECT_NE(m_job, 0);
        // The layout names just ROWS.TXT; the full path leads the job to the copy in this test's
        // folder.
        EXPECT_TRUE(m_engine.SetDataFile(m_job, (m_folder / "ROWS.TXT").string()));
        m_frame = new CFrameWnd;
        EXPECT_TRUE(m_frame->LoadFrame(0));
        m_frame->MoveWindow(0, 0, 700, 600);
        m_frame->ActivateFrame();
        // Measured after the frame has its size and is active, so that the preview fills the
        // client area as it is shown.
        CRect client;
        m_frame->GetClientRect(&client);
        EXPECT_TRUE(m_engine.OutputToWindow(m_job, client, WS_CHILD | WS_VISIBLE, m_frame));
        EXPECT_TRUE(m_engine.StartJob(m_job)) << m_engine.GetErrorText(m_job);
        // Lets the events queued by creating and showing the windows run before a test asks for
        // pages or zoom.
        ui::ProcessPendingEvents();
        return m_engine.GetJobWindow(m_job);
    }

    CReportEngine m_engine;
    fs::path m_folder;
    int m_job = 0;
    // Not owned: a frame deletes itself when it closes, so the pointer must not be used after
    // that.
    CFrameWnd* m_frame = nullptr;
};

// COLUMN numbers count the comma-separated values of a data line from 1. In "C1,Code number 1"
// column 1 is C1 and column 2 is the description.
const char* const kCodesLayout = "VLREPORT 1\n"
                                 "TITLE \"Codes\"\n"
                                 "DATAFILE ROWS.TXT\n"
                                 "COLUMN 1 \"Code\" 6\n"
                                 "COLUMN 2 \"Description\" 30\n";

std::vector<std::string> Codes(int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i)
        lines.push_back("C" + std::to_string(i) + ",Code number " + std::to_string(i));
    return lines;
}
} // namespace

TEST_F(ReportPreviewTest, ItsKeysTurnThePagesZoomAndClose) {
    CWnd* preview = Preview(kCodesLayout, Codes(400));
    ASSERT_NE(preview, nullptr);
    const int pages = reporttest::PreviewPageCount(*preview);
    // The steps below go to page 3 and expect it to be an inner page; with four or more pages it
    // differs from the last one.
    ASSERT_GT(pages, 3);
    guitest::Screenshot(*m_frame, "report_preview_window");
    struct Step {
        const char* key;
        int page;
    };
    // Each step starts on the page the one before it left. The last PgUp is pressed on page 1
    // already and must stay there.
    for (const Step step :
         {Step{"Ctrl+End", pages}, Step{"PgUp", pages - 1}, Step{"Ctrl+Home", 1}, Step{"PgDown", 2},
          Step{"PgDown", 3}, Step{"PgUp", 2}, Step{"PgUp", 1}, Step{"PgUp", 1}}) {
        ASSERT_TRUE(reporttest::PressPreviewKey(*preview, step.key));
        ui::ProcessPendingEvents();
        EXPECT_EQ(reporttest::PreviewCurrentPage(*preview), step.page) << step.key;
    }
    // The zoom the preview opened with, which Ctrl+0 must bring back exactly.
    const int fitted = reporttest::PreviewZoomPercent(*preview);
    reporttest::PressPreviewKey(*preview, "Ctrl++");
    // Zoom is read in whole percent, so the product is compared with a tolerance of 2: from 77,
    // one step up is 96.25.
    EXPECT_NEAR(reporttest::PreviewZoomPercent(*preview), fitted * 1.25, 2);
    reporttest::PressPreviewKey(*preview, "Ctrl+-");
    reporttest::PressPreviewKey(*preview, "Ctrl+-");
    // One step up and two down leave one step below the start: 80 goes to 100, back to 80, then to
    // 64.
    EXPECT_NEAR(reporttest::PreviewZoomPercent(*preview), fitted / 1.25, 2);
    reporttest::PressPreviewKey(*preview, "Ctrl+0");
    EXPECT_EQ(reporttest::PreviewZoomPercent(*preview), fitted);

    // The frame closes (and deletes itself) once the key has been handled.
    reporttest::PressPreviewKey(*preview, "Esc");
    // Closing may take more than one round of events. The limit of five lets a window that stays
    // open fail the check below instead of hanging the test.
    for (int round = 0; round < 5 && m_engine.GetJobWindow(m_job) != nullptr; ++round)
        ui::ProcessPendingEvents();
    EXPECT_EQ(m_engine.GetJobWindow(m_job), nullptr);
}

TEST_F(ReportPreviewTest, PrintTakesTheRangeFromThePrintDialogAndPrintToPdfWritesEveryPage) {
    CWnd* preview = Preview(kCodesLayout, Codes(400));
    ASSERT_NE(preview, nullptr);
    const int pages = reporttest::PreviewPageCount(*preview);
    const fs::path printed = m_folder / "printed.pdf";
    const fs::path exported = m_folder / "exported.pdf";
    ScriptedDialogs scripts;
    // The scripts must be in place before the keys are pressed, since they answer the dialogs in
    // the user's stead.
    scripts.On(kPrintDialogScriptId, [&](CWnd& window) {
        auto& dialog = dynamic_cast<CPrintDialog&>(window);
        EXPECT_EQ(dialog.m_pd.nMaxPage, pages);
        dialog.SetPrinter(PrinterDeviceMode::kPdfDevice, printed.string());
        // The from and to pages count only with this flag set. Both ends are included, so 2 to 3
        // gives the two pages expected in the file.
        dialog.m_pd.Flags |= PD_PAGENUMS;
        dialog.m_pd.nFromPage = 2;
        dialog.m_pd.nToPage = 3;
        dialog.EndDialog(IDOK);
    });
    scripts.On(kFileDialogScriptId, [&](CWnd& window) {
        auto& dialog = dynamic_cast<CFileDialog&>(window);
        // The suggested name is the layout's title, Codes, with the PDF extension.
        EXPECT_EQ(dialog.GetFileName(), "Codes.pdf");
        dialog.SetPathName(exported.string());
        dialog.EndDialog(IDOK);
    });
    reporttest::PressPreviewKey(*preview, "Ctrl+P");
    reporttest::PressPreviewKey(*preview, "Ctrl+Shift+P");
    // The list is in order of opening, so this also shows that neither key brought up a further
    // scripted dialog.
    EXPECT_EQ(scripts.opened, (std::vector<UINT>{kPrintDialogScriptId, kFileDialogScriptId}));
    EXPECT_EQ(PdfPages(printed), 2);
    // A printed range keeps the report's own numbering: its first sheet is still page 2 of the
    // full count, not page 1 of 2.
    EXPECT_NE(PdfText(printed).find("Page 2 of " + std::to_string(pages)), std::string::npos);
    EXPECT_EQ(PdfPages(exported), pages);
}

TEST_F(ReportPreviewTest, ColumnsAreAsWideAsTheirValuesAndHeadingsOrWrapThem) {
    // The layout gives two characters to codes of three capitals and to a long heading.
    const char* layout = "VLREPORT 1\n"
                         "TITLE \"Segments\"\n"
                         "DATAFILE ROWS.TXT\n"
                         "COLUMN 1 \"Segment ID\" 2\n"
                         "COLUMN 2 \"Description\" 5\n"
                         "COLUMN 3 \"Max Use\" 2\n";
    CWnd* preview =
        Preview(layout, {"NAD,Name and address,99", "LOC,Place/location code,9", "WWW,Wide,999999"});
    ASSERT_NE(preview, nullptr);
    const fs::path pdf = m_folder / "segments.pdf";
    ASSERT_TRUE(reporttest::SavePreviewPages(*preview, pdf.string()));
    const std::string text = PdfText(pdf);
    // Searched word by word because a heading or value may wrap, as "Name and address" can. A word
    // cut by its column would not be found, such as 999999 under a width of 2.
    for (const char* whole : {"Segment", "Description", "Max", "NAD", "LOC", "WWW", "Name", "address",
                              "Place/location", "code", "999999"})
        EXPECT_NE(text.find(whole), std::string::npos) << whole << " in\n" << text;
}

TEST_F(ReportPreviewTest, ValuesWrapAtBlanksOnlySoNoWordIsCut) {
    // A DTD's attribute lists in a column narrower than their lines: wherever a line wraps, the list of
    // values stays whole, though the rules of line breaking would allow a break after each bar.
    const char* layout = "VLREPORT 1\n"
                         "TITLE \"DTD\"\n"
                         "DATAFILE ROWS.TXT\n"
                         "COLUMN 1 \"Sequence\" 8\n"
                         "COLUMN 2 \"Data\" 30\n";
    std::vector<std::vector<std::string>> rows;
    // The growing name moves the list one character further each time. Counted in characters, it
    // ends at position 26 plus the length: 30 for a length of 4, just within the column's 30, and
    // 31 for 5, so the later rows force a wrap at or before the list.
    for (int length = 1; length <= 12; ++length)
        rows.push_back({std::to_string(length), "<!ATTLIST " + std::string(std::size_t(length), 'X') +
                                                    " code (BY|SE|ST) #REQUIRED>"});
    const fs::path pdf = m_folder / "attributes.pdf";
    ASSERT_TRUE(reporttest::SaveLayoutPages(layout, rows, pdf.string()));
    const std::string text = PdfText(pdf);
    std::size_t whole = 0;
    // A list broken over two lines does not match, so the count reaches the number of rows only if
    // all twelve stayed whole.
    for (std::size_t at = text.find("(BY|SE|ST)"); at != std::string::npos;
         at = text.find("(BY|SE|ST)", at + 1))
        ++whole;
    EXPECT_EQ(whole, rows.size()) << text;
}

TEST_F(ReportPreviewTest, ALayoutOverADataFileGivesItsReasonForNoTableToLogOn) {
    // The layout comes from the text passed in, so the path serves as the job's name. The job is
    // never started; asking for table 0 is enough to get the reason, which must name both the
    // report and its data file.
    m_job = m_engine.OpenPreparedJob("/crw/CODES.RPT", kCodesLayout);
    ASSERT_NE(m_job, 0);
    ReportLogOn logOn;
    EXPECT_FALSE(m_engine.GetTableLogOn(m_job, 0, logOn));
    const std::string reason = m_engine.GetErrorText(m_job);
    EXPECT_NE(reason.find("CODES.RPT"), std::string::npos) << reason;
    EXPECT_NE(reason.find("ROWS.TXT"), std::string::npos) << reason;
}

TEST_F(ReportPreviewTest, AValueEndingInALineEndPrintsNoEmptyLineAfterIt) {
    // A DTD's stored text rows keep the line end of their line.
    const char* layout = "VLREPORT 1\n"
                         "TITLE \"DTD\"\n"
                         "DATAFILE ROWS.TXT\n"
                         "COLUMN 1 \"Text\" 60\n";
    const fs::path pdf = m_folder / "dtd.pdf";
    ASSERT_TRUE(reporttest::SaveLayoutPages(layout,
                                            {{"<!ELEMENT order (head, line+)>\r\n"},
                                             {"<!ATTLIST order id CDATA #REQUIRED>\r\n"},
                                             {"<!ELEMENT head EMPTY>\r\n"}},
                                            pdf.string()));
    // The page's lines, each trimmed: the three DTD lines follow one another.
    std::vector<std::string> lines;
    std::istringstream text(PdfText(pdf));
    for (std::string line; std::getline(text, line);) {
        const std::size_t first = line.find_first_not_of(' ');
        // A blank line is kept as an empty string, so one printed between two rows would turn up
        // at at[1] or at[2] and fail the comparison.
        lines.push_back(first == std::string::npos ? std::string() : line.substr(first));
    }
    const auto at = std::find(lines.begin(), lines.end(), "<!ELEMENT order (head, line+)>");
    ASSERT_NE(at, lines.end()) << text.str();
    // Makes sure two more lines follow the match before at[1] and at[2] are read.
    ASSERT_GE(lines.end() - at, 3);
    EXPECT_EQ(at[1], "<!ATTLIST order id CDATA #REQUIRED>") << text.str();
    EXPECT_EQ(at[2], "<!ELEMENT head EMPTY>") << text.str();
}
