// The detail print of a data format with the program's report engine: its layout runs over the data file
// written for the format in a folder of the run's own (printed to a PDF file, its first page saved to be
// looked at; each owner printed once, its members indented under it), another stored layout prints as every
// object's does, a format that cannot be read prints nothing, and two runs at once write two files in two
// private folders.
#include "core/EDIObject.h"
#include "core/ReportRunner.h"
#include "dataformat/DataFormatKinds.h"
#include "dataformat/DataFormatReport.h"
#include "dataformat/ReportDataFolder.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/ReportHost.h"
#include "objmgr/ReportManager.h"
#include "platform/base/StrUtil.h"
#include "platform/report/ReportJobEngine.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr const char* kDict = DataFormatFixture::kSampleDictionary;

// The program's report manager behind both seams, with the stored "Detail Format" layout chosen by the test.
class TestReports : public IReportRunner, public IReportHost {
public:
    TestReports(CReportManager& manager, std::string layout)
        : m_manager(manager), m_layout(std::move(layout)) {
        SetReportRunner(this);
        SetReportHost(this);
    }
    ~TestReports() override {
        SetReportRunner(nullptr);
        SetReportHost(nullptr);
    }
    std::string GetReportLayoutName(int objectType, const std::string& layoutName) override {
        asked.push_back(std::to_string(objectType) + " " + layoutName);
        return m_layout;
    }
    BOOL RunReport(const std::string& layoutFile, const std::string& selection, int, CEDILogicalDB*,
                   const std::string&, const PrinterSettings*, BOOL) override {
        runs.push_back(layoutFile + " " + selection);
        return TRUE;
    }
    CReportManager* GetReportManager() override { return &m_manager; }
    CEDIObSet* OpenReportSet(int, const std::string&) override { return nullptr; }
    CEDIObSet* OpenListDocSet(const std::string&) override { return nullptr; }
    void CloseRecordset(CEDIObSet*) override {}
    CEDILogicalDB* GetConfigDB() override { return nullptr; }
    CEDILogicalDB* OpenSelectedSystem() override { return nullptr; }

    std::vector<std::string> asked;
    std::vector<std::string> runs;

private:
    CReportManager& m_manager;
    std::string m_layout;
};

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class ADFPrintDetail : public DataFormatDbTest {
protected:
    void SetUp() override {
        ui::StartHeadless();
        DataFormatDbTest::SetUp();
        m_out = testenv::MakeTempDir("adfdetail");
        ASSERT_TRUE(m_manager.OpenEngineFor(m_out + "/prog"));
    }
    void TearDown() override {
        m_manager.CloseEngine();
        std::filesystem::remove_all(m_out);
        DataFormatDbTest::TearDown();
    }

    // The detail print of the format, as the list window's Print runs it for a selected one.
    BOOL PrintFormat(const std::string& format, const std::string& pdf) {
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(adf::kFormatKind, {kDict, format}, row);
        if (!manager)
            return FALSE;
        const std::string dictionary = kDict;
        const PrinterSettings printer{"PDF", "PDF", pdf, {}};
        return manager->GetObject()->PrintDetail(nullptr, &printer, manager->GetKeyColumns(),
                                                 manager->GetKeyTypes(), {&dictionary, &format});
    }

    CReportEngine m_engine;
    CReportManager m_manager{m_engine};
    std::string m_out;
};

TEST_P(ADFPrintDetail, TheFormatReportRunsOverItsDataFile) {
    TestReports reports(m_manager, "ADFHDRO.RPT");
    const std::string pdf = m_out + "/orders.pdf";
    ASSERT_TRUE(PrintFormat(DataFormatFixture::kSampleFormat, pdf)) << m_messages->AllTexts();
    EXPECT_EQ(reports.asked, std::vector<std::string>{"402 Detail Format"});
    EXPECT_TRUE(reports.runs.empty());
    const std::string text = testenv::PdfText(pdf);
    for (const char* shown :
         {"Data Format Detail Report", "ORDERS", "ORDHDR", "CUSTNAME", "LINENOTE", "ORDTRL"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    // Each line says in words what it stands for.
    const auto lineOf = [&text](const std::string& name) {
        const std::size_t at = text.find(name);
        const std::size_t start = at == std::string::npos ? 0 : text.rfind('\n', at) + 1;
        return at == std::string::npos ? std::string() : text.substr(start, text.find('\n', at) - start);
    };
    EXPECT_NE(lineOf("ORDHDR").find("Record"), std::string::npos) << text;
    EXPECT_NE(lineOf("CUSTNAME").find("Field"), std::string::npos) << text;
    if (std::string(GetParam()).empty()) {
        std::filesystem::create_directories(VL_SCREENS_DIR);
        EXPECT_EQ(std::system(("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf + "' '" +
                               std::string(VL_SCREENS_DIR) + "/dataformat_detail_report'")
                                  .c_str()),
                  0);
    }
}

// The data file names an owner again after each deeper list and before each list of members; the report
// prints every owner once, its members indented one step further than it.
TEST_P(ADFPrintDetail, MembersStandIndentedUnderTheirOwnerPrintedOnce) {
    TestReports reports(m_manager, "ADFHDRO.RPT");
    const std::string pdf = m_out + "/outline.pdf";
    ASSERT_TRUE(PrintFormat(DataFormatFixture::kSampleFormat, pdf)) << m_messages->AllTexts();
    std::vector<std::string> lines;
    {
        std::istringstream text(str::ReplaceAll(testenv::PdfText(pdf), "\xC2\xA0", " "));
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
    }
    // Where each line's first word begins, by that word, in the order printed.
    std::vector<std::pair<std::string, std::size_t>> names;
    for (const std::string& line : lines) {
        const std::size_t at = line.find_first_not_of(' ');
        if (at != std::string::npos)
            names.emplace_back(line.substr(at, line.find(' ', at) - at), at);
    }
    const auto indentOf = [&names](const std::string& name, int occurrence = 1) {
        for (const auto& [word, at] : names)
            if (word == name && --occurrence == 0)
                return int(at);
        return -1;
    };
    const auto count = [&names](const std::string& name) {
        return std::count_if(names.begin(), names.end(), [&](const auto& n) { return n.first == name; });
    };
    for (const char* owner :
         {"ORDER", "ORDHDR", "PARTY", "ADDRESS", "LINES", "ORDLINE", "LINENOTE", "ORDTRL"})
        EXPECT_EQ(count(owner), 1) << owner << "\n" << ::testing::PrintToString(lines);
    // The format, its loop, the loop's record, a structure in it, a structure in that one, its field.
    const int format = indentOf(DataFormatFixture::kSampleFormat);
    const std::vector<int> path = {format,
                                   indentOf("ORDER"),
                                   indentOf("ORDHDR"),
                                   indentOf("PARTY"),
                                   indentOf("ADDRESS"),
                                   indentOf("STREET")};
    for (std::size_t i = 1; i < path.size(); ++i)
        EXPECT_GT(path[i], path[i - 1]) << i << "\n" << ::testing::PrintToString(lines);
    // After the deeper lists end, members go on at their owner's depth.
    EXPECT_EQ(indentOf("LINES"), indentOf("ORDHDR"));
    EXPECT_EQ(indentOf("LINENOTE"), indentOf("ORDLINE"));
    EXPECT_EQ(indentOf("ORDTRL"), indentOf("ORDER"));
    EXPECT_EQ(indentOf("QTY", 2), indentOf("ORDHDR")) << "a field of the trailer, as deep as the header";
}

TEST_P(ADFPrintDetail, AnotherStoredLayoutPrintsAsEveryObjectDoes) {
    TestReports reports(m_manager, "SITEADF.RPT");
    ASSERT_TRUE(PrintFormat(DataFormatFixture::kSampleFormat, m_out + "/site.pdf")) << m_messages->AllTexts();
    ASSERT_EQ(reports.runs.size(), 1u);
    EXPECT_EQ(reports.runs[0].rfind("SITEADF.RPT ", 0), 0u) << reports.runs[0];
    EXPECT_NE(reports.runs[0].find("ORDERS"), std::string::npos) << reports.runs[0];
}

TEST_P(ADFPrintDetail, AFormatThatCannotBeReadPrintsNothing) {
    TestReports reports(m_manager, "ADFHDRO.RPT");
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(adf::kFormatKind, {kDict, DataFormatFixture::kSampleFormat}, row);
    ASSERT_TRUE(manager);
    // Key values of a format that is not stored: no data file, so no report.
    const std::string dictionary = "NODICT";
    const std::string format = DataFormatFixture::kSampleFormat;
    const std::string pdf = m_out + "/gone.pdf";
    const PrinterSettings printer{"PDF", "PDF", pdf, {}};
    EXPECT_FALSE(manager->GetObject()->PrintDetail(nullptr, &printer, manager->GetKeyColumns(),
                                                   manager->GetKeyTypes(), {&dictionary, &format}));
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_P(ADFPrintDetail, TwoRunsAtOnceWriteTwoFilesInFoldersOfTheirOwn) {
    Writer().Format(kDict, "OTHER", "");
    std::string paths[2];
    {
        CReportDataFolder first;
        CReportDataFolder second;
        ASSERT_TRUE(first.Make());
        ASSERT_TRUE(second.Make());
        EXPECT_NE(first.GetPath(), second.GetPath());
        paths[0] = first.PathOf("ADFTEMP.TXT");
        paths[1] = second.PathOf("ADFTEMP.TXT");
        for (const CReportDataFolder* folder : {&first, &second}) {
            struct stat info {};
            ASSERT_EQ(::stat(folder->GetPath().c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u) << "readable by the user alone";
            EXPECT_EQ(info.st_uid, ::getuid());
        }
        ASSERT_TRUE(PrintDataFormatReport(kDict, DataFormatFixture::kSampleFormat, m_system.get(), paths[0]));
        ASSERT_TRUE(PrintDataFormatReport(kDict, "OTHER", m_system.get(), paths[1]));
        EXPECT_EQ(FileText(paths[0]).rfind("SAMPLE,5,ORDERS,1,", 0), 0u);
        EXPECT_EQ(FileText(paths[1]).rfind("SAMPLE,5,OTHER,1,", 0), 0u);
    }
    // Each folder goes with its run, and its file with it.
    for (const std::string& path : paths)
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path())) << path;
}

DATAFORMAT_DB_TEST_SUITE(ADFPrintDetail);

} // namespace
