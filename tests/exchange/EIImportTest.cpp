// The importer on a receiving system: which rows a root object brings (a transaction alone, a whole
// dictionary replacing or merged into an existing one, a map, a partner among others in one range), and
// that a failed or cancelled import leaves the system as it was.
#include "exchange/EIImport.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/ExportMessages.h"
#include "exchange/ImportUsagesOptionsDlg.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/DialogScripts.h"
#include "services/MessageLog.h"
#include "tests/core/SchemaProbe.h"
#include "tests/exchange/ExportFixtures.h"
#include "tests/exchange/ImportFixture.h"
#include "tests/exchange/MemberRemovingKinds.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

namespace {

constexpr const char* kAskReplaceText = "Following object already exists. Do you want to replace it?";

enum Kind : int {
    kPartner = 200,
    kStandardTransaction = 301,
    kSegment = 302,
    kDataElement = 303,
    kCodeList = 304,
    kStandardDictionary = 311,
    kStandardDictionaryObject = 300,
    kDataFormatDictionary = 400,
    kDataFormat = 402,
    kLoop = 403,
    kRecord = 404,
    kStructure = 405,
    kField = 406,
    kHeaderMember = 5201,
    kLoopMember = 5202,
    kRecordMember = 5203,
    kStructureMember = 5204,
    kMap = 500,
    kUserExit = 108,
    kTransactionDetail = 5301,
    kSegmentDetail = 5302,
    kCompositeDetail = 5303,
    kTransactionNote = 5304,
    kSegmentNote = 5305,
    kCompositeNote = 5306,
    kCodeListEntry = 5400,
};

// What a dialog of the kind would include in an export.
const std::vector<int> kDictionaryOptions{kCodeList};
const std::vector<int> kTransactionOptions{kCodeList, kStandardDictionaryObject, kStandardTransaction,
                                           kDataElement, kSegment};
const std::vector<int> kMapOptions{kStandardDictionaryObject,
                                   kStandardTransaction,
                                   kSegment,
                                   kDataElement,
                                   kCodeList,
                                   kDataFormatDictionary,
                                   401,
                                   kDataFormat,
                                   kLoop,
                                   kRecord,
                                   kStructure,
                                   kField,
                                   702,
                                   703,
                                   706,
                                   707};

struct Root {
    int type;
    std::string key;
    std::vector<int> options;
};

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line + "\n");
    return lines;
}

// The tagged file's bytes with the first record of the code holding the value under the keyword (its name
// and the opening parenthesis): the value replaced, or the field added when the record leaves it out (a zero
// is not written).
std::string WithTaggedValue(const std::string& whole, const std::string& code, const std::string& keyword,
                            const std::string& value) {
    const std::size_t record = whole.find("\n" + code) + 1;
    EXPECT_GT(record, 0u) << code << " in " << whole;
    const std::size_t end = whole.find("\r\n", record);
    const std::size_t field = whole.find(keyword, record);
    if (field > end)
        return std::string(whole).insert(end, "  " + keyword + value + ")");
    const std::size_t at = field + keyword.size();
    return std::string(whole).replace(at, whole.find(')', at) - at, value);
}

class ImportScenario : public ImportRunSystemsTest {
protected:
    void FillSource() override {
        m_source->AddStandard();
        m_source->AddDataFormat();
        m_source->AddPartners();
        m_source->AddMap();
    }

    // A tagged file with the roots written by the source system's export walk.
    std::string Write(const std::vector<Root>& roots) {
        CEIFile file;
        file.SetHeaderClock(TestHeaderTime);
        std::string path = testenv::MakeTempDir("import") + "/objects.eif";
        EXPECT_TRUE(file.OpenPath(path, TRUE));
        EXPECT_TRUE(file.PrepareFile(nullptr, kLayoutTagged));
        for (const Root& root : roots)
            EXPECT_TRUE(ExportRoot(m_source->Logical(), root.type, root.key, root.options, file))
                << root.key << m_messages->AllTexts();
        file.Close();
        return path;
    }

    // Imports the object of the file listed with the type and name (the later one of that name when a
    // second dictionary holds one too); the importer stays for questions.
    BOOL Import(const std::string& path, int objectType, const std::string& name, int occurrence = 0) {
        CEIFile file;
        EXPECT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        for (const CEIFileKeyItem& item : file.GetObjectList())
            if (item.objectType == objectType && item.keyName == name && occurrence-- == 0) {
                m_importer = std::make_unique<CEIImport>();
                return m_importer->ImportObject(&file, &m_target->Logical(), item.position);
            }
        ADD_FAILURE() << "no object " << name << " of type " << objectType << " in the file";
        return FALSE;
    }

    // The replace questions asked.
    int Questions() const {
        const std::vector<std::string> boxes = m_messages->BoxTexts();
        return int(std::count_if(boxes.begin(), boxes.end(), [](const std::string& text) {
            return text.rfind(kAskReplaceText, 0) == 0;
        }));
    }
    const std::vector<std::string>& Transcript() const { return m_statusWindow->lines; }
    // Why an import failed: the record worked on, the boxes and the status lines.
    std::string Why() const {
        std::string why = m_importer ? m_importer->GetRecordText() : std::string();
        why += m_messages->AllTexts();
        for (const std::string& line : Transcript())
            why += line + "\n";
        return why;
    }

    // The target's D1 as another import left it: header, transactions T1 and T9 (with their details),
    // segment S1 (described "Old", two elements) and S9, code lists CL1 and CL2 with the entries A and Z.
    void AddStaleStandard() {
        m_target->Insert("EDISTDSTH", "STDID, STDAC, ENVNAME, DESCRIPT", "'D1', 'X', 'X', 'Old'");
        for (const char* transaction : {"T1", "T9"}) {
            m_target->Insert("EDISTDTXH", "STDID, TRNID, DESCRIPT",
                             std::string("'D1', '") + transaction + "', 'Old'");
            m_target->Insert("EDISTDTXD", "STDID, TRNID, TABLENO, POSNO, SEGID",
                             std::string("'D1', '") + transaction + "', 1, 1, 'S1'");
        }
        for (const char* segment : {"S1", "S9"})
            m_target->Insert("EDISTDSGH", "STDID, SEGID, DESCRIPT",
                             std::string("'D1', '") + segment + "', 'Old'");
        for (const char* row : {"1, 'E1'", "2, 'E9'"})
            m_target->Insert("EDISTDSGD", "STDID, SEGID, POSNO, DEID", std::string("'D1', 'S1', ") + row);
        for (const char* list : {"CL1", "CL2"}) {
            m_target->Insert("EDIPSTD", "TBLID, TBLDSC, TBLTYPE", std::string("'") + list + "', 'Old', 'V'");
            for (const char* value : {"A", "Z"})
                m_target->Insert("EDIPSTV", "TBLID, ENTRY, FIELD",
                                 std::string("'") + list + "', '" + value + "', 'Old'");
        }
    }

    std::unique_ptr<CEIImport> m_importer;
};

using Keys = std::vector<std::string>;

// What transaction T1 of D1 brings: its segments (S1 named twice, brought once), their elements, the
// composite's component, the notes of each, and every code list an element of the dictionary in the file
// names (CL4 of the unused E3 too).
const std::vector<std::pair<int, Keys>> kTransactionT1Keys = {
    {kStandardTransaction, {"D1|T1"}},
    {kSegment, {"D1|S1", "D1|S2"}},
    {kDataElement, {"D1|C1", "D1|E1", "D1|E2", "D1|E4"}},
    {kTransactionDetail, {"D1|T1|1|1", "D1|T1|1|2", "D1|T1|1|3"}},
    {kSegmentDetail, {"D1|S1|1", "D1|S1|2", "D1|S2|1"}},
    {kCompositeDetail, {"D1|C1|1"}},
    {kTransactionNote, {"D1|T1|1|1|N|1"}},
    {kSegmentNote, {"D1|S1|1|N|1"}},
    {kCompositeNote, {"D1|C1|1|N|1"}},
    {kCodeList, {"CL1", "CL2", "CL4"}},
    {kCodeListEntry, {"CL1|A", "CL1|B", "CL2|A", "CL2|B", "CL4|A", "CL4|B"}},
};

TEST_F(ImportScenario, ATransactionAloneBringsItsDictionaryHeaderOnlyWhenItIsMissing) {
    const std::string path = Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}});
    ASSERT_TRUE(Import(path, kStandardTransaction, "T1")) << Why();
    EXPECT_EQ(m_target->Keys(kStandardDictionary), Keys{"D1"});
    EXPECT_EQ(m_target->Value(kStandardDictionary, "D1", "DESCRIPT"), "Test standard");
    for (const auto& [kind, keys] : kTransactionT1Keys)
        EXPECT_EQ(m_target->Keys(kind), keys) << kind;
    EXPECT_EQ(Questions(), 0);
}

TEST_F(ImportScenario, ATransactionLeavesAnExistingDictionaryHeaderAsItIs) {
    m_target->Insert("EDISTDSTH", "STDID, STDAC, ENVNAME, DESCRIPT", "'D1', 'X', 'X', 'Kept'");
    m_target->Insert("EDISTDTXH", "STDID, TRNID, DESCRIPT", "'D1', 'T9', 'Other'");
    const std::string path = Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}});
    ASSERT_TRUE(Import(path, kStandardTransaction, "T1")) << Why();
    EXPECT_EQ(m_target->Value(kStandardDictionary, "D1", "DESCRIPT"), "Kept");
    EXPECT_EQ(m_target->Keys(kStandardTransaction), (Keys{"D1|T1", "D1|T9"}));
    for (const auto& [kind, keys] : kTransactionT1Keys) {
        if (kind != kStandardTransaction) {
            EXPECT_EQ(m_target->Keys(kind), keys) << kind;
        }
    }
}

TEST_F(ImportScenario, AWholeDictionaryReplacesAnExistingOneAfterOneQuestion) {
    MemberRemovingKinds kinds;
    AddStaleStandard();
    const std::string path = Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}});
    m_messages->Answer(IDOK);
    ASSERT_TRUE(Import(path, kStandardDictionary, "D1")) << Why();
    EXPECT_EQ(Questions(), 1) << m_messages->AllTexts();
    // Exactly the file's rows: nothing of the old dictionary is left.
    for (int kind : {kStandardDictionary, kStandardTransaction, kSegment, kDataElement, kTransactionDetail,
                     kSegmentDetail, kCompositeDetail, kTransactionNote, kSegmentNote, kCompositeNote}) {
        EXPECT_EQ(m_target->Keys(kind), m_source->Keys(kind)) << kind;
    }
    EXPECT_EQ(m_target->Keys(kCodeList), (Keys{"CL1", "CL2", "CL4"}));
    EXPECT_EQ(m_target->Keys(kCodeListEntry), (Keys{"CL1|A", "CL1|B", "CL2|A", "CL2|B", "CL4|A", "CL4|B"}));
    EXPECT_EQ(m_target->Value(kSegment, "D1", "DESCRIPT"), "Segment");
    // The code lists went without a question of their own: the user reads which.
    for (const char* list : {"CL1", "CL2"})
        EXPECT_EQ(std::count(Transcript().begin(), Transcript().end(),
                             std::string("Existing object replaced.  Object name: ") + list +
                                 ".  Object type: Code List."),
                  1)
            << ::testing::PrintToString(Transcript());
}

TEST_F(ImportScenario, APartOfADictionaryIsMergedIntoAnExistingOneWithoutAQuestion) {
    MemberRemovingKinds kinds;
    AddStaleStandard();
    // A transaction's export carries its dictionary as not exported whole.
    const std::string path = Write({{kStandardTransaction, "D1", kTransactionOptions}});
    ASSERT_TRUE(Import(path, kStandardDictionary, "D1")) << Why();
    EXPECT_EQ(Questions(), 0);
    EXPECT_EQ(m_target->Value(kStandardDictionary, "D1", "DESCRIPT"), "Test standard");
    EXPECT_EQ(m_target->Keys(kStandardTransaction), (Keys{"D1|T1", "D1|T2", "D1|T9"}));
    EXPECT_EQ(m_target->Keys(kSegment), (Keys{"D1|S1", "D1|S2", "D1|S9"}));
    EXPECT_EQ(m_target->Value(kSegment, "D1", "DESCRIPT"), "Segment");
    // S1 was written over in place: its elements are the file's, not the old ones.
    EXPECT_EQ(m_target->Keys(kSegmentDetail), (Keys{"D1|S1|1", "D1|S1|2", "D1|S2|1"}));
    EXPECT_EQ(m_target->Keys(kTransactionDetail),
              (Keys{"D1|T1|1|1", "D1|T1|1|2", "D1|T1|1|3", "D1|T2|1|1", "D1|T9|1|1"}));
    EXPECT_EQ(m_target->Keys(kCodeListEntry), (Keys{"CL1|A", "CL1|B", "CL2|A", "CL2|B"}));
}

TEST_F(ImportScenario, AMapLeavesAnExistingDictionaryRecordAlone) {
    m_target->Insert("EDISTDSTH", "STDID, STDAC, ENVNAME, DESCRIPT", "'D1', 'X', 'X', 'Kept'");
    const std::string path = Write({{kMap, "M1", kMapOptions}});
    ASSERT_TRUE(Import(path, kMap, "M1")) << Why();
    EXPECT_EQ(m_target->Keys(kMap), Keys{"M1"});
    EXPECT_EQ(m_target->Value(kStandardDictionary, "D1", "DESCRIPT"), "Kept");
    EXPECT_EQ(m_target->Keys(kStandardTransaction), Keys{"D1|T1"});
    EXPECT_EQ(m_target->Keys(kDataFormatDictionary), Keys{"DF1"});
    EXPECT_EQ(m_target->Keys(kDataFormat), Keys{"DF1|F1"});
    // The control string's header is no object of the file: it is made for the rows the map brought,
    // with their date and time.
    EXPECT_EQ(m_target->Rows("EDIMAPCSTHDR"), (TableRows{{"M1", "20240131", "1015"}}));
}

// A control string's header is no object of the file: the import makes it for the rows it stored, or gives
// the system's header the rows' date and time, and says so in the status window.
TEST_F(ImportScenario, ImportedControlStringRowsGetTheirHeader) {
    struct Case {
        const char* label;
        Root root;
        const char* header;
        const char* storedHeader;
        const char* told;
    };
    m_source->Insert("EDIENVCSTHDR", "MAPID, GENDATE, GENTIME", "'X', '20240201', '0930'");
    m_source->Insert("EDIENVCSTDET", "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE",
                     "'X', '20240201', '0930', 1, 1, '0', 'EV'");
    const Case cases[] = {
        {"an envelope's, new",
         {704, "X", {705}},
         "EDIENVCSTHDR",
         nullptr,
         "New object imported.  Object name: X.  Object type: Envelope Control String."},
        {"a map's, over an older header",
         {kMap, "M1", {702}},
         "EDIMAPCSTHDR",
         "'M1', '20230101', '0800'",
         "Existing object updated.  Object name: M1.  Object type: Control String."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.storedHeader != nullptr)
            m_target->Insert(c.header, "MAPID, GENDATE, GENTIME", c.storedHeader);
        ASSERT_TRUE(Import(Write({c.root}), c.root.type, c.root.key)) << Why();
        EXPECT_EQ(m_target->Rows(c.header), m_source->Rows(c.header));
        EXPECT_EQ(std::count(Transcript().begin(), Transcript().end(), c.told), 1) << Why();
    }
}

// An envelope control string in a fixed or comma-separated file, as earlier exports wrote it: read back, its
// header stands for a map's control string, which takes none of its rows. That import stores nothing and
// fails, naming the file; it never passes for an import.
TEST_F(ImportScenario, AControlStringGroupWithoutRowsOfItsOwnFailsAndStoresNothing) {
    m_source->Insert("EDIENVCSTHDR", "MAPID, GENDATE, GENTIME", "'X', '20240201', '0930'");
    const bool postgres = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
    m_source->Insert("EDIENVCSTDET", "MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE, STRINGS",
                     std::string("'X', '20240201', '0930', 45, 1, '0', 'EV', ") +
                         (postgres ? "decode('0A', 'hex')" : "X'0A'"));
    for (const int layout : {kLayoutFixed, kLayoutCsv}) {
        SCOPED_TRACE(layout);
        m_messages->Clear();
        CEIFile written;
        const std::string path = testenv::MakeTempDir("import") + "/envelope.eif";
        ASSERT_TRUE(written.OpenPath(path, TRUE));
        ASSERT_TRUE(written.PrepareFile(nullptr, layout));
        ASSERT_TRUE(ExportRoot(m_source->Logical(), 704, "X", {705}, written)) << m_messages->AllTexts();
        written.Close();
        CEIFile file;
        ASSERT_TRUE(file.OpenImport(path)) << m_messages->AllTexts();
        ASSERT_EQ(file.GetRootList().size(), 1u);
        EXPECT_EQ(file.GetRootList().front().objectType, 701);
        CEIImport importer;
        EXPECT_FALSE(importer.ImportObject(&file, &m_target->Logical(), file.GetRootList().front().position));
        EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{kNoImportObjects}) << m_messages->AllTexts();
        for (const char* table : {"EDIMAPCSTHDR", "EDIMAPCSTDET", "EDIENVCSTHDR", "EDIENVCSTDET"})
            EXPECT_EQ(m_target->Rows(table), TableRows{}) << table;
    }
}

TEST_F(ImportScenario, ADataFormatBringsItsNestedLoopsAndTheirMembersOnce) {
    const std::string path = Write({{kDataFormatDictionary, "DF1", {401, kCodeList}}});
    ASSERT_TRUE(Import(path, kDataFormat, "F1")) << Why();
    const std::pair<int, Keys> expected[] = {
        {kDataFormatDictionary, {"DF1"}},
        {401, {"RID1"}},
        {kDataFormat, {"DF1|F1"}},
        {kLoop, {"DF1|L1", "DF1|L2"}},
        {kRecord, {"DF1|R0", "DF1|R1", "DF1|R2"}},
        {kStructure, {"DF1|ST1"}},
        {kField, {"DF1|FLD1", "DF1|FLD2"}},
        {kHeaderMember, {"DF1|F1|1", "DF1|F1|2"}},
        {kLoopMember, {"DF1|L1|1", "DF1|L1|2", "DF1|L2|1"}},
        {kRecordMember, {"DF1|R0|1", "DF1|R1|1", "DF1|R1|2", "DF1|R2|1"}},
        {kStructureMember, {"DF1|ST1|1"}},
        {kCodeList, {"CL3"}},
    };
    for (const auto& [kind, keys] : expected)
        EXPECT_EQ(m_target->Keys(kind), keys) << kind;
    // Imported again over itself: the same rows, every one of them told as existing.
    const std::size_t before = Transcript().size();
    m_messages->Answer(IDOK);
    ASSERT_TRUE(Import(path, kDataFormat, "F1")) << Why();
    for (const auto& [kind, keys] : expected)
        EXPECT_EQ(m_target->Keys(kind), keys) << kind;
    for (std::size_t line = before; line < Transcript().size(); ++line)
        EXPECT_NE(Transcript()[line].rfind("New object imported.", 0), 0u) << Transcript()[line];
    EXPECT_EQ(std::count(Transcript().begin() + std::ptrdiff_t(before), Transcript().end(),
                         "Existing object replaced.  Object name: DF1  L1  2.  Object type: Data Format Loop "
                         "Member."),
              1);
}

TEST_F(ImportScenario, AGenericImportTakesOnlyTheFirstPartnerOfARange) {
    // One object group of the user-exit profile followed by both partners.
    const std::vector<std::string> lines =
        Lines(Write({{kUserExit, "UE1", {}}, {kPartner, "P1", {}}, {kPartner, "P2", {}}}));
    std::string group;
    for (const std::string& line : lines)
        if (line.rfind("000", 0) != 0)
            group += line;
    const std::string path = WriteTestFile(group + "000\r\n");
    ASSERT_TRUE(Import(path, kUserExit, "UE1")) << Why();
    EXPECT_EQ(m_target->Keys(kPartner), Keys{});
    ASSERT_TRUE(Import(path, kPartner, "P1")) << Why();
    EXPECT_EQ(m_target->Keys(kPartner), Keys{"P1"});
    EXPECT_EQ(m_target->Keys(kUserExit), Keys{"UE1"});
}

// Usages are written over one of the same key in place, without a replace question of their own; with no
// other active usage of the key "do not replace" keeps them as exported.
TEST_F(ImportScenario, APartnersUsagesAreWrittenOverInPlace) {
    const std::vector<std::string> lines = Lines(Write({{kPartner, "P1", {}}}));
    const std::string usage =
        "7T5  INTPID(X12)  TPTID(MAP1)  FORMAT(F1)  TPNICKN(P1)  APPLTPID(APP1)  ACTIVE(Y)\r\n";
    const std::string path = WriteTestFile(lines.at(0) + lines.at(1) + usage + "000\r\n");
    // Each import asks once how colliding usages are settled; OK keeps "do not replace".
    ScriptedDialogs scripts;
    for (int import = 0; import < 2; ++import)
        scripts.On(CImportUsagesOptionsDlg::kTemplateId,
                   [](CWnd& options) { options.SendMessage(WM_COMMAND, IDOK); });
    ASSERT_TRUE(Import(path, kPartner, "P1")) << Why();
    EXPECT_EQ(m_target->Keys(202), Keys{"X12|MAP1|F1|P1|APP1"});
    m_target->Execute("UPDATE " + m_target->Db().Qualified("EDITPST") + " SET ACTIVE = 'N'");
    m_messages->Answer(IDOK);
    ASSERT_TRUE(Import(path, kPartner, "P1")) << Why();
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(m_target->Keys(202), Keys{"X12|MAP1|F1|P1|APP1"});
    EXPECT_EQ(m_target->Value(202, "X12", "ACTIVE"), "Y");
    EXPECT_TRUE(scripts.unscripted.empty());
}

TEST_F(ImportScenario, SequenceMinusOneIsTheFirstObjectOfTheFile) {
    const std::string path = Write({{kPartner, "P2", {}}, {kPartner, "P1", {}}});
    CEIFile file;
    ASSERT_TRUE(file.OpenImport(path));
    CEIImport importer;
    ASSERT_TRUE(importer.ImportObject(&file, &m_target->Logical(), -1)) << m_messages->AllTexts();
    EXPECT_EQ(m_target->Keys(kPartner), Keys{"P2"});
}

// A file cut short, after any record of an object, brings nothing of that object and names it; the objects
// before it, whole, still import.
TEST_F(ImportScenario, AnObjectTheEndOfTheFileCutsImportsNothingAndIsNamed) {
    const std::string whole = FileBytes(Write({{kPartner, "P1", {}}, {kMap, "M1", kMapOptions}}));
    const std::size_t mapStart = whole.find("\n3V1") + 1;
    ASSERT_NE(mapStart, 0u);
    const std::string mapRecord = whole.substr(mapStart, whole.find("\r\n", mapStart) + 2 - mapStart);
    ASSERT_EQ(whole.substr(whole.size() - 5), "000\r\n");
    // Cut after the map's root record, after a record in the middle, and just before the trailer.
    const std::size_t middle = whole.find("\r\n", (mapStart + whole.size()) / 2) + 2;
    for (const std::size_t cut : {mapStart + mapRecord.size(), middle, whole.size() - 5}) {
        SCOPED_TRACE(cut);
        const std::string path = WriteTestFile(whole.substr(0, cut));
        const SystemSnapshot before = m_target->Snapshot();
        EXPECT_FALSE(Import(path, kMap, "M1"));
        EXPECT_FALSE(m_importer->IsStopped());
        EXPECT_EQ(m_importer->GetRecordText(), mapRecord);
        EXPECT_NE(Why().find("14352 - "), std::string::npos) << Why();
        EXPECT_EQ(m_target->Snapshot(), before);
    }
    ASSERT_TRUE(Import(WriteTestFile(whole.substr(0, whole.size() - 5)), kPartner, "P1")) << Why();
    EXPECT_EQ(m_target->Keys(kPartner), Keys{"P1"});
}

// Records of a map that contradict each other are refused before anything is written, the record named:
// a control-string row whose length runs past its data, a row number given twice, a continuation mark that
// breaks the chain of rows, a node whose parent is no node of the map.
TEST_F(ImportScenario, SelfContradictingMapRecordsAreRefusedNamingTheRecord) {
    const std::string columns = "MAPID, UNIQUEID, PARENTID, SEQNO, TYPE, SUBTYPE, ASSOCFWD, ASSOCBCK, POSNO, "
                                "EDIT, REFID, REPEATS, QUALIFIED";
    m_source->Insert("EDIMAPNODES", columns, "'M1', 0, -1, 0, 'R', '', -1, -1, -1, 'N', -1, 'N', 'N'");
    m_source->Insert("EDIMAPNODES", columns, "'M1', 1, 0, 10, 'C', 'G', -1, -1, -1, 'N', -1, 'N', 'N'");
    const std::string whole = FileBytes(Write({{kMap, "M1", kMapOptions}}));
    auto line = [&](const std::string& code, const std::string& holding) {
        for (std::size_t at = whole.find("\n" + code); at != std::string::npos;
             at = whole.find("\n" + code, at + 1)) {
            const std::string text = whole.substr(at + 1, whole.find("\r\n", at + 1) + 2 - at - 1);
            if (text.find(holding) != std::string::npos)
                return text;
        }
        ADD_FAILURE() << code << " " << holding << " not in\n" << whole;
        return std::string();
    };
    const std::string controlRow = line("3C2", "CSLINUM(");
    const std::string childNode = line("3VD", "UNIQUEID(1)");
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from << " in " << text;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string original; // the record changed, or repeated when changed is empty
        std::string changed;
    };
    const Case cases[] = {
        {"length past the data", controlRow, replaced(controlRow, "CSBYTES(45)", "CSBYTES(46)")},
        {"row number twice", controlRow, ""},
        {"chain broken", controlRow, replaced(controlRow, "CSCONT(0)", "CSCONT(1)")},
        // A value of 0 is written as no value: the child's parent, the root 0, is not in its record.
        {"parent is no node", childNode, replaced(childNode, "UNIQUEID(1)", "UNIQUEID(1)  PARENTID(7)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = whole;
        const std::size_t at = bytes.find(c.original);
        ASSERT_NE(at, std::string::npos);
        const std::string named = c.changed.empty() ? c.original : c.changed;
        bytes.replace(at, c.original.size(), c.changed.empty() ? c.original + c.original : c.changed);
        const SystemSnapshot before = m_target->Snapshot();
        EXPECT_FALSE(Import(WriteTestFile(bytes), kMap, "M1"));
        EXPECT_EQ(m_importer->GetRecordText(), named);
        EXPECT_EQ(m_target->Snapshot(), before);
    }
    // The records as written agree.
    ASSERT_TRUE(Import(WriteTestFile(whole), kMap, "M1")) << Why();
    EXPECT_EQ(m_target->Keys(5507), (Keys{"M1|0", "M1|1"}));
}

// A map imported a second time, its replacement allowed, holds what the second file brought: for a send
// map its segment mappings, for a data transformation map its documents, nodes and commands, for both the
// control string compiled since. The log tells each object once it is stored: the map replaced, nothing
// called new that the system held; an import that fails tells no object as replaced.
class MapReplacement : public ImportScenario, public ::testing::WithParamInterface<const char*> {};

TEST_P(MapReplacement, ASecondImportReplacesTheMapWithWhatTheFileBrings) {
    const std::string map = GetParam();
    m_source->Insert("EDIMAPSEG", "MAPID, TABLENO, POSNO, OCCURNO, PATH", "'M1', 1, 1, 1, 'BEG'");
    m_source->AddTransformationMap("TM1", 3, 2);
    ASSERT_TRUE(Import(Write({{kMap, map, kMapOptions}}), kMap, map)) << Why();
    // Changed and compiled again before the second export: a node with its command gone, the other command
    // changed, a control string one row shorter.
    auto execute = [this](const std::string& sql, const char* table) {
        m_source->Execute(str::ReplaceAll(sql, "%T", m_source->Db().Qualified(table)));
    };
    execute("UPDATE %T SET PATH = 'BEG2'", "EDIMAPSEG");
    execute("DELETE FROM %T WHERE UNIQUEID = 2", "EDIMAPNODES");
    execute("DELETE FROM %T WHERE UNIQUEID = 2", "EDIMAPCMDS");
    execute("UPDATE %T SET COMMAND = 'X = 10'", "EDIMAPCMDS");
    execute("DELETE FROM %T WHERE MAPID = 'TM1' AND CSLINUM = 2", "EDIMAPCSTDET");
    execute("UPDATE %T SET CSCONT = '0'", "EDIMAPCSTDET");
    for (const char* table : {"EDIMAPCSTHDR", "EDIMAPCSTDET"})
        execute("UPDATE %T SET GENDATE = '20250202', GENTIME = '0202' WHERE MAPID = '" + map + "'", table);
    // A field added to a record of the data format since.
    m_source->Insert("EDIADFRECMEM", "DICTIONARYNAME, RECORDNAME, SEQNUM, MEMBERNAME, MEMBERTYPE, MAXUSE",
                     "'DF1', 'R1', 3, 'FLD2', 'FIELD', 1");
    const std::string path = Write({{kMap, map, kMapOptions}});
    std::size_t before = Transcript().size();
    m_messages->Answer(IDOK);
    ASSERT_TRUE(Import(path, kMap, map)) << Why();
    const std::vector<std::string> told(Transcript().begin() + std::ptrdiff_t(before), Transcript().end());
    EXPECT_EQ(std::count(told.begin(), told.end(),
                         "Existing object replaced.  Object name: " + map + ".  Object type: Map."),
              1)
        << ::testing::PrintToString(told);
    // Everything the file brings was there before but the record's new field: the map, its control string,
    // its standard, and its data format with the members that writing the format, loops and records over
    // cleared before the file's members were stored.
    std::vector<std::string> added;
    std::copy_if(told.begin(), told.end(), std::back_inserter(added),
                 [](const std::string& line) { return line.rfind("New object imported.", 0) == 0; });
    EXPECT_EQ(added,
              std::vector<std::string>{"New object imported.  Object name: DF1  R1  3.  Object type: Data "
                                       "Format Record Member."});
    for (const char* member :
         {"F1  2.  Object type: Data Format Header Member.", "L1  2.  Object type: Data Format Loop Member.",
          "R1  2.  Object type: Data Format Record Member.",
          "ST1  1.  Object type: Data Format Structure Member."})
        EXPECT_EQ(std::count(told.begin(), told.end(),
                             std::string("Existing object replaced.  Object name: DF1  ") + member),
                  1)
            << member;
    // Rows the import writes whole; the header and segment rows take defaults where the fixture has none.
    for (const char* table : {"EDIMAPSYNTAX", "EDIMAPNODES", "EDIMAPCMDS", "EDIMAPCSTHDR", "EDIMAPCSTDET"}) {
        TableRows rows = m_source->Rows(table);
        std::erase_if(rows, [&](const std::vector<std::string>& row) { return row[0] != map; });
        EXPECT_EQ(m_target->Rows(table), rows) << table;
    }
    EXPECT_EQ(m_target->Keys(kMap), Keys{map});
    if (map == "M1") {
        EXPECT_EQ(m_target->Value(5502, "M1", "PATH"), "BEG2");
        return;
    }
    // A command whose version is longer than its column fails a third import after the map's record.
    std::string bytes = FileBytes(path);
    const std::size_t command = bytes.find("VERSION(1000)");
    ASSERT_NE(command, std::string::npos) << bytes;
    bytes.replace(command, 13, "VERSION(1000000)");
    const SystemSnapshot stored = m_target->Snapshot();
    before = Transcript().size();
    m_messages->Answer(IDOK);
    EXPECT_FALSE(Import(WriteTestFile(bytes), kMap, map));
    EXPECT_EQ(m_target->Snapshot(), stored);
    for (std::size_t line = before; line < Transcript().size(); ++line)
        EXPECT_EQ(Transcript()[line].find("Existing object replaced."), std::string::npos)
            << Transcript()[line];
}

// A send map and a data transformation map.
INSTANTIATE_TEST_SUITE_P(Maps, MapReplacement, ::testing::Values("M1", "TM1"));

// A map's object group that is not whole, or whose rows contradict each other, is refused whole with the
// record and the reason named: nothing of it is stored, nor anything of the partner its missing trailer lets
// in. The partner before it, whole, still imports, and so does the whole file's map.
TEST_F(ImportScenario, AMapGroupNotWholeIsRefusedWhole) {
    m_source->AddTransformationMap("TM1", 40, 3);
    const std::string whole =
        FileBytes(Write({{kPartner, "P1", {}}, {kMap, "TM1", kMapOptions}, {kPartner, "P2", {}}}));
    const std::size_t mapStart = whole.find("\n3V1") + 1;
    const std::size_t mapTrailer = whole.find("\r\n000\r\n", mapStart) + 2;
    const std::size_t partner2 = mapTrailer + 5;
    ASSERT_EQ(whole.compare(partner2, 3, "7P2"), 0) << whole;
    const std::string partner2Record = whole.substr(partner2, whole.find("\r\n", partner2) + 2 - partner2);
    // The record of the kind whose text holds all of the pieces.
    auto record = [&](const std::string& code, std::initializer_list<std::string> pieces) {
        for (std::size_t at = whole.find("\n" + code, mapStart); at < mapTrailer;
             at = whole.find("\n" + code, at + 1)) {
            const std::string text = whole.substr(at + 1, whole.find("\r\n", at + 1) + 2 - at - 1);
            if (std::all_of(pieces.begin(), pieces.end(),
                            [&](const std::string& piece) { return text.find(piece) != std::string::npos; }))
                return text;
        }
        ADD_FAILURE() << code << " " << *pieces.begin() << " not in the map";
        return std::string();
    };
    auto changed = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from << " in " << text;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // The text, found from the map's start on, deleted or replaced.
    auto without = [&](std::string bytes, const std::string& text) {
        return bytes.erase(bytes.find(text, mapStart), text.size());
    };
    auto with = [&](std::string bytes, const std::string& from, const std::string& to) {
        return bytes.replace(bytes.find(from, mapStart), from.size(), to);
    };
    // Ten node records from node 10 on gone: the commands of those nodes stay, the first of them refused.
    const std::size_t tenGone = whole.find(record("3VD", {"UNIQUEID(10)"}));
    std::size_t tenEnd = tenGone;
    std::vector<std::string> goneNodes;
    for (int gone = 0; gone < 10; ++gone) {
        const std::size_t id = whole.find("UNIQUEID(", tenEnd);
        tenEnd = whole.find("\r\n", tenEnd) + 2;
        ASSERT_LT(id, tenEnd);
        goneNodes.push_back("PARENTID(" + whole.substr(id + 9, whole.find(')', id) - id - 9) + ")");
    }
    std::string orphanCommand;
    for (std::size_t at = whole.find("\n3VE", mapStart); orphanCommand.empty() && at < mapTrailer;
         at = whole.find("\n3VE", at + 1)) {
        const std::string text = whole.substr(at + 1, whole.find("\r\n", at + 1) + 2 - at - 1);
        for (const std::string& parent : goneNodes)
            if (text.find(parent) != std::string::npos)
                orphanCommand = text;
    }
    const std::string controlRow2 = record("3C2", {"CSLINUM(2)"});
    const std::string controlRow3 = record("3C2", {"CSLINUM(3)"});
    const std::string node5 = record("3VD", {"UNIQUEID(5)"});
    const std::string node7 = record("3VD", {"UNIQUEID(7)"});
    // The root's id and parent 0 are written as no value.
    const std::string root = record("3VD", {"PARENTID(-1)"});
    struct Case {
        const char* name;
        std::string bytes;
        std::string refused;
        const char* reason;
    };
    const Case cases[] = {
        {"the map's trailer deleted", without(whole, whole.substr(mapTrailer, 5)), partner2Record,
         "belongs to another object"},
        {"the map cut in the middle, the partner's group after it",
         whole.substr(0, whole.find("\r\n", (mapStart + mapTrailer) / 2) + 2) + whole.substr(partner2),
         partner2Record, "belongs to another object"},
        {"ten records deleted inside the map", without(whole, whole.substr(tenGone, tenEnd - tenGone)),
         orphanCommand, "which is no node of the map"},
        {"control-string row 2 of 3 deleted", without(whole, controlRow2), controlRow3,
         "has row 3 where row 2 belongs"},
        {"a row shorter than its header",
         with(whole, controlRow2, changed(controlRow2, "CSBYTES(45)", "CSBYTES(10)")),
         changed(controlRow2, "CSBYTES(45)", "CSBYTES(10)"), "a length of 10"},
        {"a row of no length", with(whole, controlRow2, changed(controlRow2, "CSBYTES(45)  ", "")),
         changed(controlRow2, "CSBYTES(45)  ", ""), "a length of 0"},
        {"a node its own parent",
         with(whole, node5, changed(node5, "UNIQUEID(5)", "UNIQUEID(5)  PARENTID(5)")),
         changed(node5, "UNIQUEID(5)", "UNIQUEID(5)  PARENTID(5)"), "node 5 is its own ancestor"},
        {"node 0 its own parent", with(whole, root, changed(root, "PARENTID(-1)", "PARENTID(0)")),
         changed(root, "PARENTID(-1)", "PARENTID(0)"), "no root node 0"},
        {"two roots", with(whole, node7, changed(node7, "UNIQUEID(7)", "UNIQUEID(7)  PARENTID(-1)")),
         changed(node7, "UNIQUEID(7)", "UNIQUEID(7)  PARENTID(-1)"), "node 7 is a second root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteTestFile(c.bytes);
        const SystemSnapshot before = m_target->Snapshot();
        const std::size_t toldBefore = m_messages->AllTexts().size();
        EXPECT_FALSE(Import(path, kMap, "TM1"));
        EXPECT_FALSE(m_importer->IsStopped());
        EXPECT_EQ(m_importer->GetRecordText(), c.refused);
        const std::string told = m_messages->AllTexts().substr(toldBefore);
        EXPECT_NE(told.find("14354 - "), std::string::npos) << told;
        EXPECT_NE(told.find(c.reason), std::string::npos) << told;
        EXPECT_EQ(m_target->Snapshot(), before);
    }
    ASSERT_TRUE(Import(WriteTestFile(cases[0].bytes), kPartner, "P1")) << Why();
    EXPECT_EQ(m_target->Keys(kPartner), Keys{"P1"});
    ASSERT_TRUE(Import(WriteTestFile(whole), kMap, "TM1")) << Why();
    for (const char* table : {"EDIMAPNODES", "EDIMAPCMDS", "EDIMAPCSTDET"}) {
        TableRows rows = m_source->Rows(table);
        std::erase_if(rows, [](const std::vector<std::string>& row) { return row[0] != "TM1"; });
        EXPECT_EQ(m_target->Rows(table), rows) << table;
    }
    EXPECT_EQ(m_target->Keys(kPartner), Keys{"P1"});
}

// The lines of the text from `from` on that begin with the code and hold every piece, whole.
std::vector<std::string> RecordsOf(const std::string& text, std::size_t from, std::size_t to,
                                   const std::string& code, std::initializer_list<std::string> pieces) {
    std::vector<std::string> records;
    for (std::size_t at = text.find("\n" + code, from); at != std::string::npos && at < to;
         at = text.find("\n" + code, at + 1)) {
        const std::string line = text.substr(at + 1, text.find("\r\n", at + 1) + 2 - at - 1);
        if (std::all_of(pieces.begin(), pieces.end(),
                        [&](const std::string& piece) { return line.find(piece) != std::string::npos; }))
            records.push_back(line);
    }
    return records;
}

// A record written as part of a root holds the root's key where the registry's relations tie it to the root.
// One that names another object of the root's kind (rows moved in from another map, a key changed by hand, a
// dictionary's group cut short and run into the next one's) refuses the root whole, naming the record and
// its column; nothing changes on the receiving system, and the rest of the file still imports.
TEST_F(ImportScenario, ARecordKeyedToAnotherObjectRefusesItsRootWhole) {
    m_source->AddTransformationMap("TM1", 4, 2);
    m_source->AddTransformationMap("TM2", 3, 3);
    // DF2: every row of DF1 again under the dictionary name DF2, its data format named F2.
    for (const char* table :
         {"EDIADFDICT", "EDIADFHEADER", "EDIADFHDRMEM", "EDIADFLOOP", "EDIADFLOOPMEM", "EDIADFRECORD",
          "EDIADFRECMEM", "EDIADFSTRUCT", "EDIADFSTRUCTMEM", "EDIADFFIELD"}) {
        std::string columns;
        std::string values;
        for (const std::string& column : ImportSystem::Columns(table)) {
            columns += (columns.empty() ? "" : ", ") + column;
            values += (values.empty() ? "" : ", ") + (column == "DICTIONARYNAME" ? "'DF2'"
                                                      : column == "ADFNAME"      ? "'F2'"
                                                                                 : column);
        }
        const std::string qualified = m_source->Db().Qualified(table);
        m_source->Execute("INSERT INTO " + qualified + " (" + columns + ") SELECT " + values + " FROM " +
                          qualified + " WHERE DICTIONARYNAME = 'DF1'");
    }
    const std::string whole = FileBytes(Write({{kMap, "TM1", kMapOptions},
                                               {kMap, "TM2", kMapOptions},
                                               {kDataFormatDictionary, "DF1", kDictionaryOptions},
                                               {kDataFormatDictionary, "DF2", kDictionaryOptions},
                                               {kPartner, "P1", {}}}));
    // The receiving system holds TM2.
    ASSERT_TRUE(Import(WriteTestFile(whole), kMap, "TM2")) << Why();
    auto groupOf = [&](const std::string& rootRecord) {
        const std::size_t start = whole.find(rootRecord);
        return std::make_pair(start, whole.find("\r\n000\r\n", start) + 2);
    };
    const auto [tm1, tm1End] = groupOf(RecordsOf(whole, 0, whole.size(), "3V1", {"TPTID(TM1)"}).at(0));
    const auto [tm2, tm2End] = groupOf(RecordsOf(whole, 0, whole.size(), "3V1", {"TPTID(TM2)"}).at(0));
    const auto [df1, df1End] = groupOf(RecordsOf(whole, 0, whole.size(), "2W1", {"(DF1)"}).at(0));
    const auto [df2, df2End] = groupOf(RecordsOf(whole, 0, whole.size(), "2W1", {"(DF2)"}).at(0));
    // Case 1: TM2's three control-string rows after TM1's last one.
    const std::vector<std::string> tm2Rows = RecordsOf(whole, tm2, tm2End, "3C2", {"TPTID(TM2)"});
    ASSERT_EQ(tm2Rows.size(), 3u);
    const std::string tm1LastRow = RecordsOf(whole, tm1, tm1End, "3C2", {"TPTID(TM1)"}).back();
    std::string rowsMoved = whole;
    rowsMoved.insert(rowsMoved.find(tm1LastRow, tm1) + tm1LastRow.size(),
                     tm2Rows[0] + tm2Rows[1] + tm2Rows[2]);
    // Case 2: one of TM1's commands keyed to TM2.
    const std::string command = RecordsOf(whole, tm1, tm1End, "3VE", {"TPTID(TM1)"}).at(0);
    std::string commandMoved = whole;
    commandMoved.replace(commandMoved.find(command, tm1), command.size(),
                         str::ReplaceAll(command, "TPTID(TM1)", "TPTID(TM2)"));
    // Case 3: DF1's group cut before the definition of its record R0, DF2's whole group after it.
    const std::string r0 = RecordsOf(whole, df1, df1End, "2W5", {"(R0)"}).at(0);
    const std::size_t cut = whole.find(r0, df1);
    const std::string dictionaryCut = whole.substr(0, cut) + whole.substr(df1End + 5);
    struct Root {
        int type;
        const char* key;
        int occurrence;
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<Root> refused;
        std::string record;
        const char* reason;
        std::vector<Root> rest;
    };
    const Case cases[] = {
        {"control-string rows of TM2 after TM1's",
         rowsMoved,
         {{kMap, "TM1", 0}},
         tm2Rows[0],
         "its MAPID (TPTID) is TM2, not TM1 of the Map",
         {{kMap, "TM2", 0}, {kPartner, "P1", 0}}},
        {"a command of TM1 keyed to TM2",
         commandMoved,
         {{kMap, "TM1", 0}},
         str::ReplaceAll(command, "TPTID(TM1)", "TPTID(TM2)"),
         "its MAPID (TPTID) is TM2, not TM1 of the Map",
         {{kMap, "TM2", 0}, {kPartner, "P1", 0}}},
        {"DF1 cut before R0, DF2 after it",
         dictionaryCut,
         {{kDataFormat, "F1", 0}, {kDataFormatDictionary, "DF1", 0}},
         whole.substr(df2, whole.find("\r\n", df2) + 2 - df2),
         "another object of its kind begins before its trailer",
         {{kDataFormatDictionary, "DF2", 0}, {kPartner, "P1", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteTestFile(c.bytes);
        for (const Root& root : c.refused) {
            SCOPED_TRACE(root.key);
            const SystemSnapshot before = m_target->Snapshot();
            const std::size_t toldBefore = m_messages->AllTexts().size();
            EXPECT_FALSE(Import(path, root.type, root.key, root.occurrence));
            EXPECT_FALSE(m_importer->IsStopped());
            EXPECT_EQ(m_importer->GetRecordText(), c.record);
            const std::string told = m_messages->AllTexts().substr(toldBefore);
            EXPECT_NE(told.find("14354 - "), std::string::npos) << told;
            EXPECT_NE(told.find(c.reason), std::string::npos) << told;
            EXPECT_EQ(m_target->Snapshot(), before);
        }
        for (const Root& root : c.rest) {
            SCOPED_TRACE(root.key);
            m_messages->Answer(IDOK);
            EXPECT_TRUE(Import(path, root.type, root.key, root.occurrence)) << Why();
        }
    }
    // What the rest brought is each object as the source holds it.
    auto rowsOf = [](ImportSystem& system, const char* table, const char* key) {
        TableRows rows = system.Rows(table);
        std::erase_if(rows, [&](const std::vector<std::string>& row) { return row[0] != key; });
        return rows;
    };
    for (const char* table : {"EDIMAPCMDS", "EDIMAPCSTDET"})
        EXPECT_EQ(rowsOf(*m_target, table, "TM2"), rowsOf(*m_source, table, "TM2")) << table;
    for (const char* table : {"EDIADFRECORD", "EDIADFHDRMEM", "EDIADFRECMEM"})
        EXPECT_EQ(rowsOf(*m_target, table, "DF2"), rowsOf(*m_source, table, "DF2")) << table;
    EXPECT_EQ(m_target->Keys(kMap), Keys{"TM2"});
    EXPECT_EQ(m_target->Keys(kPartner), Keys{"P1"});
}

// The same for each further kind of root whose records the registry ties to it: a partner's usage naming
// another partner, a code list's entry of another list, a standard's or a data format dictionary's item of
// another dictionary (the dictionary refused, and so is a member imported from its group), a control
// string's row of another map. The file as exported imports.
TEST_F(ImportScenario, ARecordKeyedToAnotherObjectRefusesEachKindOfRoot) {
    m_source->AddTransformationMap("TM1", 3, 2);
    const std::string usage =
        "7T5  INTPID(X12)  TPTID(MAP1)  FORMAT(F1)  TPNICKN(P1)  APPLTPID(APP1)  ACTIVE(Y)  TESTIND(T)\r\n";
    std::string partner = FileBytes(Write({{kPartner, "P1", {}}}));
    partner.insert(partner.rfind("000\r\n"), usage);
    struct Root {
        int type;
        const char* key;
    };
    struct Case {
        const char* name;
        std::string bytes;
        std::string code; // the record changed: its code, a piece it holds, and the change
        std::string holding;
        std::string from;
        std::string to;
        std::vector<Root> refused;
        const char* reason;
        Root imported;
    };
    const Case cases[] = {
        {"a partner's usage of another partner",
         partner,
         "7T5",
         "TPNICKN(P1)",
         "TPNICKN(P1)",
         "TPNICKN(P2)",
         {{kPartner, "P1"}},
         "its TPNICKNM (TPNICKN) is P2, not P1",
         {kPartner, "P1"}},
        {"a code list's entry of another list",
         FileBytes(Write({{kCodeList, "CL1", {}}})),
         "8B2",
         "TBLID(CL1)",
         "TBLID(CL1)",
         "TBLID(CL2)",
         {{kCodeList, "CL1"}},
         "its TBLID (TBLID) is CL2, not CL1",
         {kCodeList, "CL1"}},
        {"a standard's segment detail of another standard",
         FileBytes(Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}})),
         "1Y5",
         "SEGID(S1)",
         "STDID(D1)",
         "STDID(D9)",
         {{kStandardTransaction, "T1"}, {kStandardDictionary, "D1"}},
         "its STDID (STDID) is D9, not D1",
         {kStandardDictionary, "D1"}},
        {"a data format dictionary's record member of another dictionary",
         FileBytes(Write({{kDataFormatDictionary, "DF1", kDictionaryOptions}})),
         "2WA",
         "(R1)",
         "DICTIONARYNAME(DF1)",
         "DICTIONARYNAME(DF2)",
         {{kDataFormat, "F1"}, {kDataFormatDictionary, "DF1"}},
         "its DICTIONARYNAME (DICTIONARYNAME) is DF2, not DF1",
         {kDataFormatDictionary, "DF1"}},
        {"a control string's row of another map",
         FileBytes(Write({{701, "TM1", {702}}})),
         "4C2",
         "TPTID(TM1)",
         "TPTID(TM1)",
         "TPTID(TM2)",
         {{701, "TM1"}},
         "its MAPID (TPTID) is TM2, not TM1",
         {701, "TM1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string record = RecordsOf(c.bytes, 0, c.bytes.size(), c.code, {c.holding, c.from}).at(0);
        const std::string changed = str::ReplaceAll(record, c.from, c.to);
        std::string bytes = c.bytes;
        bytes.replace(bytes.find(record), record.size(), changed);
        const std::string path = WriteTestFile(bytes);
        // A partner's import asks how its usages are settled, should it get so far.
        ScriptedDialogs scripts;
        for (std::size_t import = 0; import <= c.refused.size(); ++import)
            scripts.On(CImportUsagesOptionsDlg::kTemplateId,
                       [](CWnd& options) { options.SendMessage(WM_COMMAND, IDOK); });
        for (const Root& root : c.refused) {
            SCOPED_TRACE(root.key);
            const SystemSnapshot before = m_target->Snapshot();
            const std::size_t toldBefore = m_messages->AllTexts().size();
            EXPECT_FALSE(Import(path, root.type, root.key));
            EXPECT_EQ(m_importer->GetRecordText(), changed);
            const std::string told = m_messages->AllTexts().substr(toldBefore);
            EXPECT_NE(told.find("14354 - "), std::string::npos) << told;
            EXPECT_NE(told.find(c.reason), std::string::npos) << told;
            EXPECT_EQ(m_target->Snapshot(), before);
        }
        EXPECT_TRUE(Import(WriteTestFile(c.bytes), c.imported.type, c.imported.key)) << Why();
    }
    EXPECT_EQ(m_target->Keys(202), Keys{"X12|MAP1|F1|P1|APP1"});
    const Keys entries = m_target->Keys(kCodeListEntry);
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& key) { return key.rfind("CL1|", 0) == 0; }),
              2);
    EXPECT_EQ(m_target->Keys(kTransactionDetail), (Keys{"D1|T1|1|1", "D1|T1|1|2", "D1|T1|1|3", "D1|T2|1|1"}));
    EXPECT_EQ(m_target->Keys(kRecordMember).size(), 5u);
    EXPECT_EQ(m_target->Keys(702), (Keys{"TM1|1|MP", "TM1|2|MP"}));
}

// An envelope profile's passwords never show in clear when its record fails: not in the record the import
// names as failed, nor in a message or a line of the Execution Status Window, whether the record's reader
// refuses it (a value longer than its column, a parenthesis not closed) or the database does.
TEST_F(ImportScenario, AFailedRecordShowsItsPasswordsMasked) {
    constexpr const char* kSecret = "PWT";
    m_source->Insert("EDIPSEE", "EDIFKEY, UNB11, UNB12, UNG13", "'E1', 'REF', 'PWTWELVE', 'PWTHIRTEEN'");
    const std::string whole = FileBytes(Write({{112, "E1", {}}}));
    const std::size_t start = whole.find("\n7P2") + 1;
    const std::size_t end = whole.find("\r\n", start);
    const std::string record = whole.substr(start, end - start);
    ASSERT_NE(record.find("UNB12(PWTWELVE)"), std::string::npos) << record;
    ASSERT_NE(record.find("UNG13(PWTHIRTEEN)"), std::string::npos) << record;
    auto withRecord = [&](const std::string& changed) {
        return whole.substr(0, start) + changed + whole.substr(end);
    };
    const struct {
        const char* name;
        std::string bytes;
        bool refusedByDatabase;
    } cases[] = {
        {"a value longer than its column",
         withRecord(str::ReplaceAll(record, "UNB11(REF)", "UNB11(" + std::string(15, 'R') + ")")), false},
        {"a parenthesis not closed", withRecord(record.substr(0, record.find("UNB12(PWT") + 10)), false},
        // The server may tell the value that broke a unique index in the error.
        {"a password that an index allows once", whole, true},
        {"refused by the database", whole, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string table = m_target->Db().Qualified("EDIPSEE");
        if (&c == &cases[2]) {
            m_target->Insert("EDIPSEE", "EDIFKEY, UNB12", "'E9', 'PWTWELVE'");
            m_target->Execute("CREATE UNIQUE INDEX EDIPSEE_UNB12 ON " + table + " (UNB12)");
        } else if (&c == &cases[3]) {
            m_target->Execute("DROP INDEX " + m_target->Db().Qualified("EDIPSEE_UNB12"));
            if (TestDriver() == ScratchDatabase::Driver::PostgreSQL) {
                m_target->Execute(
                    "CREATE OR REPLACE FUNCTION refuse_row() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                    "'refused'; END $$ LANGUAGE plpgsql");
                m_target->Execute("CREATE TRIGGER refuse BEFORE INSERT ON " + table +
                                  " FOR EACH ROW EXECUTE FUNCTION refuse_row()");
            } else {
                m_target->Execute("CREATE TRIGGER refuse BEFORE INSERT ON " + table +
                                  " BEGIN SELECT RAISE(ABORT, 'refused'); END");
            }
        }
        const std::size_t toldBefore = m_messages->AllTexts().size();
        const std::size_t linesBefore = Transcript().size();
        EXPECT_FALSE(Import(WriteTestFile(c.bytes), 112, "E1"));
        const std::string named = m_importer->GetRecordText();
        EXPECT_EQ(named.find(kSecret), std::string::npos) << named;
        EXPECT_NE(named.find("UNB12(****"), std::string::npos) << named;
        const std::string told = m_messages->AllTexts().substr(toldBefore);
        EXPECT_NE(told, "");
        EXPECT_EQ(told.find(kSecret), std::string::npos) << told;
        if (c.refusedByDatabase) {
            EXPECT_NE(told.find("11052 - "), std::string::npos) << told;
        }
        for (std::size_t line = linesBefore; line < Transcript().size(); ++line)
            EXPECT_EQ(Transcript()[line].find(kSecret), std::string::npos) << Transcript()[line];
    }
}

// How a root import can end without success, on an empty system (the objects are new) or on one holding
// the dictionary (the objects replace existing ones).
struct FailureCase {
    const char* name;
    bool existing;
    // Answer to the replace question (0: none asked), whether the status window's Cancel is pressed,
    // whether a record deep in the file is damaged.
    int answer;
    bool cancelInWindow;
    bool damaged;
    bool stopped;
};

class ImportFailure : public ImportScenario, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImportFailure, LeavesTheSystemAsItWas) {
    const FailureCase& c = GetParam();
    MemberRemovingKinds kinds;
    if (c.existing)
        AddStaleStandard();
    std::string bytes = FileBytes(Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}}));
    std::string damagedRecord;
    if (c.damaged) {
        // The last segment detail loses the parenthesis that closes its last value.
        const std::size_t start = bytes.rfind("\n1Y5") + 1;
        const std::size_t end = bytes.find("\r\n", start);
        bytes.erase(end - 1, 1);
        damagedRecord = bytes.substr(start, end + 1 - start);
    }
    const std::string path = WriteTestFile(bytes);
    const SystemSnapshot before = m_target->Snapshot();
    if (c.answer != 0)
        m_messages->Answer(c.answer);
    if (c.cancelInWindow)
        m_log.get()->CancelStatus();
    EXPECT_FALSE(Import(path, kStandardDictionary, "D1"));
    EXPECT_EQ(m_importer->IsStopped() != FALSE, c.stopped);
    EXPECT_EQ(Questions(), c.answer != 0 ? 1 : 0);
    if (c.damaged) {
        EXPECT_EQ(m_importer->GetRecordText(), damagedRecord);
    }
    const SystemSnapshot after = m_target->Snapshot();
    for (const auto& [table, rows] : before)
        EXPECT_EQ(after.at(table), rows) << table;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportFailure,
    ::testing::Values(FailureCase{"NewDamaged", false, 0, false, true, false},
                      FailureCase{"ReplacementDamaged", true, IDOK, false, true, false},
                      FailureCase{"ReplacementRefused", true, IDCANCEL, false, false, true},
                      FailureCase{"NewCancelled", false, 0, true, false, true},
                      FailureCase{"ReplacementCancelled", true, IDOK, true, false, true}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// Rows of detail kinds go to the database in batches, sent when something reads their table or at the
// commit; a row the database refuses there fails the root as any record does. The failed record is the
// one the driver marks, else the batch's first: neither SQLite's nor PostgreSQL's driver marks one.
TEST_F(ImportScenario, ARowRefusedInABatchFailsTheRootAndNamesTheRefusedRecord) {
    std::string bytes = FileBytes(Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}}));
    // The last segment detail again with another value: the same key twice (a record repeated as it stands
    // is stored once).
    const std::size_t start = bytes.rfind("\n1Y5") + 1;
    const std::size_t end = bytes.find("\r\n", start) + 2;
    const std::string duplicate = str::ReplaceAll(bytes.substr(start, end - start), "DEREQ(M)", "DEREQ(O)");
    bytes.insert(end, duplicate);
    const SystemSnapshot before = m_target->Snapshot();
    EXPECT_FALSE(Import(WriteTestFile(bytes), kStandardDictionary, "D1"));
    EXPECT_FALSE(m_importer->IsStopped());
    // The second of the two is refused, not the batch's first record.
    EXPECT_EQ(m_importer->GetRecordText(), duplicate);
    EXPECT_NE(Why().find("11052 - "), std::string::npos) << Why();
    EXPECT_EQ(m_target->Snapshot(), before);
}

// A value longer than its column is the file's fault: the record is refused with a message naming the field,
// the kind and the width, and the root's import is taken back.
TEST_F(ImportScenario, AValueLongerThanItsColumnNamesTheFieldAndWidthAndChangesNothing) {
    std::string bytes = FileBytes(Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}}));
    const std::size_t record = bytes.find("\n1Y2") + 1;
    const std::size_t description = bytes.find("STDDESC(", record) + 8;
    ASSERT_LT(description, bytes.find("\r\n", record)) << "the transaction record has a description";
    bytes.replace(description, bytes.find(')', description) - description, std::string(81, 'D'));
    const SystemSnapshot before = m_target->Snapshot();
    EXPECT_FALSE(Import(WriteTestFile(bytes), kStandardDictionary, "D1"));
    EXPECT_NE(
        Why().find("14317 - The value of data member \"Description\" on the import record is longer than its "
                   "column.  The object type is \"EDI Standard Transaction\" and the width is 80."),
        std::string::npos)
        << Why();
    EXPECT_EQ(Why().find("11032"), std::string::npos) << Why();
    EXPECT_EQ(m_target->Snapshot(), before);
}

// A small-integer column is bound as a 16-bit parameter: a number past it is refused by the import itself,
// the same on both databases, naming the field, the value and the record, and the root's import is taken
// back; the number at the bound is stored as it is. The column decides, also for a field that keeps its
// number as text (an application control entry's length).
TEST_F(ImportScenario, ANumberPastItsColumnsBindingIsRefusedNamingFieldValueAndRecord) {
    m_source->AddTransformationMap("TM1", 3, 2);
    m_source->Insert("EDIMAPAPPLCNTL", "MAPID, UNIQUEID, SEQNO, PATH, FIELD, LENGTH",
                     "'M1', 0, 0, '', '&LIT A', 6");
    const struct {
        const char* what;
        Root root;
        int rootType;
        const char* record; // the record's code: the first record of it holds the keyword
        const char* keyword;
        const char* column; // the column in the table
        const char* named;  // the message's field, kind and record
    } cases[] = {
        {"code list",
         {kCodeList, "CL1", {}},
         kCodeList,
         "8B1",
         "RECLN(",
         "EDIPSTD.RECLN",
         "data member \"Length\""},
        {"segment element",
         {kStandardDictionaryObject, "D1", kDictionaryOptions},
         kStandardDictionary,
         "1Y5",
         "SEGMAX(",
         "EDISTDSGD.MAXUSE",
         "data member \"Max Use\" is outside -32768 to 32767, the numbers its column holds.  The object type "
         "is \"EDI Standard Segment Details\" and the record is \"D1  S1  1\"."},
        {"map document",
         {kMap, "TM1", kMapOptions},
         kMap,
         "3VA",
         "SEQNO(",
         "EDIMAPSYNTAX.SEQNO",
         "data member \"Sequence Number\" is outside -32768 to 32767, the numbers its column holds.  The "
         "object "
         "type is \"Mapping Syntax Data\" and the record is \"TM1  0\"."},
        {"application control entry",
         {kMap, "M1", kMapOptions},
         kMap,
         "3V9",
         "LENGTH(",
         "EDIMAPAPPLCNTL.LENGTH",
         "data member \"Field Length\" is outside -32768 to 32767, the numbers its column holds.  The object "
         "type is \"Mapping Application Control\" and the record is \"M1  0\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string whole = FileBytes(Write({c.root}));
        const auto withValue = [&](const std::string& number) {
            return WithTaggedValue(whole, c.record, c.keyword, number);
        };
        const SystemSnapshot before = m_target->Snapshot();
        EXPECT_FALSE(Import(WriteTestFile(withValue("40000")), c.rootType, c.root.key));
        EXPECT_NE(Why().find("11033 - The value 40000 of "), std::string::npos) << Why();
        EXPECT_NE(Why().find(c.named), std::string::npos) << Why();
        EXPECT_EQ(Why().find("out of range"), std::string::npos) << Why();
        EXPECT_EQ(m_target->Snapshot(), before);

        m_messages->Clear();
        m_statusWindow->lines.clear();
        EXPECT_TRUE(Import(WriteTestFile(withValue("32767")), c.rootType, c.root.key)) << Why();
        const std::string column(c.column);
        const std::size_t dot = column.find('.');
        EXPECT_EQ(QueryRows(m_target->Db().Direct(), "SELECT MAX(" + column.substr(dot + 1) + ") FROM " +
                                                         m_target->Db().Qualified(column.substr(0, dot))),
                  (TableRows{{"32767"}}));
    }
}

// A number field of an import record takes a whole number that its column holds, a sign or blanks around it
// allowed; any other text is refused, naming the field, the text as the file holds it and the column's own
// range, and the root's import is taken back. Reading the text's leading digits would store a number the file
// never held.
TEST_F(ImportScenario, ANumberFieldTakesOnlyAWholeNumberItsColumnHolds) {
    const std::string segmentDetail =
        " of data member \"Max Use\" is outside -32768 to 32767, the numbers its "
        "column holds.  The object type is \"EDI Standard Segment Details\" and "
        "the record is \"D1  S1  1\".";
    const std::string transactionDetail =
        " of data member \"Max Use\" is outside -2147483648 to 2147483647, the numbers its column holds.  "
        "The object type is \"EDI Standard Transaction Detail\" and the record is \"D1  T1  1  1\".";
    const struct {
        const char* record;
        const char* text;
        const char* stored; // nullptr: refused
    } cases[] = {
        {"1Y5", "abc", nullptr},
        {"1Y5", "7x", nullptr},
        {"1Y5", "-", nullptr},
        {"1Y5", "+-7", nullptr},
        {"1Y5", "7 7", nullptr},
        {"1Y5", "32768", nullptr},
        {"1Y5", "-32769", nullptr},
        {"1Y5", "2147483648", nullptr},
        {"1Y5", "12345678901234567890", nullptr},
        {"1Y3", "2147483648", nullptr},
        {"1Y3", "-99999999999999999999", nullptr},
        {"1Y5", "32767", "32767"},
        {"1Y5", "-32768", "-32768"},
        {"1Y5", "+7", "7"},
        {"1Y5", " 7 ", "7"},
        {"1Y5", "", "0"},
        {"1Y3", "9999", "9999"},
    };
    const std::string whole = FileBytes(Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}}));
    for (const auto& c : cases) {
        const std::string record(c.record);
        SCOPED_TRACE(record + " SEGMAX(" + c.text + ")");
        m_messages->Clear();
        m_statusWindow->lines.clear();
        const SystemSnapshot before = m_target->Snapshot();
        if (!m_target->Keys(kStandardDictionary).empty())
            m_messages->Answer(IDOK);
        const BOOL imported = Import(WriteTestFile(WithTaggedValue(whole, record, "SEGMAX(", c.text)),
                                     kStandardDictionary, "D1");
        if (c.stored == nullptr) {
            EXPECT_FALSE(imported);
            EXPECT_EQ(m_messages->TextOf(11033), "11033 - The value " + std::string(c.text) +
                                                     (record == "1Y5" ? segmentDetail : transactionDetail))
                << Why();
            EXPECT_EQ(m_target->Snapshot(), before);
            continue;
        }
        ASSERT_TRUE(imported) << Why();
        const std::string row =
            record == "1Y5"
                ? m_target->Db().Qualified("EDISTDSGD") + " WHERE SEGID = 'S1' AND POSNO = 1"
                : m_target->Db().Qualified("EDISTDTXD") + " WHERE TRNID = 'T1' AND TABLENO = 1 AND POSNO = 1";
        EXPECT_EQ(QueryRows(m_target->Db().Direct(), "SELECT MAXUSE FROM " + row), (TableRows{{c.stored}}));
    }
}

TEST_F(ImportScenario, RefusingAMemberTakesBackTheDictionaryHeaderItBrought) {
    // A transaction stored without its dictionary header: the import makes the header, then asks.
    m_target->Insert("EDISTDTXH", "STDID, TRNID, DESCRIPT", "'D1', 'T1', 'Old'");
    const SystemSnapshot before = m_target->Snapshot();
    m_messages->Answer(IDCANCEL);
    EXPECT_FALSE(
        Import(Write({{kStandardDictionaryObject, "D1", kDictionaryOptions}}), kStandardTransaction, "T1"));
    EXPECT_TRUE(m_importer->IsStopped());
    EXPECT_EQ(Questions(), 1);
    EXPECT_EQ(m_target->Snapshot(), before);
}

TEST_F(ImportScenario, AnObjectLockedByAnotherUserFailsTheImport) {
    m_target->Insert("EDIPSTP", "TPNICKN, DESCRIPT, LOGLOCK", "'P1', 'Held', 'OTHER'");
    const SystemSnapshot before = m_target->Snapshot();
    EXPECT_FALSE(Import(Write({{kPartner, "P1", {}}}), kPartner, "P1"));
    EXPECT_FALSE(m_importer->IsStopped());
    EXPECT_NE(Why().find("11574 - The current document is locked by \"OTHER\"."), std::string::npos) << Why();
    EXPECT_EQ(m_target->Snapshot(), before);
}

// A record of this release leaves out only empty values; a record of an earlier release leaves out what
// it did not know, and the field takes its default.
TEST_F(ImportScenario, OnlyRecordsOfEarlierReleasesTakeDefaultsForAbsentFields) {
    const struct {
        const char* release;
        const char* application;
        const char* yearField;
    } cases[] = {{"010401000000", "A1", ""}, {"010301000000", "A2", "10"}};
    for (const auto& c : cases) {
        const std::string path = WriteTestFile(std::string("0C1ADMIN   240131101500ENU") + c.release +
                                               "\r\n7P2  PROFID(APPDEFS)  " + "APPLICID(" + c.application +
                                               ")  DESCRIPT(Application)\r\n000\r\n");
        ASSERT_TRUE(Import(path, 103, c.application)) << Why();
        EXPECT_EQ(m_target->Value(103, c.application, "CTRLYY"), c.yearField) << c.release;
    }
}

} // namespace
