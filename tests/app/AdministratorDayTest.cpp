// An administrator's day in the running program, on the embedded SQLite default and on a PostgreSQL server
// alike: the envelope standard compiled, a COBOL copybook imported into a data-format dictionary and a DTD
// into an XML dictionary; a send map made through the Create a Map wizard, a field dragged onto an element
// and commented in the element editor, closed and opened again unchanged, and a data transformation map
// made through the wizard too, with a command typed on a global variable; a receive map made through the
// wizard, a field dragged and its loop qualified; a trading partner typed on its General page, with a send
// usage; the send and the transformation map compiled from the Maps list, the send map into the control
// strings worked out by hand; the send map exported with its definitions, usage and partner to a tagged
// file, imported into an empty second system and compiled there into the same bytes; the first system's
// data moved into a third by the release-migration wizard compiles into them too.
#include "core/EDILogicalDB.h"
#include "dataformat/ADFDictionaryTabPageGeneral.h"
#include "editor/TreeMessages.h"
#include "exchange/ExportUsagesDlg.h"
#include "exchange/ImportUsagesOptionsDlg.h"
#include "exchange/SelectFileFormatDlg.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "mapedit/MapCreatePageMapName.h"
#include "mapedit/MapDlgElement.h"
#include "mapedit/MapTabPageDetails.h"
#include "objmgr/EDIObManager.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "partner/TPTabPages.h"
#include "partner/UsageGeneralPages.h"
#include "platform/base/Exceptions.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PropertySheet.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/MainFrame.h"
#include "shell/SelectSystemDlg.h"
#include "standards/ImportXMLDTDDlg.h"
#include "tests/compile/HostFieldTable.h"
#include "tests/compile/StandardControlStringFixture.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/core/SchemaProbe.h"
#include "tests/mapedit/MapAppDriving.h"
#include "tests/mapedit/MapCreateAppSteps.h"
#include "tests/mapedit/MapLoadScripts.h"
#include "tests/partner/PartnerAppDriver.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/MapDetailsAppSteps.h"
#include "tests/shell/RunningApp.h"
#include "tests/standards/StandardsAppSteps.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tools/csdump/ControlStringDump.h"
#include "tools/schema/DatabaseSetup.h"
#include "tools/schema/OdbcIniRegistry.h"
#ifdef VL_ADMIN_DAY_POSTGRES
#include "tests/support/ScratchDatabase.h"
#else
#include "tests/shell/FreshSystem.h"
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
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
// The question whether a loop is qualified by a value or by an occurrence, and the dialog of the occurrence.
constexpr UINT kLoopValueOrOccurrence = 216;
constexpr UINT kQualifyLoopByOccurrence = 292;
constexpr const char* kPartner = "ACME";
constexpr int kEnvelopeStandardsTab = 5;
constexpr int kPartnersTab = 0;
constexpr int kSendUsagesTab = 3;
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
#ifdef VL_ADMIN_DAY_POSTGRES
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
            DatabaseSetup::CreatePostgres(connect, configuration, {system, "", DatabaseSetup::LoginName()});
            // The setup keeps passwords out of odbc.ini; the test server's login is no secret.
            const OdbcIniKeys keys = TestDataSourceKeys(connect, true);
            RegisterDataSource(kConfigDsn, keys);
            RegisterDataSource(system, keys);
        }
#else
        FreshSqliteSystem(kFirst);
        CreateSqliteSystem(kSecond);
        CreateSqliteSystem(kThird);
#endif
        return {};
    }

    static bool Postgres() {
#ifdef VL_ADMIN_DAY_POSTGRES
        return true;
#else
        return false;
#endif
    }

    // Without a server a PostgreSQL run is skipped, but not in CI.
    static bool MayGoWithout() {
#ifdef VL_ADMIN_DAY_POSTGRES
        return !MissingServerFails();
#else
        return false;
#endif
    }

private:
#ifdef VL_ADMIN_DAY_POSTGRES
    std::string NewSchema(std::string& whyNot) {
        m_schemas.push_back(ScratchDatabase::Create(ScratchDatabase::Driver::PostgreSQL, whyNot));
        if (!m_schemas.back())
            return {};
        CDatabase db;
        db.OpenEx(m_schemas.back()->ConnectString());
        return QueryRows(db, "SELECT current_schema()").at(0).at(0);
    }

    std::vector<std::unique_ptr<ScratchDatabase>> m_schemas;
#endif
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

// The bytes of the map's control string and its data format's, with their row chaining.
TextRows CompiledBytes(const char* system, const std::string& map, const std::string& format) {
    const std::string hex = HexOf("STRINGS");
    TextRows rows = Rows(system, "SELECT CSTYPE, CSLINUM, CSCONT, CSBYTES, " + hex +
                                     " FROM EDIMAPCSTDET WHERE MAPID = '" + map + "' ORDER BY CSLINUM");
    for (auto& row : Rows(system, "SELECT CSTYPE, CSLINUM, CSCONT, CSBYTES, " + hex +
                                      " FROM EDIADFCSTDET WHERE MAPID = '" + format + "' ORDER BY CSLINUM"))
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
        // What the day's maps rest on: the sample data format ORDERS, the standards MS and MF, whose
        // transaction T05 carries EL4, and the envelope standard X.
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kFirst);
        DataFormatFixture formats(db, "");
        formats.WriteSample();
        // The dictionary a copybook is imported into, stored with its record-ID info.
        formats.Dictionary("CUST-ORDERS");
        formats.RecordIdInfo("RAW1", true);
        maploader::WriteStandards(db, "");
        stdcs::WriteStandards(db, "", DaySystems::Postgres());
        db.ExecuteSQL("UPDATE EDISTDSTH SET DICTENVFLAG = 'E' WHERE STDID = 'X'");
        // The XML dictionary the day's DTD goes into, and the global variable its map assigns.
        MapFixture(db, "").XmlDictionary("XD");
        MapFixture(db, "").GlobalVariable("COUNT", "N");
        // The envelope fixture's other two standards hold what no system takes in (an envelope type R,
        // a segment of no maximum use): they stay out of the day.
        for (const char* table :
             {"EDISTDSTH", "EDISTDTXH", "EDISTDTXD", "EDISTDSGH", "EDISTDSGD", "EDISTDDEH", "EDISTDDED",
              "EDISTDENV", "EDISTDTXN", "EDISTDSGN", "EDISTDCDN"})
            db.ExecuteSQL(std::string("DELETE FROM ") + table + " WHERE STDID IN ('R', 'XA')");
        // A standard always has its envelope type: another system takes none without it.
        db.ExecuteSQL("UPDATE EDISTDSTH SET ENVNAME = 'X' WHERE STDID = 'MS'");
        // Nor does a segment go without its header row: an export of the transaction's segments starts there.
        for (const char* segment : {"ST", "EL1", "EL4", "REF", "SE"})
            db.ExecuteSQL(
                std::string("INSERT INTO EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES ('MS', '") +
                segment + "', 'Segment', '')");
        db.Close();
        m_export = testenv::MakeTempDir("adminday") + "/acme.eif";
        m_app.GetMessageLog().SetStatusWindowFactory([this]() -> std::unique_ptr<IExecStatusWindow> {
            auto window = MakeExecStatusWindow();
            m_status = dynamic_cast<CExecStatusDlg*>(window.get());
            return window;
        });
    }

    // The status window's lines written since `from`.
    Texts LinesSince(std::size_t from) {
        if (m_status == nullptr)
            return {};
        const Texts lines = appsteps::StatusLines(*m_status);
        return from < lines.size() ? Texts(lines.begin() + std::ptrdiff_t(from), lines.end()) : Texts{};
    }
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

    // Step 1: a one-element DTD opened through "Open Import File..." goes into the XML dictionary XD under
    // the name, description and root element the user gives.
    void ImportDtd(RunningApp<CEDIApp>& app) {
        const std::string path = testenv::MakeTempDir("adminday-dtd") + "/orders.dtd";
        std::ofstream(path) << "<!ELEMENT order (#PCDATA)>\n";
        ScriptedDialogs scripts;
        appsteps::ChooseFile(scripts, path);
        scripts.On(CSelectSystemDlg::kTemplateId, [](CWnd& open) {
            auto& list = dynamic_cast<CListBox&>(*open.GetDlgItem(CSelectSystemDlg::kSystemList));
            list.SetCurSel(list.FindStringExact(-1, kFirst));
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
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

    // Step 1: a COBOL copybook imported on the dictionary page of CUST-ORDERS into the format CUSTFMT, saved
    // as the dictionary's rows.
    void ImportCopybook(RunningApp<CEDIApp>& app) {
        using Page = CADFDictionaryTabPageGeneral;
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
        mapapp::TypeAndOk(*tree, 2345, "COUNT = 1");
        EXPECT_FALSE(tree->HasOpenEditor()) << ::testing::PrintToString(app.BoxTexts());
        guitest::Screenshot(*app.GetMainFrame(), "adminday-2-transformation-map-command");
        mapdetailsapp::SaveAndClose(*editor);
        const TextRows saved = MapRows(kFirst, kTransformMap);
        EXPECT_EQ(Rows(kFirst,
                       std::string("SELECT COUNT(*) FROM EDIMAPCMDS WHERE MAPID = '") + kTransformMap + "'"),
                  (TextRows{{"1"}}));
        for (int opening = 0; opening < 2; ++opening) {
            app.GetMainFrame()->MDIActivate(maps->GetParentFrame());
            maps->ResetCurrentList();
            ui::ProcessPendingEvents();
            ASSERT_TRUE(dfapp::SelectRows(*maps, tab, {kTransformMap}));
            maps->RunAction(CEDIObManager::actionOpen);
            ui::ProcessPendingEvents();
            editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
            ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
            mapdetailsapp::SaveAndClose(*editor);
            EXPECT_EQ(MapRows(kFirst, kTransformMap), saved);
        }
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
    }

    // Step 3: the partner who receives the map's documents, made from the Trading Partner list with its
    // nickname and description typed on its General page, a segment delimiter chosen on VL Proc Options and
    // a user field typed; its send usage.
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
        CWnd& nickname = *page->GetDlgItem(Page::kNicknameEdit);
        mapdetailsapp::ClickCenter(nickname);
        ui::TypeText(nickname, "acme");
        CWnd& description = *page->GetDlgItem(Page::kDescriptionEdit);
        mapdetailsapp::ClickCenter(description);
        ui::TypeText(description, "Acme Corporation");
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
            (TextRows{{kPartner, "Acme Corporation", "E", "27", "north"}}));

        AddSendUsage(app, *list);
        app.GetMainFrame()->MDIActivate(list->GetParentFrame());
        list->ResetCurrentList();
        ui::ProcessPendingEvents();
        EXPECT_TRUE(dfapp::SelectRows(*list, kPartnersTab, {kPartner}));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-partner");
    }

    // The partner's send usage, made with File > New on the list's Send Map Usages tab: the send map chosen
    // (its data format follows), the partner as receiver under its internal ID, and "KNOWN" as sender, the
    // sending nickname being required and no application partner existing; made the active one.
    void AddSendUsage(RunningApp<CEDIApp>& app, CEDIListTabView& list) {
        using Page = CTPSendUsgTabPageGen;
        app.GetMainFrame()->MDIActivate(list.GetParentFrame());
        ASSERT_TRUE(list.SelectPage(kSendUsagesTab));
        ui::ProcessPendingEvents();
        list.RunAction(CEDIObManager::actionNew);
        ui::ProcessPendingEvents();
        auto* editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
        ASSERT_NE(editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
        auto* page = dynamic_cast<Page*>(editor->GetPage(0));
        ASSERT_NE(page, nullptr);
        for (const auto& [combo, choice] : {std::pair{Page::kMapList, kSendMap},
                                            std::pair{Page::kReceivingList, kPartner},
                                            std::pair{Page::kSendingList, "KNOWN"}}) {
            partnerapp::DropDown(*page, combo);
            partnerapp::Pick(*page, combo, choice);
        }
        EXPECT_EQ(page->GetDlgItemText(Page::kDataFormatEdit), "ORDERS");
        CWnd& internalId = *page->GetDlgItem(Page::kInternalIdEdit);
        mapdetailsapp::ClickCenter(internalId);
        ui::TypeText(internalId, "X12");
        page->GetDlgItem(Page::kActivateCheck)->SendMessage(BM_CLICK);
        guitest::Screenshot(*app.GetMainFrame(), "adminday-3-send-usage");
        mapdetailsapp::SaveAndClose(*editor);
        EXPECT_EQ(Rows(kFirst, "SELECT INTPID, TPTID, ATFID, TPNICKNM, APPLTPID, ACTIVE FROM EDITPST"),
                  (TextRows{{"X12", kSendMap, "ORDERS", kPartner, "KNOWN", "Y"}}))
            << ::testing::PrintToString(app.BoxTexts());
        app.GetMainFrame()->MDIActivate(list.GetParentFrame());
        ASSERT_TRUE(list.SelectPage(kPartnersTab));
        ui::ProcessPendingEvents();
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

    // Step 4: the map compiled from the Maps list; the Execution Status Window's lines, the map marked
    // compiled and let go.
    Texts CompileMap(RunningApp<CEDIApp>& app, const char* systemName, const std::string& map) {
        CEDIListTabView* list = MapsListShowing(app, systemName, map);
        if (list == nullptr) {
            ADD_FAILURE() << map << " is listed nowhere in " << systemName;
            return {};
        }
        const std::size_t before = LineCount();
        // A failed compile is offered again: the user gives up, and the test reads why.
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        list->RunAction(CEDIObManager::actionCompile);
        ui::ProcessPendingEvents();
        for (const auto& box : boxes.shown)
            ADD_FAILURE() << box.text;
        EXPECT_EQ(Rows(systemName, "SELECT COMPREQD, LOGLOCK FROM EDIMAPHEAD WHERE MAPID = '" + map + "'"),
                  (TextRows{{"N", ""}}));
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

    // The transformation map's image and its format's and XML document's strings.
    void CompileTransformationMap(RunningApp<CEDIApp>& app, const char* systemName) {
        EXPECT_EQ(CompileMap(app, systemName, kTransformMap),
                  (Texts{"Compiling control string(s)...", std::string("    ") + kTransformMap,
                         "Reading map database tables",
                         std::string("Compiling Map control string for ") + kTransformMap,
                         "Compiling ADF control string for SAMPLE/ORDERS",
                         "Control string compilation completed successfully."}));
    }

    // Step 5: the map exported from the Maps list to a tagged file with its document definitions, its
    // control string and the partner profiles (111), and its send usage chosen in 201.
    void ExportMap(RunningApp<CEDIApp>& app) {
        CEDIListTabView* list = MapsListShowing(app, kFirst);
        ASSERT_NE(list, nullptr) << ::testing::PrintToString(app.BoxTexts());
        ScriptedDialogs scripts;
        const std::string path = m_export;
        appsteps::ChooseFile(scripts, path);
        scripts.On(CSelectFileFormatDlg::kTemplateId, [](CWnd& open) {
            open.GetDlgItem(CSelectFileFormatDlg::kTagged)->SendMessage(BM_CLICK);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        scripts.On(CExportMapDlg::kTemplateId, [](CWnd& open) {
            open.GetDlgItem(CExportMapDlg::kUsagesSelect)->SendMessage(BM_CLICK);
            for (int option : {CExportMapDlg::kDocumentDefinitions, CExportMapDlg::kControlString,
                               CExportMapDlg::kTradingPartnerProfiles})
                if (dynamic_cast<CButton&>(*open.GetDlgItem(option)).GetCheck() == 0)
                    open.GetDlgItem(option)->SendMessage(BM_CLICK);
            guitest::Screenshot(open, "adminday-5-export-map-111");
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        Texts listed;
        scripts.On(CExportUsagesDlg::kTemplateId, [&listed](CWnd& open) {
            auto& dialog = dynamic_cast<CExportUsagesDlg&>(open);
            listed = appsteps::GridRows(dialog.GetGrid());
            guitest::Screenshot(open, "adminday-5-export-usages-201");
            dialog.GetGrid().SelectRows(1, 1, TRUE);
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        const std::size_t before = LineCount();
        list->RunAction(CEDIObManager::actionExport);
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
        EXPECT_EQ(scripts.opened,
                  (std::vector<UINT>{kFileDialogScriptId, CSelectFileFormatDlg::kTemplateId,
                                     CExportMapDlg::kTemplateId, CExportUsagesDlg::kTemplateId}));
        ASSERT_EQ(listed.size(), 1u) << ::testing::PrintToString(listed);
        EXPECT_NE(listed[0].find(kPartner), std::string::npos) << listed[0];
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
        CTree& tree = view->GetTree();
        Texts groups;
        for (CTreeNodeInfo* group : appsteps::Children(tree, tree.GetRootNode(0))) {
            groups.push_back(group->m_strText);
            for (CTreeNodeInfo* object : appsteps::Children(tree, group)) {
                tree.SetItemSelected(object->GetItem(), TRUE);
                view->SendMessage(WM_TREE_CLICKED, CEDITreeView::kTreeId, reinterpret_cast<LPARAM>(object));
            }
        }
        // The map carries its definitions, control string, usage and partner.
        EXPECT_EQ(groups, (Texts{"Map"}));
        scripts.On(CSelectSystemDlg::kTemplateId, [](CWnd& open) {
            auto& list = dynamic_cast<CListBox&>(*open.GetDlgItem(CSelectSystemDlg::kSystemList));
            list.SetCurSel(list.FindStringExact(-1, kSecond));
            open.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
        });
        appsteps::LetLoginConnect(scripts);
        // The usage is new there: the default "do not replace" settles nothing.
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
        EXPECT_EQ(Rows(kSecond, "SELECT TPNICKN FROM EDIPSTP WHERE TPNICKN = 'ACME'"),
                  (TextRows{{kPartner}}));
        EXPECT_EQ(MapRows(kSecond, kSendMap), MapRows(kFirst, kSendMap));
        guitest::Screenshot(*app.GetMainFrame(), "adminday-5-imported");
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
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
        }
        {
            SCOPED_TRACE("4 compile");
            CompileSendMap(app, kFirst);
            CompileTransformationMap(app, kFirst);
            guitest::Screenshot(*app.GetMainFrame(), "adminday-4-compiled");
        }
        {
            SCOPED_TRACE("5 export, import, compile again");
            ExportMap(app);
            ImportIntoSecond(app);
            CompileSendMap(app, kSecond);
            EXPECT_EQ(CompiledBytes(kSecond, kSendMap, "ORDERS"), CompiledBytes(kFirst, kSendMap, "ORDERS"));
            guitest::Screenshot(*app.GetMainFrame(), "adminday-5-compiled-again");
        }
        {
            SCOPED_TRACE("5 release migration, compile again");
            MigrateIntoThird(app);
            CompileSendMap(app, kThird);
            EXPECT_EQ(CompiledBytes(kThird, kSendMap, "ORDERS"), CompiledBytes(kFirst, kSendMap, "ORDERS"));
            CompileTransformationMap(app, kThird);
            EXPECT_EQ(CompiledBytes(kThird, kTransformMap, "ORDERS"),
                      CompiledBytes(kFirst, kTransformMap, "ORDERS"));
            guitest::Screenshot(*app.GetMainFrame(), "adminday-5-migrated-compiled");
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
