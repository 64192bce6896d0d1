// The detail print of a stored object with the program's report engine on a defined system (SQLite, and the
// PostgreSQL test server, with and without a qualifier): the object's record, chosen by its key, printed to
// a PDF file through the system's own link, its tables found under the system's qualifier.
#include "core/EDIObject.h"
#include "core/ReportRunner.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/ReportManager.h"
#include "platform/report/ReportJobEngine.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// The report manager behind the detail print, every type's "Detail Format" being the generic layout.
class ManagerRunner : public IReportRunner {
public:
    explicit ManagerRunner(CReportManager& manager) : m_manager(manager) { SetReportRunner(this); }
    ~ManagerRunner() override { SetReportRunner(nullptr); }
    std::string GetReportLayoutName(int, const std::string& layoutName) override {
        layoutNames.push_back(layoutName);
        return CReportManager::kGenericDetailLayout;
    }
    BOOL RunReport(const std::string& layoutFile, const std::string& selection, int objectType,
                   CEDILogicalDB* system, const std::string& windowTitle, const PrinterSettings* printer,
                   BOOL toPrinter) override {
        return m_manager.RunReport(layoutFile, selection, objectType, system, windowTitle, printer,
                                   toPrinter);
    }
    std::vector<std::string> layoutNames;

private:
    CReportManager& m_manager;
};

class DetailPrint : public ObManagerTest {
protected:
    void SetUp() override {
        ui::StartHeadless();
        ObManagerTest::SetUp();
    }
};

TEST_P(DetailPrint, TheObjectsRecordIsPrintedThroughTheSystemsLinkUnderItsQualifier) {
    StoreCodeList("CLA");
    StoreCodeList("CLB");
    CReportEngine engine;
    CReportManager manager(engine);
    ASSERT_TRUE(manager.OpenEngineFor(testenv::MakeTempDir("detail") + "/prog"));
    ManagerRunner runner(manager);
    auto codeLists = ManagerOver({"CLB"});
    const std::string pdf = testenv::MakeTempDir("detail") + "/clb.pdf";
    const PrinterSettings printer{"PDF", "PDF", pdf, {}};
    const std::string key = "CLB";
    m_statements.clear();
    ASSERT_TRUE(codeLists->GetObject()->PrintDetail(nullptr, &printer, codeLists->GetKeyColumns(),
                                                    codeLists->GetKeyTypes(), {&key}))
        << m_messages->AllTexts();
    EXPECT_EQ(runner.layoutNames, std::vector<std::string>{"Detail Format"});
    const std::string text = testenv::PdfText(pdf, false);
    EXPECT_NE(text.find("CLB"), std::string::npos) << text;
    EXPECT_NE(text.find("List CLB"), std::string::npos) << text;
    EXPECT_EQ(text.find("CLA"), std::string::npos) << text;
    // The list's empty flag byte shows as its exit shows it, not in the driver's own text for bytes.
    EXPECT_NE(text.find("Flags\n00"), std::string::npos) << text;
    // The engine read through the system's link, from the table under the system's qualifier.
    const std::string table = Qualified("EDIPSTD");
    bool readQualified = false;
    for (const std::string& statement : m_statements)
        readQualified = readQualified || (statement.rfind("SELECT", 0) == 0 &&
                                          statement.find("FROM " + table) != std::string::npos);
    EXPECT_TRUE(readQualified) << ::testing::PrintToString(m_statements);
    manager.CloseEngine();
}

INSTANTIATE_TEST_SUITE_P(Qualifier, DetailPrint, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});
} // namespace
