// An administrator's day in the running program, on the embedded SQLite default and on a PostgreSQL server
// alike: the envelope standard compiled, a COBOL copybook imported into a data-format dictionary and a DTD
// into an XML dictionary; a send map made through the Create a Map wizard, a field dragged onto an element
// and commented in the element editor, closed and opened again unchanged, and a data transformation map
// made through the wizard too, with a command typed on a global variable; a receive map made through the
// wizard, a field dragged and its loop qualified; a trading partner typed on its pages, an X12 envelope
// profile, the partner's send and receive usages and map rule on those maps wrapped in it, and its control
// numbers; the three maps compiled from the Maps list into the control strings worked out by hand, the
// receive map once its loop, qualified with nothing mapped inside, lost its mapping; the three maps exported
// with their definitions, the partner, its usages, rule, profile and control numbers to a tagged file,
// imported into an empty second system, where the rows are the first's, and compiled there into the same
// bytes; the first system's data moved into a third by the release-migration wizard compiles into them too.
// The standard the maps use is made first, from the EDI Standards list: its dictionary, a code list, elements
// and composites, segments with their notes, and two transactions, one with a loop. The copybook's dictionary
// and record-ID info and the DTD's XML dictionary are made from their lists too; SchemaLoom converts the DTD
// first, and its export file's standard is imported from the file's tree window.
#include "core/EDILogicalDB.h"
#include "core/TableRegistry.h"
#include "dataformat/ADFDictionaryTabPageGeneral.h"
#include "dataformat/ADFRecordIDInfoTabPageGeneral.h"
#include "editor/TreeMessages.h"
#include "exchange/ExportUsagesDlg.h"
#include "exchange/ImportUsagesOptionsDlg.h"
#include "exchange/SelectFileFormatDlg.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "mapedit/MapCreatePageMapName.h"
#include "mapedit/MapDlgElement.h"
#include "mapedit/MapTabPageDetails.h"
#include "objmgr/EDIObManager.h"
#include "partner/EnvpTabPageGeneral.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "partner/TPControlNumbers.h"
#include "partner/TPRuleUsgTabPageGen.h"
#include "partner/TPTabPages.h"
#include "partner/UsageGeneralPages.h"
#include "platform/base/Exceptions.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PropertySheet.h"
#include "schemaloom/ConvertDTD.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/MainFrame.h"
#include "shell/SelectSystemDlg.h"
#include "standards/ImportXMLDTDDlg.h"
#include "standards/StdDictTabPageGeneral.h"
#include "standards/StdElemTabPageGeneral.h"
#include "standards/StdNotesTabPageGen.h"
#include "standards/StdPartDetailTabPage.h"
#include "standards/StdSegmTabPageGeneral.h"
#include "standards/StdTranDetailTabPage.h"
#include "standards/StdTranTabPageGeneral.h"
#include "standards/XLationTabPages.h"
#include "standards/XMLDictTabPageGeneral.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/StandardControlStringFixture.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/core/SchemaProbe.h"
#include "tests/mapedit/MapAppDriving.h"
#include "tests/mapedit/MapCreateAppSteps.h"
#include "tests/mapedit/MapLoadScripts.h"
#include "tests/partner/PartnerAppDriver.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/MapDetailsAppSteps.h"
#include "tests/shell/RunningApp.h"
#include "tests/shell/SplashClick.h"
#include "tests/standards/StandardsAppSteps.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/support/TestEnvironment.h"
#include "tools/csdump/ControlStringDump.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using TextRows = std::vector<std::vector<std::string>>;

constexpr const char* kFirst = "SYS1";
constexpr const char* kSecond = "SYS2";
constexpr const char* kThird = "SYS3";
constexpr const char* kSendMap = "MS1";
constexpr const char* kReceiveMap = "MR1";
constexpr const char* kTransformMap = "DTMAP1";
// The transformation map's command counts a literal longer than a row of EDIMAPCMDS, whose COMMAND column
// is trimmed: stored with COUNT as its reference \18\\ (as long as the name), the first row would end in
// the two blanks before "c", which have to start the second row instead, or the count changes.
const std::string kTransformCommand =
    "COUNT = Length('" + std::string(60, 'a') + "  " + std::string(20, 'b') + "  " + "c')";
// The question whether a loop is qualified by a value or by an occurrence, and the dialog of the occurrence.
constexpr UINT kLoopValueOrOccurrence = 216;
constexpr UINT kQualifyLoopByOccurrence = 292;
constexpr const char* kPartner = "ACME";
// The EDI Standards list's tabs, and the Details page of a standard's part.
constexpr int kDictionariesTab = 0;
constexpr int kTransactionsTab = 1;
constexpr int kSegmentsTab = 2;
constexpr int kElementsTab = 3;
constexpr int kCodeListsTab = 4;
constexpr int kEnvelopeStandardsTab = 5;
constexpr int kPartDetailsPage = 1;
constexpr int kXmlDictionariesTab = 0;
constexpr int kRecordIdInfoKind = 401;
constexpr int kPartnersTab = 0;
constexpr int kControlNumbersTab = 6;
// The partner's X12 envelope profile, on the Setup list's X Envelope Profiles tab, and its interchange
// header page with the sender's and the receiver's qualifier and ID.
constexpr const char* kProfile = "ACMEX";
constexpr int kXEnvelopeProfilesTab = 14;
constexpr int kInterchangeHeaderPage = 1;
constexpr int kIsaSenderQualifier = 1994;
constexpr int kIsaSender = 1995;
constexpr int kIsaReceiverQualifier = 1996;
constexpr int kIsaReceiver = 1997;
// The envelope pages of a send usage and of a map rule, with their envelope type and profile lists.
constexpr int kSendEnvelopePage = 2;
constexpr int kSendEnvelopeType = 1604;
constexpr int kSendEnvelopeProfile = 1548;
constexpr int kRuleEnvelopePage = 2;
constexpr int kRuleEnvelopeType = 2369;
constexpr int kRuleEnvelopeProfile = 2370;
// The object kinds of the partner, its usages and rule, its X12 envelope profile and control numbers.
constexpr int kPartnerKind = 200;
constexpr int kSendUsageKind = 202;
constexpr int kReceiveUsageKind = 203;
constexpr int kMapRuleKind = 222;
constexpr int kXProfileKind = 116;
constexpr int kControlNumbersKind = 204;
// The partner editor's VL Proc Options and User Fields pages, and the first user field's edit.
constexpr int kVlOptionsPage = 4;
constexpr int kUserFieldsPage = 5;
constexpr int kFirstUserField = 1404;
// The system names no server platform: the program compiles for its default host.
constexpr const char* kHost = CEDILogicalDB::kDefaultPlatform;

// The day's systems: the first holds the definitions, the second and third are as the setup made them. The
// data sources carry what a connection needs, so the test reads every system's rows beside the program.
class DaySystems {
public:
    // Empty with the reason when the database cannot be had.
    std::string Create() {
        if (!Postgres()) {
            FreshSqliteSystem(kFirst);
            CreateSqliteSystem(kSecond);
            CreateSqliteSystem(kThird);
            return {};
        }
        std::string whyNot;
        const std::string server = PostgresConnectString(whyNot);
        if (server.empty())
            return whyNot;
        // The configuration in a schema of its own, each system in another that comes first on its path.
        const std::string configuration = NewSchema(whyNot);
        for (const char* system : {kFirst, kSecond, kThird}) {
            const std::string schema = NewSchema(whyNot);
            if (configuration.empty() || schema.empty())
                return whyNot;
            const std::string connect =
                server + "ConnSettings=SET search_path TO " + schema + ", " + configuration + ";";
            // Each search path reaches the configuration another way, so each creation gets a configuration
            // data source of its own; the one the program starts on is registered below.
            DatabaseSetup::CreatePostgres(connect, std::string(system) + "-Config", configuration,
                                          {system, "", DatabaseSetup::LoginName()});
            // The setup keeps passwords out of odbc.ini; the test server's login is no secret.
            const OdbcIniKeys keys = TestDataSourceKeys(connect, true);
            RegisterDataSource(kConfigDsn, keys);
            RegisterDataSource(system, keys);
        }
        return {};
    }

    static bool Postgres() { return DriverUnderTest() == ScratchDatabase::Driver::PostgreSQL; }

    // Without a server a PostgreSQL run is skipped, but not in CI.
    static bool MayGoWithout() { return Postgres() && !MissingServerFails(); }

private:
    std::string NewSchema(std::string& whyNot) {
        m_schemas.push_back(ScratchDatabase::Create(ScratchDatabase::Driver::PostgreSQL, whyNot));
        if (!m_schemas.back())
            return {};
        CDatabase db;
        db.OpenEx(m_schemas.back()->ConnectString());
        return QueryRows(db, "SELECT current_schema()").at(0).at(0);
    }

    std::vector<std::unique_ptr<ScratchDatabase>> m_schemas;
};

TextRows Rows(const char* system, const std::string& sql) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + system);
    TextRows rows = QueryRows(db, sql);
    db.Close();
    return rows;
}

// The rows a map is kept in, but for its change stamps.
TextRows MapRows(const char* system, const std::string& map) {
    TextRows rows;
    for (const char* sql : {"SELECT MAPID, DESCRIPT, MAPTYPE, STDID, TRNID FROM EDIMAPHEAD WHERE MAPID = ?",
                            "SELECT * FROM EDIMAPSEG WHERE MAPID = ? ORDER BY 1, 2, 3, 4, 5",
                            "SELECT * FROM EDIMAPELE WHERE MAPID = ? ORDER BY 1, 2, 3, 4, 5, 6, 7",
                            "SELECT * FROM EDIMAPAPPLCNTL WHERE MAPID = ? ORDER BY 1, 2, 3",
                            "SELECT * FROM EDIMAPSYNTAX WHERE MAPID = ? ORDER BY 1, 2",
                            "SELECT * FROM EDIMAPNODES WHERE MAPID = ? ORDER BY 1, 2",
                            "SELECT * FROM EDIMAPREF WHERE MAPID = ? ORDER BY 1, 2",
                            "SELECT * FROM EDIMAPCMDS WHERE MAPID = ? ORDER BY 1, 2, 3"}) {
        std::string text = sql;
        text.replace(text.find('?'), 1, "'" + map + "'");
        for (auto& row : Rows(system, text))
            rows.push_back(row);
        rows.push_back({"--"});
    }
    return rows;
}

// The transformation map's command as its rows join: rows of at most 100 characters, none ending in a blank.
std::string StoredCommand(const char* system) {
    std::string joined;
    for (const auto& row : Rows(system, std::string("SELECT COMMAND FROM EDIMAPCMDS WHERE MAPID = '") +
                                            kTransformMap + "' ORDER BY PARENTID, SEQNO")) {
        EXPECT_LE(row[0].size(), 100u) << row[0];
        EXPECT_FALSE(row[0].ends_with(' ')) << row[0];
        joined += row[0];
    }
    return joined;
}

// A typed command as it is stored: COUNT as its reference.
std::string StoredForm(const std::string& typed) {
    return "\\18\\\\" + typed.substr(std::string("COUNT").size());
}

// The csdump text of a stored control string up to its structure index, which is the loader's own layout.
std::string DumpedString(CEDILogicalDB& system, const char* table, const std::string& name,
                         const std::string& type) {
    std::vector<StoredControlStringRow> rows;
    std::string error;
    std::string text;
    if (!ReadControlStringRows(system, table, name, type, rows, error))
        return "unread: " + error;
    if (!DumpControlString(type, rows, kHost, text, error))
        return "undumped: " + error;
    return text;
}

std::string Golden(const std::string& name) {
    return csgen::test::ReadFile(std::string(VL_TEST_DATA) + "/controlstrings/" + name);
}

// The send map's string as worked out for EL4's E1 from QTY, but for the header's standard kind: the first
// character of the map standard's envelope type, "X" here where that fixture's standard had none.
std::string SendMapGolden() {
    std::string golden = Golden("mp-el4-send.txt");
    const std::string kind = "header.standardKind = \"\"\n";
    const std::size_t at = golden.find(kind);
    return at == std::string::npos ? golden
                                   : golden.replace(at, kind.size(), "header.standardKind = \"X\"\n");
}

std::string UpToIndex(const std::string& text) {
    return text.substr(0, text.find("index[0]"));
}

// A binary column's bytes as lowercase hexadecimal text, on either database.
std::string HexOf(const std::string& column) {
    return DaySystems::Postgres() ? "encode(" + column + ", 'hex')" : "lower(hex(" + column + "))";
}

// The stored rows of an object kind, every column but the lock and change stamps, binary ones as hexadecimal
// text, in key order.
TextRows KindRows(const char* system, int objectType) {
    const TableDesc* table = FindTableDesc(objectType);
    if (table == nullptr)
        return {{"no table"}};
    std::string columns;
    std::string keys;
    for (const ColumnDesc& column : table->columns) {
        if ((column.flags & (COLUMN_LOCK | COLUMN_LAST_UPDATE_TIME | COLUMN_LAST_UPDATE_USER)) != 0)
            continue;
        columns += (columns.empty() ? "" : ", ") + (column.type == 0 ? HexOf(column.name) : column.name);
        if ((column.flags & COLUMN_KEY) != 0)
            keys += (keys.empty() ? "" : ", ") + std::string(column.name);
    }
    return Rows(system, "SELECT " + columns + " FROM " + table->tableName + " ORDER BY " + keys);
}

// The partner's rows as the day made them, with its usages, rule, envelope profile and control numbers.
TextRows PartnerRows(const char* system) {
    TextRows rows;
    for (const int kind : {kPartnerKind, kSendUsageKind, kReceiveUsageKind, kMapRuleKind, kXProfileKind,
                           kControlNumbersKind}) {
        for (auto& row : KindRows(system, kind))
            rows.push_back(row);
        rows.push_back({"--"});
    }
    return rows;
}

// The bytes of the map's control string with their row chaining, and those of its data format's string kept
// in `formatTable` (the send/receive map's part in EDIADFCSTDET, the format's own string that a
// transformation map compiles in EDICSTX); no format, no format rows.
TextRows CompiledBytes(const char* system, const std::string& map, const std::string& format,
                       const std::string& formatTable = "EDIADFCSTDET") {
    const std::string columns = "SELECT CSTYPE, CSLINUM, CSCONT, CSBYTES, " + HexOf("STRINGS");
    TextRows rows = Rows(system, columns + " FROM EDIMAPCSTDET WHERE MAPID = '" + map + "' ORDER BY CSLINUM");
    if (!format.empty())
        for (auto& row : Rows(system, columns + " FROM " + formatTable + " WHERE MAPID = '" + format +
                                          "' ORDER BY CSTYPE, CSLINUM"))
            rows.push_back(row);
    return rows;
}

class AdministratorDayTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            Prepare();
        } catch (const CException& e) {
            FAIL() << e.GetErrorMessage();
        }
    }

    void Prepare() {
        const std::string whyNot = m_systems.Create();
        if (!whyNot.empty()) {
            if (DaySystems::MayGoWithout())
                GTEST_SKIP() << whyNot;
            FAIL() << whyNot;
        }
        // What the day's maps rest on besides the standard MS the day makes: the sample data format ORDERS,
        // the standard MF and the envelope standard X.
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kFirst);
        DataFormatFixture formats(db, "");
        formats.WriteSample();
        maploader::WriteEnvelopeFStandard(db, "");
        stdcs::WriteStandards(db, "", DaySystems::Postgres());
        db.ExecuteSQL("UPDATE EDISTDSTH SET DICTENVFLAG = 'E' WHERE STDID = 'X'");
        // The global variable the day's transformation map assigns.
        MapFixture(db, "").GlobalVariable("COUNT", "N");
        // The envelope fixture's other two standards hold what no system takes in (an envelope type R,
        // a segment of no maximum use): they stay out of the day.
        for (const char* table :
             {"EDISTDSTH", "EDISTDTXH", "EDISTDTXD", "EDISTDSGH", "EDISTDSGD", "EDISTDDEH", "EDISTDDED",
              "EDISTDENV", "EDISTDTXN", "EDISTDSGN", "EDISTDCDN"})
            db.ExecuteSQL(std::string("DELETE FROM ") + table + " WHERE STDID IN ('R', 'XA')");
        db.Close();
        m_export = testenv::MakeTempDir("adminday") + "/acme.eif";
        appsteps::WatchStatusWindow(m_app.GetMessageLog(), m_status);
    }

    // The status window's lines written since `from`.
    Texts LinesSince(std::size_t from) { return appsteps::StatusLinesSince(m_status, from); }
    std::size_t LineCount() { return m_status != nullptr ? appsteps::StatusLines(*m_status).size() : 0; }

    // Step 1: the envelope standard X compiled from the envelope standards' list.
    void CompileEnvelope(RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = stdapp::OpenList(app, "EDI Standards", kEnvelopeStandardsTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_TRUE(dfapp::SelectRows(*list, kEnvelopeStandardsTab, {"X"}));
        const std::size_t before = LineCount();
        list->RunAction(CEDIObManager::actionCompile);
        ui::ProcessPendingEvents();
        EXPECT_EQ(LinesSince(before), (Texts{"Compiling control string(s)...", "    X",
                                             "Control string compilation completed successfully."}));
        EXPECT_EQ(Rows(kFirst, "SELECT H.MAPID, D.CSLINUM, D.CSCONT, D.CSTYPE FROM EDIENVCSTHDR H, "
                               "EDIENVCSTDET D WHERE H.MAPID = D.MAPID AND H.GENDATE = D.GENDATE AND "
                               "H.GENTIME = D.GENTIME"),
                  (TextRows{{"X", "1", "0", "EV"}}));
        CEDILogicalDB* system = app.OpenSystem(kFirst);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(DumpedString(*system, "EDIENVCSTDET", "X", "EV  "), Golden("env-x.txt"));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-envelope-compiled");
    }

    // Step 1: the standard MS that the day's send and receive maps use, made part by part from the EDI
    // Standards list: each part typed in its editor, saved and closed, its rows read back.
    void MakeStandard(RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = stdapp::OpenList(app, "EDI Standards", kDictionariesTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ASSERT_NO_FATAL_FAILURE(MakeDictionary(app, *list));
        ASSERT_NO_FATAL_FAILURE(MakeCodeList(app, *list));
        ASSERT_NO_FATAL_FAILURE(MakeElements(app, *list));
        ASSERT_NO_FATAL_FAILURE(MakeSegments(app, *list));
        ASSERT_NO_FATAL_FAILURE(MakeSegmentNotes(app, *list));
        ASSERT_NO_FATAL_FAILURE(MakeTransactions(app, *list));
        list->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    }

    // A new part's editor, from File > New on the tab of the EDI Standards list.
    static CEDIEditTabView* NewStandardPart(RunningApp<CEDIApp>& app, CEDIListTabView& list, int tab) {
        app.GetMainFrame()->MDIActivate(list.GetParentFrame());
        if (!list.SelectPage(tab))
            return nullptr;
        ui::ProcessPendingEvents();
        return stdapp::RunListAction(app, list, tab, CEDIObManager::actionNew);
    }

    // A new part of the dictionary MS from the list's tab: its editor, and its General page with the id
    // typed.
    template <class General>
    static void NewPartOfMs(RunningApp<CEDIApp>& app, CEDIListTabView& list, int tab, int idEdit,
                            const std::string& id, CEDIEditTabView*& editor, General*& page) {
        editor = NewStandardPart(app, list, tab);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        page = dynamic_cast<General*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        stdapp::Choose(*page, General::kDictionaryCombo, "MS");
        ui::TypeText(*page->GetDlgItem(idEdit), id);
    }

    // The user picks the entry that starts with the code, as a data type's code leads its meaning.
    static void ChooseCode(CWnd& page, int combo, const std::string& code) {
        for (const std::string& entry : stdapp::ComboEntries(page, combo))
            if (entry.rfind(code + " ", 0) == 0)
                return stdapp::Choose(page, combo, entry);
        ADD_FAILURE() << code << " is not offered";
    }

    // The dictionary MS of envelope type X.
    void MakeDictionary(RunningApp<CEDIApp>& app, CEDIListTabView& list) {
        using P = CStdDictTabPageGeneral;
        CEDIEditTabView* editor = NewStandardPart(app, list, kDictionariesTab);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<P*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        ClickSplashAway();
        const std::pair<int, const char*> typed[] = {{P::kNameEdit, "ms"},
                                                     {P::kVersionEdit, "00"},
                                                     {P::kReleaseEdit, "10"},
                                                     {P::kDescriptionEdit, "Map standard"},
                                                     {P::kPurposeEdit, "Maps"}};
        for (const auto& [id, text] : typed)
            ui::TypeText(*page->GetDlgItem(id), text);
        stdapp::Choose(*page, P::kEnvelopeCombo, "X");
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-standard-dictionary");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst,
                       "SELECT STDID, STDVER, STDREL, ENVNAME, DESCRIPT, PURPOSE FROM EDISTDSTH WHERE "
                       "STDID = 'MS'"),
                  (TextRows{{"MS", "00", "10", "X", "Map standard", "Maps"}}))
            << ::testing::PrintToString(app.BoxTexts());
        // The saved dictionary's row in the list: each title over its own column's text.
        CListGrid& grid = list.GetListPage(kDictionariesTab)->GetGrid();
        std::vector<std::string> shown;
        for (int r = 1; r <= grid.GetRowCount(); ++r)
            if (grid.GetValueRowCol(r, 1) == "MS")
                for (int c = 1; c <= grid.GetColCount(); ++c)
                    shown.push_back(grid.GetValueRowCol(0, c) + ": " + grid.GetValueRowCol(r, c));
        for (const char* cell : {"Envelope Type: X", "Envelope Type: EDI Standard Dictionary",
                                 "Description: Map standard", "Version: 00", "Release: 10"})
            EXPECT_NE(std::find(shown.begin(), shown.end(), cell), shown.end())
                << cell << " in " << ::testing::PrintToString(shown);
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-dictionaries-list");
    }

    // The code list QUALS, which the qualifier K4 takes its values from.
    void MakeCodeList(RunningApp<CEDIApp>& app, CEDIListTabView& list) {
        using P = CXLationTabPage;
        CEDIEditTabView* editor = NewStandardPart(app, list, kCodeListsTab);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<CCodeListTabPage*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        ui::TypeText(*page->GetDlgItem(P::kNameEdit), "quals");
        ui::TypeText(*page->GetDlgItem(P::kDescriptionEdit), "Qualifiers");
        const Texts values = {"BY", "ST"};
        for (std::size_t i = 0; i < values.size(); ++i)
            ASSERT_TRUE(gridtest::TypeIntoCell(page->GetGrid(), int(i) + 1, 1, values[i]));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-standard-code-list");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT TBLID, TBLDSC, TBLTYPE FROM EDIPSTD WHERE TBLID = 'QUALS'"),
                  (TextRows{{"QUALS", "Qualifiers", "V"}}))
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(Rows(kFirst, "SELECT ENTRY FROM EDIPSTV WHERE TBLID = 'QUALS' ORDER BY ENTRY"),
                  (TextRows{{"BY"}, {"ST"}}));
    }

    // The part's members typed on its Details page, a row each, empty cells left alone; the rows its member
    // table then holds added to `stored`: the part, the typed cells and what the grid gives itself.
    template <class Details>
    static void TypeMembers(CEDIEditTabView& editor, const std::string& part, const TextRows& typed,
                            const Texts& given, TextRows& stored) {
        ASSERT_TRUE(editor.SelectPage(kPartDetailsPage));
        ui::ProcessPendingEvents();
        auto* details = dynamic_cast<Details*>(editor.GetPage(kPartDetailsPage));
        ASSERT_NE(details, nullptr);
        for (std::size_t row = 0; row < typed.size(); ++row) {
            for (std::size_t col = 0; col < typed[row].size(); ++col) {
                if (!typed[row][col].empty()) {
                    ASSERT_TRUE(gridtest::TypeIntoCell(details->GetGrid(), int(row) + 1, int(col) + 1,
                                                       typed[row][col]));
                }
            }
            Texts member = {part};
            member.insert(member.end(), typed[row].begin(), typed[row].end());
            member.insert(member.end(), given.begin(), given.end());
            stored.push_back(member);
        }
    }

    // The first system's rows of the query, which orders them by their keys, are the expected ones.
    static void ExpectSortedRows(const std::string& sql, TextRows expected) {
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Rows(kFirst, sql), expected) << sql;
    }

    // The simple elements, then the composites C3 and C2 of them.
    void MakeElements(RunningApp<CEDIApp>& app, CEDIListTabView& list) {
        using G = CStdElemTabPageGeneral;
        struct Element {
            const char* id;
            const char* type;
            const char* minimum;
            const char* maximum;
            const char* codeList;
            const char* description;
            TextRows members; // position, element, requirement
        };
        // A composite has no lengths of its own (they stay 1 and 1) and its grid no maximum use (0).
        const Element elements[] = {
            {"K1", "AN", "1", "10", "", "K1", {}},
            {"K2", "AN", "1", "11", "", "K2", {}},
            {"K3", "AN", "1", "12", "", "K3", {}},
            {"K4", "ID", "2", "2", "QUALS", "K4", {}},
            {"K5", "R", "1", "15", "", "K5", {}},
            {"E1", "ID", "2", "3", "", "Qualifier", {}},
            {"E2", "AN", "1", "35", "", "Name", {}},
            {"E3", "N0", "1", "9", "", "Count", {}},
            {"E4", "DT", "8", "8", "", "Date", {}},
            {"C3", "CD", "1", "1", "", "Three", {{"1", "K1", "M"}, {"2", "K2", "O"}, {"3", "K3", "O"}}},
            {"C2", "CD", "1", "1", "", "Two", {{"1", "K4", "M"}, {"2", "K5", "O"}}},
        };
        TextRows stored;
        TextRows members;
        for (const Element& element : elements) {
            SCOPED_TRACE(element.id);
            CEDIEditTabView* editor = nullptr;
            G* general = nullptr;
            ASSERT_NO_FATAL_FAILURE(
                NewPartOfMs(app, list, kElementsTab, G::kElementEdit, element.id, editor, general));
            ChooseCode(*general, G::kTypeCombo, element.type);
            general->GetDlgItem(G::kDescriptionEdit)->SetWindowText(element.description);
            if (element.members.empty()) {
                general->GetDlgItem(G::kMinLengthEdit)->SetWindowText(element.minimum);
                general->GetDlgItem(G::kMaxLengthEdit)->SetWindowText(element.maximum);
            }
            if (*element.codeList != '\0') {
                partnerapp::DropDown(*general, G::kCodeListCombo);
                partnerapp::Pick(*general, G::kCodeListCombo, element.codeList);
            }
            if (!element.members.empty()) {
                ASSERT_NO_FATAL_FAILURE(
                    TypeMembers<CStdElemDetailTabPage>(*editor, element.id, element.members, {"0"}, members));
                if (std::string(element.id) == "C3")
                    guitest::Screenshot(*app.GetMainFrame(), "adminday-1-standard-composite");
            }
            if (std::string(element.id) == "K4")
                guitest::Screenshot(*app.GetMainFrame(), "adminday-1-standard-element-code-list");
            mapdetailsapp::SaveAndClose(*editor);
            stored.push_back({"MS", element.id, element.type, element.minimum, element.maximum,
                              element.codeList, element.description});
        }
        ExpectSortedRows("SELECT STDID, DEID, DATATYPE, MINLEN, MAXLEN, COALESCE(CODELIST, ''), DESCRIPT "
                         "FROM EDISTDDEH WHERE STDID = 'MS' ORDER BY DEID",
                         stored);
        ExpectSortedRows("SELECT COMPID, POSNO, DEID, REQUIRED, MAXUSE FROM EDISTDDED WHERE STDID = 'MS' "
                         "ORDER BY COMPID, POSNO",
                         members);
    }

    // The segments of T05 and T15, EL1, EL4 and REF with their elements. T15's loop LP and its segments need
    // their headers too: the transaction's grid takes no segment its dictionary lacks.
    void MakeSegments(RunningApp<CEDIApp>& app, CEDIListTabView& list) {
        using G = CStdSegmTabPageGeneral;
        const std::pair<const char*, TextRows> segments[] = {
            {"ST", {}},
            {"EL1",
             {{"1", "E1", "M", "1"}, {"2", "C3", "O", "1"}, {"3", "E3", "O", "2"}, {"4", "C2", "O", "1"}}},
            {"EL4",
             {{"1", "E1", "M", "1"}, {"2", "E2", "O", "1"}, {"3", "E3", "O", "1"}, {"4", "E4", "", "1"}}},
            {"REF", {{"1", "E1", "M", "1"}, {"2", "E2", "O", "1"}}},
            {"SE", {}},
            {"LP", {}},
            {"N1", {}},
            {"N3", {}},
            {"N4", {}},
            {"PER", {}}};
        TextRows headers;
        TextRows members;
        for (const auto& [id, elements] : segments) {
            SCOPED_TRACE(id);
            CEDIEditTabView* editor = nullptr;
            G* general = nullptr;
            ASSERT_NO_FATAL_FAILURE(
                NewPartOfMs(app, list, kSegmentsTab, G::kSegmentEdit, id, editor, general));
            general->GetDlgItem(G::kDescriptionEdit)->SetWindowText("Segment");
            if (!elements.empty()) {
                ASSERT_NO_FATAL_FAILURE(
                    TypeMembers<CStdSegDetailTabPage>(*editor, id, elements, {}, members));
                if (std::string(id) == "EL1")
                    guitest::Screenshot(*app.GetMainFrame(), "adminday-1-standard-segment");
            }
            mapdetailsapp::SaveAndClose(*editor);
            headers.push_back({id, "Segment"});
        }
        ExpectSortedRows("SELECT SEGID, DESCRIPT FROM EDISTDSGH WHERE STDID = 'MS' ORDER BY SEGID", headers);
        ExpectSortedRows("SELECT SEGID, POSNO, DEID, COALESCE(REQUIRED, ''), MAXUSE FROM EDISTDSGD WHERE "
                         "STDID = 'MS' ORDER BY SEGID, POSNO",
                         members);
    }

    // The notes of EL1 and EL4 that relate their elements, from Notes on the segments list; a comment note
    // ("C") takes no relation but "CM".
    void MakeSegmentNotes(RunningApp<CEDIApp>& app, CEDIListTabView& segments) {
        using P = CStdNotesTabPageGen;
        struct Note {
            const char* segment;
            const char* position;
            const char* type;
            const char* relation;
            Texts related;
        };
        const Note notes[] = {{"EL1", "3", "N", "P", {"1", "2", "3", "4"}},
                              {"EL4", "2", "C", "CM", {}},
                              {"EL4", "3", "N", "R", {"3", "4"}},
                              {"EL4", "4", "N", "C", {"1", "2"}}};
        TextRows stored;
        for (const Note& note : notes) {
            SCOPED_TRACE(std::string(note.segment) + "/" + note.position);
            app.GetMainFrame()->MDIActivate(segments.GetParentFrame());
            ASSERT_TRUE(segments.SelectPage(kSegmentsTab));
            stdapp::RunListAction(app, segments, kSegmentsTab, CEDIObManager::actionStandardNotes,
                                  {"MS", note.segment});
            auto* list = dynamic_cast<CEDIListTabView*>(stdapp::ActiveView(app));
            ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
            ASSERT_NE(list, &segments);
            CEDIEditTabView* editor = stdapp::RunListAction(app, *list, 0, CEDIObManager::actionNew);
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            auto* page = dynamic_cast<CStdSegNotesTabPageGen*>(editor->GetPage(0));
            ASSERT_NE(page, nullptr);
            const P::NotesLayout& layout = page->GetLayout();
            stdapp::Choose(*page, int(layout.positionCombo), note.position);
            stdapp::Choose(*page, int(layout.typeCombo), note.type);
            // The comment note's relation is fixed: the user sees it, and cannot choose.
            if (std::string(note.type) == "C")
                EXPECT_EQ(page->GetDlgItemText(int(layout.relationCombo)), note.relation);
            else
                stdapp::Choose(*page, int(layout.relationCombo), note.relation);
            Texts row = {note.segment, note.position, note.type, "1", note.relation};
            for (std::size_t i = 0; i < 5; ++i) {
                if (i < note.related.size())
                    stdapp::Choose(*page, int(layout.relatedCombos[i]), note.related[i]);
                row.push_back(i < note.related.size() ? note.related[i] : "0");
            }
            if (std::string(note.relation) == "R")
                guitest::Screenshot(*app.GetMainFrame(), "adminday-1-standard-segment-note");
            mapdetailsapp::SaveAndClose(*editor);
            stored.push_back(row);
            list->GetParentFrame()->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
        }
        EXPECT_EQ(Rows(kFirst, "SELECT SEGID, POSNO, NOTETYPE, PARAGRAPHNO, RELCODE, RELN01, RELN02, RELN03, "
                               "RELN04, RELN05 FROM EDISTDSGN WHERE STDID = 'MS' ORDER BY SEGID, POSNO"),
                  stored)
            << ::testing::PrintToString(app.BoxTexts());
    }

    // T05 (ST EL1 EL4 REF SE) and T15, whose loop LP of five holds N1, N3, N4 and PER.
    void MakeTransactions(RunningApp<CEDIApp>& app, CEDIListTabView& list) {
        using G = CStdTranTabPageGeneral;
        using Row = stdapp::TypedRow;
        struct Transaction {
            const char* id;
            const char* description;
            std::vector<Row> rows;
        };
        const auto plain = [](const char* position, const char* segment, const char* required,
                              const char* maxUse) {
            return Row{"1", position, segment, "", "0", "0", required, maxUse};
        };
        const auto inLoop = [](const char* position, const char* segment, const char* repeat) {
            return Row{"1", position, segment, "LP", repeat, "1", "O", "1"};
        };
        std::vector<Row> fifteen = {plain("10", "ST", "M", "1")};
        for (const char* position : {"20", "30", "40", "50", "60", "70", "80", "90"})
            fifteen.push_back(plain(position, "REF", "O", "5"));
        for (const auto& [position, segment, repeat] : {std::tuple{"100", "LP", "5"},
                                                        {"110", "N1", "0"},
                                                        {"120", "N3", "0"},
                                                        {"130", "N4", "0"},
                                                        {"140", "PER", "0"}})
            fifteen.push_back(inLoop(position, segment, repeat));
        fifteen.push_back(plain("150", "SE", "M", "1"));
        const Transaction transactions[] = {
            {"T05",
             "Five",
             {plain("10", "ST", "M", "1"), plain("20", "EL1", "O", "1"), plain("30", "EL4", "O", "1"),
              plain("40", "REF", "O", "5"), plain("50", "SE", "M", "1")}},
            {"T15", "Fifteen", fifteen}};
        TextRows headers;
        TextRows usages;
        for (const Transaction& transaction : transactions) {
            SCOPED_TRACE(transaction.id);
            CEDIEditTabView* editor = nullptr;
            G* general = nullptr;
            ASSERT_NO_FATAL_FAILURE(NewPartOfMs(app, list, kTransactionsTab, G::kTransactionEdit,
                                                transaction.id, editor, general));
            general->GetDlgItem(G::kDescriptionEdit)->SetWindowText(transaction.description);
            ui::TypeText(*general->GetDlgItem(G::kFunctionalGroupEdit), "PO");
            ASSERT_TRUE(editor->SelectPage(kPartDetailsPage));
            ui::ProcessPendingEvents();
            auto* details = dynamic_cast<CStdTranDetailTabPage*>(editor->GetPage(kPartDetailsPage));
            ASSERT_NE(details, nullptr);
            for (std::size_t i = 0; i < transaction.rows.size(); ++i) {
                const Row& row = transaction.rows[i];
                ASSERT_NO_FATAL_FAILURE(stdapp::TypeRow(details->GetGrid(), int(i) + 1, row));
                usages.push_back({transaction.id, row.table, row.position, row.segment, row.required,
                                  row.maxUse, "0", row.loopId, row.loopRepeat, "0", row.level});
            }
            if (std::string(transaction.id) == "T15")
                guitest::Screenshot(*app.GetMainFrame(), "adminday-1-standard-transaction-loop");
            mapdetailsapp::SaveAndClose(*editor);
            headers.push_back({"MS", transaction.id, "PO", transaction.description});
        }
        EXPECT_EQ(Rows(kFirst,
                       "SELECT STDID, TRNID, FNGRPID, DESCRIPT FROM EDISTDTXH WHERE STDID = 'MS' ORDER BY "
                       "TRNID"),
                  headers)
            << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(Rows(kFirst,
                       "SELECT TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, "
                       "COALESCE(LOOPID, ''), LOOPREP, UNLIMLOOPREP, LOOPLVL FROM EDISTDTXD WHERE STDID = "
                       "'MS' ORDER BY TRNID, TABLENO, POSNO"),
                  usages);
    }

    // Step 1: SchemaLoom turns a one-element DTD into its standard-definition export file and XML dictionary
    // file beside it. Through "Open Import File..." the export file's standard goes into the first system,
    // and the DTD into the XML dictionary XD, made first, under the name, description and root element the
    // user gives.
    void ImportDtd(RunningApp<CEDIApp>& app) {
        const std::string folder = testenv::MakeTempDir("adminday-dtd") + "/";
        const std::string path = folder + "orders.dtd";
        std::ofstream(path) << "<!ELEMENT order (#PCDATA)>\n";
        loomtest::StatusRecorder status;
        ConvertDTD(loomtest::MakeSettings(&status, "orders.dtd", path, "order"));
        ASSERT_EQ(status.lines,
                  (Texts{"Parsing DTD file " + path, "Creating EI file " + folder + "ORDER.EIF",
                         "Creating XML Dictionary file " + folder + "ORDER.DIC", "Processing Completed"}));
        ImportDtdStandard(app, folder + "ORDER.EIF");
        MakeXmlDictionary(app);

        ScriptedDialogs scripts;
        appsteps::ChooseFile(scripts, path);
        appsteps::ChooseSystem(scripts, kFirst);
        appsteps::LetLoginConnect(scripts);
        scripts.On(CImportXMLDTDDlg::kTemplateId, [](CWnd& open) {
            EXPECT_EQ(open.GetDlgItem(CImportXMLDTDDlg::kNameEdit)->GetWindowText(), "ORDERS");
            open.GetDlgItem(CImportXMLDTDDlg::kDescriptionEdit)->SetWindowText("Orders");
            open.GetDlgItem(CImportXMLDTDDlg::kRootElementEdit)->SetWindowText("order");
            guitest::Screenshot(open, "adminday-1-import-dtd");
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        app.GetMainFrame()->SendMessage(WM_COMMAND, appsteps::kOpenImportFile);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(Rows(kFirst, "SELECT DICT, NAME, DESCRIPT, ROOTELEM FROM EDIDTDHDR"),
                  (TextRows{{"XD", "ORDERS", "Orders", "order"}}));
        EXPECT_EQ(Rows(kFirst, "SELECT DICT, NAME, SEQNO, DATA FROM EDIDTD"),
                  (TextRows{{"XD", "ORDERS", "1", "<!ELEMENT order (#PCDATA)>\n"}}));
    }

    // The XML dictionary XD, which the DTD goes into, made from the XML list.
    void MakeXmlDictionary(RunningApp<CEDIApp>& app) {
        using P = CXMLDictTabPageGeneral;
        CEDIListTabView* list = stdapp::OpenList(app, "XML", kXmlDictionariesTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabView* editor =
            stdapp::RunListAction(app, *list, kXmlDictionariesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<P*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        ui::TypeText(*page->GetDlgItem(P::kNameEdit), "xd");
        ui::TypeText(*page->GetDlgItem(P::kDescriptionEdit), "XML dictionary");
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-xml-dictionary");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT DICT, DESCRIPT FROM EDIXMLDICT"), (TextRows{{"XD", "XML dictionary"}}))
            << ::testing::PrintToString(app.BoxTexts());
        list->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    }

    // The standard SchemaLoom made of the DTD, every object of its export file imported into the first
    // system from the file's tree window.
    void ImportDtdStandard(RunningApp<CEDIApp>& app, const std::string& file) {
        ScriptedDialogs scripts;
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, file);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(appsteps::SelectEveryObject(*view), (Texts{"EDI Standard Dictionary"}));
        appsteps::ChooseSystem(scripts, kFirst);
        appsteps::LetLoginConnect(scripts);
        const std::size_t before = LineCount();
        view->GetParentFrame()->SendMessage(WM_COMMAND, appsteps::kImport);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        const Texts lines = LinesSince(before);
        ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(lines.back(), "Import completed.")
            << ::testing::PrintToString(lines) << ::testing::PrintToString(app.BoxTexts());
        // Opened as the user opens them, for the picture.
        CTree& tree = view->GetTree();
        tree.ExpandItem(tree.GetRootNode(0)->GetItem(), TRUE);
        for (CTreeNodeInfo* kind : appsteps::Children(tree, tree.GetRootNode(0)))
            tree.ExpandItem(kind->GetItem(), TRUE);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-dtd-standard-imported");
        // The file's records: the dictionary of envelope type L, its transaction, the segment of the root
        // element with the element of its text, and the element SchemaLoom always adds.
        const std::pair<const char*, TextRows> stored[] = {
            {"SELECT STDID, STDVER, STDREL, ENVNAME, DESCRIPT FROM EDISTDSTH WHERE STDID = 'ORDER'",
             {{"ORDER", "01", "01", "L", "Standard representation for XML data -ORDER"}}},
            {"SELECT TRNID, DESCRIPT FROM EDISTDTXH WHERE STDID = 'ORDER'",
             {{"ORDER", "Transaction for XML document ORDER"}}},
            {"SELECT TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE FROM EDISTDTXD WHERE STDID = 'ORDER'",
             {{"ORDER", "1", "20", "ORDER", "M", "1"}}},
            {"SELECT SEGID, DESCRIPT FROM EDISTDSGH WHERE STDID = 'ORDER'", {{"ORDER", "order"}}},
            {"SELECT SEGID, POSNO, DEID, REQUIRED FROM EDISTDSGD WHERE STDID = 'ORDER'",
             {{"ORDER", "1", "ORDER01", "O"}}},
            {"SELECT DEID, DATATYPE, MINLEN, MAXLEN, DESCRIPT FROM EDISTDDEH WHERE STDID = 'ORDER' ORDER BY "
             "DEID",
             {{"ORDER01", "CH", "1", "32767", "order PCData/Mixed"},
              {"UNUSED", "CH", "1", "1", "UNUSED Element"}}}};
        for (const auto& [sql, rows] : stored)
            EXPECT_EQ(Rows(kFirst, sql), rows) << sql;
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    }

    // Step 1: the dictionary CUST-ORDERS and the record-ID info RAW1 (raw data, a two-character identifier
    // in column 1) made from the Data Formats list, then a COBOL copybook imported on the dictionary page
    // into the format CUSTFMT, saved as the dictionary's rows.
    void ImportCopybook(RunningApp<CEDIApp>& app) {
        using Page = CADFDictionaryTabPageGeneral;
        ASSERT_NO_FATAL_FAILURE(MakeCopybookDictionary(app));
        const std::string path = testenv::MakeTempDir("adminday-copybook") + "/CUSTREC.CBL";
        std::ofstream(path) << "       01 CUST-REC.\n"
                               "          05 CUST-ID PIC X(6).\n"
                               "          05 CUST-BAL PIC S9(7)V99 COMP-3.\n";
        CEDIEditTabView* editor = dfapp::RunOnDictionary(app, CEDIObManager::actionOpen, "CUST-ORDERS");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        Page* page = dfapp::DictionaryPage(*editor);
        ASSERT_NE(page, nullptr);
        page->GetDlgItem(Page::kFormatCombo)->SetWindowText("CUSTFMT");
        page->GetDlgItem(Page::kRecordIdCombo)->SetWindowText("RAW1");
        ScriptedDialogs scripts;
        appsteps::ChooseFile(scripts, path);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(Page::kImportButton, BN_CLICKED), 0);
        ui::ProcessPendingEvents();
        ASSERT_TRUE(page->IsImported()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-copybook-imported");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT FIELDNAME, DATATYPE, FIELDLEN FROM EDIADFFIELD WHERE DICTIONARYNAME = "
                               "'CUST-ORDERS' ORDER BY FIELDNAME"),
                  (TextRows{{"CUST-BAL", "P2", "5"}, {"CUST-ID", "CH", "6"}}));
        EXPECT_EQ(Rows(kFirst, "SELECT ADFNAME, SEQNUM, MEMBERNAME, MEMBERTYPE FROM EDIADFHDRMEM WHERE "
                               "DICTIONARYNAME = 'CUST-ORDERS'"),
                  (TextRows{{"CUSTFMT", "1", "CUST-REC", "REC"}}));
    }

    void MakeCopybookDictionary(RunningApp<CEDIApp>& app) {
        using D = CADFDictionaryTabPageGeneral;
        using R = CADFRecordIDInfoTabPageGeneral;
        // The record-ID info's name and description edits.
        constexpr int kRecordIdInfoName = 1658, kRecordIdInfoDescription = 1343;
        CEDIEditTabView* editor = dfapp::RunOnDictionary(app, CEDIObManager::actionNew, "");
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        D* dictionary = dfapp::DictionaryPage(*editor);
        ASSERT_NE(dictionary, nullptr);
        ui::TypeText(*dictionary->GetDlgItem(D::kNameEdit), "CUST-ORDERS");
        ui::TypeText(*dictionary->GetDlgItem(D::kDescriptionEdit), "Dictionary");
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-copybook-dictionary");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT DICTIONARYNAME, DESCRIPT FROM EDIADFDICT WHERE DICTIONARYNAME = "
                               "'CUST-ORDERS'"),
                  (TextRows{{"CUST-ORDERS", "Dictionary"}}))
            << ::testing::PrintToString(app.BoxTexts());

        int tab = -1;
        CEDIListTabView* list = dfapp::OpenListOnTab(app, "Data Formats", kRecordIdInfoKind, tab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        editor = stdapp::RunListAction(app, *list, tab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<R*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        ui::TypeText(*page->GetDlgItem(kRecordIdInfoName), "RAW1");
        ui::TypeText(*page->GetDlgItem(kRecordIdInfoDescription), "Record identifiers");
        mapdetailsapp::ClickCenter(*page->GetDlgItem(R::kRawDataRadio));
        page->GetDlgItem(R::kLengthEdit)->SetWindowText("2");
        guitest::Screenshot(*app.GetMainFrame(), "adminday-1-copybook-record-id-info");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT RECIDINFONAME, DESCRIPT, ADFTYPE, RECIDPOS, RECIDLEN, RECIDTYPE FROM "
                               "EDIADFRECIDINFO WHERE RECIDINFONAME = 'RAW1'"),
                  (TextRows{{"RAW1", "Record identifiers", "0", "1", "2", "CH"}}))
            << ::testing::PrintToString(app.BoxTexts());
        list->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    }

    // Step 2: the send map from the format ORDERS to MS's T05 made through the Create a Map wizard from the
    // Maps list; on its Details tab the field QTY of ORDTRL dragged onto EL4's first element, where the
    // element editor opens on the drop and takes a comment; saved, closed, opened from the list again and
    // saved there: its rows are those it had.
    void MakeSendMap(RunningApp<CEDIApp>& app) {
        using namespace mapdetailsapp;
        using E = CDlgMapElement;
        int tab = -1;
        CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(
            mapcreateapp::MakeSendOrReceiveMap(*maps, "ms1", "Map", true, {"SAMPLE", "ORDERS", "MS", "T05"}),
            (std::vector<UINT>{227, 229, 232, 234}));
        NewMapDetails shown;
        ASSERT_NO_FATAL_FAILURE(ShowNewMapDetails(app, "EL4", "E1", shown));
        CEDIEditTabView* editor = shown.editor;
        CMapTabPageDetails* page = shown.page;
        CTree& tree = page->GetStandardTree();
        CTree& format = page->GetFormatTree();
        CTreeNodeInfo* field = FormatNode(format, format.GetRootNode(0), "ORDTRL\\QTY");
        ASSERT_NE(field, nullptr);

        ScriptedDialogs scripts;
        std::string taken;
        scripts.On(E::kTemplateId, [&taken](CWnd& window) {
            taken = window.GetDlgItemText(E::kPath) + "|" + window.GetDlgItemText(E::kField);
            window.SetDlgItemText(E::kComments, "Quantity");
            guitest::Screenshot(window, "adminday-2-send-map-element-editor");
            ClickCenter(*window.GetDlgItem(IDOK));
        });
        ScriptedPointerDrags drags;
        drags.Queue({Over(tree, shown.element)});
        page->SendMessage(WM_TREE_BEGINDRAG, CMapTabPageDetails::kFormatTreeId, LPARAM(field));
        ui::ProcessPendingEvents();
        EXPECT_EQ(taken, "ORDTRL|QTY") << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "adminday-2-send-map-details");
        SaveAndClose(*editor);
        EXPECT_EQ(MapRows(kFirst, kSendMap).front(),
                  (std::vector<std::string>{kSendMap, "Map", "S", "MS", "T05"}));
        EXPECT_EQ(
            Rows(kFirst, std::string("SELECT TABLENO, POSNO, OCCURNO, ELEPOSNO, PATH, FIELD, COMMENTS FROM "
                                     "EDIMAPELE WHERE MAPID = '") +
                             kSendMap + "'"),
            (TextRows{{"1", "30", "1", "1", "ORDTRL", "QTY", "Quantity"}}));
        const TextRows saved = MapRows(kFirst, kSendMap);
        app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
        ui::ProcessPendingEvents();
        ASSERT_NE(OpenMap(app, kSendMap, editor), nullptr) << ::testing::PrintToString(app.BoxTexts());
        SaveAndClose(*editor);
        EXPECT_EQ(MapRows(kFirst, kSendMap), saved);
        EXPECT_EQ(
            Rows(kFirst, std::string("SELECT LOGLOCK FROM EDIMAPHEAD WHERE MAPID = '") + kSendMap + "'"),
            (TextRows{{""}}));
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
    }

    // Step 2: the receive map from MS's T15 to the format ORDERS made through the wizard; on its Details tab
    // the field QTY of ORDTRL dragged onto the first REF's first element and taken in the element editor (the
    // repeating REF mapped at its first occurrence), the loop LP qualified by its first occurrence; saved,
    // closed, opened again and saved: the same rows.
    void MakeReceiveMap(RunningApp<CEDIApp>& app) {
        using namespace mapdetailsapp;
        int tab = -1;
        CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(mapcreateapp::MakeSendOrReceiveMap(*maps, "mr1", "Receipt", false,
                                                     {"MS", "T15", "", "SAMPLE", "ORDERS"}),
                  (std::vector<UINT>{231, 233, 225, 228, 230}));
        NewMapDetails shown;
        ASSERT_NO_FATAL_FAILURE(ShowNewMapDetails(app, "REF", "E1", shown));
        CEDIEditTabView* editor = shown.editor;
        CMapTabPageDetails* page = shown.page;
        CTree& tree = page->GetStandardTree();
        CTree& format = page->GetFormatTree();
        CTreeNodeInfo* field = FormatNode(format, format.GetRootNode(0), "ORDTRL\\QTY");
        ASSERT_NE(field, nullptr);

        ScriptedDialogs scripts;
        scripts.On(CDlgMapElement::kTemplateId, [](CWnd& window) { ClickCenter(*window.GetDlgItem(IDOK)); });
        // A receive map's loop is qualified by a value or an occurrence: the user answers "Occurrence".
        scripts.On(kLoopValueOrOccurrence, [](CWnd& question) { ClickCenter(*question.GetDlgItem(IDNO)); });
        std::string qualifying;
        scripts.On(kQualifyLoopByOccurrence, [&qualifying](CWnd& dialog) {
            qualifying = dialog.GetWindowText();
            guitest::Screenshot(dialog, "adminday-2-receive-map-loop-qualified");
            ClickCenter(*dialog.GetDlgItem(IDOK));
        });
        ScriptedPointerDrags drags;
        drags.Queue({Over(tree, shown.element)});
        page->SendMessage(WM_TREE_BEGINDRAG, CMapTabPageDetails::kFormatTreeId, LPARAM(field));
        ui::ProcessPendingEvents();
        DoubleClick(*page, tree, Child(tree, shown.transaction, "LP Loop"));
        EXPECT_EQ(qualifying, "Qualify a Loop by Occurrence Number - LP Loop");
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "adminday-2-receive-map-details");
        SaveAndClose(*editor);
        EXPECT_EQ(MapRows(kFirst, kReceiveMap).front(),
                  (std::vector<std::string>{kReceiveMap, "Receipt", "R", "MS", "T15"}));
        EXPECT_EQ(Rows(kFirst, std::string("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO FROM EDIMAPSEG WHERE "
                                           "MAPID = '") +
                                   kReceiveMap + "' AND QUALOCCURNO > 0"),
                  (TextRows{{"1", "20", "1", "1"}, {"1", "100", "1", "1"}}));
        EXPECT_EQ(
            Rows(kFirst, std::string("SELECT TABLENO, POSNO, ELEPOSNO, PATH, FIELD FROM EDIMAPELE WHERE "
                                     "MAPID = '") +
                             kReceiveMap + "'"),
            (TextRows{{"1", "20", "1", "ORDTRL", "QTY"}}));
        const TextRows saved = MapRows(kFirst, kReceiveMap);
        app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
        ui::ProcessPendingEvents();
        ASSERT_NE(OpenMap(app, kReceiveMap, editor), nullptr) << ::testing::PrintToString(app.BoxTexts());
        SaveAndClose(*editor);
        EXPECT_EQ(MapRows(kFirst, kReceiveMap), saved);
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
    }

    // Step 2: the data transformation map from the format ORDERS to the XML document ORDERS, made through the
    // Create a Map wizard from the Maps list by mouse and keyboard; its editor saves it, closes, and it
    // opens again from the list and saves into the same rows.
    void CreateTransformationMap(RunningApp<CEDIApp>& app) {
        using namespace mapcreateapp;
        int tab = -1;
        CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", mapdetailsapp::kMapKind, tab);
        ASSERT_NE(maps, nullptr) << ::testing::PrintToString(app.BoxTexts());
        std::vector<UINT> shown;
        ScriptedDialogs scripts;
        scripts.On(0, [&](CWnd& sheet) {
            auto& wizard = dynamic_cast<CPropertySheet&>(sheet);
            const auto next = [&] {
                ClickNext(wizard);
                shown.push_back(wizard.GetActivePage()->GetTemplateId());
            };
            shown.push_back(wizard.GetActivePage()->GetTemplateId());
            CWnd& name = *wizard.GetActivePage()->GetDlgItem(CMapCreatePageMapName::kNameEdit);
            ClickCenter(name);
            ui::TypeText(name, "dtmap1");
            next();
            next();                   // data transformation is the type offered first
            ClickRadio(wizard, 2231); // from a data format
            next();
            ClickRow(wizard, "SAMPLE");
            next();
            ClickRow(wizard, "ORDERS");
            next();
            ClickRadio(wizard, 2233); // to an XML document
            next();
            next(); // the only XML dictionary is selected already
            next();
            guitest::Screenshot(wizard, "adminday-2-create-map-summary");
            ClickCenter(*wizard.GetDlgItem(int(ID_WIZFINISH)));
            if (!wizard.IsDialogEnded())
                wizard.PressButton(PSBTN_CANCEL);
        });
        // The editor loads the map behind the Loading the Map dialog after Finish and at each opening.
        for (int opening = 0; opening < 4; ++opening)
            scripts.On(MapLoadScripts::kLoadDialog,
                       [](CWnd& dialog) { guitest::RunUntilDialogEnds(dialog); });
        maps->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        EXPECT_EQ(shown, (std::vector<UINT>{223, 222, 302, 332, 341, 303, 304, 320, 226}));
        EXPECT_EQ(
            Rows(kFirst, std::string("SELECT MAPTYPE FROM EDIMAPHEAD WHERE MAPID = '") + kTransformMap + "'"),
            (TextRows{{"A"}}));
        EXPECT_EQ(
            Rows(kFirst, std::string("SELECT UNIQUEID, SYNTAX, DICTIONARYNAME, DOCNAME FROM EDIMAPSYNTAX "
                                     "WHERE MAPID = '") +
                             kTransformMap + "' ORDER BY UNIQUEID"),
            (TextRows{{"0", "F", "SAMPLE", "ORDERS"}, {"1", "X", "XD", "ORDERS"}}));
        auto* editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "adminday-2-transformation-map-editor");
        mapdetailsapp::SaveAndClose(*editor);

        // On its Details tab an assignment to the global variable COUNT, typed in the command editor.
        CMapTabPageDetailsAnyToAny* page = mapapp::OpenDetails(app, kTransformMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CMapTreeCtl* tree = mapapp::TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        const HTREEITEM root = tree->GetRootItem();
        mapapp::ChooseFromKeyboard(*tree, root, {"&Insert", "&Command"}, 2034);
        mapapp::TypeAndOk(*tree, 2345, kTransformCommand);
        EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(ShownCommand(*editor), kTransformCommand);
        guitest::Screenshot(*app.GetMainFrame(), "adminday-2-transformation-map-command");
        mapdetailsapp::SaveAndClose(*editor);
        const TextRows saved = MapRows(kFirst, kTransformMap);
        EXPECT_EQ(StoredCommand(kFirst), StoredForm(kTransformCommand)) << ::testing::PrintToString(saved);
        EXPECT_EQ(Rows(kFirst,
                       std::string("SELECT COUNT(*) FROM EDIMAPCMDS WHERE MAPID = '") + kTransformMap + "'"),
                  (TextRows{{"2"}}));
        for (int opening = 0; opening < 2; ++opening) {
            app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
            maps->ResetCurrentList();
            ui::ProcessPendingEvents();
            ASSERT_TRUE(dfapp::SelectRows(*maps, tab, {kTransformMap}));
            maps->RunAction(CEDIObManager::actionOpen);
            ui::ProcessPendingEvents();
            editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            EXPECT_EQ(ShownCommand(*editor), kTransformCommand);
            mapdetailsapp::SaveAndClose(*editor);
            EXPECT_EQ(MapRows(kFirst, kTransformMap), saved);
        }
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
    }

    // Step 3: the partner who receives the map's documents, made from the Trading Partner list with its
    // nickname and description typed on its General page, a segment delimiter chosen on VL Proc Options and
    // a user field typed.
    void AddPartner(RunningApp<CEDIApp>& app) {
        using Page = CProfTPTabPageGeneral;
        CEDIListTabView* list = stdapp::OpenList(app, "Trading Partner", kPartnersTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        list->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        TypeInto(*page, {{Page::kNicknameEdit, "acme"}, {Page::kDescriptionEdit, "Acme Corporation"}});
        // The partner sends the application's orders and receives its documents: both sides, so that its
        // control numbers may be kept under its own nickname.
        ClickIndicator(*page->GetDlgItem(Page::kBothRadio));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-partner-general");
        // VL Proc Options: the segment delimiter of code 27 (the list names the partner's code set's
        // characters); User Fields: the first one typed.
        CEDIEditTabPage* options = partnerapp::ShownPage(*editor, kVlOptionsPage);
        ASSERT_NE(options, nullptr);
        partnerapp::ChooseAt(*options, CTPTabPageVLProc::kSegmentDelimiterList, 0x27);
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-partner-vl-options");
        CEDIEditTabPage* user = partnerapp::ShownPage(*editor, kUserFieldsPage);
        ASSERT_NE(user, nullptr);
        ui::TypeText(*user->GetDlgItem(kFirstUserField), "north");
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-partner-user-fields");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(
            Rows(kFirst, "SELECT TPNICKN, DESCRIPT, TPTYPE, " + HexOf("SEGDLM") + ", COMMENT1 FROM EDIPSTP"),
            (TextRows{{kPartner, "Acme Corporation", "B", "27", "north"}}));
        app.GetMainFrame()->MDIActivate(list->GetParentFrame());
        list->ResetCurrentList();
        ui::ProcessPendingEvents();
        EXPECT_TRUE(dfapp::SelectRows(*list, kPartnersTab, {kPartner}));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-partner");
    }

    // Step 3: the X12 envelope profile the partner's usages and rule wrap their documents in, made from the
    // Setup list's X Envelope Profiles tab: its name and description, the interchange sender and receiver.
    void AddEnvelopeProfile(RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = stdapp::OpenList(app, "Setup", kXEnvelopeProfilesTab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        list->RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CEDIEditTabPage* general = partnerapp::ShownPage(*editor, 0);
        ASSERT_NE(general, nullptr);
        TypeInto(*general, {{envpgeneral::kNameEdit, "acmex"}, {envpgeneral::kDescriptionEdit, "Acme X12"}});
        CEDIEditTabPage* interchange = partnerapp::ShownPage(*editor, kInterchangeHeaderPage);
        ASSERT_NE(interchange, nullptr);
        TypeInto(*interchange, {{kIsaSenderQualifier, "zz"},
                                {kIsaSender, "veltrane"},
                                {kIsaReceiverQualifier, "zz"},
                                {kIsaReceiver, "acme"}});
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-envelope-profile");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT X12KEY, DESCRIPT, ISA05, ISA06, ISA07, ISA08 FROM EDIPSXE"),
                  (TextRows{{kProfile, "Acme X12", "ZZ", "VELTRANE", "ZZ", "ACME"}}))
            << ::testing::PrintToString(app.BoxTexts());
    }

    // A radio button or check box clicked on its mark: the middle of a wide one is beside its text.
    static void ClickIndicator(CWnd& button) {
        CRect rect;
        button.GetClientRect(&rect);
        ui::ClickMouse(button, CPoint{rect.left + rect.Height() / 2, rect.CenterPoint().y});
        ui::ProcessPendingEvents();
    }

    // Each edit clicked and typed into, as the user fills a page.
    static void TypeInto(CWnd& page, std::initializer_list<std::pair<int, const char*>> typed) {
        for (const auto& [id, text] : typed) {
            CWnd& edit = partnerapp::Typing(page, id);
            mapdetailsapp::ClickCenter(edit);
            ui::TypeText(edit, text);
        }
    }

    // The envelope type X and the partner's profile chosen on a usage's or rule's envelope page.
    static void ChooseEnvelope(CWnd& page, int typeList, int profileList) {
        partnerapp::Pick(page, typeList, "X");
        ui::ProcessPendingEvents();
        partnerapp::DropDown(page, profileList);
        partnerapp::Pick(page, profileList, kProfile);
    }

    // The partner's send usage, made with File > New on the list's Send Map Usages tab: the send map chosen
    // (its data format follows), the partner as receiver under its internal ID, and "KNOWN" as sender, the
    // application being no partner of its own; made the active one, its documents enveloped by the partner's
    // X12 profile.
    void AddSendUsage(RunningApp<CEDIApp>& app) {
        using Page = CTPSendUsgTabPageGen;
        CEDIEditTabView* editor =
            partnerapp::EditorFrom(app, partnerapp::kSendUsagesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        for (const auto& [combo, choice] :
             {std::pair{Page::kMapList, kSendMap}, std::pair{Page::kReceivingList, kPartner},
              std::pair{Page::kSendingList, "KNOWN"}}) {
            partnerapp::DropDown(*page, combo);
            partnerapp::Pick(*page, combo, choice);
        }
        EXPECT_EQ(page->GetDlgItemText(Page::kDataFormatEdit), "ORDERS");
        TypeInto(*page, {{Page::kInternalIdEdit, "X12"}});
        ClickIndicator(*page->GetDlgItem(Page::kActivateCheck));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-send-usage");
        CEDIEditTabPage* envelope = partnerapp::ShownPage(*editor, kSendEnvelopePage);
        ASSERT_NE(envelope, nullptr);
        ChooseEnvelope(*envelope, kSendEnvelopeType, kSendEnvelopeProfile);
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-send-usage-envelope");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT INTPID, TPTID, ATFID, TPNICKNM, APPLTPID, ACTIVE, STDENVID, STDPROF "
                               "FROM EDITPST"),
                  (TextRows{{"X12", kSendMap, "ORDERS", kPartner, "KNOWN", "Y", "X", kProfile}}))
            << ::testing::PrintToString(app.BoxTexts());
    }

    // The partner's receive usage of the receive map, made on the Receive Map Usages tab: the map chosen
    // (its transaction follows, and the profiles of its standard's envelope type are offered), the partner
    // as sender, "KNOWN" as the receiving application, a functional acknowledgment asked for; active.
    void AddReceiveUsage(RunningApp<CEDIApp>& app) {
        using Page = CTPRecUsgTabPageGen;
        CEDIEditTabView* editor =
            partnerapp::EditorFrom(app, partnerapp::kReceiveUsagesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        partnerapp::DropDown(*page, Page::kMapList);
        partnerapp::Pick(*page, Page::kMapList, kReceiveMap);
        EXPECT_EQ(page->GetDlgItemText(Page::kTransactionEdit), "T15");
        EXPECT_EQ(stdapp::ComboEntries(*page, Page::kEnvelopeProfileList), (Texts{kProfile}));
        partnerapp::Pick(*page, Page::kEnvelopeProfileList, kProfile);
        for (const auto& [combo, choice] :
             {std::pair{Page::kSendingList, kPartner}, std::pair{Page::kReceivingList, "KNOWN"}}) {
            partnerapp::DropDown(*page, combo);
            partnerapp::Pick(*page, combo, choice);
        }
        partnerapp::Pick(*page, Page::kAckTypeList, "997");
        ClickIndicator(*page->GetDlgItem(Page::kActivateCheck));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-receive-usage");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(
            Rows(kFirst, "SELECT TPNICKNM, TPTID, TRNID, APPLTPID, STDPROF, ACKTRN, ACTIVE FROM EDITPRT"),
            (TextRows{{kPartner, kReceiveMap, "T15", "KNOWN", kProfile, "997", "Y"}}))
            << ::testing::PrintToString(app.BoxTexts());
    }

    // The data transformation map's rule for the partner, made on the Data Transformation Map Rules tab: the
    // map chosen (its base document follows), the partner on both sides, active; the partner's X12 profile
    // on its envelope page.
    void AddMapRule(RunningApp<CEDIApp>& app) {
        using Page = CTPRuleUsgTabPageGen;
        CEDIEditTabView* editor =
            partnerapp::EditorFrom(app, partnerapp::kRulesTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        partnerapp::DropDown(*page, Page::kMapList);
        partnerapp::Pick(*page, Page::kMapList, kTransformMap);
        ui::ProcessPendingEvents();
        EXPECT_EQ(page->GetDlgItemText(Page::kDictionaryEdit), "SAMPLE");
        EXPECT_EQ(page->GetDlgItemText(Page::kDocumentEdit), "ORDERS");
        ClickIndicator(*page->GetDlgItem(Page::kPartnersRadio));
        for (const int combo : {Page::kSendingList, Page::kReceivingList}) {
            partnerapp::DropDown(*page, combo);
            partnerapp::Pick(*page, combo, kPartner);
        }
        ClickIndicator(*page->GetDlgItem(Page::kActivateCheck));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-map-rule");
        CEDIEditTabPage* envelope = partnerapp::ShownPage(*editor, kRuleEnvelopePage);
        ASSERT_NE(envelope, nullptr);
        ChooseEnvelope(*envelope, kRuleEnvelopeType, kRuleEnvelopeProfile);
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT MAPID, PROCESS, SENDTPID, RECVTPID, SYNTAX, DICTID, DOCID, ACTIVE, "
                               "STDENVID, STDPROF FROM EDIRULE"),
                  (TextRows{{kTransformMap, "", kPartner, kPartner, "adf", "SAMPLE", "ORDERS", "Y", "X",
                             kProfile}}))
            << ::testing::PrintToString(app.BoxTexts());
    }

    // The partner's control numbers towards the application's receiver, made on the Control Numbers tab:
    // the partner chosen, the receiver's qualifier and ID, the transaction, the interchange number and the
    // group and transaction masks.
    void AddControlNumbers(RunningApp<CEDIApp>& app) {
        using Page = CTPControlNumbers;
        CEDIEditTabView* editor = partnerapp::EditorFrom(app, kControlNumbersTab, CEDIObManager::actionNew);
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        partnerapp::DropDown(*page, Page::kNicknameList);
        partnerapp::Pick(*page, Page::kNicknameList, kPartner);
        TypeInto(*page, {{Page::kQualifierEdit, "zz"},
                         {Page::kIDEdit, "erp1"},
                         {Page::kTransactionEdit, "t05"},
                         {Page::kInterchangeEdit, "1000"},
                         {Page::kGroupMaskList, "I2C"},
                         {Page::kTransactionMaskList, "G1C"}});
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-control-numbers");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(
            Rows(kFirst, "SELECT RPTPNICK, RPRECQ, RPRECID, RPDOCID, RPICTL, RPGCTL, RPTCTL FROM EDIPROF"),
            (TextRows{{kPartner, "ZZ", "ERP1", "T05", "1000", "I2C", "G1C"}}))
            << ::testing::PrintToString(app.BoxTexts());
    }

    // The system's Maps list on the tab that shows the map, the map alone selected; nullptr when no tab
    // shows it.
    static CEDIListTabView* MapsListShowing(RunningApp<CEDIApp>& app, const char* systemName,
                                            const std::string& map = kSendMap) {
        // A system met for the first time asks for its login.
        ScriptedDialogs scripts;
        appsteps::LetLoginConnect(scripts);
        if (!app.OpenListWindowForObject(systemName, "Mapping"))
            return nullptr;
        ui::ProcessPendingEvents();
        auto* list = dynamic_cast<CEDIListTabView*>(dfapp::ActiveView(app));
        for (int tab = 0; list != nullptr && tab < list->GetPageCount(); ++tab) {
            if (!list->SelectPage(tab))
                return nullptr;
            ui::ProcessPendingEvents();
            if (dfapp::SelectRows(*list, tab, {map}))
                return list;
        }
        return nullptr;
    }

    // Step 4: the map compiled from the Maps list; the Execution Status Window's lines, and the map marked
    // compiled (COMPREQD "N") and let go. A failed compile is offered again: the user gives up, and the
    // questions asked go to `asked`; without it no question is expected.
    Texts CompileMap(RunningApp<CEDIApp>& app, const char* systemName, const std::string& map,
                     Texts* asked = nullptr) {
        CEDIListTabView* list = MapsListShowing(app, systemName, map);
        if (list == nullptr) {
            ADD_FAILURE() << map << " is listed nowhere in " << systemName;
            return {};
        }
        const std::size_t before = LineCount();
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        list->RunAction(CEDIObManager::actionCompile);
        ui::ProcessPendingEvents();
        for (const auto& box : boxes.shown) {
            if (asked != nullptr)
                asked->push_back(box.text);
            else
                ADD_FAILURE() << box.text;
        }
        EXPECT_EQ(Rows(systemName, "SELECT COMPREQD, LOGLOCK FROM EDIMAPHEAD WHERE MAPID = '" + map + "'"),
                  (TextRows{{asked != nullptr ? "Y" : "N", ""}}));
        return LinesSince(before);
    }

    // The send map's string and its data format's, as worked out by hand.
    void CompileSendMap(RunningApp<CEDIApp>& app, const char* systemName) {
        EXPECT_EQ(CompileMap(app, systemName, kSendMap),
                  (Texts{"Compiling control string(s)...", std::string("    ") + kSendMap,
                         "Control string compilation completed successfully."}));
        CEDILogicalDB* system = app.OpenSystem(systemName);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(UpToIndex(DumpedString(*system, "EDIMAPCSTDET", kSendMap, "MP  ")), SendMapGolden());
        EXPECT_EQ(UpToIndex(DumpedString(*system, "EDIADFCSTDET", "ORDERS", "AD  ")),
                  Golden("mp-orders-ad.txt"));
    }

    // Step 4: the receive map's loop LP, qualified by its first occurrence with nothing mapped inside,
    // stops its compile, which stores nothing; the user deletes the loop's mapping with the Delete key on
    // the Details page, and the map compiles into the string worked out by hand.
    void CompileReceiveMap(RunningApp<CEDIApp>& app) {
        Texts asked;
        EXPECT_EQ(CompileMap(app, kFirst, kReceiveMap, &asked),
                  (Texts{"Compiling control string(s)...", std::string("    ") + kReceiveMap,
                         "16727 - The first segment \"LP\" of loop \"&1LP\" is not mapped.",
                         "Control string compilation canceled."}));
        EXPECT_EQ(asked, (Texts{"11551 - An error occurred while trying to compile a control string for the "
                                "following object.  Do you want to retry?  Object name: MR1.  Object type: "
                                "Map.  System: SYS1."}));
        EXPECT_EQ(Rows(kFirst,
                       std::string("SELECT COUNT(*) FROM EDIMAPCSTDET WHERE MAPID = '") + kReceiveMap + "'"),
                  (TextRows{{"0"}}));
        DeleteLoopMapping(app);
        CompileReceiveMapAgain(app, kFirst);
    }

    // The receive map's string as worked out by hand, and its data format's part as the send map's but for
    // the direction. T15's usages, in tree order: ST/001 (mandatory), REF/002-REF/009 (Max Use 5), the loop
    // &1LP of LP/010 with N1/011, N3/012, N4/013 and PER/014, SE/015 (mandatory); only REF/002 is selected,
    // its first occurrence by occurrence number 1 ('N' "1"), with E1 (mandatory ID 2-3) into QTY.
    //   @0 'C' ST unmapped: 0x8000, 0x4000 mandatory, 0x0002 the segment's last record; next @84.
    //   @16 'L' REF/002's key-break block: loop id six 'Z's, maximum 0 (REF opens no loop), no qualifier
    //   structure (-1); after its 'R' @214. @56 'H' by occurrence: 1 at 4, next 'H' @162.
    //   @84 'C' REF mapped: 0x0200 (one structure), key @8, last element E2 (2). @100 'P' E1: 0x0001,
    //   0x8000 mandatory, source AN (2), 2-3, target QTY's N0 (8), ORDTRL (6), length 5 at 2. @132 'K'
    //   0x4000 skips E2 (1) and ends the segment (0x0002).
    //   @138 closing 'M', @162 closing 'H' 0x8000; @190 the closing pass's REF, unmapped, its repeat taken
    //   as 1 (0x8002); @206 'R' back to @16.
    //   @214-@310 REF/003-REF/009 unmapped repeating (0xA002), keys @18-@78; the last one's next is @418.
    //   @326 'L' &1LP: 0x8000 (its first segment unmapped), maximum 5 (the loop's repeat), after @506; its
    //   one default qualification maps nothing: @366 closing 'M', @390 closing 'H', @418-@482 LP, N1, N3,
    //   N4, PER unmapped (0x8002), @498 'R' back to @326.
    //   @506 'C' SE unmapped and mandatory (0xC002), the chain's end; @522 'Z'.
    // 526 bytes of records round up to 528; fifteen keys take 138 bytes and the end mark 2: the index
    // starts at 256 + 528 + 140 = 924, the table at 924 + 7 x 56 = 1316, and 22 records of 108 bytes end
    // the string at 3692.
    void CompileReceiveMapAgain(RunningApp<CEDIApp>& app, const char* systemName) {
        EXPECT_EQ(CompileMap(app, systemName, kReceiveMap),
                  (Texts{"Compiling control string(s)...", std::string("    ") + kReceiveMap,
                         "Control string compilation completed successfully."}));
        CEDILogicalDB* system = app.OpenSystem(systemName);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(UpToIndex(DumpedString(*system, "EDIMAPCSTDET", kReceiveMap, "MP  ")),
                  Golden("mp-mr1-receive.txt"));
        std::string part = Golden("mp-orders-ad.txt");
        const std::string send = "header.version = 4 1 0 1\n";
        if (const std::size_t at = part.find(send); at != std::string::npos)
            part.replace(at, send.size(), "header.version = 4 1 0 0\n");
        EXPECT_EQ(UpToIndex(DumpedString(*system, "EDIADFCSTDET", "ORDERS", "AD  ")), part);
    }

    // The loop LP of the receive map selected on its Details page and its mapping deleted with the Delete
    // key, the question answered Yes; saved: the map keeps only REF's mapping.
    void DeleteLoopMapping(RunningApp<CEDIApp>& app) {
        using namespace mapdetailsapp;
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = OpenMap(app, kReceiveMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = page->GetStandardTree();
        CTreeNodeInfo* transaction = tree.GetRootNode(1);
        ASSERT_NE(transaction, nullptr);
        tree.ExpandItem(transaction->GetItem(), TRUE);
        CTreeNodeInfo* loop = Child(tree, transaction, "LP Loop");
        ASSERT_NE(loop, nullptr) << ::testing::PrintToString(ChildTexts(tree, transaction));
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDYES);
        tree.EnsureVisible(loop->GetItem());
        tree.SelectNode(loop);
        tree.SendMessage(WM_KEYDOWN, VK_DELETE, 0);
        ui::ProcessPendingEvents();
        ASSERT_EQ(boxes.shown.size(), 1u);
        guitest::Screenshot(*app.GetMainFrame(), "adminday-4-receive-map-loop-deleted");
        SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, std::string("SELECT TABLENO, POSNO, OCCURNO, QUALOCCURNO FROM EDIMAPSEG WHERE "
                                           "MAPID = '") +
                                   kReceiveMap + "'"),
                  (TextRows{{"1", "20", "1", "1"}}));
    }

    // The transformation map's image as worked out by hand, and its data format's string, whole in its rows.
    // Platform code 1 (the default host): integers big-endian, the real 1 as 41 10 00 .., single-byte text
    // in EBCDIC. The image: the header (96), SAMPLE/ORDERS "adf" at 96 and XD/ORDERS "xml" at 232 (136
    // each), one element record a side (36 each, at 368 and 404), the variable records at 440 (80 each),
    // one constant descriptor at 600, the code at 616 and the constant data at 680, 872 bytes in all.
    //   Symbols: only the documents' "body" roots, the map's element nodes holding no command; each is
    //   its side's record 0 (no parent, child or sibling, position 0). The source root is a data format
    //   whose element keeps the default data type "C", of class R (3); the XML root's "CH" is of class C
    //   (5); neither is a field, a data element, an attribute or a simple element (0x01000000).
    //   Variables in the order of first use: the target COUNT (global, "N" code 2, scope "S" storage class
    //   2, 8 bytes), then the temporary $RREAL0 (Real 3, class 0, 8 bytes) Length's result goes into.
    //   Constants: the command's literal, 85 characters with both pairs of blanks (Character 5, 170 bytes
    //   of 16-bit units at 0, and its ending unit); the names "body" follow at 172 and 182 (5 units each):
    //   192 bytes.
    //   Code: the jump over the (absent) variable routines to 12; the root's begin over the source body
    //   {1,0,0}, its end at 56; the command: Length of the constant {5,0,0}, its result in $RREAL0
    //   redirected to COUNT with the conversion from Real to Integer (4) on the destination {3,4,slot 0};
    //   the end.
    // The data format's string up to its structure table: the header, its index of 9 entries of 72 bytes
    // (the loops ORDER and LINES kept beside the 7 structures of the map's index) at 332, its table of 23
    // records and the zeroed end record (152 bytes each) at 332 + 648 = 980, ending at 4628: a row of 4000
    // bytes and one of 628. The format has no delimiters or code page; its record ids, 2 bytes of type CH
    // (class 4) at position 1, are counted as special fields, whose names are all blank (-1). With the
    // loops kept a record is as long as one instance: ORDHDR 2 + 8 + 8 + 80 = 98, ORDLINE 2 + 15 + 5 + 9 =
    // 31, LINENOTE 62; LINES 31 + 99 x 62 = 6169, ORDER 98 + 999 x 6169 = 6162929, ORDTRL 7, ORDERS
    // 6162936; each level one below its owner's, PARTY and ADDRESS repeating inside their record (0x8000).
    void CompileTransformationMap(RunningApp<CEDIApp>& app, const char* systemName) {
        EXPECT_EQ(CompileMap(app, systemName, kTransformMap),
                  (Texts{"Compiling control string(s)...", std::string("    ") + kTransformMap,
                         "Reading map database tables",
                         std::string("Compiling Map control string for ") + kTransformMap,
                         "Compiling ADF control string for SAMPLE/ORDERS",
                         "Control string compilation completed successfully."}));
        CEDILogicalDB* system = app.OpenSystem(systemName);
        ASSERT_NE(system, nullptr);
        EXPECT_EQ(DumpedString(*system, "EDIMAPCSTDET", kTransformMap, "MP  "), Golden("dt-dtmap1.txt"));
        const std::string format = DumpedString(*system, "EDICSTX", "ORDERS", "DF  ");
        EXPECT_EQ(format.substr(0, format.find("table[0]")), Golden("df-orders.txt"));
    }

    // Step 5: the day's three maps exported from the Maps list to a tagged file with their document
    // definitions, control strings, the partner profiles with their control numbers and the envelope profiles
    // (111); each map's usages or rules listed on their own and the partner's chosen (201).
    void ExportMaps(RunningApp<CEDIApp>& app) {
        int tab = -1;
        CEDIListTabView* list = dfapp::OpenListOnTab(app, "Mapping", mapdetailsapp::kMapKind, tab);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        list->ResetCurrentList();
        ui::ProcessPendingEvents();
        ASSERT_TRUE(dfapp::SelectRows(*list, tab, {kSendMap, kReceiveMap, kTransformMap}));
        ScriptedDialogs scripts;
        const std::string path = m_export;
        appsteps::ChooseFile(scripts, path);
        scripts.On(CSelectFileFormatDlg::kTemplateId, [](CWnd& open) {
            open.GetDlgItem(CSelectFileFormatDlg::kTagged)->SendMessage(BM_CLICK);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        scripts.On(CExportMapDlg::kTemplateId, [](CWnd& open) {
            open.GetDlgItem(CExportMapDlg::kUsagesSelect)->SendMessage(BM_CLICK);
            // Control numbers go with the partner profiles, so they are checked after them.
            for (int option : {CExportMapDlg::kDocumentDefinitions, CExportMapDlg::kGlobalVariables,
                               CExportMapDlg::kControlString, CExportMapDlg::kTradingPartnerProfiles,
                               CExportMapDlg::kControlNumbers, CExportMapDlg::kEnvelopeProfiles})
                if (dynamic_cast<CButton&>(*open.GetDlgItem(option)).GetCheck() == 0)
                    open.GetDlgItem(option)->SendMessage(BM_CLICK);
            guitest::Screenshot(open, "adminday-5-export-map-111");
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        // One list for each map: the rules of the transformation map, the receive map's and the send map's
        // usages.
        std::vector<Texts> listed;
        for (const char* shot : {"adminday-5-export-rules-201", "adminday-5-export-receive-usages-201",
                                 "adminday-5-export-send-usages-201"})
            scripts.On(CExportUsagesDlg::kTemplateId, [&listed, shot](CWnd& open) {
                auto& dialog = dynamic_cast<CExportUsagesDlg&>(open);
                listed.push_back(appsteps::GridRows(dialog.GetGrid()));
                guitest::Screenshot(open, shot);
                dialog.GetGrid().SelectRows(1, 1, TRUE);
                open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
        const std::size_t before = LineCount();
        list->RunAction(CEDIObManager::actionExport);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_EQ(scripts.opened,
                  (std::vector<UINT>{kFileDialogScriptId, CSelectFileFormatDlg::kTemplateId,
                                     CExportMapDlg::kTemplateId, CExportUsagesDlg::kTemplateId,
                                     CExportUsagesDlg::kTemplateId, CExportUsagesDlg::kTemplateId}));
        ASSERT_EQ(listed.size(), 3u) << ::testing::PrintToString(listed);
        for (const Texts& rows : listed) {
            ASSERT_EQ(rows.size(), 1u) << ::testing::PrintToString(rows);
            EXPECT_NE(rows[0].find(kPartner), std::string::npos) << rows[0];
        }
        const Texts lines = LinesSince(before);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "Export completed") << ::testing::PrintToString(lines);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    }

    // The whole file imported into the second system through its tree.
    void ImportIntoSecond(RunningApp<CEDIApp>& app) {
        ScriptedDialogs scripts;
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, m_export);
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        // The maps carry their definitions, control strings, usages, rule and partner.
        EXPECT_EQ(appsteps::SelectEveryObject(*view), (Texts{"Map"}));
        appsteps::ChooseSystem(scripts, kSecond);
        appsteps::LetLoginConnect(scripts);
        // Each map's usages or rule are asked about once; they are new there, so the default "do not
        // replace" settles nothing.
        for (int map = 0; map < 3; ++map)
            scripts.On(CImportUsagesOptionsDlg::kTemplateId, [](CWnd& open) {
                guitest::Screenshot(open, "adminday-5-import-usages-205");
                open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
            });
        const std::size_t before = LineCount();
        view->GetParentFrame()->SendMessage(WM_COMMAND, appsteps::kImport);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        const Texts lines = LinesSince(before);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "Importing...");
        EXPECT_EQ(lines.back(), "Import completed.")
            << ::testing::PrintToString(lines) << ::testing::PrintToString(app.BoxTexts());
        // The second system was empty: what the maps bring is new there, and what a second map brings
        // again is told as such, not as an object the system had.
        for (const std::string& line : lines)
            EXPECT_FALSE(line.starts_with("Existing object")) << line;
        // The three maps share the global variable COUNT.
        const std::pair<std::string, long> told[] = {
            {"New object imported.  Object name: COUNT.  Object type: Global Variable.", 1},
            {"Imported again, as this import had already brought it.  Object name: COUNT.  Object type: "
             "Global Variable.",
             2}};
        for (const auto& [line, times] : told)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), line), times) << line;
        // Its lines can be read whole: the list scrolls sideways as far as the longest line.
        auto* statusLines = m_status->GetDlgItem(CExecStatusDlg::kLineList);
        ASSERT_NE(statusLines, nullptr);
        EXPECT_TRUE(ui::HorizontalScrollOf(*statusLines).visible);
        guitest::Screenshot(*m_status, "adminday-5-import-log");
        for (const char* map : {kSendMap, kReceiveMap, kTransformMap})
            EXPECT_EQ(MapRows(kSecond, map), MapRows(kFirst, map)) << map;
        EXPECT_EQ(PartnerRows(kSecond), PartnerRows(kFirst));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-5-imported");
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    }

    // The transformation map's command as its tree shows it on the Details tab of the map's editor.
    static std::string ShownCommand(CEDIEditTabView& editor) {
        auto* page = dynamic_cast<CMapTabPageDetailsAnyToAny*>(editor.GetPage(1));
        CMapTreeCtl* tree = page != nullptr ? mapapp::TreeOf(*page) : nullptr;
        if (tree == nullptr)
            return "no command tree";
        const HTREEITEM root = tree->GetRootItem();
        for (HTREEITEM item = tree->GetChildItem(root); item != nullptr;
             item = tree->GetNextSiblingItem(item))
            if (tree->GetItemText(item).starts_with("COUNT"))
                return tree->GetItemText(item);
        return "no command";
    }

    // The transformation map as the import brought it into the second system: its command's rows join to
    // the typed text, which its editor shows.
    void OpenImportedCommand(RunningApp<CEDIApp>& app) {
        EXPECT_EQ(StoredCommand(kSecond), StoredForm(kTransformCommand));
        CEDIListTabView* list = MapsListShowing(app, kSecond, kTransformMap);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ScriptedDialogs scripts;
        scripts.On(MapLoadScripts::kLoadDialog, [](CWnd& dialog) { guitest::RunUntilDialogEnds(dialog); });
        list->RunAction(CEDIObManager::actionOpen);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(ShownCommand(*editor), kTransformCommand);
        mapapp::CloseEditor(*editor);
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_TRUE(app.BoxTexts().empty()) << ::testing::PrintToString(app.BoxTexts());
    }

    // The release-migration wizard exports the first system's data into a new folder and imports it into
    // the third.
    void MigrateIntoThird(RunningApp<CEDIApp>& app) {
        const std::string folder = testenv::MakeTempDir("adminday-migration") + "/mig";
        for (const bool import : {false, true}) {
            SCOPED_TRACE(import ? "import" : "export");
            ScriptedDialogs scripts;
            scripts.On(0, [&](CWnd& window) {
                auto& wizard = dynamic_cast<CPropertySheet&>(window);
                if (import)
                    appsteps::AnswerMigrationImport(wizard, kThird, folder);
                else
                    appsteps::AnswerMigrationExport(wizard, kFirst, folder);
            });
            appsteps::LetLoginConnect(scripts);
            const std::size_t before = LineCount();
            app.GetMainFrame()->SendMessage(WM_COMMAND, appsteps::kReleaseMigration);
            ui::ProcessPendingEvents();
            EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
            const Texts lines = LinesSince(before);
            ASSERT_FALSE(lines.empty()) << ::testing::PrintToString(app.BoxTexts());
            std::string told;
            for (std::size_t i = lines.size() > 12 ? lines.size() - 12 : 0; i < lines.size(); ++i)
                told += lines[i] + "\n";
            EXPECT_EQ(lines.back(), "Release migration completed") << told;
        }
        EXPECT_EQ(MapRows(kThird, kSendMap), MapRows(kFirst, kSendMap));
        guitest::Screenshot(*m_status, "adminday-5-migration-status");
    }

    DaySystems m_systems;
    RunningApp<CEDIApp> m_app;
    CExecStatusDlg* m_status = nullptr;
    std::string m_export;
};

TEST_F(AdministratorDayTest, FromDefinitionsToControlStringsCompiledAgainInAnotherSystem) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs logins;
        appsteps::LetLoginConnect(logins);
        {
            SCOPED_TRACE("1 definitions");
            MakeStandard(app);
            CompileEnvelope(app);
            ImportCopybook(app);
            ImportDtd(app);
        }
        {
            SCOPED_TRACE("2 maps");
            MakeSendMap(app);
            MakeReceiveMap(app);
            CreateTransformationMap(app);
        }
        {
            SCOPED_TRACE("3 partner");
            AddPartner(app);
            AddEnvelopeProfile(app);
            AddSendUsage(app);
            AddReceiveUsage(app);
            AddMapRule(app);
            AddControlNumbers(app);
        }
        {
            SCOPED_TRACE("4 compile");
            // The format's part stays as the map compiled last leaves it: the send map's, as in the
            // other systems.
            CompileReceiveMap(app);
            CompileSendMap(app, kFirst);
            CompileTransformationMap(app, kFirst);
            guitest::Screenshot(*app.GetMainFrame(), "adminday-4-compiled");
        }
        {
            SCOPED_TRACE("5 export, import, compile again");
            ExportMaps(app);
            ImportIntoSecond(app);
            OpenImportedCommand(app);
            CompileReceiveMapAgain(app, kSecond);
            EXPECT_EQ(CompiledBytes(kSecond, kReceiveMap, ""), CompiledBytes(kFirst, kReceiveMap, ""));
            CompileSendMap(app, kSecond);
            EXPECT_EQ(CompiledBytes(kSecond, kSendMap, "ORDERS"), CompiledBytes(kFirst, kSendMap, "ORDERS"));
            CompileTransformationMap(app, kSecond);
            EXPECT_EQ(CompiledBytes(kSecond, kTransformMap, "ORDERS", "EDICSTX"),
                      CompiledBytes(kFirst, kTransformMap, "ORDERS", "EDICSTX"));
            guitest::Screenshot(*app.GetMainFrame(), "adminday-5-compiled-again");
        }
        {
            SCOPED_TRACE("5 release migration, compile again");
            MigrateIntoThird(app);
            CompileReceiveMapAgain(app, kThird);
            EXPECT_EQ(CompiledBytes(kThird, kReceiveMap, ""), CompiledBytes(kFirst, kReceiveMap, ""));
            CompileSendMap(app, kThird);
            EXPECT_EQ(CompiledBytes(kThird, kSendMap, "ORDERS"), CompiledBytes(kFirst, kSendMap, "ORDERS"));
            CompileTransformationMap(app, kThird);
            EXPECT_EQ(CompiledBytes(kThird, kTransformMap, "ORDERS", "EDICSTX"),
                      CompiledBytes(kFirst, kTransformMap, "ORDERS", "EDICSTX"));
            guitest::Screenshot(*app.GetMainFrame(), "adminday-5-migrated-compiled");
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
