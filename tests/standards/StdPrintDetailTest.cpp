// The detail print of a standard's transaction with the program's report engine and the generic layout,
// printed to a PDF file and read back: its section of segments gives the definition of each segment the
// transaction uses, once, and not the transaction's positions again.
#include "core/EDIObject.h"
#include "core/ReportRunner.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/ReportManager.h"
#include "platform/report/ReportJobEngine.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/standards/StandardsDbFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {
constexpr int kTransactionKind = 301;

// The report manager behind the detail print, every kind's "Detail Format" being the generic layout.
class GenericLayoutRunner : public IReportRunner {
public:
    // The object registers itself for as long as it lives and sets the runner back to null when it
    // goes, so a print finds a runner just within the scope that holds it.
    explicit GenericLayoutRunner(CReportManager& manager) : m_manager(manager) { SetReportRunner(this); }
    ~GenericLayoutRunner() override { SetReportRunner(nullptr); }
    std::string GetReportLayoutName(int, const std::string&) override {
        return CReportManager::kGenericDetailLayout;
    }
    BOOL RunReport(const std::string& layoutFile, const std::string& selection, int objectType,
                   CEDILogicalDB* system, const std::string& windowTitle, const PrinterSettings* printer,
                   BOOL toPrinter) override {
        return m_manager.RunReport(layoutFile, selection, objectType, system, windowTitle, printer,
                                   toPrinter);
    }

private:
    // Borrowed from the fixture, whose member outlives the runner made inside PrintTransaction.
    CReportManager& m_manager;
};

class StdPrintDetail : public StandardsDbTest {
protected:
    void SetUp() override {
        ui::StartHeadless();
        StandardsDbTest::SetUp();
        // The directory has to exist first, because the engine's program path and the printed PDF
        // are both placed under it.
        m_out = testenv::MakeTempDir("stdprint");
        ASSERT_TRUE(m_manager.OpenEngineFor(m_out + "/prog"));
    }
    // Undone in reverse of SetUp: the engine is closed before the directory holding its files is
    // removed, and the database goes last.
    void TearDown() override {
        m_manager.CloseEngine();
        std::filesystem::remove_all(m_out);
        StandardsDbTest::TearDown();
    }

    // The text of the transaction's detail print.
    std::string PrintTransaction(const std::string& transaction) {
        GenericLayoutRunner runner(m_manager);
        auto manager = std::make_unique<CEDIObManager>();
        // The unique_ptr owns the manager, so self-deletion is switched off; otherwise it could be
        // freed twice.
        manager->m_bAutoDelete = FALSE;
        const std::string dictionary = kDictionary;
        // The steps depend on one another and || stops at the first that fails. The text returned
        // then lacks the section heading, so the test's own search fails and shows it.
        if (!manager->Init(m_system.get(), kTransactionKind, nullptr) ||
            !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
            !manager->AddSelection({&dictionary, &transaction}) || !manager->LoadFirst(FALSE))
            return "(not loaded)";
        const std::string pdf = m_out + "/" + transaction + ".pdf";
        const PrinterSettings printer{"PDF", "PDF", pdf, {}};
        if (!manager->GetObject()->PrintDetail(nullptr, &printer, manager->GetKeyColumns(),
                                               manager->GetKeyTypes(), {&dictionary, &transaction}))
            return "(not printed) " + m_messages->AllTexts();
        // The picture has one fixed file name, so a single parameter value writes it. Its result
        // is ignored: without pdftoppm the test still decides on the PDF's text.
        if (std::string(GetParam()).empty()) {
            std::filesystem::create_directories(VL_SCREENS_DIR);
            std::system(("pdftoppm -png -r 60 -f 1 -l 1 -singlefile '" + pdf + "' '" +
                         std::string(VL_SCREENS_DIR) + "/standard_transaction_report'")
                            .c_str());
        }
        return testenv::PdfText(pdf);
    }

    CReportEngine m_engine;
    // Must stay below m_engine: members are built in declaration order and this one takes a
    // reference to it.
    CReportManager m_manager{m_engine};
    std::string m_out;
};

TEST_P(StdPrintDetail, TheSegmentSectionDefinesEachSegmentOfTheTransactionOnce) {
    // The sort order matters, since the printed rows are compared with this list index by index.
    const TextRows used = Query("SELECT DISTINCT SEGID FROM " + Qualified("EDISTDTXD") +
                                " WHERE STDID = 'D1' AND TRNID = 'T001' ORDER BY SEGID");
    const TextRows positions =
        Query("SELECT COUNT(*) FROM " + Qualified("EDISTDTXD") + " WHERE STDID = 'D1' AND TRNID = 'T001'");
    // Both guards keep the test meaningful. With no segment used twice, a section that listed
    // positions would have as many rows as one that listed definitions.
    ASSERT_GE(used.size(), 2u);
    ASSERT_GT(std::stoi(positions[0][0]), int(used.size())) << "a segment used at more than one position";
    for (const auto& row : used)
        Execute("UPDATE " + Qualified("EDISTDSGH") + " SET DESCRIPT = 'About " + row[0] +
                "', PURPOSE = 'To carry " + row[0] + "' WHERE STDID = 'D1' AND SEGID = '" + row[0] + "'");

    const std::string text = PrintTransaction("T001");
    const std::size_t section = text.find("EDI Standard Segment\n");
    ASSERT_NE(section, std::string::npos) << text;
    std::istringstream lines(text.substr(section));
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);)
        if (line.find("About ") != std::string::npos)
            rows.push_back(line);
    // A segment defined twice would make this count too high. It is an ASSERT because the loop
    // below indexes rows by the positions of used.
    ASSERT_EQ(rows.size(), used.size()) << text;
    for (std::size_t i = 0; i < used.size(); ++i) {
        const std::string& segment = used[i][0];
        EXPECT_NE(rows[i].find(segment), std::string::npos) << rows[i];
        EXPECT_NE(rows[i].find("About " + segment), std::string::npos) << rows[i];
        EXPECT_NE(rows[i].find("To carry " + segment), std::string::npos) << rows[i];
    }
    // No positions of the transaction in it: those are the details' section.
    const std::string segments = text.substr(section, text.find("\n\n\n", section) - section);
    // The section ends at the first run of three newlines. If there is none, npos minus section
    // still exceeds what is left, and substr takes the text to its end.
    EXPECT_EQ(segments.find("Pos"), std::string::npos) << segments;
}

STANDARDS_DB_TEST_SUITE(StdPrintDetail);
} // namespace
