// The stored map objects on SQLite and PostgreSQL (with and without qualifier): what a map header's save
// carries into its usages and rules and stamps into the "G" record, the compile hand-off, delete and rename
// with their cascades, the usage queries, the checks of segment HL rows and element mappings with the host
// literal record, and a global variable's rename reaching the maps that use it.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/MapCompilerMaker.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "mapedit/MapElementObject.h"
#include "mapedit/MapGlobalVariableObject.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapSegmentObject.h"
#include "mapedit/MapSyntaxObject.h"
#include "objmgr/Query.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/objmgr/QueryDbFixture.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PartnerFixture.h"
#include "tools/schema/DatabaseSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <type_traits>

namespace {

constexpr int kMapKind = 500;
constexpr int kGlobalVariableKind = 131;
constexpr UINT kHeldByOther = 11661;

// The new name the rename dialog answers with, as a user typing it would.
std::string g_newName;

template <class Owner> class Renamed : public Owner {
public:
    int AskRenameName(CEDIObRow* row) override {
        const int field = std::is_same_v<Owner, CMapGlobalVariableObject> ? 1 : 0;
        const std::string display = g_newName;
        if (field == 1 && !row->SetValue(0, tcText, &display, FALSE, TRUE))
            return IDABORT;
        return row->SetValue(field, tcText, &g_newName, FALSE, TRUE) ? IDOK : IDABORT;
    }
};

// The copy dialog answered with the name COPY1.
class Copied : public CMapHeaderObject {
public:
    int AskCopyName(CEDIObRow* row) override {
        const std::string name = "COPY1";
        return row->SetValue(0, tcText, &name, FALSE, TRUE) ? IDOK : IDABORT;
    }
};

// A compile driver that notes what it was asked and answers whether it wrote a control string.
class RecordingCompiler : public CCtrlString {
public:
    explicit RecordingCompiler(bool writes) : m_writes(writes) {}
    BOOL Compile(CEDILogicalDB*, CEDIObRow*) override {
        ++compiles;
        return TRUE;
    }
    BOOL PrepareSaveObjects(BOOL) override {
        ++prepared;
        return TRUE;
    }
    BOOL WroteControlString() override { return m_writes ? TRUE : FALSE; }
    static inline int compiles = 0;
    static inline int prepared = 0;

private:
    bool m_writes;
};

bool IsStamp(const std::string& text) {
    return text.size() == 14 && std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c); });
}

class MapObjectsDbTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
        m_partners = std::make_unique<PartnerFixture>(m_db->Direct(), m_db->Qualifier(),
                                                      TestDriver() == ScratchDatabase::Driver::PostgreSQL);
        RecordingCompiler::compiles = 0;
        RecordingCompiler::prepared = 0;
    }
    void TearDown() override {
        SetSendReceiveMapCompilerMaker(nullptr);
        SetTransformationMapCompilerMaker(nullptr);
        m_maps.reset();
        m_partners.reset();
        DataFormatDbTest::TearDown();
    }

    // A send ("S") or receive ("R") map over X12V4010 850 and the sample data format, or a data
    // transformation map ("2") without documents.
    void WriteHeader(const std::string& map, const std::string& type) {
        Execute(
            "INSERT INTO " + Qualified("EDIMAPHEAD") +
            " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD) "
            "VALUES (" +
            SqlText(map) + ", '', 'Map', 'X12V4010', '850', 'SAMPLE', 'ORDERS', " + SqlText(type) +
            ", 'S', 'Y')");
    }
    // Usages of the map M1 (send) and R1 (receive), and one of an other map each.
    void WriteUsages(const std::string& send, const std::string& receive) {
        m_partners->WriteSendUsages({{"ID1", send, "ORDERS", "P1", "APP"},
                                     {"ID2", send, "ORDERS", "P2", "APP"},
                                     {"ID3", "OTHER", "ORDERS", "P1", "APP"}});
        m_partners->WriteReceiveUsages({{"P1", receive, "850", "", "", "APP"},
                                        {"P2", receive, "850", "", "", "APP"},
                                        {"P3", "OTHER", "850", "", "", "APP"}});
    }
    void WriteRules(const std::string& map, int count) {
        for (int i = 0; i < count; ++i)
            Execute("INSERT INTO " + Qualified("EDIRULE") +
                    " (DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID) VALUES ('OLDDICT', 'OLDDOC', " +
                    SqlText(map) + ", " + SqlText("PROC" + std::to_string(i)) + ", 'P1', 'APP')");
    }
    // A compiled map's control string: its header row and one row of the string.
    void WriteControlString(const std::string& map) {
        Execute("INSERT INTO " + Qualified("EDIMAPCSTHDR") + " (MAPID, GENDATE, GENTIME) VALUES (" +
                SqlText(map) + ", '20260101', '1200')");
        WriteStringRow("EDIMAPCSTDET", map, "MP");
    }
    // A data format's string, keyed by the format and shared by every map on it.
    void WriteFormatString(const std::string& format) { WriteStringRow("EDIADFCSTDET", format, "AD"); }
    void WriteStringRow(const char* table, const std::string& key, const char* type) {
        Execute("INSERT INTO " + Qualified(table) +
                " (MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE) VALUES (" + SqlText(key) +
                ", '20260101', '1200', 44, 1, '0', " + SqlText(type) + ")");
    }
    std::string Stamp() {
        const TextRows rows = Query("SELECT SYSDATA FROM " + Qualified("EDIPSVL") + " WHERE SYSKEY = 'G'");
        return rows.empty() ? std::string() : rows[0][0];
    }
    // Every UPDATE of the "G" record fails, as one meeting another writer's hold would, until
    // AllowStampWrites runs (on the map's own connection, inside its transaction, as a retry would find it).
    void RefuseStampWrites() {
        const std::string schema = StampSchema();
        if (TestDriver() == ScratchDatabase::Driver::PostgreSQL) {
            Execute("CREATE FUNCTION " + schema +
                    "refuse_stamp() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ LANGUAGE "
                    "plpgsql");
            Execute("CREATE TRIGGER refuse_stamp BEFORE UPDATE ON " + Qualified("EDIPSVL") +
                    " FOR EACH ROW EXECUTE FUNCTION " + schema + "refuse_stamp()");
        } else {
            Execute("CREATE TRIGGER " + schema +
                    "refuse_stamp BEFORE UPDATE ON EDIPSVL BEGIN SELECT RAISE(ABORT, 'refused'); END");
        }
    }
    void AllowStampWrites() {
        if (TestDriver() == ScratchDatabase::Driver::PostgreSQL)
            Link().ExecuteSQL("DROP TRIGGER refuse_stamp ON " + Qualified("EDIPSVL"));
        else
            Link().ExecuteSQL("DROP TRIGGER " + StampSchema() + "refuse_stamp");
    }
    std::string StampSchema() const { return m_db->Qualifier().empty() ? "" : m_db->Qualifier() + "."; }
    TextRows Column(const std::string& columns, const std::string& table, const std::string& where) {
        return Query("SELECT " + columns + " FROM " + Qualified(table) + " WHERE " + where + " ORDER BY 1");
    }
    std::string Header(const std::string& column, const std::string& map) {
        const TextRows rows = Column(column, "EDIMAPHEAD", "MAPID = " + SqlText(map));
        return rows.empty() ? "(none)" : rows[0][0];
    }

    // A manager over the map, loaded as a list's action loads it, nothing locked.
    std::unique_ptr<CEDIObManager> Listed(int kind, const std::string& name) {
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        const std::vector<const void*> values{&name};
        if (!manager->Init(m_system.get(), kind, nullptr) ||
            !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection(values) ||
            !manager->LoadFirst(FALSE))
            return nullptr;
        return manager;
    }

    template <class Owner> BOOL Rename(int kind, const std::string& name, const std::string& newName) {
        RegisterObjectClass(GetObjectClassName(kind),
                            [] { return static_cast<CEDIObject*>(new Renamed<Owner>); });
        g_newName = newName;
        auto manager = Listed(kind, name);
        const BOOL renamed = manager && manager->GetObject()->Rename();
        RegisterObjectClass<Owner>();
        return renamed;
    }

    BOOL Delete(const std::string& name) {
        auto manager = Listed(kMapKind, name);
        return manager && manager->GetObject()->Delete(TRUE, nullptr);
    }

    std::unique_ptr<MapFixture> m_maps;
    std::unique_ptr<PartnerFixture> m_partners;
};

// Saving an opened map: a changed data format of a send map reaches the send usages' ATFID, a changed
// transaction of a receive map the receive usages' TRNID; the other field of each reaches nothing. The
// save marks the map to be compiled and stamps the time of the change at 42-55 only.
TEST_P(MapObjectsDbTest, AnOpenedMapCarriesItsDefinitionIntoItsUsagesAndStampsTheChange) {
    WriteHeader("M1", "S");
    WriteHeader("R1", "R");
    WriteUsages("M1", "R1");
    m_partners->WriteStampRow(std::string(60, '-'));
    const struct {
        const char* map;
        int field;
        const char* value;
        TextRows sendUsages;
        TextRows receiveUsages;
    } cases[] = {
        {"M1", 4, "NEWFMT", {{"NEWFMT"}, {"NEWFMT"}}, {{"850"}, {"850"}}},
        {"M1", 2, "855", {{"NEWFMT"}, {"NEWFMT"}}, {{"850"}, {"850"}}},
        {"R1", 2, "856", {{"NEWFMT"}, {"NEWFMT"}}, {{"856"}, {"856"}}},
        {"R1", 4, "OTHERF", {{"NEWFMT"}, {"NEWFMT"}}, {{"856"}, {"856"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " field " + std::to_string(c.field));
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kMapKind, {c.map}, row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        Set(row, c.field, c.value);
        ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
        EXPECT_EQ(Column("ATFID", "EDITPST", "TPTID = 'M1'"), c.sendUsages);
        EXPECT_EQ(Column("TRNID", "EDITPRT", "TPTID = 'R1'"), c.receiveUsages);
        EXPECT_EQ(Header("COMPREQD", c.map), "Y");
    }
    EXPECT_EQ(Column("ATFID", "EDITPST", "TPTID = 'OTHER'"), (TextRows{{"ORDERS"}}));
    EXPECT_EQ(Column("TRNID", "EDITPRT", "TPTID = 'OTHER'"), (TextRows{{"850"}}));
    const std::string stamp = Stamp();
    EXPECT_EQ(stamp.substr(0, 42), std::string(42, '-')) << stamp;
    EXPECT_TRUE(IsStamp(stamp.substr(42, 14))) << stamp;
    EXPECT_EQ(stamp.substr(56), std::string(4, '-')) << stamp;
    // Every usage the save read for its update was released with it.
    EXPECT_EQ(Column("COUNT(*)", "EDITPST", "LOGLOCK <> ''"), (TextRows{{"0"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

// A usage that another user holds stops the save before anything is written: the header, the usages and
// the "G" record stay as they were and the usages read for the update are free again.
TEST_P(MapObjectsDbTest, AUsageHeldElsewhereStopsTheSaveWithNothingWritten) {
    WriteHeader("M1", "S");
    WriteUsages("M1", "R1");
    m_partners->WriteStampRow("HEAD");
    Execute("UPDATE " + Qualified("EDITPST") + " SET LOGLOCK = 'SOMEONE' WHERE INTPID = 'ID2'");
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(kMapKind, {"M1"}, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    Set(row, 4, "NEWFMT");
    Set(row, 8, "Changed");
    TakeMessages();
    EXPECT_FALSE(manager->SaveObject(FALSE, FALSE));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{kHeldByOther}) << m_messages->AllTexts();
    EXPECT_EQ(Header("ADFID", "M1"), "ORDERS");
    EXPECT_EQ(Header("DESCRIPT", "M1"), "Map");
    EXPECT_EQ(Column("ATFID, LOGLOCK", "EDITPST", "TPTID = 'M1'"),
              (TextRows{{"ORDERS", ""}, {"ORDERS", "SOMEONE"}}));
    EXPECT_EQ(Stamp(), "HEAD");
}

// A data transformation map whose base document changed rewrites DICTID and DOCID of every rule; the base
// is the target document when MAPBASE is 1. An import of such a map touches no rule.
TEST_P(MapObjectsDbTest, AChangedBaseDocumentReachesEveryRuleOfTheMap) {
    m_maps->Header("DT1", true);
    m_maps->Document("DT1", 1, "S", 1, "F", "SAMPLE", "ORDERS");
    m_maps->Document("DT1", 2, "T", 1, "E", "X12V4010", "850");
    WriteRules("DT1", 2);
    WriteRules("DT2", 1);
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(kMapKind, {"DT1"}, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    // The rule page reads the target rows through the header row as the editor does.
    CEDIObject* targets = row->OpenChild(CMapHeaderObject::kTargetSyntaxRelation, CEDIObject::opOpen, FALSE,
                                         nullptr, nullptr, TRUE);
    ASSERT_NE(targets, nullptr);
    std::vector<CEDIObRow*> rows;
    ASSERT_TRUE(targets->ReadAllRows(rows));
    ASSERT_EQ(rows.size(), 1u);
    Set(rows[0], 6, "855");
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Column("DICTID, DOCID", "EDIRULE", "MAPID = 'DT1'"),
              (TextRows{{"X12V4010", "855"}, {"X12V4010", "855"}}));
    EXPECT_EQ(Column("DICTID, DOCID", "EDIRULE", "MAPID = 'DT2'"), (TextRows{{"OLDDICT", "OLDDOC"}}));
    // The stored base stays: a data transformation map keeps its MAPBASE.
    EXPECT_EQ(Header("MAPBASE", "DT1"), "T");
}

// Compile: the installed driver runs, the map is marked compiled and 0-13 stamped in the save that follows;
// a driver that wrote nothing leaves the map as it was. Without mapping rows nothing is compiled (15803);
// without a driver the compile is not available (11599).
TEST_P(MapObjectsDbTest, ACompileMarksTheMapCompiledOnlyWhenTheDriverWroteAControlString) {
    WriteHeader("M1", "S");
    Execute("INSERT INTO " + Qualified("EDIMAPSEG") +
            " (MAPID, TABLENO, POSNO, OCCURNO) VALUES ('M1', 1, 10, 1)");
    WriteHeader("EMPTY", "S");
    m_partners->WriteStampRow("HEAD");
    const auto compile = [&](const std::string& map) {
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kMapKind, {map}, row);
        EXPECT_NE(manager, nullptr) << m_messages->AllTexts();
        const BOOL compiled = manager && manager->GetObject()->Compile();
        if (manager)
            manager->GetObject()->Unlock();
        return compiled;
    };
    // The program installs the send/receive driver; without one the compile is not available.
    SetSendReceiveMapCompilerMaker(nullptr);
    TakeMessages();
    EXPECT_FALSE(compile("M1"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{11599});
    EXPECT_FALSE(compile("EMPTY"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15803});

    SetSendReceiveMapCompilerMaker([] { return std::make_unique<RecordingCompiler>(false); });
    EXPECT_TRUE(compile("M1")) << m_messages->AllTexts();
    EXPECT_EQ(RecordingCompiler::compiles, 1);
    EXPECT_EQ(Header("COMPREQD", "M1"), "Y");
    EXPECT_EQ(Stamp(), "HEAD");

    SetSendReceiveMapCompilerMaker([] { return std::make_unique<RecordingCompiler>(true); });
    EXPECT_TRUE(compile("M1")) << m_messages->AllTexts();
    EXPECT_EQ(RecordingCompiler::compiles, 2);
    EXPECT_EQ(Header("COMPREQD", "M1"), "N");
    const std::string stamp = Stamp();
    // A short record is padded so that both stamps have their place.
    ASSERT_GE(stamp.size(), 56u) << stamp;
    EXPECT_TRUE(IsStamp(stamp.substr(0, 14))) << stamp;
    EXPECT_EQ(stamp.substr(14, 42).find_first_not_of(' '), std::string::npos) << stamp;
    // The driver that wrote a string writes its control-string objects in the save that marks the map
    // compiled; the one that wrote none is not asked.
    EXPECT_EQ(RecordingCompiler::prepared, 1);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(MapObjectsDbTest, ATransformationCompilePreparesItsObjectsForTheSaveThatFollows) {
    m_maps->WriteSample();
    SetTransformationMapCompilerMaker([] { return std::make_unique<RecordingCompiler>(true); });
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(kMapKind, {MapFixture::kSampleMap}, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    ASSERT_TRUE(manager->GetObject()->Compile()) << m_messages->AllTexts();
    EXPECT_EQ(RecordingCompiler::prepared, 1);
    // Without a "G" record nothing is stamped and the save goes on.
    EXPECT_EQ(Header("COMPREQD", MapFixture::kSampleMap), "N");
    EXPECT_EQ(Stamp(), "");
}

// Delete: a data transformation map takes its rules and control string along; a send map its send usages.
// Rename: usages and control string follow the new name. Both stamp 0-13 and 42-55; a held usage stops
// either with 11661 and nothing changed.
TEST_P(MapObjectsDbTest, DeleteAndRenameTakeUsagesRulesAndControlStringsAlong) {
    m_maps->Header("DT1", false);
    WriteRules("DT1", 2);
    WriteRules("DT2", 1);
    WriteControlString("DT1");
    WriteControlString("M1");
    WriteFormatString("ORDERS");
    WriteHeader("M1", "S");
    WriteUsages("M1", "R1");
    m_partners->WriteStampRow("HEAD");

    ASSERT_TRUE(Delete("DT1")) << m_messages->AllTexts();
    EXPECT_EQ(Header("MAPID", "DT1"), "(none)");
    EXPECT_EQ(Column("MAPID", "EDIRULE", "MAPID LIKE 'DT%'"), (TextRows{{"DT2"}}));
    EXPECT_EQ(Column("MAPID", "EDIMAPCSTDET", "1 = 1"), (TextRows{{"M1"}}));
    EXPECT_EQ(Column("MAPID", "EDIMAPCSTHDR", "1 = 1"), (TextRows{{"M1"}}));
    std::string stamp = Stamp();
    ASSERT_GE(stamp.size(), 56u) << stamp;
    EXPECT_TRUE(IsStamp(stamp.substr(0, 14)) && IsStamp(stamp.substr(42, 14))) << stamp;

    Execute("UPDATE " + Qualified("EDITPST") + " SET LOGLOCK = 'SOMEONE' WHERE INTPID = 'ID2'");
    TakeMessages();
    EXPECT_FALSE(Rename<CMapHeaderObject>(kMapKind, "M1", "M9"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{kHeldByOther}) << m_messages->AllTexts();
    EXPECT_EQ(Column("TPTID", "EDITPST", "INTPID IN ('ID1', 'ID2')"), (TextRows{{"M1"}, {"M1"}}));
    EXPECT_EQ(Header("MAPID", "M1"), "M1");

    Execute("UPDATE " + Qualified("EDITPST") + " SET LOGLOCK = ''");
    Execute("UPDATE " + Qualified("EDIMAPHEAD") + " SET LOGLOCK = ''");
    Execute("UPDATE " + Qualified("EDIPSVL") + " SET SYSDATA = 'HEAD'");
    ASSERT_TRUE(Rename<CMapHeaderObject>(kMapKind, "M1", "M9")) << m_messages->AllTexts();
    EXPECT_EQ(Header("MAPID", "M9"), "M9");
    EXPECT_EQ(Column("TPTID", "EDITPST", "INTPID IN ('ID1', 'ID2', 'ID3')"),
              (TextRows{{"M9"}, {"M9"}, {"OTHER"}}));
    EXPECT_EQ(Column("MAPID", "EDIMAPCSTDET", "1 = 1"), (TextRows{{"M9"}}));
    EXPECT_EQ(Column("MAPID", "EDIMAPCSTHDR", "1 = 1"), (TextRows{{"M9"}}));
    // The data format's string is the format's, whatever happens to a map on it.
    EXPECT_EQ(Column("MAPID", "EDIADFCSTDET", "1 = 1"), (TextRows{{"ORDERS"}}));
    stamp = Stamp();
    ASSERT_GE(stamp.size(), 56u) << stamp;
    EXPECT_TRUE(IsStamp(stamp.substr(0, 14)) && IsStamp(stamp.substr(42, 14))) << stamp;
}

// An import that replaces a map keeps its usages, rules and control string.
// A map renamed or deleted from its list has none of its detail rows read: they move with the new name and
// go with the map, in every detail table, and another map's rows stay.
TEST_P(MapObjectsDbTest, AMapsDetailRowsFollowItsRenameAndGoWithItsDelete) {
    m_maps->WriteSample();
    m_maps->Header("OTHER", false);
    m_maps->Document("OTHER", 1, "S", 1, "F", "SAMPLE", "ORDERS");
    const std::string sample = MapFixture::kSampleMap;
    WriteControlString(sample);
    WriteControlString("OTHER");
    const std::vector<std::string> tables{"EDIMAPSYNTAX", "EDIMAPREF",    "EDIMAPNODES", "EDIMAPCMDS",
                                          "EDIMAPLCLVAR", "EDIMAPCSTHDR", "EDIMAPCSTDET"};
    const auto countsOf = [&](const std::string& map) {
        TextRows counts;
        for (const std::string& table : tables)
            counts.push_back(Column("COUNT(*)", table, "MAPID = " + SqlText(map))[0]);
        return counts;
    };
    const TextRows stored = countsOf(sample);
    for (const auto& count : stored)
        ASSERT_NE(count[0], "0") << ::testing::PrintToString(stored);
    const TextRows other = countsOf("OTHER");

    ASSERT_TRUE(Rename<CMapHeaderObject>(kMapKind, sample, "NEWNAME")) << m_messages->AllTexts();
    EXPECT_EQ(countsOf("NEWNAME"), stored);
    EXPECT_EQ(countsOf(sample), TextRows(tables.size(), {"0"}));

    ASSERT_TRUE(Delete("NEWNAME")) << m_messages->AllTexts();
    EXPECT_EQ(countsOf("NEWNAME"), TextRows(tables.size(), {"0"}));
    EXPECT_EQ(countsOf("OTHER"), other);
}

TEST_P(MapObjectsDbTest, AMapDeletedForAnImportKeepsWhatRefersToIt) {
    m_maps->Header("DT1", false);
    WriteRules("DT1", 1);
    WriteControlString("DT1");
    auto manager = Listed(kMapKind, "DT1");
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    CEDIObject* object = manager->GetObject();
    object->SetOperation(CEDIObject::opImport);
    ASSERT_TRUE(object->Delete(TRUE, nullptr)) << m_messages->AllTexts();
    EXPECT_EQ(Column("MAPID", "EDIRULE", "1 = 1"), (TextRows{{"DT1"}}));
    EXPECT_EQ(Column("MAPID", "EDIMAPCSTDET", "1 = 1"), (TextRows{{"DT1"}}));
    EXPECT_EQ(Column("MAPID", "EDIMAPCSTHDR", "1 = 1"), (TextRows{{"DT1"}}));
}

// The usage list of a map: the stored query with the map's name bound to its condition (a quote in the name
// stays data) and the restriction parameters of its type; a data transformation map needs its base document
// (15805 names the map).
TEST_P(MapObjectsDbTest, TheUsageQueriesListExactlyTheMapsRows) {
    WriteHeader("M'1", "S");
    WriteHeader("R1", "R");
    m_maps->Header("DT1", false);
    m_maps->Document("DT1", 1, "S", 1, "F", "SAMPLE", "ORDERS");
    m_maps->Header("DT2", true);
    m_maps->Document("DT2", 1, "S", 1, "F", "SAMPLE", "ORDERS");
    WriteUsages("M'1", "R1");
    WriteRules("DT1", 2);
    // The stored queries are those of a new configuration, which here shares the system's database.
    const SchemaDdl ddl(TestDriver() == ScratchDatabase::Driver::PostgreSQL ? SqlDialect::PostgreSQL
                                                                            : SqlDialect::SQLite,
                        "");
    DatabaseSetup::Install(m_db->Direct(), ddl, SchemaPart::Configuration);
    CEDILogicalDB config;
    ASSERT_TRUE(config.SetDefinition("CONFIG", m_db->DataSource())) << m_messages->AllTexts();
    ScriptedQueryServices services(&config);
    const struct {
        const char* map;
        const char* query;
        std::vector<std::string> parameters; // "column=value"
        int rows;
    } cases[] = {
        {"M'1", "Map Send Usages", {"1=M'1", "2=ORDERS"}, 2},
        {"R1", "Map Receive Usages", {"1=R1", "2=850"}, 2},
        {"DT1", "Map Rules", {"0=DT1", "13=adf", "2=SAMPLE", "1=ORDERS"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        auto manager = Listed(kMapKind, c.map);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        std::vector<std::unique_ptr<CQuery>> queries;
        ASSERT_TRUE(manager->GetObject()->GetUsages(queries)) << m_messages->AllTexts();
        ASSERT_EQ(queries.size(), 1u);
        EXPECT_EQ(queries[0]->GetName(), c.query);
        std::vector<void*>* values = nullptr;
        std::vector<int>* columns = nullptr;
        std::vector<int>* types = nullptr;
        queries[0]->GetParameterArrays(values, columns, types);
        std::vector<std::string> parameters;
        for (std::size_t i = 0; i < columns->size(); ++i)
            parameters.push_back(std::to_string((*columns)[i]) + "=" +
                                 *static_cast<std::string*>((*values)[i]));
        EXPECT_EQ(parameters, c.parameters);
        ASSERT_TRUE(queries[0]->Execute(m_system.get(), nullptr, FALSE)) << m_messages->AllTexts();
        EXPECT_EQ(queries[0]->GetRowCount(), c.rows);
    }
    TakeMessages();
    auto manager = Listed(kMapKind, "DT2");
    ASSERT_NE(manager, nullptr);
    std::vector<std::unique_ptr<CQuery>> queries;
    EXPECT_FALSE(manager->GetObject()->GetUsages(queries));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15805});
    EXPECT_NE(m_messages->TextOf(15805).find("\"DT2\""), std::string::npos) << m_messages->TextOf(15805);
}

// A send or receive map needs its four document fields (15804 names the first empty one by its caption);
// MAPBASE follows the map type.
TEST_P(MapObjectsDbTest, ASendOrReceiveHeaderNeedsItsDocumentsAndGetsItsBase) {
    WriteHeader("M1", "S");
    WriteHeader("R1", "R");
    const struct {
        const char* map;
        int emptied;
        std::string caption;
        const char* base;
    } cases[] = {
        {"M1", -1, "", "T"},
        {"R1", -1, "", "S"},
        {"M1", 2, "Transaction", ""},
        {"R1", 3, "Dictionary Name", ""},
        {"M1", 4, "Data Format Name", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " " + std::to_string(c.emptied));
        CEDIObRow* row = nullptr;
        auto manager = OpenForEdit(kMapKind, {c.map}, row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        Set(row, 8, "Changed");
        if (c.emptied >= 0)
            Set(row, c.emptied, "");
        TakeMessages();
        const BOOL saved = manager->SaveObject(FALSE, FALSE);
        if (c.emptied < 0) {
            EXPECT_TRUE(saved) << m_messages->AllTexts();
            EXPECT_EQ(Header("MAPBASE", c.map), c.base);
        } else {
            EXPECT_FALSE(saved);
            EXPECT_EQ(TakeMessages(), std::vector<UINT>{15804});
            const std::string texts = m_messages->AllTexts();
            EXPECT_EQ(texts.substr(texts.rfind("15804 - ")).find("The \"" + c.caption + "\" field"), 8u)
                << texts;
        }
        manager->GetObject()->Unlock();
    }
}

// A renamed global variable: the "G" references to it in every map follow, local variables of the same name
// and references to other globals do not.
TEST_P(MapObjectsDbTest, ARenamedGlobalVariableCarriesItsReferencesInEveryMap) {
    m_maps->GlobalVariable("OUTFILE");
    m_maps->GlobalVariable("OTHER");
    for (const char* map : {"DT1", "DT2"}) {
        m_maps->Header(map, false);
        m_maps->References(map, {{1, "G", -1, "OUTFILE"}, {2, "L", -1, "OUTFILE"}, {3, "G", -1, "OTHER"}});
    }
    ASSERT_TRUE(Rename<CMapGlobalVariableObject>(kGlobalVariableKind, "OUTFILE", "NEWFILE"))
        << m_messages->AllTexts();
    EXPECT_EQ(Query("SELECT MAPID, TYPE, PATH FROM " + Qualified("EDIMAPREF") + " ORDER BY MAPID, UNIQUEID"),
              (TextRows{{"DT1", "G", "NEWFILE"},
                        {"DT1", "L", "OUTFILE"},
                        {"DT1", "G", "OTHER"},
                        {"DT2", "G", "NEWFILE"},
                        {"DT2", "L", "OUTFILE"},
                        {"DT2", "G", "OTHER"}}));
    EXPECT_EQ(Query("SELECT VARNAME FROM " + Qualified("EDIMAPGBLVAR") + " ORDER BY VARNAME"),
              (TextRows{{"NEWFILE"}, {"OTHER"}}));
}

// New, copied and imported maps are saved to be compiled and stamp nothing; an import carries a send map's
// data format into its usages but leaves a data transformation map's rules and stored base alone.
TEST_P(MapObjectsDbTest, NewCopiedAndImportedMapsAreMarkedToBeCompiledWithoutAStamp) {
    WriteHeader("M1", "S");
    WriteUsages("M1", "R1");
    m_maps->Header("DT1", true);
    m_maps->Document("DT1", 1, "S", 1, "F", "SAMPLE", "ORDERS");
    m_maps->Document("DT1", 2, "T", 1, "E", "X12V4010", "850");
    WriteRules("DT1", 1);
    m_partners->WriteStampRow("HEAD");

    CEDIObRow* row = nullptr;
    auto created = NewObject(kMapKind, row);
    ASSERT_NE(created, nullptr) << m_messages->AllTexts();
    for (const auto& [field, value] : std::vector<std::pair<int, std::string>>{
             {0, "NEW1"}, {1, "X12V4010"}, {2, "850"}, {3, "SAMPLE"}, {4, "ORDERS"}, {5, "S"}, {8, "New"}})
        Set(row, field, value);
    ASSERT_TRUE(created->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Header("COMPREQD", "NEW1"), "Y");
    EXPECT_EQ(Header("MAPBASE", "NEW1"), "T");

    Execute("UPDATE " + Qualified("EDIMAPHEAD") + " SET COMPREQD = 'N'");
    RegisterObjectClass(GetObjectClassName(kMapKind), [] { return static_cast<CEDIObject*>(new Copied); });
    auto listed = Listed(kMapKind, "M1");
    const BOOL copied = listed && listed->GetObject()->Copy() == TRUE;
    RegisterObjectClass<CMapHeaderObject>();
    ASSERT_TRUE(copied) << m_messages->AllTexts();
    EXPECT_EQ(Header("COMPREQD", "COPY1"), "Y");

    CEDIObRow* imported = nullptr;
    auto import = OpenForEdit(kMapKind, {"M1"}, imported);
    ASSERT_NE(import, nullptr) << m_messages->AllTexts();
    import->GetObject()->SetOperation(CEDIObject::opImport);
    Set(imported, 4, "IMPFMT");
    ASSERT_TRUE(import->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Column("ATFID", "EDITPST", "TPTID = 'M1'"), (TextRows{{"IMPFMT"}, {"IMPFMT"}}));
    EXPECT_EQ(Header("COMPREQD", "M1"), "Y");

    CEDIObRow* transformation = nullptr;
    auto importDt = OpenForEdit(kMapKind, {"DT1"}, transformation);
    ASSERT_NE(importDt, nullptr) << m_messages->AllTexts();
    importDt->GetObject()->SetOperation(CEDIObject::opImport);
    CEDIObject* targets = transformation->OpenChild(CMapHeaderObject::kTargetSyntaxRelation,
                                                    CEDIObject::opImport, FALSE, nullptr, nullptr, TRUE);
    ASSERT_NE(targets, nullptr);
    std::vector<CEDIObRow*> rows;
    ASSERT_TRUE(targets->ReadAllRows(rows));
    ASSERT_EQ(rows.size(), 1u);
    Set(rows[0], 6, "855");
    Set(transformation, 8, "Imported");
    ASSERT_TRUE(importDt->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Column("DICTID, DOCID", "EDIRULE", "MAPID = 'DT1'"), (TextRows{{"OLDDICT", "OLDDOC"}}));
    EXPECT_EQ(Header("MAPBASE", "DT1"), "T");
    EXPECT_EQ(Header("COMPREQD", "DT1"), "Y");
    EXPECT_EQ(Stamp(), "HEAD");
}

// The "G" record is written last: when its write fails, the header and the usages written before it are
// undone with the transaction and the usages read for the update are free again.
TEST_P(MapObjectsDbTest, AFailureAtTheLastWriteLeavesTheMapAndItsUsagesAsTheyWere) {
    WriteHeader("M1", "S");
    WriteUsages("M1", "R1");
    m_partners->WriteStampRow("HEAD");
    RefuseStampWrites();
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(kMapKind, {"M1"}, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    Set(row, 4, "NEWFMT");
    Set(row, 8, "Changed");
    EXPECT_FALSE(manager->SaveObject(FALSE, FALSE));
    EXPECT_EQ(Header("ADFID", "M1"), "ORDERS");
    EXPECT_EQ(Header("DESCRIPT", "M1"), "Map");
    EXPECT_EQ(Column("ATFID, LOGLOCK", "EDITPST", "TPTID = 'M1'"),
              (TextRows{{"ORDERS", ""}, {"ORDERS", ""}}));
    EXPECT_EQ(Stamp(), "HEAD");
}

// A refused write of the "G" record offers Retry; answered so once the record is free, the same save goes
// on within its transaction (a server that aborts a transaction at an error included) and keeps the map's
// rows written before it. The record is the save's last write.
TEST_P(MapObjectsDbTest, ARetryOfTheRefusedStampWriteCompletesTheSave) {
    WriteHeader("M1", "S");
    WriteUsages("M1", "R1");
    m_partners->WriteStampRow(std::string(60, '-'));
    RefuseStampWrites();
    m_messages->Answer(IDRETRY, [this] { AllowStampWrites(); });
    CEDIObRow* row = nullptr;
    auto manager = OpenForEdit(kMapKind, {"M1"}, row);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    Set(row, 4, "NEWFMT");
    m_statements.clear();
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(TakeMessages().size(), 1u) << m_messages->AllTexts();
    EXPECT_EQ(Header("ADFID", "M1"), "NEWFMT");
    EXPECT_EQ(Column("ATFID", "EDITPST", "TPTID = 'M1'"), (TextRows{{"NEWFMT"}, {"NEWFMT"}}));
    EXPECT_TRUE(IsStamp(Stamp().substr(42, 14))) << Stamp();
    std::vector<std::string> writes;
    for (const std::string& sql : m_statements)
        if (sql.rfind("UPDATE", 0) == 0 || sql.rfind("INSERT", 0) == 0 || sql.rfind("DELETE", 0) == 0)
            writes.push_back(sql);
    ASSERT_FALSE(writes.empty());
    EXPECT_NE(writes.back().find("EDIPSVL"), std::string::npos) << writes.back();
}

DATAFORMAT_DB_TEST_SUITE(MapObjectsDbTest);

} // namespace
