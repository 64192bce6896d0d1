// Envelope profiles and control-number records through an export file: the profile-kind record travels ahead
// of each profile, the separator byte is written as two hexadecimal digits and read back in either case,
// and the control numbers are written in their export order.
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Serves both as the kind that is exported and as the kind looked up in the target, so both sides
// address the same EDIPSIE profile.
constexpr int kIProfile = 113;
constexpr UINT kBadImportValue = 10510;

// Binary mode keeps the line ends as they were written. A file that can't be opened yields an
// empty string, so the searches in the tests fail and show nothing as the written text.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Takes records from the source database to the target through a file. ExportChosen goes through
// the object manager and its file dialog, Export calls ExportRoot directly, and ImportAll reads a
// file back. The export helpers report failed steps as non-fatal expectations and still return the
// path, so a test has to check the text itself.
class EnvelopeExport : public StatusWindowSystemsTest {
protected:
    // The object manager's export of the record, as the list window's Export runs it, into a file that holds
    // the tagged header already (so no layout is asked).
    std::string ExportChosen(int kind, const std::string& key) {
        const std::string path = testenv::MakeTempDir("envelope") + "/chosen.eif";
        CEIFile header;
        header.SetHeaderClock(TestHeaderTime);
        EXPECT_TRUE(header.OpenPath(path, TRUE));
        EXPECT_TRUE(header.PrepareFile(nullptr, kLayoutTagged));
        // Closed before the manager runs, because its export is pointed at the same path.
        header.Close();
        ScriptedDialogs scripts;
        // The answer must be registered before ExportToFile asks for a file. It captures the path
        // by value, and the reference cast throws if the window is not a CFileDialog.
        scripts.On(kFileDialogScriptId, [path](CWnd& open) {
            auto& dialog = dynamic_cast<CFileDialog&>(open);
            dialog.SetPathName(path);
            dialog.EndDialog(IDOK);
        });
        CEDIObManager manager;
        // The manager lives on the stack, so it must not delete itself.
        manager.m_bAutoDelete = FALSE;
        EXPECT_TRUE(manager.Init(&m_source->Logical(), kind, nullptr));
        EXPECT_TRUE(manager.InitSelectionKeys(nullptr, nullptr, FALSE));
        EXPECT_TRUE(manager.AddSelection({&key}));
        EXPECT_TRUE(manager.ExportToFile(CEDIObManager::exportChosenFile, nullptr)) << m_messages->AllTexts();
        return path;
    }

    std::string Export(int kind, const std::string& key, const std::string& name) {
        CEIFile file;
        file.SetHeaderClock(TestHeaderTime);
        const std::string path = testenv::MakeTempDir("envelope") + "/" + name;
        EXPECT_TRUE(file.OpenPath(path, TRUE));
        EXPECT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
        EXPECT_TRUE(ExportRoot(m_source->Logical(), kind, key, {}, file)) << m_messages->AllTexts();
        file.Close();
        return path;
    }

    // Imports every root of the file into the target; false when one import fails.
    bool ImportAll(const std::string& path) {
        CEIFile file;
        if (!file.OpenImport(path))
            return false;
        bool imported = true;
        for (const CEIFileKeyItem& root : file.GetRootList()) {
            CEIImport importer;
            // ImportObject stands left of && so that it runs for each root even after a failure;
            // with the operands swapped, the first failure would skip the remaining roots.
            imported = importer.ImportObject(&file, &m_target->Logical(), root.position) && imported;
        }
        file.Close();
        return imported;
    }
};

TEST_F(EnvelopeExport, TheProfileKindRecordLeadsAndTheSeparatorTravelsAsHex) {
    m_source->Insert("EDIPSEI", "PROFILETYPE, DESCRIPTION", "'I', 'ICS profiles'");
    const bool postgres = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
    // The byte literal depends on the driver, but both forms store the single byte 0x2C, which the
    // export must write as 2C.
    m_source->Insert("EDIPSIE", "ICSKEY, ICS01, ICS02",
                     std::string("'P1', ") + (postgres ? "'\\x2c'::bytea" : "X'2C'") + ", 'ICS2'");
    const std::string path = ExportChosen(kIProfile, "P1");
    const std::string written = FileText(path);
    const std::size_t kindRecord = written.find("7P1  PROFID(I)");
    const std::size_t profile = written.find("7P2  PROFID(I)  ICSKEY(P1)  ICS01(2C)  ICS02(ICS2)");
    // Both positions are checked before they are compared: npos is the largest size_t, so a
    // missing profile record would otherwise pass as coming later.
    ASSERT_NE(kindRecord, std::string::npos) << written;
    ASSERT_NE(profile, std::string::npos) << written;
    EXPECT_LT(kindRecord, profile);

    // Lower-case 2c is accepted without a message; three digits or a single digit are refused.
    const struct {
        const char* separator;
        bool imported;
        std::vector<UINT> messages;
    } cases[] = {{"2c", true, {}}, {"2C3", false, {kBadImportValue}}, {"C", false, {kBadImportValue}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.separator);
        // Emptied for each case, since the profile imported by the first would break the later
        // checks that no key was stored.
        m_target->Execute("DELETE FROM " + m_target->Db().Qualified("EDIPSIE"));
        std::string edited = written;
        // The 9 is the length of ICS01(2C), so the whole field is replaced; the third case gives
        // ICS01(C).
        edited.replace(edited.find("ICS01(2C)"), 9, std::string("ICS01(") + c.separator + ")");
        const std::string again = testenv::MakeTempDir("envelope") + "/edited.eif";
        WriteText(again, edited);
        // The message list grows across the cases, so only the entries after this count belong to
        // the current import.
        const std::size_t before = m_messages->Ids().size();
        EXPECT_EQ(ImportAll(again), c.imported) << m_messages->AllTexts();
        const std::vector<UINT> all = m_messages->Ids();
        const std::vector<UINT> shown(all.begin() + long(before), all.end());
        if (c.imported) {
            // The byte 0x2C of the source, in whatever literal form the driver shows a byte column.
            EXPECT_EQ(m_target->Value(kIProfile, "P1", "ICS01"), m_source->Value(kIProfile, "P1", "ICS01"));
            EXPECT_EQ(shown, c.messages);
        } else {
            EXPECT_EQ(m_target->Keys(kIProfile), std::vector<std::string>{});
            // Stops here when nothing was shown, as front() on an empty vector is undefined. Only
            // the first message is compared, so others may follow it.
            ASSERT_FALSE(shown.empty());
            EXPECT_EQ(shown.front(), c.messages.front());
        }
    }
}

TEST_F(EnvelopeExport, ControlNumbersAreWrittenReceiverIdBeforeItsQualifier) {
    // The qualifier is inserted ahead of the receiver id, the reverse of the order expected in the
    // file.
    m_source->Insert("EDIPROF", "RPTPNICK, RPRECQ, RPRECID, RPDOCID, RPICTL, RPGCTL, RPTCTL",
                     "'APP', 'ZZ', 'REC1', '850', '17', 'I3V', 'I3G2V4'");
    const std::string written = FileText(Export(204, "APP", "numbers.eif"));
    // Searching for one unbroken string checks the order and spacing as well as the values.
    EXPECT_NE(written.find("7P4  TPNICKN(APP)  APPRECID(REC1)  APPRECQ(ZZ)  APPDOCID(850)  INTCTLNO(17)  "
                           "GRPCTLNO(I3V)  TRXCTLNO(I3G2V4)"),
              std::string::npos)
        << written;
}

} // namespace
