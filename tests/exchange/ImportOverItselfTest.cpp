// What the program's own export of selected objects writes, imported object by object into an empty system
// and then once more over itself, as a user ticks every object of the file's tree: every import succeeds
// and the second leaves the system as the first did. Also a map whose XML dictionary the receiving system
// holds with more DTDs, and a hand-made file in which one data format dictionary's group is cut.
#include "core/EDIObject.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "exchange/ExportLayout.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "exchange/exportoptions/StdExportOptionsDlg.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "standards/DTDElementDetail.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/MapFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

constexpr int kStandardDictionaryObject = 300;
constexpr int kStandardTransaction = 301;
constexpr int kDataFormat = 402;
constexpr int kMap = 500;
constexpr const char* kEntryTable = "EDIPSTV";

using Keys = std::vector<std::string>;
using Texts = std::vector<std::string>;

// One export run of the list window: the kind, the selected objects by their keys, the export dialog and
// the boxes ticked in it.
struct ExportRun {
    int kind;
    std::vector<Keys> selected;
    UINT dialog;
    std::vector<int> boxes;
};

class ExportedObjectsImport : public ImportRunSystemsTest {
protected:
    void FillSource() override {
        m_source->AddStandard();
        m_source->AddDataFormat();
    }

    // The second format F2 of DF1, whose only header member is the record R9.
    void AddSecondFormat() {
        m_source->Insert("EDIADFHEADER", "DICTIONARYNAME, ADFNAME, RECIDINFONAME, DESCRIPT",
                         "'DF1', 'F2', 'RID1', 'Format'");
        m_source->Insert("EDIADFHDRMEM",
                         "DICTIONARYNAME, ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, AREA, MAXUSE, INFLOOP",
                         "'DF1', 'F2', 1, 'R9', 'REC', 'DETAIL', 1, 0");
    }

    // The envelope standard X, a dictionary whose envelope type names itself (flagged so), with the
    // transaction ENV of one segment and element; D1's envelope type names it too.
    void AddEnvelopeStandard() {
        m_source->Insert("EDISTDSTH", "STDID, STDAC, STDVER, ENVNAME, DICTENVFLAG, DESCRIPT",
                         "'X', 'X', '004010', 'X', 'E', 'Envelope'");
        m_source->Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT", "'X', 'ENV', 'EN', 'Envelope'");
        m_source->Insert("EDISTDTXD",
                         "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPREP, "
                         "UNLIMLOOPREP, LOOPLVL",
                         "'X', 'ENV', 1, 1, 'ISA', 'M', 1, 0, 0, 0, 0");
        m_source->Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT", "'X', 'ISA', 'Header'");
        m_source->Insert("EDISTDSGD", "STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE",
                         "'X', 'ISA', 1, 'I01', 'M', 1");
        m_source->Insert("EDISTDDEH", "STDID, DEID, DATATYPE, MINLEN, MAXLEN", "'X', 'I01', 'ID', 2, 2");
    }

    // The selected objects exported through the object manager, as the list window's Export runs it, into
    // a new file of the layout; the file's path.
    std::string Export(const ExportRun& run, int layout) {
        const std::string path = testenv::MakeTempDir("importoveritself") + "/objects.eif";
        {
            CEIFile file;
            file.SetHeaderClock(TestHeaderTime);
            EXPECT_TRUE(file.OpenPath(path, TRUE));
            EXPECT_TRUE(file.PrepareFile(nullptr, layout));
        }
        ScriptedDialogs scripts;
        scripts.On(kFileDialogScriptId, [path](CWnd& open) {
            auto& dialog = dynamic_cast<CFileDialog&>(open);
            dialog.SetPathName(path);
            dialog.EndDialog(IDOK);
        });
        scripts.On(run.dialog, [&run](CWnd& open) {
            for (const int box : run.boxes)
                open.GetDlgItem(box)->SendMessage(BM_CLICK);
            open.SendMessage(WM_COMMAND, IDOK);
        });
        CEDIObManager manager;
        manager.m_bAutoDelete = FALSE;
        EXPECT_TRUE(manager.Init(&m_source->Logical(), run.kind, nullptr));
        EXPECT_TRUE(manager.InitSelectionKeys(nullptr, nullptr, FALSE));
        for (const Keys& keys : run.selected) {
            std::vector<const void*> values;
            for (const std::string& key : keys)
                values.push_back(&key);
            EXPECT_TRUE(manager.AddSelection(values));
        }
        EXPECT_TRUE(manager.ExportToFile(CEDIObManager::exportChosenFile, nullptr)) << m_messages->AllTexts();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        return path;
    }

    // Every object the file lists (dictionaries and their members alike), imported one after another in
    // file order with the replace question answered OK; the names of those that failed, with why.
    Texts ImportEveryObject(const std::string& path) {
        CEIFile file;
        EXPECT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        CEIImport::ImportedObjects imported;
        Texts failed;
        for (const CEIFileKeyItem& object : file.GetObjectList()) {
            m_messages->Answer(IDOK);
            CEIImport importer(&imported);
            if (!importer.ImportObject(&file, &m_target->Logical(), object.position))
                failed.push_back(str::TrimRight(object.keyName) + ": " + importer.GetRecordText() +
                                 m_messages->AllTexts());
        }
        return failed;
    }

    // Imports one object of the file by its type and name, answering OK to any question.
    BOOL ImportObject(const std::string& path, int objectType, const std::string& name) {
        CEIFile file;
        EXPECT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        for (const CEIFileKeyItem& object : file.GetObjectList())
            if (object.objectType == objectType && str::TrimRight(object.keyName) == name) {
                m_messages->Answer(IDOK);
                m_importer = std::make_unique<CEIImport>();
                return m_importer->ImportObject(&file, &m_target->Logical(), object.position);
            }
        ADD_FAILURE() << "no " << name << " in the file";
        return FALSE;
    }

    // Each code list's entries in the target are the source's.
    void ExpectEntriesAsSource(const std::string& step) {
        const TableRows source = m_source->Rows(kEntryTable);
        for (const std::vector<std::string>& entry : m_target->Rows(kEntryTable))
            EXPECT_NE(std::find(source.begin(), source.end(), entry), source.end())
                << ::testing::PrintToString(entry) << " after " << step;
    }

    std::unique_ptr<CEIImport> m_importer;
};

struct ImportCase {
    const char* name;
    ExportRun run;
    int layout;
    // The tables whose every row the export carries.
    std::vector<const char*> tablesWhole;
};

void PrintTo(const ImportCase& importCase, std::ostream* os) {
    *os << importCase.name;
}

// The tables the exports of whole dictionaries, or of every format of one, carry every row of.
const std::vector<const char*> kFormatTables = {
    "EDIADFRECIDINFO", "EDIADFHEADER", "EDIADFHDRMEM", "EDIADFLOOP",      "EDIADFLOOPMEM",
    "EDIADFRECORD",    "EDIADFRECMEM", "EDIADFSTRUCT", "EDIADFSTRUCTMEM", "EDIADFFIELD"};
const std::vector<const char*> kStandardTables = {"EDISTDSTH", "EDISTDTXH", "EDISTDTXD", "EDISTDSGH",
                                                  "EDISTDSGD", "EDISTDDEH", "EDISTDDED", "EDISTDTXN",
                                                  "EDISTDSGN", "EDISTDCDN"};

class ImportOverItself : public ExportedObjectsImport, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(ImportOverItself, EveryObjectOfTheFileImportsIntoAnEmptySystemAndAgainOverItself) {
    AddSecondFormat();
    AddEnvelopeStandard();
    const std::string path = Export(GetParam().run, GetParam().layout);
    EXPECT_EQ(ImportEveryObject(path), Texts{});
    ExpectEntriesAsSource("the first import");
    const SystemSnapshot first = m_target->Snapshot();
    EXPECT_EQ(ImportEveryObject(path), Texts{});
    ExpectEntriesAsSource("the second import");
    EXPECT_EQ(m_target->Snapshot(), first);
    for (const char* table : GetParam().tablesWhole)
        EXPECT_EQ(m_target->Rows(table), m_source->Rows(table)) << table;
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ImportOverItself,
    ::testing::Values(
        // The dictionary merged again writes its code lists over in place; their entries come anew.
        ImportCase{"transaction_with_code_lists",
                   {kStandardTransaction,
                    {{"D1", "T1"}},
                    CStdExportOptionsDlg::kTransactionTemplateId,
                    {CStdExportOptionsDlg::kCodeLists}},
                   kLayoutTagged,
                   {}},
        // The dictionary at the head of the second group meets the one the first group brought.
        ImportCase{"two_transactions",
                   {kStandardTransaction,
                    {{"D1", "T1"}, {"D1", "T2"}},
                    CStdExportOptionsDlg::kTransactionTemplateId,
                    {CStdExportOptionsDlg::kCodeLists}},
                   kLayoutTagged,
                   {}},
        ImportCase{"two_formats_tagged",
                   {kDataFormat,
                    {{"DF1", "F1"}, {"DF1", "F2"}},
                    CExportOptionsDlg::kDataFormatTemplateId,
                    {CExportOptionsDlg::kCodeLists}},
                   kLayoutTagged,
                   kFormatTables},
        ImportCase{"two_formats_fixed",
                   {kDataFormat,
                    {{"DF1", "F1"}, {"DF1", "F2"}},
                    CExportOptionsDlg::kDataFormatTemplateId,
                    {CExportOptionsDlg::kCodeLists}},
                   kLayoutFixed,
                   kFormatTables},
        // X is written as a dictionary and again as its own envelope standard: its transaction's details
        // stand twice in its group.
        ImportCase{"dictionary_that_is_its_own_envelope_standard",
                   {kStandardDictionaryObject,
                    {{"D1"}, {"X"}},
                    CStdExportOptionsDlg::kDictionaryTemplateId,
                    {CStdExportOptionsDlg::kEnvelopeStandard, CStdExportOptionsDlg::kCodeLists}},
                   kLayoutTagged,
                   kStandardTables}),
    [](const ::testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

// The map over the DTD PARTS imported again into a system whose XML dictionary has gained the DTD PARTS2:
// the dictionary stays as it is, with PARTS2, and the status window calls PARTS updated, not new.
TEST_F(ExportedObjectsImport, AMapLeavesAnExistingXmlDictionaryAndUpdatesItsDtd) {
    MapFixture(m_source->Db().Direct(), m_source->Db().Qualifier()).WriteDtdSample();
    const std::string path =
        Export({kMap, {{"PARTMAP"}}, CExportMapDlg::kTemplateId, {CExportMapDlg::kDocumentDefinitions}},
               kLayoutTagged);
    ASSERT_TRUE(ImportObject(path, kMap, "PARTMAP")) << m_importer->GetRecordText() << m_messages->AllTexts();
    m_target->Execute("UPDATE " + m_target->Db().Qualified("EDIXMLDICT") + " SET DESCRIPT = 'Kept'");
    MapFixture(m_target->Db().Direct(), m_target->Db().Qualifier())
        .Dtd("XMLSAMPLE", "PARTS2", "part", {"<!ELEMENT part (#PCDATA)>"});
    const TableRows dtdRows = m_target->Rows("EDIDTD");
    m_statusWindow->lines.clear();

    ASSERT_TRUE(ImportObject(path, kMap, "PARTMAP")) << m_importer->GetRecordText() << m_messages->AllTexts();

    const Texts& lines = m_statusWindow->lines;
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Existing object updated.  Object name: XMLSAMPLE  PARTS.  Object type: DTD."),
              lines.end())
        << ::testing::PrintToString(lines);
    for (const std::string& line : lines)
        EXPECT_EQ(line.rfind("New object imported.", 0), std::string::npos) << line;
    EXPECT_EQ(m_target->Keys(460), (Keys{"XMLSAMPLE|PARTS", "XMLSAMPLE|PARTS2"}));
    EXPECT_EQ(m_target->Rows("EDIDTD"), dtdRows);
    EXPECT_EQ(m_target->Value(462, "XMLSAMPLE", "DESCRIPT"), "Kept");
}

// A DTD whose declaration runs over two lines comes back from a tagged file, which writes each line end as a
// blank, as a DTD that parses: no line runs into the next.
TEST_F(ExportedObjectsImport, ADtdComesBackWithItsLinesApart) {
    MapFixture(m_source->Db().Direct(), m_source->Db().Qualifier())
        .Dtd("XMLSAMPLE", "PARTS", "part", {"<!ELEMENT part", "(name, part*)>", "<!ELEMENT name (#PCDATA)>"});
    m_source->Insert("EDIXMLDICT", "DICT, DESCRIPT", "'XMLSAMPLE', 'XML dictionary'");
    const std::string path = Export({462, {{"XMLSAMPLE"}}, 0, {}}, kLayoutTagged);
    ASSERT_TRUE(ImportObject(path, 462, "XMLSAMPLE"))
        << m_importer->GetRecordText() << m_messages->AllTexts();

    CEDIObManager manager;
    manager.m_bAutoDelete = FALSE;
    const std::string dictionary = "XMLSAMPLE";
    const std::string name = "PARTS";
    ASSERT_TRUE(manager.Init(&m_target->Logical(), 460, nullptr) &&
                manager.InitSelectionKeys(nullptr, nullptr, FALSE) &&
                manager.AddSelection({&dictionary, &name}) && manager.LoadFirst(FALSE));
    CEDIObRow* header = nullptr;
    ASSERT_TRUE(manager.GetObject()->ReadFirstRow(header, FALSE, FALSE) && header != nullptr);
    CDTDElementDetail detail;
    detail.InitLabels(nullptr, dictionary, name, 0);
    EXPECT_TRUE(detail.Load(header)) << m_messages->AllTexts();
}

// A hand-made file: the group of DF9 is cut short (no trailer, no record-ID information) and DF2's whole
// group follows. DF2's format imports from its own group; a format whose group lacks its record-ID
// information is refused naming the format's record.
TEST_F(ExportedObjectsImport, AFormatImportsFromItsOwnDictionarysGroupAfterACutOne) {
    const std::string cut = "2W1  DICTIONARYNAME(DF9)  DESC(Cut)  ALLADFS(N)\r\n"
                            "2W3  DICTIONARYNAME(DF9)  RECORDIDINFONAME(RID9)  FORMAT(F9)  DESC(Cut)\r\n";
    const std::string format =
        "2W3  DICTIONARYNAME(DF2)  RECORDIDINFONAME(RID2)  FORMAT(F2)  DESC(Format)\r\n";
    const std::string whole =
        "2W1  DICTIONARYNAME(DF2)  DESC(Formats)  ALLADFS(N)\r\n"
        "2W2  RECORDIDINFONAME(RID2)  DESC(Ids)  ADFTYPE(0)  RIDPOS(1)  RIDLENG(3)  RIDTYPE(AN)\r\n" +
        format +
        "2W5  DICTIONARYNAME(DF2)  RECORDIDINFONAME(RID2)  ADFRECORDNAME(R2)  "
        "DESC(Record)  ADFRECORDID(R2)\r\n"
        "2W8  DICTIONARYNAME(DF2)  ADF_HMEM_ADFNAME(F2)  ADF_HMEM_SEQNUM(1)  "
        "ADF_HMEM_MEMBERNAME(R2)  ADF_HMEM_MEMBERTYPE(REC)  ADF_HMEM_AREA(DETAIL)  "
        "ADF_HMEM_MAXUSE(1)  ADF_HMEM_INFLOOP(0)\r\n"
        "000\r\n";
    const std::string header = "0C1ADMIN   240131101500ENU010401000000\r\n";

    ASSERT_TRUE(ImportObject(WriteTestFile(header + cut + whole), kDataFormat, "F2"))
        << m_importer->GetRecordText() << m_messages->AllTexts();
    EXPECT_EQ(m_target->Keys(kDataFormat), Keys{"DF2|F2"});
    EXPECT_EQ(m_target->Keys(401), Keys{"RID2"});
    EXPECT_EQ(m_target->Keys(5201), Keys{"DF2|F2|1"});

    std::string withoutIds = whole;
    const std::size_t ids = withoutIds.find("2W2");
    withoutIds.erase(ids, withoutIds.find("\r\n", ids) + 2 - ids);
    EXPECT_FALSE(ImportObject(WriteTestFile(header + cut + withoutIds, "noids.eif"), kDataFormat, "F2"));
    EXPECT_EQ(m_importer->GetRecordText(), format);
    EXPECT_NE(m_messages->AllTexts().find("14354"), std::string::npos) << m_messages->AllTexts();
}

} // namespace
