// The object manager's export of selected objects into a file: a root record another user holds ends the
// run after the objects before it, each with its trailer; a whole-table export of an empty table writes
// nothing and succeeds.
#include "core/EDIDatabase.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/SelectFileFormatDlg.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "services/MessageLog.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

constexpr int kPartner = 200;
constexpr int kCodeList = 304;
constexpr UINT kLockedByOther = 11574;

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ExportSelected : public StatusWindowSystemsTest {
protected:
    void SetUp() override {
        StatusWindowSystemsTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_source->AddPartners();
    }

    // The file chooser answers with the path.
    static void ChooseFile(ScriptedDialogs& scripts, const std::string& path) {
        scripts.On(kFileDialogScriptId, [path](CWnd& open) {
            auto& dialog = dynamic_cast<CFileDialog&>(open);
            dialog.SetPathName(path);
            dialog.EndDialog(IDOK);
        });
    }

    // The source's objects of the kind with these keys chosen, as the list window hands them over.
    void Select(CEDIObManager& manager, int kind, const std::vector<std::string>& keys) {
        manager.m_bAutoDelete = FALSE;
        ASSERT_TRUE(manager.Init(&m_source->Logical(), kind, nullptr));
        ASSERT_TRUE(manager.InitSelectionKeys(nullptr, nullptr, FALSE));
        for (const std::string& key : keys)
            ASSERT_TRUE(manager.AddSelection({&key}));
    }

    // An export file that exists already, with the tagged header: the export writes on after it.
    static std::string ExistingFile() {
        const std::string path = testenv::MakeTempDir("exportselected") + "/objects.eif";
        CEIFile file;
        file.SetHeaderClock(TestHeaderTime);
        EXPECT_TRUE(file.OpenPath(path, TRUE));
        EXPECT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
        file.Close();
        return path;
    }
};

TEST_F(ExportSelected, ASecondObjectHeldByAnotherUserEndsTheExportAfterTheFirst) {
    m_source->Execute("UPDATE " + m_source->Db().Qualified("EDIPSTP") +
                      " SET LOGLOCK = 'OTHERUSR' WHERE TPNICKN = 'P2'");
    const std::string path = ExistingFile();
    const std::string header = FileText(path);
    ScriptedDialogs scripts;
    ChooseFile(scripts, path);
    scripts.On(CExportTPProfileDlg::kTemplateId, [](CWnd& open) { open.SendMessage(WM_COMMAND, IDOK); });
    CEDIObManager manager;
    ASSERT_NO_FATAL_FAILURE(Select(manager, kPartner, {"P1", "P2", "P3"}));

    EXPECT_FALSE(manager.ExportToFile(CEDIObManager::exportChosenFile, nullptr));

    const std::string file = FileText(path);
    ASSERT_EQ(file.rfind(header, 0), 0u);
    const std::string written = file.substr(header.size());
    EXPECT_NE(written.find("TPNICKN(P1)"), std::string::npos) << written;
    EXPECT_EQ(written.substr(written.size() - 5), "000\r\n");
    EXPECT_EQ(written.find("TPNICKN(P2)"), std::string::npos) << written;
    EXPECT_EQ(written.find("TPNICKN(P3)"), std::string::npos) << written;
    const std::string locked =
        "11574 - The current document is locked by \"OTHERUSR\".  The requested action "
        "can not be performed.  Object name: P2.  Object type: Trading Partner.  System: "
        "SOURCE.";
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kLockedByOther}) << m_messages->AllTexts();
    ASSERT_NE(m_statusWindow, nullptr);
    EXPECT_EQ(m_statusWindow->lines,
              (std::vector<std::string>{"Exporting...", "    P1", locked, "Export Failed"}));
    // The records this run locked are free again; the other user's lock stays.
    EXPECT_EQ(m_source->Value(kPartner, "P1", "LOGLOCK"), "");
    EXPECT_EQ(m_source->Value(kPartner, "P2", "LOGLOCK"), "OTHERUSR");
}

// Another client saves the partner and lets it go after the export read the record and before its lock:
// the file holds the partner as of the lock, its main record and its comment alike.
TEST_F(ExportSelected, ARecordSavedBetweenTheReadAndTheLockIsWrittenAsItWasLocked) {
    const std::string partners = m_source->Db().Qualified("EDIPSTP");
    const std::string comments = m_source->Db().Qualified("EDITPCM");
    m_source->Execute("UPDATE " + partners + " SET CONAME = 'OldCo', ADDR1 = 'OldAddr' WHERE TPNICKN = 'P1'");
    m_source->Insert("EDITPCM", "CMTTYPE, CMTKEY, CMTTEXT", "'TPPROF', 'P1', 'OLDCOMMENT'");
    const std::string path = ExistingFile();
    ScriptedDialogs scripts;
    ChooseFile(scripts, path);
    scripts.On(CExportTPProfileDlg::kTemplateId, [](CWnd& open) { open.SendMessage(WM_COMMAND, IDOK); });
    CEDIObManager manager;
    ASSERT_NO_FATAL_FAILURE(Select(manager, kPartner, {"P1"}));
    // The other client's save lands right after the export's first read of the partner record.
    CEDIDatabase& link = *m_source->Logical().GetDatabaseFor(kPartner);
    bool saved = false;
    link.SetStatementObserver([&](const std::string& sql) {
        if (saved || sql.rfind("SELECT TPNICKN", 0) != 0 || sql.find("EDIPSTP") == std::string::npos)
            return;
        saved = true;
        m_source->Execute("UPDATE " + partners +
                          " SET CONAME = 'NewCo', ADDR1 = 'NewAddr' WHERE TPNICKN = 'P1'");
        m_source->Execute("UPDATE " + comments + " SET CMTTEXT = 'NEWCOMMENT' WHERE CMTKEY = 'P1'");
    });

    const BOOL exported = manager.ExportToFile(CEDIObManager::exportChosenFile, nullptr);
    link.SetStatementObserver(nullptr);

    ASSERT_TRUE(saved);
    EXPECT_TRUE(exported) << m_messages->AllTexts();
    const std::string file = FileText(path);
    for (const char* stored : {"CONAME(NewCo)", "ADDR1(NewAddr)", "CMTTEXT(NEWCOMMENT)"})
        EXPECT_NE(file.find(stored), std::string::npos) << stored << "\n" << file;
    for (const char* replaced : {"OldCo", "OldAddr", "OLDCOMMENT"})
        EXPECT_EQ(file.find(replaced), std::string::npos) << replaced << "\n" << file;
    EXPECT_EQ(m_messages->AllTexts(), "");
    EXPECT_EQ(m_source->Value(kPartner, "P1", "LOGLOCK"), "");
}

// A fixed-layout record refused for a value wider than its column: the code list it belongs to is not in
// the file at all (no header, no trailer), so that no import takes a list cut short for the whole list.
TEST_F(ExportSelected, AnObjectWithARefusedRecordLeavesNothingOfItselfAndFailsTheRun) {
    for (const char* list : {"CL1", "CLX"})
        m_source->Insert("EDIPSTD", "TBLID, TBLDSC, TBLTYPE, KEYLN, RECLN, NUMFLDS, FLD1LEN, FLD2LEN",
                         std::string("'") + list + "', 'Colours', 'V', 3, 7, 2, '003', '004'");
    for (const char* row : {"'CL1', 'RED', 'Red'", "'CLX', 'BLU', 'Blue as the sky in June'",
                            "'CLX', 'RED', 'Red'", "'CLX', 'WHT', 'Snow'"})
        m_source->Insert("EDIPSTV", "TBLID, ENTRY, FIELD", row);
    const std::string path = testenv::MakeTempDir("exportselected") + "/lists.eif";
    ScriptedDialogs scripts;
    ChooseFile(scripts, path);
    scripts.On(CSelectFileFormatDlg::kTemplateId, [](CWnd& open) {
        open.GetDlgItem(CSelectFileFormatDlg::kFixed)->SendMessage(BM_CLICK);
        open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    });
    CEDIObManager manager;
    ASSERT_NO_FATAL_FAILURE(Select(manager, kCodeList, {"CL1", "CLX"}));

    EXPECT_FALSE(manager.ExportToFile(CEDIObManager::exportChosenFile, nullptr));

    const std::string file = FileText(path);
    ASSERT_EQ(file.rfind("0C2", 0), 0u) << file;
    EXPECT_NE(file.find("CL1"), std::string::npos) << file;
    EXPECT_EQ(file.find("CLX"), std::string::npos) << file;
    EXPECT_EQ(file.substr(file.size() - 5), "000\r\n") << file;
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{14305}) << m_messages->AllTexts();
    ASSERT_NE(m_statusWindow, nullptr);
    ASSERT_FALSE(m_statusWindow->lines.empty());
    EXPECT_EQ(m_statusWindow->lines.back(), "Export Failed");
}

TEST_F(ExportSelected, AWholeTableExportOfAnEmptyTableWritesNothing) {
    const std::string path = ExistingFile();
    const std::string header = FileText(path);
    CEIFile file;
    ASSERT_TRUE(file.OpenPath(path, FALSE));
    ASSERT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    ASSERT_TRUE(manager.Init(&m_target->Logical(), kPartner, nullptr));
    EXPECT_TRUE(manager.ExportToFile(CEDIObManager::exportWholeTable, &file)) << m_messages->AllTexts();
    file.Close();
    EXPECT_EQ(FileText(path), header);
    EXPECT_EQ(m_messages->AllTexts(), "");
}

} // namespace
