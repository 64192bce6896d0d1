// Trading partners on a system's database: the uniqueness of the interchange qualifier/ID and of the network
// account/user ID, and the control-number masks at save time.
#include "partner/ProfTPObject.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "objmgr/Query.h"
#include "tests/objmgr/QueryDbFixture.h"
#include "tests/partner/PartnerDbFixture.h"
#include "tools/schema/DatabaseSetup.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The first constant is the object number the manager is opened with. The rest are column
// positions in that object's row, as Set and SetValue take them, so they have to follow the
// partner object's column order.
constexpr int kPartner = 200;
constexpr int kNickname = 0;
constexpr int kAccount = 4;
constexpr int kUser = 5;
constexpr int kQualifier = 6;
constexpr int kInterchangeId = 7;
constexpr int kGroupMask = 62;
constexpr int kTransactionMask = 63;

// The rename dialog's answer: the nickname the user types.
std::string g_newNickname;

// Stands in for the rename dialog so that Rename runs without a user. The factory builds it
// without arguments, which is why the answer comes from a global.
class RenamedPartner : public CProfTPObject {
public:
    int AskRenameName(CEDIObRow* row) override {
        // A nickname the row refuses answers IDABORT, so the rename does not go on as if the name
        // had been entered.
        return row->SetValue(kNickname, tcText, &g_newNickname, TRUE, TRUE) ? IDOK : IDABORT;
    }
};

class ProfTPObjectDb : public PartnerDbTest {
protected:
    void SetUp() override {
        PartnerDbTest::SetUp();
        // Returning from the base SetUp does not stop this one, so a skipped or failed setup has
        // to be checked before anything is written.
        if (IsSkipped() || HasFailure())
            return;
        // P1 and P2 share the qualifier ZZ, so only the interchange ID tells their pairs apart.
        // O'NEIL has empty pairs and an apostrophe in its key.
        Writer().WritePartners({{"P1", 'E', "ZZ", "ID1", "ACC1", "U1"},
                                {"P2", 'E', "ZZ", "ID2", "ACC2", "U2"},
                                {"O'NEIL", 'B', "", "", "", ""}});
    }

    // Loads one partner by nickname and gives null as soon as a step fails; the steps build on
    // each other in this order. The returned pointer owns the manager, hence auto-delete is
    // switched off first.
    std::unique_ptr<CEDIObManager> Selected(const std::string& name) {
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        if (!manager->Init(m_system.get(), kPartner, nullptr) ||
            !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&name}) ||
            !manager->LoadFirst(FALSE))
            return nullptr;
        return manager;
    }
};

// The rows validated in the loop are never saved, so each case meets only the partners SetUp
// wrote. ZZ/ID1 collides with P1 and gives 15341; ACC2/U2 collides with P2 and gives 15340. The
// last case leaves all four fields empty, as O'NEIL's are, and still passes: an empty pair is no
// duplicate.
TEST_P(ProfTPObjectDb, AnInterchangeOrAccountPairNamesOnePartner) {
    const struct {
        const char* nickname;
        const char* qualifier;
        const char* interchangeId;
        const char* account;
        const char* user;
        std::vector<UINT> messages;
        const char* named;
    } cases[] = {
        {"P9", "ZZ", "ID1", "", "", {15341}, "P1"},
        {"P9", "ZZ", "ID9", "ACC2", "U2", {15340}, "P2"},
        {"P9", "ZZ", "ID9", "ACC9", "U9", {}, ""},
        {"P9", "", "", "", "", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.qualifier) + c.interchangeId + "/" + c.account + c.user);
        CEDIObRow* row = nullptr;
        auto manager = NewObject(kPartner, row);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        Set(row, kNickname, c.nickname);
        Set(row, kQualifier, c.qualifier);
        Set(row, kInterchangeId, c.interchangeId);
        Set(row, kAccount, c.account);
        Set(row, kUser, c.user);
        EXPECT_EQ(manager->GetObject()->ValidateRow(row), c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        if (!c.messages.empty()) {
            // The nickname is searched with its quotation marks, so a longer name that merely
            // begins with P1 would not match.
            EXPECT_NE(m_messages->TextOf(c.messages[0]).find(std::string("\"") + c.named + "\""),
                      std::string::npos)
                << m_messages->AllTexts();
        }
    }

    // The partner itself holds its pair; an unmodified pair is not looked up at all.
    auto edited = Selected("P1");
    ASSERT_TRUE(edited && edited->GetObject()->OpenForEdit()) << m_messages->AllTexts();
    CEDIObRow* row = edited->GetObject()->GetCurrentRow();
    // Drops the statements recorded while selecting and opening, so that the count below covers
    // ValidateRow alone.
    m_statements.clear();
    EXPECT_TRUE(edited->GetObject()->ValidateRow(row)) << m_messages->AllTexts();
    EXPECT_EQ(m_statements.size(), 0u);
    // Writes the value P1 already has. The only partner with ZZ/ID1 is then the edited one itself,
    // which must not be reported as a duplicate.
    Set(row, kInterchangeId, "ID1");
    EXPECT_TRUE(edited->GetObject()->ValidateRow(row)) << m_messages->AllTexts();
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

// A refused group mask gives 16901, a refused transaction mask 16902. Both cases with the group
// mask IC expect 16901 alone, one message per attempt; 16902 appears once the group mask I5 has
// passed.
TEST_P(ProfTPObjectDb, ABadControlNumberMaskStopsTheSave) {
    const struct {
        const char* group;
        const char* transaction;
        std::vector<UINT> messages;
    } cases[] = {
        {"I5C", "I3G2V4", {}}, {"IC", "I3G2V4", {16901}}, {"IC", "GC", {16901}}, {"I5", "InGmVo", {16902}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.transaction);
        CEDIObRow* row = nullptr;
        auto manager = NewObject(kPartner, row);
        ASSERT_NE(manager, nullptr);
        Set(row, kNickname, "P9");
        Set(row, kGroupMask, c.group);
        Set(row, kTransactionMask, c.transaction);
        EXPECT_EQ(manager->GetObject()->ValidateRow(row), c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
    }
}

PARTNER_DB_TEST_SUITE(ProfTPObjectDb);

// The usages and map rules that name a partner, on either side, are deleted or renamed with it in the same
// transaction; one held by another user stops the whole action and leaves every row as it was.
class PartnerCascade : public ProfTPObjectDb {
protected:
    void SetUp() override {
        ProfTPObjectDb::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // In each of the three tables P1 stands once on the first side, once on the second, once
        // on both and once on neither. For the send usages these are M1, M2, M0 and M3; the row
        // without P1 shows whether an action reaches too far.
        Writer().WriteSendUsages({{"ID1", "M1", "F1", "P1", "P2"},
                                  {"ID2", "M2", "F1", "P2", "P1"},
                                  {"ID3", "M3", "F1", "P2", "P2"},
                                  {"ID4", "M0", "F1", "P1", "P1"}});
        Writer().WriteReceiveUsages({{"P1", "M4", "850", "", "", "P2"},
                                     {"P2", "M5", "850", "", "", "P1"},
                                     {"P2", "M6", "850", "", "", "P2"},
                                     {"P1", "MA", "850", "", "", "P1"}});
        Execute(
            "INSERT INTO " + Qualified("EDIRULE") +
            " (DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID) VALUES ('D', 'X', 'M7', 'A', 'P1', 'P2'), "
            "('D', 'X', 'M8', 'B', 'P2', 'P1'), ('D', 'X', 'M9', 'C', 'P2', 'P2'), ('D', 'X', 'MB', 'D', "
            "'P1', 'P1')");
    }
    // The registration made by Rename outlives the test, so the real class is put back here;
    // otherwise later tests in the process would still create RenamedPartner.
    void TearDown() override {
        RegisterObjectClass<CProfTPObject>();
        ProfTPObjectDb::TearDown();
    }

    int Rename(const std::string& name, const std::string& newName) {
        RegisterObjectClass(GetObjectClassName(kPartner),
                            [] { return static_cast<CEDIObject*>(new RenamedPartner); });
        g_newNickname = newName;
        auto manager = Selected(name);
        return manager ? manager->GetObject()->Rename() : -1;
    }
    // FALSE means either a failed load or a refused delete; a test that expects FALSE also has to
    // check the message to tell them apart.
    BOOL Delete(const std::string& name) {
        auto manager = Selected(name);
        return manager && manager->GetObject()->Delete(TRUE, nullptr);
    }
    // Per table, the map and both partner columns of every row, by map.
    TextRows Naming() {
        // The rows are sorted by map within a table, not overall: send usages come first, then
        // receive usages, then rules. That is why MA stands before M7 in the expected lists.
        TextRows rows = Rows("TPTID, TPNICKNM, APPLTPID", "EDITPST", " ORDER BY TPTID");
        for (auto& row : Rows("TPTID, TPNICKNM, APPLTPID", "EDITPRT", " ORDER BY TPTID"))
            rows.push_back(row);
        for (auto& row : Rows("MAPID, SENDTPID, RECVTPID", "EDIRULE", " ORDER BY MAPID"))
            rows.push_back(row);
        return rows;
    }
};

// M3, M6 and M9 name only P2 and must come through unchanged, while a row such as M2 changes on
// its second side only, from P2/P1 to P2/P9.
TEST_P(PartnerCascade, ARenameReachesEveryUsageAndRuleNamingThePartner) {
    ASSERT_EQ(Rename("P1", "P9"), TRUE) << m_messages->AllTexts();
    EXPECT_EQ(Rows("TPNICKN", "EDIPSTP", " ORDER BY TPNICKN"), (TextRows{{"O'NEIL"}, {"P2"}, {"P9"}}));
    // M0, MA and MB name it on both sides.
    EXPECT_EQ(Naming(), (TextRows{{"M0", "P9", "P9"},
                                  {"M1", "P9", "P2"},
                                  {"M2", "P2", "P9"},
                                  {"M3", "P2", "P2"},
                                  {"M4", "P9", "P2"},
                                  {"M5", "P2", "P9"},
                                  {"M6", "P2", "P2"},
                                  {"MA", "P9", "P9"},
                                  {"M7", "P9", "P2"},
                                  {"M8", "P2", "P9"},
                                  {"M9", "P2", "P2"},
                                  {"MB", "P9", "P9"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

// One side naming P1 is enough for a row to go, even if P2 is on the other side. Of twelve rows,
// the three with P2 on both sides remain.
TEST_P(PartnerCascade, ADeleteTakesEveryUsageAndRuleNamingThePartner) {
    ASSERT_TRUE(Delete("P1")) << m_messages->AllTexts();
    EXPECT_EQ(Rows("TPNICKN", "EDIPSTP", " ORDER BY TPNICKN"), (TextRows{{"O'NEIL"}, {"P2"}}));
    EXPECT_EQ(Naming(), (TextRows{{"M3", "P2", "P2"}, {"M6", "P2", "P2"}, {"M9", "P2", "P2"}}));
}

// Nothing names O'NEIL: the statements reaching the usages and rules find no row, which is no failure.
TEST_P(PartnerCascade, APartnerNothingNamesIsRenamedAndDeletedAlone) {
    const TextRows before = Naming();
    // Both the old and the new nickname contain an apostrophe, which would end an SQL literal
    // early if the name were put into a statement unescaped.
    ASSERT_EQ(Rename("O'NEIL", "O'BRIEN"), TRUE) << m_messages->AllTexts();
    EXPECT_EQ(Rows("TPNICKN", "EDIPSTP", " ORDER BY TPNICKN"), (TextRows{{"O'BRIEN"}, {"P1"}, {"P2"}}));
    ASSERT_TRUE(Delete("O'BRIEN")) << m_messages->AllTexts();
    EXPECT_EQ(Rows("TPNICKN", "EDIPSTP", " ORDER BY TPNICKN"), (TextRows{{"P1"}, {"P2"}}));
    EXPECT_EQ(Naming(), before);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(PartnerCascade, AUsageHeldByAnotherUserStopsTheWholeAction) {
    const TextRows before = Naming();
    for (const char* table : {"EDITPST", "EDITPRT"}) {
        SCOPED_TRACE(table);
        // Clears the locks of the previous pass in both tables, so that each pass has exactly one
        // held row.
        Execute("UPDATE " + Qualified("EDITPST") + " SET LOGLOCK = ''");
        Execute("UPDATE " + Qualified("EDITPRT") + " SET LOGLOCK = ''");
        // M2 exists only among the send usages and M5 only among the receive usages, so the one
        // list fits both tables. Both rows name P1 on the second side.
        Execute("UPDATE " + Qualified(table) + " SET LOGLOCK = 'someone' WHERE TPTID IN ('M2', 'M5')");
        EXPECT_EQ(Rename("P1", "P9"), FALSE);
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{11661}) << m_messages->AllTexts();
        EXPECT_FALSE(Delete("P1"));
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{11661}) << m_messages->AllTexts();
        EXPECT_EQ(Rows("TPNICKN", "EDIPSTP", " ORDER BY TPNICKN"), (TextRows{{"O'NEIL"}, {"P1"}, {"P2"}}));
        // Rows of P1 that nobody holds must also be unchanged, so work done before the held row
        // was met has to be undone.
        EXPECT_EQ(Naming(), before);
    }
}

// The Usages command of a partner lists the send usages, receive usages and map rules naming it on the side
// its type says, the nickname bound as a value.
TEST_P(PartnerCascade, TheUsageListsOfAPartnerHoldExactlyTheRowsNamingItOnItsSide) {
    // The built-in stored queries live in the configuration tables of the same database, unqualified.
    const SchemaDdl ddl(TestDriver() == ScratchDatabase::Driver::PostgreSQL ? SqlDialect::PostgreSQL
                                                                            : SqlDialect::SQLite,
                        "");
    DatabaseSetup::Install(m_db->Direct(), ddl, SchemaPart::Configuration);
    CEDILogicalDB config;
    ASSERT_TRUE(config.SetDefinition("CONFIG", m_db->DataSource())) << m_messages->AllTexts();
    ScriptedQueryServices services(&config);
    // With type A here, E for P1 and B for O'NEIL, the cases below cover three partner types.
    Writer().WritePartners({{"APP", 'A'}});
    Writer().WriteSendUsages({{"ID5", "N1", "F1", "P2", "APP"},
                              {"ID6", "N2", "F1", "O'NEIL", "APP"},
                              {"ID7", "N3", "F1", "P2", "O'NEIL"}});
    Writer().WriteReceiveUsages({{"O'NEIL", "N4", "850", "", "", "APP"},
                                 {"P2", "N5", "850", "", "", "O'NEIL"},
                                 {"P2", "N6", "850", "", "", "APP"}});
    Execute(
        "INSERT INTO " + Qualified("EDIRULE") +
        " (DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID) VALUES ('D', 'X', 'N7', 'A', 'O''NEIL', 'P2')");
    const auto maps = [&](CQuery& query) {
        std::vector<std::string> names;
        // A query that fails returns a marker instead of an empty list, because APP expects an
        // empty rules list and a failure would otherwise pass for it.
        if (!query.Execute(m_system.get(), nullptr, FALSE))
            return std::vector<std::string>{"not run"};
        const std::vector<int>& shown = query.GetSelectedColumns();
        // GetCellText takes a position among the shown columns, not a column index of the query.
        // If columns 4 and 2 were shown and the label belonged to column 2, the position would be
        // 1.
        const auto at = std::find(shown.begin(), shown.end(), query.FindColumnByLabel("Map Name"));
        for (int r = 0; r < query.GetRowCount(); ++r)
            names.push_back(query.GetCellText(r, int(at - shown.begin())));
        std::sort(names.begin(), names.end());
        return names;
    };
    using Names = std::vector<std::string>;
    // P1 is listed for usages naming it first, so M2 is absent; APP for those naming it second;
    // O'NEIL for both, as N2 and N3 show. The rules list takes P1 from either side: M8 has it
    // second.
    const struct {
        const char* nickname;
        Names send;
        Names receive;
        Names rules;
    } cases[] = {
        {"P1", {"M0", "M1"}, {"M4", "MA"}, {"M7", "M8", "MB"}},
        {"APP", {"N1", "N2"}, {"N4", "N6"}, {}},
        {"O'NEIL", {"N2", "N3"}, {"N4", "N5"}, {"N7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickname);
        auto manager = Selected(c.nickname);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        std::vector<std::unique_ptr<CQuery>> lists;
        ASSERT_TRUE(manager->GetObject()->GetUsages(lists)) << m_messages->AllTexts();
        // The lists are told apart by position alone: send usages, receive usages, rules. The
        // count must hold before they are indexed.
        ASSERT_EQ(lists.size(), 3u);
        EXPECT_EQ(maps(*lists[0]), c.send);
        EXPECT_EQ(maps(*lists[1]), c.receive);
        EXPECT_EQ(maps(*lists[2]), c.rules);
    }
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});

    // Without its rules query the partner shows no list at all.
    m_db->Direct().ExecuteSQL("DELETE FROM TQuery WHERE QryName = 'TP Rules'");
    auto manager = Selected("P1");
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    std::vector<std::unique_ptr<CQuery>> lists;
    // The queries for the two usage lists are still stored, yet no partial result is handed out:
    // the call fails, the vector stays empty and 13504 is the single message.
    EXPECT_FALSE(manager->GetObject()->GetUsages(lists));
    EXPECT_TRUE(lists.empty());
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{13504});
}

// A derived fixture does not inherit the instantiation of its base, so its parameterized tests
// need their own.
PARTNER_DB_TEST_SUITE(PartnerCascade);

} // namespace
