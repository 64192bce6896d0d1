// Every root kind the program exports, chosen in its list and exported as a careful user would (every box
// of its option dialog ticked, usages on All) in each layout the export offers, then imported object by
// object as the import file's tree offers them into an empty system and once more over itself: the
// target holds nothing the source does not, exporting the same objects from it writes the same file, the
// second import changes nothing, and the status window says what happened in the program's own words.
#include "core/TableRegistry.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "exchange/ImportUsagesOptionsDlg.h"
#include "exchange/SelectFileFormatDlg.h"
#include "exchange/exportoptions/ExportAppDefsProfileDlg.h"
#include "exchange/exportoptions/ExportContRecvProfileDlg.h"
#include "exchange/exportoptions/ExportControlStringDlg.h"
#include "exchange/exportoptions/ExportMailboxDlg.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "exchange/exportoptions/ExportNetSecProfileDlg.h"
#include "exchange/exportoptions/ExportNetworkProfileDlg.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "exchange/exportoptions/ExportTPProfileDlg.h"
#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/WindowMessages.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PartnerFixture.h"
#include "tests/support/StandardsFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace {

constexpr UINT kTaggedOnly = 16881;
constexpr const char* kControlStringLeftOut = "        X: its control string is not exported (control "
                                              "strings travel in tagged files only); compile the "
                                              "envelope standard after the import.";
constexpr const char* kAskReplace = "Following object already exists. Do you want to replace it?";

struct SweepCase {
    const char* label;
    int kind;
    // The key values of each object chosen in the list.
    std::vector<std::vector<std::string>> chosen;
    // Refused in the fixed and comma-separated layouts with 16881.
    bool taggedOnly = false;
    // The receiving system holds the map M1 already: a control string's import brings its rows, usages
    // and what they refer to, never the map the file carries with it.
    bool mapInTarget = false;
    // The export writes the envelope standard X with its control string.
    bool bringsEnvelopeStandard = false;
};

void PrintTo(const SweepCase& sweep, std::ostream* os) {
    *os << sweep.label;
}

const SweepCase kCases[] = {
    {"PartnerP1", 200, {{"P1"}}},
    {"PartnersP1P2P3", 200, {{"P1"}, {"P2"}, {"P3"}}},
    {"MailboxMB1", 101, {{"MB1"}}},
    {"NetworkProfileNP1", 102, {{"NP1"}}},
    {"NetworkSecuritySP1", 106, {{"SP1"}}},
    {"ApplicationDefaultsAP1", 103, {{"AP1"}}},
    {"ContinuousReceiveCR1", 104, {{"CR1"}}},
    {"UserExitUE1", 108, {{"UE1"}}},
    {"StandardD1", 300, {{"D1"}}, false, false, true},
    {"StandardsD1AndX", 300, {{"D1"}, {"X"}}, false, false, true},
    {"TransactionT1", 301, {{"D1", "T1"}}, false, false, true},
    {"TransactionsT1T2", 301, {{"D1", "T1"}, {"D1", "T2"}}, false, false, true},
    {"CodeListCL1", 304, {{"CL1"}}},
    {"ForwardTableFT1", 508, {{"FT1"}}},
    {"ReverseTableRT1", 509, {{"RT1"}}},
    {"EnvelopeStandardX", 305, {{"X"}}, false, false, true},
    {"EnvelopeControlStringX", 704, {{"X"}}, true},
    {"MapControlStringM1", 701, {{"M1"}}, true, true},
    {"DataFormatDictionaryDF1", 400, {{"DF1"}}},
    {"DataFormatF1", 402, {{"DF1", "F1"}}},
    {"DataFormatsF1F2", 402, {{"DF1", "F1"}, {"DF1", "F2"}}},
    {"XmlDictionary", 462, {{"XMLSAMPLE"}}},
    {"DtdParts", 460, {{"XMLSAMPLE", "PARTS"}}},
    {"SendMapM1", 500, {{"M1"}}},
    {"TransformationMapTM1", 500, {{"TM1"}}},
    {"MapsM1TM1TM2PartMap", 500, {{"M1"}, {"TM1"}, {"TM2"}, {"PARTMAP"}}},
    {"GlobalVariableGV1", 131, {{"GV1"}}},
};

const char* LayoutName(int layout) {
    return layout == kLayoutTagged ? "Tagged" : layout == kLayoutFixed ? "Fixed" : "CommaSeparated";
}

UINT FormatButton(int layout) {
    return layout == kLayoutTagged  ? CSelectFileFormatDlg::kTagged
           : layout == kLayoutFixed ? CSelectFileFormatDlg::kFixed
                                    : CSelectFileFormatDlg::kCommaSeparated;
}

// Every export-option dialog by its template.
const ExportOptionForm* FormOf(UINT dialogId) {
    static const std::pair<UINT, const ExportOptionForm*> forms[] = {
        {CExportMapDlg::kTemplateId, &CExportMapDlg::kForm},
        {CExportControlStringDlg::kTemplateId, &CExportControlStringDlg::kForm},
        {CExportTPProfileDlg::kTemplateId, &CExportTPProfileDlg::kForm},
        {CExportAppDefsProfileDlg::kTemplateId, &CExportAppDefsProfileDlg::kForm},
        {CExportContRecvProfileDlg::kTemplateId, &CExportContRecvProfileDlg::kForm},
        {CExportMailboxDlg::kTemplateId, &CExportMailboxDlg::kForm},
        {CExportNetSecProfileDlg::kTemplateId, &CExportNetSecProfileDlg::kForm},
        {CExportNetworkProfileDlg::kTemplateId, &CExportNetworkProfileDlg::kForm},
        {CStdExportOptionsDlg::kDictionaryTemplateId, &CStdExportOptionsDlg::kDictionaryForm},
        {CStdExportOptionsDlg::kTransactionTemplateId, &CStdExportOptionsDlg::kTransactionForm},
        {CExportOptionsDlg::kDataFormatDictionaryTemplateId, &CExportOptionsDlg::kDataFormatDictionaryForm},
        {CExportOptionsDlg::kDataFormatTemplateId, &CExportOptionsDlg::kDataFormatForm},
        {CExportOptionsDlg::kEnvelopeStandardTemplateId, &CExportOptionsDlg::kEnvelopeStandardForm},
    };
    for (const auto& [id, form] : forms)
        if (id == dialogId)
            return form;
    return nullptr;
}

bool IsChecked(CWnd& dialog, int id) {
    const auto* button = dynamic_cast<const CButton*>(dialog.GetDlgItem(id));
    return button != nullptr && button->GetCheck() == BST_CHECKED;
}

// Every box the dialog lets the user tick, owners first, and every usage group on All; then OK.
void TickEverything(CWnd& dialog, const ExportOptionForm& form) {
    for (const ExportUsageGroup& group : form.usageGroups)
        if (dialog.GetDlgItem(group.all)->IsWindowEnabled())
            dialog.GetDlgItem(group.all)->SendMessage(BM_CLICK);
    for (bool ticked = true; ticked;) {
        ticked = false;
        for (const ExportOptionBox& box : form.boxes) {
            CWnd* button = dialog.GetDlgItem(box.id);
            if (button->IsWindowEnabled() && !IsChecked(dialog, box.id)) {
                button->SendMessage(BM_CLICK);
                ticked = true;
            }
        }
        // An owner ticked may have enabled a usage group.
        for (const ExportUsageGroup& group : form.usageGroups)
            if (dialog.GetDlgItem(group.all)->IsWindowEnabled() && !IsChecked(dialog, group.all)) {
                dialog.GetDlgItem(group.all)->SendMessage(BM_CLICK);
                ticked = true;
            }
    }
    dialog.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
}

std::string Hex(const std::string& digits, bool postgres) {
    return postgres ? "decode('" + digits + "', 'hex')" : "X'" + digits + "'";
}

// The objects of every kind the sweep exports, as the client stores them.
void FillSource(ImportSystem& system) {
    const bool postgres = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
    CDatabase& db = system.Db().Direct();
    const std::string qualifier = system.Db().Qualifier();
    system.AddStandard();
    system.AddDataFormat();
    system.AddPartners();
    system.AddMap();
    system.AddTransformationMap("TM1", 3, 2);
    system.AddTransformationMap("TM2", 2, 1);
    // A second format of DF1.
    system.Insert("EDIADFHEADER", "DICTIONARYNAME, ADFNAME, RECIDINFONAME, DESCRIPT",
                  "'DF1', 'F2', 'RID1', 'Other'");
    system.Insert("EDIADFHDRMEM",
                  "DICTIONARYNAME, ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, AREA, MAXUSE, INFLOOP",
                  "'DF1', 'F2', 1, 'R9', 'REC', 'DETAIL', 1, 0");
    // The envelope standard X that D1 names, with its transaction ENV and its compiled control string.
    system.Insert("EDISTDSTH", "STDID, STDAC, STDVER, ENVNAME, DICTENVFLAG, DESCRIPT",
                  "'X', 'X', '004010', 'X', 'E', 'Envelope'");
    // Its attribute row as an import of the standard sets it: the defaults of envelope type X.
    system.Insert(
        "EDISTDENV",
        "STDID, GROUPOPT, ELEMDEL, SUBELDEL, TERMINAT, DECNOT, RELCHAR, SEGDEL, REPEATDEL, INTERHDR, "
        "GROUPHDR, TRANSHDR, TRANSTRL, GROUPTRL, INTERTRL",
        "'X', 'N', " + Hex("5C", postgres) + ", " + Hex("7A", postgres) + ", " + Hex("5A", postgres) +
            ", '.', " + Hex("40", postgres) + ", " + Hex("40", postgres) + ", " + Hex("00", postgres) +
            ", 'ISA', 'GS', 'ST', 'SE', 'GE', 'IEA'");
    system.Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT", "'X', 'ENV', 'EN', 'Envelope'");
    system.Insert(
        "EDISTDTXD",
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPREP, UNLIMLOOPREP, "
        "LOOPLVL",
        "'X', 'ENV', 1, 1, 'ISA', 'M', 1, 0, 0, 0, 0");
    system.Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT", "'X', 'ISA', 'Interchange header'");
    system.Insert("EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE", "'X', 'ISA', 1, 'I01', 'M', 1");
    system.Insert("EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST",
                  "'X', 'I01', 'ID', 2, 2, NULL");
    system.Insert("EDIENVCSTHDR", "MAPID, GENDATE, GENTIME", "'X', '20240131', '1015'");
    system.Insert("EDIENVCSTDET", "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE, STRINGS",
                  "'X', '20240131', '1015', 45, 1, '0', 'EV', " + Hex("0A0B", postgres));
    // Usages of the maps between the partners, and a map rule.
    PartnerFixture partners(db, qualifier, postgres);
    partners.WriteSendUsages({{"", "M1", "F1", "P3", "P1"}, {"", "TM1", "F1", "P3", "P1"}});
    partners.WriteReceiveUsages({{"P2", "M1", "T1", "", "S", "P1"}});
    partners.WriteRules({{"TM1", "", "P1", "P2"}});
    // Profiles.
    system.Insert("EDIPSRQ", "REQID, NETID", "'MB1', 'NP1'");
    system.Insert("EDIPSNP", "NETID", "'NP1'");
    system.Insert("EDIPSSP", "SECID", "'SP1'");
    system.Insert("EDIPSAP", "APPLICID", "'AP1'");
    system.Insert("EDIPSCR", "CONTRCV", "'CR1'");
    // The XML dictionary with two DTDs and the map over the first, a global variable, translation tables.
    MapFixture maps(db, qualifier);
    maps.WriteDtdSample();
    maps.Dtd(MapFixture::kXmlDictionary, "PARTS2", "item", {"<!ELEMENT item (#PCDATA)>"});
    maps.GlobalVariable("GV1");
    // An imported map waits for its compile; a send map is based on its target.
    system.Execute("UPDATE " + system.Db().Qualified("EDIMAPHEAD") + " SET COMPREQD = 'Y'");
    system.Execute("UPDATE " + system.Db().Qualified("EDIMAPHEAD") + " SET MAPBASE = 'T' WHERE MAPID = 'M1'");
    StandardsFixture tables(db, qualifier);
    tables.WriteTable("FT1", "T", 5, 10, 2);
    tables.WriteTable("RT1", "R", 5, 10, 2);
}

class ExportImportSweep : public StatusWindowSystemsTest,
                          public ::testing::WithParamInterface<std::tuple<SweepCase, int>> {
protected:
    const SweepCase& Case() const { return std::get<0>(GetParam()); }
    int Layout() const { return std::get<1>(GetParam()); }

    // The case's objects chosen in the system's list and exported into a new file through File > Export
    // To File..., every option ticked; the export's result.
    bool Export(ImportSystem& system, const std::string& path) {
        ScriptedDialogs scripts;
        scripts.On(kFileDialogScriptId, [path](CWnd& open) {
            auto& dialog = dynamic_cast<CFileDialog&>(open);
            dialog.SetPathName(path);
            dialog.EndDialog(IDOK);
        });
        const int layout = Layout();
        scripts.On(CSelectFileFormatDlg::kTemplateId, [layout](CWnd& open) {
            open.GetDlgItem(FormatButton(layout))->SendMessage(BM_CLICK);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        for (UINT dialog : {111u, 113u, 117u, 118u, 119u, 120u, 121u, 210u, 108u, 346u, 347u, 348u, 279u})
            scripts.On(dialog, [dialog](CWnd& open) { TickEverything(open, *FormOf(dialog)); });
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        EXPECT_TRUE(manager.Init(&system.Logical(), Case().kind, nullptr));
        EXPECT_TRUE(manager.InitSelectionKeys(nullptr, nullptr, FALSE));
        for (const std::vector<std::string>& keys : Case().chosen) {
            std::vector<const void*> values;
            for (const std::string& key : keys)
                values.push_back(&key);
            EXPECT_TRUE(manager.AddSelection(values));
        }
        const BOOL exported = manager.ExportToFile(CEDIObManager::exportChosenFile, nullptr);
        return exported;
    }

    // Every object the file's tree lists (each kind's objects, each dictionary's members below it) imported
    // into the target in one run, as a user who selected them all; the status lines of the run.
    std::vector<std::string> ImportAll(const std::string& path, int round) {
        if (m_statusWindow)
            m_statusWindow->lines.clear();
        ScriptedDialogs scripts;
        for (int i = 0; i < 20; ++i)
            scripts.On(CImportUsagesOptionsDlg::kTemplateId,
                       [](CWnd& open) { open.SendMessage(WM_COMMAND, IDOK); });
        CEIFile file;
        EXPECT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        std::vector<CEIFileKeyItem> objects;
        for (const CEIFileTypeItem& kind : file.GetKindList()) {
            std::vector<CEIFileKeyItem> ofKind;
            EXPECT_TRUE(file.GetObjectsOfKind(kind.objectType, ofKind));
            for (const CEIFileKeyItem& object : ofKind) {
                objects.push_back(object);
                if (CEIFile::HasMemberObjects(kind.objectType)) {
                    EXPECT_TRUE(file.GetMemberObjects(object.position, objects));
                }
            }
        }
        EXPECT_FALSE(objects.empty());
        m_log->BeginStatusOutput();
        CEIImport::ImportedObjects imported;
        for (const CEIFileKeyItem& object : objects) {
            CEIImport importer(&imported);
            EXPECT_TRUE(importer.ImportObject(&file, &m_target->Logical(), object.position))
                << "round " << round << ": " << object.keyName << "\n"
                << importer.GetRecordText() << m_messages->AllTexts()
                << ::testing::PrintToString(m_statusWindow ? m_statusWindow->lines
                                                           : std::vector<std::string>{});
        }
        m_log->EndStatusOutput();
        file.Close();
        return m_statusWindow ? m_statusWindow->lines : std::vector<std::string>{};
    }
};

// The importer's lines: each object's outcome follows the line of its kind, and over itself the import
// finds every object there already.
void ExpectOutcomeLines(const std::vector<std::string>& lines, bool overItself) {
    std::set<std::string> kinds;
    const std::string typeMark = ".  Object type: ";
    for (const std::string& line : lines) {
        const std::size_t type = line.find(typeMark);
        if (type == std::string::npos) {
            kinds.insert(line);
            continue;
        }
        const std::string kind =
            line.substr(type + typeMark.size(), line.size() - type - typeMark.size() - 1);
        EXPECT_TRUE(kinds.contains(kind)) << "no line for the kind before: " << line;
        if (overItself) {
            EXPECT_FALSE(line.starts_with("New object imported.")) << line;
        }
    }
}

// The one question asked is whether to replace what is there (a member the run's own dictionary brought,
// or an object of the first round); no message reports anything.
void ExpectOnlyReplaceQuestions(const RecordedMessages& messages) {
    const std::vector<std::string> boxes = messages.BoxTexts();
    EXPECT_EQ(messages.Ids().size(), boxes.size()) << messages.AllTexts();
    for (const std::string& box : boxes)
        EXPECT_TRUE(box.starts_with(kAskReplace)) << box;
}

// The key values of each row of the table (the table's key columns of the rows ImportSystem::Rows reads).
std::set<std::vector<std::string>> RowKeys(const std::string& table, const TableRows& rows) {
    std::vector<std::size_t> keys;
    const std::vector<std::string> columns = ImportSystem::Columns(table);
    for (const TableRegistryEntry& entry : TableRegistry())
        if (entry.desc->tableName == table) {
            for (const ColumnDesc& column : entry.desc->columns)
                if (column.flags & COLUMN_KEY)
                    keys.push_back(std::size_t(std::find(columns.begin(), columns.end(), column.name) -
                                               columns.begin()));
            break;
        }
    std::set<std::vector<std::string>> found;
    for (const std::vector<std::string>& row : rows) {
        std::vector<std::string> key;
        for (std::size_t column : keys)
            key.push_back(column < row.size() ? row[column] : std::string());
        found.insert(key);
    }
    return found;
}

TEST_P(ExportImportSweep, ComesBackWholeIntoAnEmptySystemAndOverItself) {
    FillSource(*m_source);
    const std::string folder = testenv::MakeTempDir("sweep");
    const std::string written = folder + "/written.eif";
    const bool exported = Export(*m_source, written);
    ASSERT_NE(m_statusWindow, nullptr);
    if (Case().taggedOnly && Layout() != kLayoutTagged) {
        EXPECT_FALSE(exported);
        EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kTaggedOnly}) << m_messages->AllTexts();
        // Refused before anything of the object was written.
        EXPECT_EQ(FileWithoutTime(written).size(), 40u) << FileWithoutTime(written);
        return;
    }
    ASSERT_TRUE(exported) << m_messages->AllTexts();
    const std::vector<std::string> exportLines = m_statusWindow->lines;
    ASSERT_GE(exportLines.size(), 2u);
    EXPECT_EQ(exportLines.front(), "Exporting...");
    EXPECT_EQ(exportLines.back(), "Export completed");
    // A fixed or comma-separated file carries no control string: the envelope standard goes without it, and
    // each group that carries the standard says so (D1 brings X, and X comes again as an object of its own).
    const bool leftOut = Case().bringsEnvelopeStandard && Layout() != kLayoutTagged;
    const auto toldLeftOut = std::count(exportLines.begin(), exportLines.end(), kControlStringLeftOut);
    if (leftOut)
        EXPECT_GE(toldLeftOut, 1) << ::testing::PrintToString(exportLines);
    else
        EXPECT_EQ(toldLeftOut, 0) << ::testing::PrintToString(exportLines);
    EXPECT_EQ(m_messages->AllTexts(), "");

    if (Case().mapInTarget)
        m_target->Insert("EDIMAPHEAD",
                         "MAPID, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD",
                         "'M1', 'Order map', 'D1', 'T1', 'DF1', 'F1', 'S', 'T', 'Y'");
    m_messages->Clear();
    const std::vector<std::string> first = ImportAll(written, 1);
    ExpectOutcomeLines(first, false);
    ExpectOnlyReplaceQuestions(*m_messages);
    const SystemSnapshot source = m_source->Snapshot();
    const SystemSnapshot afterFirst = m_target->Snapshot();
    // Nothing the source does not hold; what each object holds is what exporting it again shows.
    for (const auto& [table, rows] : afterFirst) {
        const std::set<std::vector<std::string>> sourceKeys = RowKeys(table, source.at(table));
        for (const std::vector<std::string>& key : RowKeys(table, rows))
            EXPECT_TRUE(sourceKeys.contains(key)) << table << " holds " << ::testing::PrintToString(key);
    }
    m_statusWindow->lines.clear();
    const std::string again = folder + "/again.eif";
    ASSERT_TRUE(Export(*m_target, again)) << m_messages->AllTexts();
    EXPECT_EQ(FileWithoutTime(again), FileWithoutTime(written));
    EXPECT_EQ(m_statusWindow->lines, exportLines);

    m_messages->Clear();
    const std::vector<std::string> second = ImportAll(written, 2);
    ExpectOutcomeLines(second, true);
    ExpectOnlyReplaceQuestions(*m_messages);
    const SystemSnapshot afterSecond = m_target->Snapshot();
    for (const auto& [table, rows] : afterFirst)
        EXPECT_EQ(afterSecond.at(table), rows) << table;
}

INSTANTIATE_TEST_SUITE_P(EveryRootKind, ExportImportSweep,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(kLayoutTagged, kLayoutFixed, kLayoutCsv)),
                         [](const ::testing::TestParamInfo<std::tuple<SweepCase, int>>& info) {
                             return std::string(std::get<0>(info.param).label) +
                                    LayoutName(std::get<1>(info.param));
                         });

} // namespace
