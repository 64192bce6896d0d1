// The configuration agent on a real configuration database: profile defaults, the command line, the
// release check, the fix-pack mark, the installed systems, the table openers and the per-user states.
#include "shell/ConfigAgent.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "platform/base/Archive.h"
#include "services/MessageLog.h"
#include "shell/ListWindowReopen.h"
#include "tests/shell/ConfigDbFixture.h"
#include "tests/support/TestEnvironment.h"
#include "tools/schema/BuiltInReportRows.h"

#include <filesystem>

namespace {

// SetUp writes each test's own data source name under this section. A test that reads "Config DSN"
// back gets that name, unless it calls UseDefaultDataSource first.
const std::string kSection = "Config.4.1";

using ConfigAgentTest = ConfigDbTest;

// Runs two starts on one database. The first has to fill in the missing profile keys and write
// both built-in queries. The second has to find the mark set and leave the query rows and the
// version record as they are.
TEST_F(ConfigAgentTest, FreshStartWritesDefaultsMigratesOnceAndSecondStartChangesNothing) {
    UseDefaultDataSource();
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
    EXPECT_EQ(m_profile->FindProfileString(kSection, "Config Name"), "Config41");
    EXPECT_EQ(m_profile->FindProfileString(kSection, "Config DSN"), "Config41");
    EXPECT_EQ(m_profile->FindProfileString(kSection, "Config Qual"), std::nullopt);
    EXPECT_EQ(m_profile->FindProfileString(kSection, "Config Srv Plat"), std::nullopt);
    EXPECT_EQ(m_agent->GetConfigName(), "Config41");
    EXPECT_EQ(m_agent->GetSystemList(), std::vector<std::string>{"SYSA"});
    EXPECT_EQ(m_agent->GetFunctionalAreaList(),
              (std::vector<std::string>{"Setup", "Trading Partner", "EDI Standards", "Data Formats", "XML",
                                        "Mapping", "Transaction Store"}));
    EXPECT_FALSE(m_agent->GetUserId().empty());
    // SUBSTR counts from 1. A record such as '0401004.1   NN' fills characters 1 to 14, so
    // character 15 is the fix-pack mark, and "A" there means the migration is done.
    EXPECT_EQ(Value("SUBSTR(SYSDATA, 15, 1) FROM EDIPSVL WHERE SYSKEY = 'V'"), "A");
    // The configuration system is no open system of the user's.
    EXPECT_EQ(m_appState->CountObjects(CAppState::kindSystem), 0);

    // Rows puts "SELECT " in front, so the text starts with the column list. The ORDER BY is
    // needed because the checks below go by position: "All" is row 0 and "Find" is row 1.
    const std::string everything =
        "QryType, QryName, SelColList, SortColList, SortDirList, FltrColList, "
        "FltrValList, FltrPrmtList, FltrOprList, QryFlags FROM TQuery WHERE QryType = 601 ORDER BY QryName";
    const auto rows = Rows(everything);
    ASSERT_EQ(rows.size(), 2u);
    const std::string select =
        "6,0,52,1,2,4,5,64,44,49,45,46,47,35,3,18,19,41,42,24,25,26,27,9,16,17,48,28,29,"
        "30,39,40,13,14";
    // "All" sorts by seven columns with one direction for each, and its four filter lists stay
    // empty.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"601", "All", select, "0,1,2,3,4,5,64", "1,1,1,1,1,1,1", "",
                                                 "", "", "", "1"}));
    EXPECT_EQ(rows[1][1], "Find");
    EXPECT_EQ(rows[1][2], select);
    // The four filter lists run in parallel, sixteen entries each, so a change to one needs the
    // same place changed in the others. Columns 20 and 21 each stand twice in a row, once with " =
    // " and once with " <> ", for the Expected and NOT Expected and the Received and NOT Received
    // prompts. The first value is "?,,?" because BETWEEN takes two bounds.
    EXPECT_EQ(rows[1][5], "6,0,1,44,48,2,4,5,64,53,20,20,21,21,9,43");
    EXPECT_EQ(rows[1][6],
              "\"?,,?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\",\"?\","
              "\"?\",\"?\"");
    EXPECT_EQ(
        rows[1][7],
        "\"Transaction Handle Between\",\"TP Nickname Like\",\"Direction (S/R)\",\"Standard Transaction "
        "ID Equal To\",\"Network ID Equal To\",\"Interchange Control Number Like\",\"Group Control Number "
        "Like\",\"Transaction Control Number Like\",\"Document ID Equal To\",\"Application Control Number "
        "Like\",\"Functional Ack Expected (Y)\",\"Functional Ack NOT Expected (Y)\",\"Functional Ack "
        "Received(Y)\",\"Functional Ack NOT Received(Y)\",\"Functional Ack Status Code(A/E/M/P/R/X)\",\"Map "
        "Name Like\"");
    EXPECT_EQ(rows[1][8],
              "\" BETWEEN \",\" LIKE \",\" = \",\" = \",\" = \",\" LIKE \",\" LIKE \",\" LIKE \",\" = "
              "\",\" LIKE \",\" = \",\" <> \",\" = \",\" <> \",\" = \",\" LIKE \"");
    EXPECT_EQ(rows[1][9], "1");

    // The whole record is kept for comparison, so a second start that changed any character of it
    // would show, not only one that changed the mark.
    const std::string version = Value("SYSDATA FROM EDIPSVL");
    // Only the agent and the application state are new here. Profile, database and recorder carry
    // over, so the last check for no messages covers both starts.
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    EXPECT_EQ(Rows(everything), rows);
    EXPECT_EQ(Value("SYSDATA FROM EDIPSVL"), version);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

// One of the two queries exists beforehand with an outdated column list and flags 7. The migration
// has to rewrite its lists but keep the 7, and has to insert the missing "Find" with flags 1.
TEST_F(ConfigAgentTest, ExistingQueryRowsAreRewrittenKeepingTheirFlags) {
    m_direct->ExecuteSQL(
        "INSERT INTO TQuery (QryType, QryName, SelColList, QryFlags) VALUES (601, 'All', '1', 7)");
    // The "B" is character 15 and the ten "Y" are characters 16 to 25, so a migration that rewrote
    // more than the mark would lose some of them.
    m_direct->ExecuteSQL("UPDATE EDIPSVL SET SYSDATA = '0401004.1   NNBYYYYYYYYYY' WHERE SYSKEY = 'V'");
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    EXPECT_EQ(Rows("QryName, QryFlags, SortDirList FROM TQuery ORDER BY QryName"),
              (std::vector<std::vector<std::string>>{{"All", "7", "1,1,1,1,1,1,1"},
                                                     {"Find", "1", "1,1,1,1,1,1,1"}}));
    // Mark "B" runs the migration again; the rest of the record is kept.
    EXPECT_EQ(Value("SUBSTR(SYSDATA, 15) FROM EDIPSVL"), "AYYYYYYYYYY");
}

TEST_F(ConfigAgentTest, FailedMigrationLeavesABlankMarkAndStartUpGoesOn) {
    // Without TQuery the migration cannot write its rows, while the version record can still be
    // read, so the release check passes first.
    m_direct->ExecuteSQL("DROP TABLE TQuery");
    StartAgent();
    EXPECT_TRUE(m_agent->Initialize());
    const std::vector<UINT> ids = m_messages->Ids();
    ASSERT_FALSE(ids.empty());
    // Only the last message is pinned, because others may be reported before the migration gives
    // its own.
    EXPECT_EQ(ids.back(), 12108u) << m_messages->AllTexts();
    EXPECT_NE(m_messages->TextOf(12108).find("\"Config41\""), std::string::npos);
    // The mark becomes a blank and not "A", so the record does not claim a migration that failed.
    // The characters behind it stay "N".
    EXPECT_EQ(Value("SUBSTR(SYSDATA, 15, 1) FROM EDIPSVL"), " ");
    EXPECT_EQ(Value("SUBSTR(SYSDATA, 16) FROM EDIPSVL"), "NNNNNNNNNN");
}

TEST_F(ConfigAgentTest, OtherReleasesAreRefusedAndLeaveNoConfigurationSystem) {
    struct Case {
        const char* versionRecord; // nullptr: no version record at all
        UINT message;
        const char* shownRelease;
    };
    // A release below 4.1 gives 12106 and one above it gives 12105. A database with no version
    // record is treated as an old one and shown as release 2.1.
    const Case cases[] = {
        {nullptr, 12106, "2.1"},
        {"0302003.2   NN", 12106, "3.2"},
        {"0501005.1   NN", 12105, "5.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case starts with no version record, and the nullptr case stays that way. Without
        // this the record of the case before would still be there.
        m_direct->ExecuteSQL("DELETE FROM EDIPSVL");
        if (c.versionRecord)
            m_direct->ExecuteSQL(std::string("INSERT INTO EDIPSVL (SYSKEY, SYSDATA) VALUES ('V', '") +
                                 c.versionRecord + "')");
        // A new recorder for each case keeps the last id and the text from being those of an
        // earlier refusal.
        FreshMessages();
        StartAgent();
        EXPECT_FALSE(m_agent->Initialize());
        EXPECT_EQ(m_agent->GetConfigDB(), nullptr);
        ASSERT_FALSE(m_messages->Ids().empty());
        EXPECT_EQ(m_messages->Ids().back(), c.message) << m_messages->AllTexts();
        // The text has to name the database, the release needed and the release found.
        const std::string text = m_messages->TextOf(c.message);
        EXPECT_NE(text.find("\"Config41\" database"), std::string::npos) << text;
        EXPECT_NE(text.find("release 4.1."), std::string::npos) << text;
        EXPECT_NE(text.find(std::string("release ") + c.shownRelease), std::string::npos) << text;
    }
}

TEST_F(ConfigAgentTest, CommandLineOverridesDataSourceAndQualifierForThisRunOnly) {
    // The name is read before the next line overwrites it. Since the profile then holds NOSUCHDSN,
    // the name the agent reports shows whether it came from the command line or from the profile.
    const std::string dsn = *m_profile->FindProfileString(kSection, "Config DSN");
    m_profile->WriteProfileString(kSection, "Config DSN", "NOSUCHDSN");
    struct Case {
        std::string commandLine;
        std::string dsn;
        std::string qualifier;
    };
    // Blanks around the words are dropped, and a tab parts them as well as a space does. The first
    // word is the data source and the second the qualifier. With twenty Qs as the second word the
    // qualifier stays empty, but the data source is still taken.
    const Case cases[] = {
        {"", "NOSUCHDSN", ""},
        {"  " + dsn + "  ", dsn, ""},
        {dsn + "\tCFGQ", dsn, "CFGQ"},
        {dsn + " " + std::string(20, 'Q'), dsn, ""}, // a qualifier word too long is not taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        FreshMessages();
        StartAgent(c.commandLine);
        // Whether the database opens is not checked, since NOSUCHDSN has nothing behind it. Only
        // the names the agent settled on count here.
        m_agent->OpenConfigDatabase();
        EXPECT_EQ(m_agent->GetConfigDSN(), c.dsn);
        EXPECT_EQ(m_agent->GetConfigQualifier(), c.qualifier);
        EXPECT_EQ(m_profile->FindProfileString(kSection, "Config DSN"), "NOSUCHDSN");
    }
    // The profile still names NOSUCHDSN, so this full start can succeed only through the command
    // line.
    FreshMessages();
    StartAgent(dsn);
    EXPECT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
}

TEST_F(ConfigAgentTest, DataSourceThatWouldExtendTheConnectionIsRefusedFromCommandLineAndProfile) {
    const std::string dsn = *m_profile->FindProfileString(kSection, "Config DSN");
    // The directory is new, so a file in it at the end could only come from a connection made with
    // the added Database key.
    const std::string elsewhere = testenv::MakeTempDir("elsewhere") + "/elsewhere.db";
    // In a connection string a semicolon ends one key and starts the next, so this value would
    // bring in a Database key of its own if it were passed on as it stands.
    const std::string injected = dsn + ";Database=" + elsewhere;
    // The command line goes first, while the profile still holds its good name. The second pass
    // spoils the profile and gives an empty command line, so that the profile decides.
    for (const bool fromProfile : {false, true}) {
        SCOPED_TRACE(fromProfile ? "profile" : "command line");
        if (fromProfile)
            m_profile->WriteProfileString(kSection, "Config DSN", injected);
        FreshMessages();
        StartAgent(fromProfile ? "" : injected);
        EXPECT_FALSE(m_agent->Initialize());
        EXPECT_EQ(m_agent->GetConfigDB(), nullptr);
        ASSERT_FALSE(m_messages->Ids().empty());
        // The first message is checked, not the last: the refusal has to come before anything a
        // connection attempt could report.
        EXPECT_EQ(m_messages->Ids().front(), 11209u) << m_messages->AllTexts();
    }
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
}

TEST_F(ConfigAgentTest, EmptySystemTableIsReportedAndStartUpGoesOn) {
    // SetUp put in the single row SYSA, so this leaves no installed system at all.
    m_direct->ExecuteSQL("DELETE FROM TLogicalDB");
    StartAgent();
    EXPECT_TRUE(m_agent->Initialize());
    // An information box carries no message id.
    EXPECT_EQ(m_messages->AllTexts(),
              "Failed to find any installed systems. Please make sure that one or more "
              "systems have been installed.\n");
    EXPECT_TRUE(m_agent->GetSystemList().empty());
}

TEST_F(ConfigAgentTest, OpenersFilterOnlyOnGivenValues) {
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    // Together with the migrated "All" and "Find" of type 601 this makes three rows, two of them
    // named "All". Type -1 and an empty name mean no filter, so the four calls below give 3, 2, 2
    // and 1.
    m_direct->ExecuteSQL("INSERT INTO TQuery (QryType, QryName) VALUES (300, 'All')");
    // Counts the rows of a set and hands the set back to the agent. A null set gives -1, so a
    // failed open cannot pass for an empty result, which gives 0.
    auto count = [&](CEDIObSet* set) {
        int rows = 0;
        for (; set && !set->IsEOF(); set->MoveNext())
            ++rows;
        m_agent->CloseRecordset(set);
        return set ? rows : -1;
    };
    EXPECT_EQ(count(m_agent->OpenQuerySet(-1, "")), 3);
    EXPECT_EQ(count(m_agent->OpenQuerySet(-1, "All")), 2);
    EXPECT_EQ(count(m_agent->OpenQuerySet(601, "")), 2);
    EXPECT_EQ(count(m_agent->OpenQuerySet(601, "Find")), 1);
    // The system name goes in by pointer, with nullptr for no filter. Both calls give 1 because
    // SYSA is the only system.
    const std::string name = "SYSA";
    EXPECT_EQ(count(m_agent->OpenSystemSet(&name)), 1);
    EXPECT_EQ(count(m_agent->OpenSystemSet(nullptr)), 1);
    // Every stored report the schema tool seeds, of every type.
    EXPECT_EQ(count(m_agent->OpenReportSet(-1, "")), int(BuiltInReportRows().size()));
    // The two blanks after "Message" belong to the stored name; with one blank the filter would
    // find nothing.
    EXPECT_EQ(count(m_agent->OpenReportSet(3, "Message  Log Detail Report")), 1);
    // A null set has to be accepted, as the count helper passes one on when an open fails.
    m_agent->CloseRecordset(nullptr);

    // After Close the openers return null. OpenQuerySet does so silently, while OpenListDocSet
    // also reports 12107, which is why the ids are checked after each call.
    m_agent->Close();
    EXPECT_EQ(m_agent->OpenQuerySet(-1, ""), nullptr);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
    EXPECT_EQ(m_agent->OpenListDocSet(""), nullptr);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{12107});
}

// A registered object whose state is one number.
class Counter : public CObject {
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << value;
        else
            ar >> value;
    }
    LONG value = 0;
};

TEST_F(ConfigAgentTest, StatesRoundTripByteExactlyPerUserKindAndName) {
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    const std::string user = m_agent->GetUserId();

    // The message service's defaults: mark, 30 days with purge on, reserve words 100 and 0.
    CMessageLog log;
    // The agent is later given only the object. The kind and name registered here become ObType
    // and ObName of its row.
    m_appState->RegisterObject(&log, CMessageLog::kStateKind, CMessageLog::kStateName);
    m_agent->SaveObjectState(&log);
    const std::string where = " FROM TAppState WHERE ObType = 11 AND ObName = 'MessageLog'";
    // The words are stored low byte first: after the mark 40400000, 1E00 is 30, 0100 is 1 and 6400
    // is 100.
    EXPECT_EQ(Value(HexOf("ObInfo") + where), "404000001E0001006400"
                                              "0000");
    EXPECT_EQ(Value("UserID" + where), user);

    // The application state with one open list window.
    struct Document : CObject, IListWindowDocument {
        std::string GetListName() const override { return "Inbound"; }
        std::string GetSystemName() const override { return "SYSA"; }
    } document;
    m_appState->RegisterObject(&document, CAppState::kindListDocument, "Inbound");
    // Collecting works on the registered objects, so the document has to be registered before this
    // call to appear in the saved state.
    m_appState->CollectOpenObjects();
    m_appState->RegisterObject(m_appState.get(), CAppState::kindService, CAppState::kStateName);
    m_agent->SaveObjectState(m_appState.get());
    // The byte 10 is the length 16, and the sixteen bytes after it are the text "Inbound","SYSA"
    // with its quotes: 9 characters, a comma and 6 more.
    EXPECT_EQ(Value(HexOf("ObInfo") + " FROM TAppState WHERE ObName = 'AppState'"),
              "40400000"
              "01"
              "00"
              "0100"
              "0000"
              "10"
              "22496E626F756E64222C225359534122"
              "00000000");

    // Saving again updates the one row; restoring gives the object its state back.
    log.SetLogOptions(MAKELONG(5, 0));
    // The low word 5 differs from the default 30, so the value restored below can only come from
    // this second save.
    m_agent->SaveObjectState(&log);
    EXPECT_EQ(Value("COUNT(*)" + where), "1");
    // A new object takes over the kind and name of the first, as it would after a restart, and has
    // to receive what the first one saved.
    CMessageLog restored;
    m_appState->RegisterObject(&restored, CMessageLog::kStateKind, CMessageLog::kStateName);
    m_appState->UnregisterObject(&log);
    m_agent->RestoreObjectState(&restored);
    EXPECT_EQ(restored.GetLogOptions(), DWORD(MAKELONG(5, 0)));

    CAppState next;
    m_appState->RegisterObject(&next, CAppState::kindService, "AppState");
    m_appState->UnregisterObject(m_appState.get());
    m_agent->RestoreObjectState(&next);
    EXPECT_EQ(next.GetOpenListWindows(), std::vector<std::string>{"\"Inbound\",\"SYSA\""});
    // The registry holds plain pointers and outlives these locals, so each has to be taken out
    // before the test returns.
    m_appState->UnregisterObject(&next);
    m_appState->UnregisterObject(&restored);
    m_appState->UnregisterObject(&document);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_F(ConfigAgentTest, StatesWithoutANameOrRowOrRoomAreNotKept) {
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    Counter unnamed, unregistered, named;
    unnamed.value = named.value = 7;
    m_appState->RegisterObject(&unnamed, CAppState::kindListFrame, "");
    m_appState->RegisterObject(&named, CAppState::kindDialog, "DLG_ONE");
    // Three objects that must leave no row: one registered with an empty name, one never
    // registered, and the configuration database itself.
    m_agent->SaveObjectState(&unnamed);
    m_agent->SaveObjectState(&unregistered);
    m_agent->SaveObjectState(m_agent->GetConfigDB());
    EXPECT_EQ(Value("COUNT(*) FROM TAppState"), "0");

    // No stored row: the object keeps its defaults.
    m_agent->RestoreObjectState(&named);
    // The value set above is still there, so a restore without a row has not read anything into
    // the object.
    EXPECT_EQ(named.value, 7);

    // A state longer than ObInfo holds would come back cut: the stored one stays.
    struct Huge : CObject {
        void Serialize(CArchive& ar) override {
            // The string alone has kMaxStateBytes characters, and the archive adds its length in
            // front, so the state is certain to pass the limit.
            if (ar.IsStoring())
                ar << std::string(CConfigAgent::kMaxStateBytes, 'x');
        }
    } tooBig;
    m_appState->RegisterObject(&tooBig, CAppState::kindDialog, "DLG_HUGE");
    m_agent->SaveObjectState(&tooBig);
    EXPECT_EQ(Value("COUNT(*) FROM TAppState"), "0");
    m_appState->UnregisterObject(&tooBig);
    m_appState->UnregisterObject(&named);
    m_appState->UnregisterObject(&unnamed);
}

} // namespace

namespace {

TEST_F(ConfigAgentTest, ApplicationStateInitialisesWithTheUsersStoredState) {
    StartAgent();
    ASSERT_TRUE(m_agent->Initialize()) << m_messages->AllTexts();
    // Plays the part of an earlier session. It saves tree view under the key that the fixture's
    // own state uses later.
    CAppState previous;
    previous.SetListDisplayMode(CAppState::treeView);
    m_appState->RegisterObject(&previous, CAppState::kindService, CAppState::kStateName);
    m_agent->SaveObjectState(&previous);
    // This frees the name, so that the lookup at the end can find only the fixture's state, which
    // Initialize registers itself.
    m_appState->UnregisterObject(&previous);

    ASSERT_TRUE(m_appState->Initialize()) << m_messages->AllTexts();
    EXPECT_EQ(m_appState->m_strUserId, m_agent->GetUserId());
    EXPECT_TRUE(m_appState->IsTreeViewMode());
    EXPECT_EQ(m_appState->FindObjectByName(CAppState::kindService, CAppState::kStateName), m_appState.get());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

} // namespace
