// The detail print of maps with the program's report engine, printed to PDF files and read back: a send map
// through MAPO.RPT with its segment and element mappings, a data transformation map through MAPDTHDR.RPT
// with its documents, variables and commands, a name with a quote selecting its own map, and another stored
// layout printing nothing.
#include "core/EDIObject.h"
#include "core/ReportRunner.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/ReportHost.h"
#include "objmgr/ReportManager.h"
#include "platform/report/ReportJobEngine.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MapFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Doubles as the object type the report seam is asked about: the first test expects it back as the
// "500" in "500 Detail Format".
constexpr int kMapKind = 500;

// The program's report manager behind both seams, with the stored "Detail Format" layout chosen by the test.
class TestReports : public IReportRunner, public IReportHost {
public:
    // The manager is held by reference, so it must outlive this object. The tests create this
    // object in their body, which ends before the fixture's members go.
    TestReports(CReportManager& manager, std::string layout)
        : m_manager(manager), m_layout(std::move(layout)) {
        // One object answers both seams, so it must exist before a test prints.
        SetReportRunner(this);
        SetReportHost(this);
    }
    ~TestReports() override {
        // Clears both seams, so that no print after the test reaches a destroyed object. They are
        // set to null, not to what was registered before.
        SetReportRunner(nullptr);
        SetReportHost(nullptr);
    }
    // Records each request as "type name" and gives the same layout whatever is asked. The choice
    // between layouts is thus left to the code under test.
    std::string GetReportLayoutName(int objectType, const std::string& layoutName) override {
        asked.push_back(std::to_string(objectType) + " " + layoutName);
        return m_layout;
    }
    BOOL RunReport(const std::string& layoutFile, const std::string& selection, int objectType,
                   CEDILogicalDB* system, const std::string& title, const PrinterSettings* printer,
                   BOOL toPrinter) override {
        // Noted before the real run, so a report that fails is listed too. An entry reads "layout
        // selection", for example "MAPO.RPT EDIMAPHEAD.MAPID='SEND''1'".
        runs.push_back(layoutFile + " " + selection);
        return m_manager.RunReport(layoutFile, selection, objectType, system, title, printer, toPrinter);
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

class MapPrintDetail : public DataFormatDbTest {
protected:
    void SetUp() override {
        ui::StartHeadless();
        DataFormatDbTest::SetUp();
        // TearDown runs even after a skip or a failure here, so it has to cope with m_maps still
        // null and the engine never opened.
        if (IsSkipped() || HasFailure())
            return;
        m_out = testenv::MakeTempDir("mapdetail");
        ASSERT_TRUE(m_manager.OpenEngineFor(m_out + "/prog"));
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
        // The two names share the prefix SEND, so a selection that mishandles the quote or matches
        // loosely would show up as rows of the wrong map. SqlText quotes the name for the
        // statement.
        for (const char* map : {"SEND'1", "SEND"})
            Execute("INSERT INTO " + Qualified("EDIMAPHEAD") +
                    " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, "
                    "COMPREQD) VALUES (" +
                    SqlText(map) + ", '', " + SqlText(std::string("Orders of ") + map) +
                    ", 'X12V4010', '850', 'SAMPLE', 'ORDERS', 'S', 'T', 'Y')");
        // Written as a literal, the quote is doubled by hand: 'SEND''1' is stored as SEND'1, the
        // same MAPID as in the header row.
        Execute("INSERT INTO " + Qualified("EDIMAPSEG") +
                " (MAPID, TABLENO, POSNO, OCCURNO, PATH) VALUES ('SEND''1', 1, 20, 1, 'BEG')");
        // TABLENO 1, POSNO 20 and OCCURNO 1 repeat the values of the BEG row above, which ties
        // this element mapping to that segment.
        Execute(
            "INSERT INTO " + Qualified("EDIMAPELE") +
            " (MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, SUBELEPOSNO, ELEOCCURNO, QUALPATH, "
            "UNIQUEID, PATH, FIELD) VALUES ('SEND''1', 1, 20, 1, 3, 1, 0, 1, ' ', 1, 'BEG03', 'PONUMBER')");
        // A marker for the other map: OTHERSEG in the printout of SEND'1 would mean that the
        // selection let foreign rows through.
        Execute("INSERT INTO " + Qualified("EDIMAPSEG") +
                " (MAPID, TABLENO, POSNO, OCCURNO, PATH) VALUES ('SEND', 1, 30, 1, 'OTHERSEG')");
    }
    void TearDown() override {
        // The fixture was built on m_db's connection, so it goes before the base class tears down.
        // The engine is closed before the directory it was opened under is removed.
        m_maps.reset();
        m_manager.CloseEngine();
        std::filesystem::remove_all(m_out);
        DataFormatDbTest::TearDown();
    }

    // Opens the map as an editor would, then prints it by its key. FALSE covers a map that did not
    // open as well as a failed print; TRUE does not prove that a PDF was written, as the
    // SITEMAP.RPT test shows.
    BOOL Print(const std::string& map, const std::string& pdf) {
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kMapKind, {map}, row);
        if (!manager)
            return FALSE;
        const PrinterSettings printer{"PDF", "PDF", pdf, {}};
        // Key columns, types and values belong together by position; a map has the single key
        // MAPID. The values are passed as pointers, so the string must live through the call.
        return manager->GetObject()->PrintDetail(nullptr, &printer, manager->GetKeyColumns(),
                                                 manager->GetKeyTypes(), {&map});
    }

    // Must stay declared before m_manager, which is constructed with it: members are built in this
    // order and destroyed in reverse.
    CReportEngine m_engine;
    CReportManager m_manager{m_engine};
    std::string m_out;
    std::unique_ptr<MapFixture> m_maps;
};

TEST_P(MapPrintDetail, ASendMapPrintsItsMappingsAndOnlyItsOwn) {
    TestReports reports(m_manager, "MAPO.RPT");
    const std::string pdf = m_out + "/send.pdf";
    ASSERT_TRUE(Print("SEND'1", pdf)) << m_messages->AllTexts();
    EXPECT_EQ(reports.asked, std::vector<std::string>{"500 Detail Format"});
    // The name goes into the selection as a quoted value.
    EXPECT_EQ(reports.runs, std::vector<std::string>{"MAPO.RPT EDIMAPHEAD.MAPID='SEND''1'"});
    const std::string text = testenv::PdfText(pdf);
    // Each text is looked for on its own, so neither the order nor the position on the page is
    // checked.
    for (const char* shown : {"Map Detail Report", "SEND'1", "Orders of SEND'1", "X12V4010",
                              "Segment Mappings", "BEG", "Element Mappings", "BEG03", "PONUMBER"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(text.find("OTHERSEG"), std::string::npos) << text;
    // The line break matters: "Orders of SEND" is also the start of "Orders of SEND'1", so only
    // the text ending there betrays the other map.
    EXPECT_EQ(text.find("Orders of SEND\n"), std::string::npos) << text;
    // One run is enough for the picture: page 1 at 60 dpi, written by pdftoppm, which must be
    // installed for the exit code to be 0.
    if (std::string(GetParam()).empty()) {
        std::filesystem::create_directories(VL_SCREENS_DIR);
        EXPECT_EQ(std::system(("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf + "' '" +
                               std::string(VL_SCREENS_DIR) + "/map_send_detail_report'")
                                  .c_str()),
                  0);
    }
}

TEST_P(MapPrintDetail, ADataTransformationMapPrintsItsDocumentsVariablesAndCommands) {
    m_maps->WriteSample();
    // The stored layout is deliberately the send map's. The run must still use MAPDTHDR.RPT, so
    // the map's own kind decides here.
    TestReports reports(m_manager, "MAPO.RPT");
    const std::string pdf = m_out + "/dt.pdf";
    ASSERT_TRUE(Print(MapFixture::kSampleMap, pdf)) << m_messages->AllTexts();
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(reports.runs.size(), 1u);
    // rfind with position 0 tests for a prefix; the space ends the layout name, so a longer name
    // would not match.
    EXPECT_EQ(reports.runs[0].rfind("MAPDTHDR.RPT ", 0), 0u) << reports.runs[0];
    const std::string text = testenv::PdfText(pdf);
    for (const char* shown : {"Data Transformation Map Detail Report", "ORDMAP", "Source/Target", "ORDERS",
                              "Variables", "COUNT", "Commands", "EndIf"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    if (std::string(GetParam()).empty()) {
        EXPECT_EQ(std::system(("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf + "' '" +
                               std::string(VL_SCREENS_DIR) + "/map_dt_detail_report'")
                                  .c_str()),
                  0);
    }
}

TEST_P(MapPrintDetail, AnotherStoredLayoutPrintsNothing) {
    TestReports reports(m_manager, "SITEMAP.RPT");
    const std::string pdf = m_out + "/site.pdf";
    // Printing nothing still counts as success; the empty run list and the absent file show that
    // no report was started.
    EXPECT_TRUE(Print("SEND", pdf)) << m_messages->AllTexts();
    EXPECT_TRUE(reports.runs.empty());
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// A map open in its editor is printed from there: the editor's row stays the object's current row.
TEST_P(MapPrintDetail, AMapOpenForEditKeepsItsCurrentRowWhenPrinted) {
    TestReports reports(m_manager, "MAPO.RPT");
    const std::string map = "SEND";
    CEDIObRow* row = nullptr;
    // Opened here instead of through Print, because the manager and its row are needed again after
    // the print.
    auto manager = OpenForEdit(kMapKind, {map}, row);
    ASSERT_TRUE(manager && row) << m_messages->AllTexts();
    CEDIObject& object = *manager->GetObject();
    ASSERT_EQ(object.GetCurrentRow(), row);
    const PrinterSettings printer{"PDF", "PDF", m_out + "/edited.pdf", {}};
    ASSERT_TRUE(object.PrintDetail(nullptr, &printer, manager->GetKeyColumns(), manager->GetKeyTypes(), {&map}))
        << m_messages->AllTexts();
    EXPECT_EQ(reports.runs.size(), 1u);
    // Compares pointers: an equal row loaded anew would fail, since the editor keeps working on
    // this very object.
    EXPECT_EQ(object.GetCurrentRow(), row);
}

DATAFORMAT_DB_TEST_SUITE(MapPrintDetail);

} // namespace
