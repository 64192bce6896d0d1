// Usages and map rules arriving with a root: how dialog 205's answer settles an imported usage against the
// active ones of the receiving system, how often the dialog asks, and that its Cancel stops the root.
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "exchange/ImportUsagesOptionsDlg.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "services/MessageLog.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <ostream>

namespace {

constexpr int kPartner = 200;
constexpr int kSendUsage = 202;
constexpr int kReceiveUsage = 203;
constexpr int kMap = 500;
// A map rule of the map between partners P1 and P2.
std::string Rule(const char* map) {
    return std::string("7T7  MAPID(") + map +
           ")  DOCID(850)  DICTIONARYNAME(D1)  SENDTPID(P1)  RECVTPID(P2)  ACTIVE(Y)  TESTIND(T)\r\n";
}

// Records as a tagged export writes them. The imported send usage names MAP10, the other map MAP1: a map
// whose name only contains another's is still another map.
std::string SendUsage(const char* map, const char* intermediary, char active) {
    return std::string("7T5  INTPID(") + intermediary + ")  TPTID(" + map +
           ")  FORMAT(F1)  TPNICKN(P1)  APPLTPID(APP1)  ACTIVE(" + active + ")  TESTIND(T)\r\n";
}

std::string ReceiveUsage(const char* map, const char* senderReceiver, char active) {
    std::string record = std::string("7T6  TPNICKN(P1)  TPTID(") + map + ")  STDTRID(850)  ";
    if (*senderReceiver != '\0')
        record += std::string("APSNDRCV(") + senderReceiver + ")  ";
    return record + "SNDRCVFL(S)  INTPID(X12)  ACTIVE(" + active + ")  TESTIND(T)  APPLTPID(APP1)\r\n";
}

// Presses the option's radio button (none: the dialog's own choice) and OK.
DialogScript Choose(int button) {
    return [button](CWnd& dialog) {
        if (button != 0) {
            auto* radio = dynamic_cast<CButton*>(dialog.GetDlgItem(button));
            ASSERT_NE(radio, nullptr);
            radio->SetCheck(BST_CHECKED);
            dialog.SendMessage(WM_COMMAND, WPARAM(button));
        }
        dialog.SendMessage(WM_COMMAND, IDOK);
    };
}

class UsageImport : public ImportRunSystemsTest {
protected:
    void FillSource() override {
        m_source->AddPartners();
        m_partners = Lines(WritePartners());
    }

    // Header, then the partner root record of P1 as the source exports it.
    std::string WritePartners() {
        CEIFile file;
        file.SetHeaderClock(TestHeaderTime);
        const std::string path = testenv::MakeTempDir("usages") + "/partners.eif";
        EXPECT_TRUE(file.OpenPath(path, TRUE));
        EXPECT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
        EXPECT_TRUE(ExportRoot(m_source->Logical(), kPartner, "P1", {}, file)) << m_messages->AllTexts();
        file.Close();
        return path;
    }

    static std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> lines;
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line))
            lines.push_back(line + "\n");
        return lines;
    }

    // Imports partner P1 followed by the usage records into the target.
    BOOL Import(const std::string& usages) {
        const std::string path = WriteTestFile(m_partners.at(0) + m_partners.at(1) + usages + "000\r\n");
        CEIFile file;
        EXPECT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        m_importer = std::make_unique<CEIImport>();
        return m_importer->ImportObject(&file, &m_target->Logical(), -1);
    }

    // Usages of P1 already on the receiving system, imported under "force active" with their partner, whose
    // own row is taken out again: the import under test brings P1 as a new partner.
    void Seed(const std::string& usages) {
        ScriptedDialogs scripts;
        scripts.On(CImportUsagesOptionsDlg::kTemplateId, Choose(1667));
        ASSERT_TRUE(Import(usages)) << Why();
        m_target->Execute("DELETE FROM " + m_target->Db().Qualified("EDIPSTP"));
    }

    std::string Active(int kind, const std::string& map) {
        const char* table = kind == kSendUsage ? "EDITPST" : "EDITPRT";
        const TableRows rows =
            QueryRows(m_target->Db().Direct(), "SELECT ACTIVE FROM " + m_target->Db().Qualified(table) +
                                                   " WHERE TPTID = '" + map + "'");
        return rows.size() == 1 ? rows[0][0] : "rows: " + std::to_string(rows.size());
    }

    std::string Why() const {
        std::string why = m_importer ? m_importer->GetRecordText() : std::string();
        why += m_messages->AllTexts();
        if (m_statusWindow != nullptr)
            for (const std::string& line : m_statusWindow->lines)
                why += line + "\n";
        return why;
    }

    std::unique_ptr<CEIImport> m_importer;
    std::vector<std::string> m_partners;
};

enum class Existing { none, sameMap, otherMap };

struct SettleCase {
    const char* name;
    int button; // 0: OK as the dialog opens
    Existing existing;
    char imported;
    const char* importedAfter;
    const char* existingAfter; // the other map's usage, when there is one
};

// Cases print as their names: test listings show no addresses.
void PrintTo(const SettleCase& c, std::ostream* os) {
    *os << c.name;
}

class UsageSettling : public UsageImport, public ::testing::WithParamInterface<SettleCase> {};

TEST_P(UsageSettling, EndsWithTheActiveValuesTheOptionPromises) {
    const SettleCase& c = GetParam();
    if (c.existing == Existing::otherMap)
        Seed(SendUsage("MAP1", "X12", 'Y'));
    if (c.existing == Existing::sameMap)
        Seed(SendUsage("MAP10", "X12", 'Y'));
    ScriptedDialogs scripts;
    scripts.On(CImportUsagesOptionsDlg::kTemplateId, Choose(c.button));
    ASSERT_TRUE(Import(SendUsage("MAP10", "X12", c.imported))) << Why();
    EXPECT_EQ(Active(kSendUsage, "MAP10"), c.importedAfter);
    if (c.existing == Existing::otherMap) {
        EXPECT_EQ(Active(kSendUsage, "MAP1"), c.existingAfter);
    }
    EXPECT_TRUE(scripts.unscripted.empty());
}

INSTANTIATE_TEST_SUITE_P(
    UsageImport, UsageSettling,
    ::testing::Values(SettleCase{"KeepNoneActive", 0, Existing::none, 'Y', "Y", ""},
                      SettleCase{"KeepOtherMap", 0, Existing::otherMap, 'Y', "N", "Y"},
                      SettleCase{"KeepSameMapReplacedInPlace", 0, Existing::sameMap, 'Y', "Y", ""},
                      SettleCase{"ForceNone", 1667, Existing::none, 'N', "Y", ""},
                      SettleCase{"ForceOtherMap", 1667, Existing::otherMap, 'N', "Y", "N"},
                      SettleCase{"ForceSameMap", 1667, Existing::sameMap, 'N', "Y", ""},
                      SettleCase{"ReplaceActiveOtherMap", 1666, Existing::otherMap, 'Y', "Y", "N"},
                      SettleCase{"ReplaceInactiveOtherMap", 1666, Existing::otherMap, 'N', "N", "Y"},
                      SettleCase{"ReplaceSameMap", 1666, Existing::sameMap, 'N', "N", ""},
                      SettleCase{"ReplaceNone", 1666, Existing::none, 'Y', "Y", ""}),
    [](const ::testing::TestParamInfo<SettleCase>& info) { return std::string(info.param.name); });

// Records of one business key in one file meet each other as they meet the stored usages: the first
// active one stays active, an active one of another map after it is kept inactive (or deactivates it when
// forced), a second record of the same key is written over the first, and a stored usage takes part too.
struct FileCase {
    const char* name;
    int button;         // 0: OK as the dialog opens
    const char* stored; // an active usage of the key stored before, by its map; empty for none
    std::vector<std::string> records;
    const char* after; // map/intermediary=ACTIVE of every send usage, ordered by map and intermediary
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class UsagesInOneFile : public UsageImport, public ::testing::WithParamInterface<FileCase> {
protected:
    std::string SendUsages() {
        const TableRows rows = QueryRows(m_target->Db().Direct(), "SELECT TPTID, INTPID, ACTIVE FROM " +
                                                                      m_target->Db().Qualified("EDITPST") +
                                                                      " ORDER BY TPTID, INTPID");
        std::string text;
        for (const std::vector<std::string>& row : rows)
            text += (text.empty() ? "" : " ") + row[0] + "/" + row[1] + "=" + row[2];
        return text;
    }
};

TEST_P(UsagesInOneFile, EndWithTheActiveValuesOfOneRecordAtATime) {
    const FileCase& c = GetParam();
    if (*c.stored != '\0')
        Seed(SendUsage(c.stored, "X10", 'Y'));
    ScriptedDialogs scripts;
    scripts.On(CImportUsagesOptionsDlg::kTemplateId, Choose(c.button));
    std::string records;
    for (const std::string& record : c.records)
        records += record;
    ASSERT_TRUE(Import(records)) << Why();
    EXPECT_EQ(SendUsages(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    UsageImport, UsagesInOneFile,
    ::testing::Values(FileCase{"KeepTheFirstOfTwoMaps",
                               0,
                               "",
                               {SendUsage("MAP1", "X12", 'Y'), SendUsage("MAP2", "X12", 'Y')},
                               "MAP1/X12=Y MAP2/X12=N"},
                      FileCase{"KeepBothOfOneMap",
                               0,
                               "",
                               {SendUsage("MAP1", "X12", 'Y'), SendUsage("MAP1", "X13", 'Y')},
                               "MAP1/X12=Y MAP1/X13=Y"},
                      FileCase{"AnInactiveFirstMeetsNothing",
                               0,
                               "",
                               {SendUsage("MAP1", "X12", 'N'), SendUsage("MAP2", "X12", 'Y'),
                                SendUsage("MAP3", "X12", 'Y')},
                               "MAP1/X12=N MAP2/X12=Y MAP3/X12=N"},
                      FileCase{"ASecondRecordOfOneKeyIsWrittenOver",
                               0,
                               "",
                               {SendUsage("MAP1", "X12", 'N'), SendUsage("MAP1", "X12", 'Y'),
                                SendUsage("MAP2", "X12", 'Y')},
                               "MAP1/X12=Y MAP2/X12=N"},
                      FileCase{"AStoredUsageKeepsTheFileInactive",
                               0,
                               "MAP0",
                               {SendUsage("MAP1", "X12", 'Y'), SendUsage("MAP0", "X12", 'Y')},
                               "MAP0/X10=Y MAP0/X12=Y MAP1/X12=N"},
                      FileCase{"ForcedEachDeactivatesTheOneBefore",
                               1667,
                               "MAP0",
                               {SendUsage("MAP1", "X12", 'N'), SendUsage("MAP2", "X12", 'N'),
                                SendUsage("MAP3", "X12", 'N')},
                               "MAP0/X10=N MAP1/X12=N MAP2/X12=N MAP3/X12=Y"},
                      FileCase{"ReplaceActiveOnlyByActiveRecords",
                               1666,
                               "",
                               {SendUsage("MAP1", "X12", 'Y'), SendUsage("MAP2", "X12", 'N'),
                                SendUsage("MAP3", "X12", 'Y')},
                               "MAP1/X12=N MAP2/X12=N MAP3/X12=Y"}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// A receive usage without a sender/receiver id collides with the active usage of another map whatever
// that one's id is.
TEST_F(UsageImport, AReceiveUsageWithoutSenderReceiverIdMatchesAnyId) {
    Seed(ReceiveUsage("RMAP1", "ABC", 'Y'));
    ScriptedDialogs scripts;
    scripts.On(CImportUsagesOptionsDlg::kTemplateId, Choose(0));
    ASSERT_TRUE(Import(ReceiveUsage("RMAP2", "", 'Y'))) << Why();
    EXPECT_EQ(Active(kReceiveUsage, "RMAP2"), "N");
    EXPECT_EQ(Active(kReceiveUsage, "RMAP1"), "Y");
}

// Send usages ask for themselves; receive usages and map rules share one answer.
TEST_F(UsageImport, APartnerAsksAtMostTwice) {
    ScriptedDialogs scripts;
    for (int answer = 0; answer < 3; ++answer)
        scripts.On(CImportUsagesOptionsDlg::kTemplateId, Choose(0));
    ASSERT_TRUE(Import(SendUsage("MAP1", "X12", 'Y') + SendUsage("MAP2", "X12", 'Y') +
                       ReceiveUsage("RMAP1", "", 'Y') + Rule("DT1")))
        << Why();
    EXPECT_EQ(std::count(scripts.opened.begin(), scripts.opened.end(), CImportUsagesOptionsDlg::kTemplateId),
              2);
}

// A map's usages and rules share one answer.
TEST_F(UsageImport, AMapAsksOnce) {
    m_source->AddMap();
    CEIFile file;
    file.SetHeaderClock(TestHeaderTime);
    const std::string path = testenv::MakeTempDir("usages") + "/map.eif";
    ASSERT_TRUE(file.OpenPath(path, TRUE));
    ASSERT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
    ASSERT_TRUE(ExportRoot(m_source->Logical(), kMap, "M1", {}, file)) << m_messages->AllTexts();
    file.Close();
    std::vector<std::string> lines = Lines(path);
    ASSERT_GE(lines.size(), 3u);
    // The map's own records, then its usages and a rule before the trailer, written under the map's family.
    lines.pop_back();
    std::string text;
    for (const std::string& line : lines)
        text += line;
    for (std::string record : {SendUsage("M1", "X12", 'Y'), ReceiveUsage("M1", "", 'Y'), Rule("M1")})
        text += record.replace(0, 1, "3");
    text += "000\r\n";
    ScriptedDialogs scripts;
    for (int answer = 0; answer < 3; ++answer)
        scripts.On(CImportUsagesOptionsDlg::kTemplateId, Choose(0));
    CEIFile import;
    ASSERT_TRUE(import.OpenImport(WriteTestFile(text))) << m_messages->AllTexts();
    m_importer = std::make_unique<CEIImport>();
    ASSERT_TRUE(m_importer->ImportObject(&import, &m_target->Logical(), -1)) << Why();
    EXPECT_EQ(std::count(scripts.opened.begin(), scripts.opened.end(), CImportUsagesOptionsDlg::kTemplateId),
              1);
    EXPECT_EQ(Active(kSendUsage, "M1"), "Y");
}

// The database refuses a send usage of the map: a trigger stands for any reason it may have.
void RefuseMap(TestSystemDatabase& db, const std::string& map) {
    const std::string& qualifier = db.Qualifier();
    if (TestDriver() == ScratchDatabase::Driver::SQLite) {
        db.Direct().ExecuteSQL("CREATE TRIGGER " + (qualifier.empty() ? "" : qualifier + ".") +
                               "REFUSE_MAP BEFORE INSERT ON EDITPST FOR EACH ROW WHEN NEW.TPTID = '" + map +
                               "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        return;
    }
    const std::string function = (qualifier.empty() ? "" : qualifier + ".") + "REFUSE_MAP";
    db.Direct().ExecuteSQL("CREATE FUNCTION " + function + "() RETURNS trigger AS $$ BEGIN IF NEW.TPTID = '" +
                           map +
                           "' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
    db.Direct().ExecuteSQL("CREATE TRIGGER REFUSE_MAP BEFORE INSERT ON " + db.Qualified("EDITPST") +
                           " FOR EACH ROW EXECUTE FUNCTION " + function + "()");
}

// Usages go to the database many at a time: one it refuses among them leaves the root out altogether, and
// the record reported is the refused one, not the record read last.
TEST_F(UsageImport, ARefusedUsageInABatchLeavesNothingAndIsTheRecordReported) {
    RefuseMap(m_target->Db(), "BAD");
    const SystemSnapshot before = m_target->Snapshot();
    ScriptedDialogs scripts;
    scripts.On(CImportUsagesOptionsDlg::kTemplateId, Choose(0));
    const std::string refused = SendUsage("BAD", "X13", 'N');
    EXPECT_FALSE(Import(SendUsage("MAP1", "X12", 'Y') + refused + SendUsage("MAP3", "X14", 'Y')));
    EXPECT_EQ(m_target->Snapshot(), before);
    EXPECT_EQ(m_importer->GetRecordText(), refused);
    EXPECT_NE(m_messages->AllTexts().find("refused"), std::string::npos) << m_messages->AllTexts();
}

// Cancel in dialog 205 stops the root as canceled and leaves the system as it was.
TEST_F(UsageImport, CancelInTheOptionsStopsTheRootWithNothingChanged) {
    Seed(SendUsage("MAP1", "X12", 'Y'));
    const SystemSnapshot before = m_target->Snapshot();
    ScriptedDialogs scripts;
    scripts.On(CImportUsagesOptionsDlg::kTemplateId,
               [](CWnd& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL); });
    EXPECT_FALSE(Import(SendUsage("MAP10", "X12", 'Y')));
    EXPECT_TRUE(m_importer->IsStopped());
    EXPECT_EQ(m_target->Snapshot(), before);
}

} // namespace
