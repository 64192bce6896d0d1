// The usages' General, VL Options and envelope pages in their editors on a stored system (offscreen; SQLite,
// and the PostgreSQL test server in the pg build, with and without a table qualifier): what a new usage made
// for a partner of each type presets and locks, the map and nickname lists, what a chosen map fills in, the
// receive usage's envelope profiles by the map's standard, its acknowledgment type and internal ID, the
// validation levels and tables, the envelope types with their profile lists, the security lists and the
// application password.
#include "core/EDIDatabase.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "partner/UsageEnvelopePages.h"
#include "partner/UsageGeneralPages.h"
#include "partner/UsageKinds.h"
#include "partner/UsageVLOptionPages.h"
#include "platform/ui/Button.h"
#include "platform/ui/WindowStyles.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace profilepages;
using namespace usage;
using SG = CTPSendUsgTabPageGen;
using RG = CTPRecUsgTabPageGen;

// Fixture for tests that seed rows over the direct connection, open an editor through m_manager on
// m_system, work its controls, and then compare the controls, the row in memory or the saved
// table. Rows written this way reach an open page's lists when the page reads again, which is why
// several tests call NotifyWritten before a drop-down.
class UsagePages : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it has to
        // be checked here before m_db is used.
        if (IsSkipped() || HasFailure())
            return;
        m_partners = std::make_unique<PartnerFixture>(m_db->Direct(), m_db->Qualifier(), IsPostgres());
        // One partner of each type. The E and B partners later appear in the receiving list, the A
        // and B partners in the sending list, so BP1 is expected on both sides.
        m_partners->WritePartners({{"EP1", 'E'}, {"BP1", 'B'}, {"AP1", 'A'}});
    }
    bool IsPostgres() const { return TestDriver() == ScratchDatabase::Driver::PostgreSQL; }
    // A send ('S') or receive ('R') map on the standard, with its transaction and data format.
    void WriteMap(const std::string& name, char type, const std::string& standard,
                  const std::string& format) {
        // The transaction is derived from the name, so RM1 gets TRM1. Tests that write a usage for
        // a map must spell its transaction the same way.
        Insert("EDIMAPHEAD",
               "MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE",
               "'" + name + "', '', 'Map', '" + standard + "', 'T" + name + "', '', '" + format + "', '" +
                   std::string(1, type) + "', 'S'");
    }
    // Writes a row with its key, an empty LOGLOCK and optional further columns. Both optional
    // strings are appended as they stand, so each must begin with a comma, as in ", ENVNAME" with
    // ", 'X'".
    void WriteKeyed(const std::string& table, const std::string& key, const std::string& name,
                    const std::string& columns = "", const std::string& values = "") {
        Insert(table, key + ", LOGLOCK" + columns, "'" + name + "', ''" + values);
    }
    // A new usage as a partner's usage list makes it: the partner on its side, the partner's type.
    template <class Page>
    Page* OpenNewFor(int kind, const std::vector<std::pair<int, std::string>>& fields, char partnerType) {
        // The previous editor is closed before its manager is replaced, because the assignment
        // below destroys that manager.
        CloseEditor();
        m_manager = std::make_unique<CEDIObManager>();
        // The unique_ptr owns the manager, so the manager must not delete itself as well.
        m_manager->m_bAutoDelete = FALSE;
        std::vector<const void*> values;
        std::vector<int> numbers, types;
        // The loop binds by reference on purpose: the addresses stored in values point into the
        // caller's fields and must stay valid until OpenObject returns. Copies made per pass would
        // be gone by then.
        for (const auto& [field, value] : fields) {
            values.push_back(&value);
            numbers.push_back(field);
            types.push_back(tcText);
        }
        // Type A is passed as 1, B as 2 and anything else, here E, as 0. The address of this local
        // goes into values, so it must outlive the OpenObject call too.
        const LONG type = partnerType == 'A' ? 1 : partnerType == 'B' ? 2 : 0;
        values.push_back(&type);
        // The partner type goes into field 29 of a send usage and field 33 of a receive usage. The
        // three vectors run in parallel: the entries at one index give the value, number and type
        // of the same field.
        numbers.push_back(kind == kSendUsageKind ? 29 : 33);
        types.push_back(tcInteger);
        EXPECT_TRUE(m_manager->Init(m_system.get(), kind, nullptr));
        EXPECT_TRUE(m_manager->OpenObject(&values, &numbers, &types, TRUE)) << m_messages->AllTexts();
        Page* page = Shown<Page>();
        TakeMessages();
        return page;
    }
    // The editor of the stored usage or map rule (the first, or the one the condition picks) on its whole
    // key.
    template <class Page> Page* OpenStored(int kind, const std::string& where = "") {
        // The columns are selected in the order in which OpenKeyed receives the key, so they must
        // not be rearranged. A kind other than the two usages is read as a map rule.
        const auto [keys, table] =
            kind == kSendUsageKind ? std::pair{"INTPID, TPTID, ATFID, TPNICKNM, APPLTPID", "EDITPST"}
            : kind == kReceiveUsageKind
                ? std::pair{"TPNICKNM, TPTID, TRNID, APSNDRCV, SNDRCVFL, APPLTPID", "EDITPRT"}
                : std::pair{"MAPID, PROCESS, SENDTPID, RECVTPID", "EDIRULE"};
        // There is no ORDER BY, so without a condition the database decides which row comes first.
        // A test that stores several usages passes a condition to get a definite one.
        const Table rows = Select(std::string("SELECT ") + keys + " FROM " + Qualified(table) +
                                  (where.empty() ? "" : " WHERE " + where));
        // A fatal assertion cannot be used in a function that returns a value. An empty result is
        // therefore recorded as a failure and returned as null, which callers check with
        // ASSERT_NE.
        EXPECT_FALSE(rows.empty()) << table;
        return rows.empty() ? nullptr : OpenKeyed<Page>(kind, rows.front());
    }
    std::string Hex(const std::string& column) const {
        // PostgreSQL's encode gives lower-case digits and SQLite's hex upper-case ones, so upper()
        // lets one expected string such as "80" or "A0" serve both.
        return IsPostgres() ? "upper(encode(" + column + ", 'hex'))" : "hex(" + column + ")";
    }
    static bool Checked(CWnd& page, int id) {
        // The cast to a reference throws when the control is not a button, so a wrong ID cannot
        // pass as an unchecked box.
        return dynamic_cast<CButton&>(*page.GetDlgItem(id)).GetCheck() == BST_CHECKED;
    }
    static void TypeInto(CWnd& page, int combo, const std::string& text) {
        // The text is set first and the change notification sent after it, so that the page's
        // handler finds the new text when it reads the combo.
        page.GetDlgItem(combo)->SetWindowText(text);
        page.SendMessage(WM_COMMAND, MAKEWPARAM(combo, CBN_EDITCHANGE), 0);
    }

    // Stays null until SetUp has a usable database, and so in a skipped test as well.
    std::unique_ptr<PartnerFixture> m_partners;
};

// Markers: map, receiving, sending (send) / map, sending, receiving (receive); writable likewise, with the
// internal ID last on the send page.
TEST_P(UsagePages, ANewUsageStartsFromThePartnerItWasMadeFor) {
    // A preset nickname is locked and loses its marker, while an open key field keeps both. For
    // "send for E" the markers YNY mean map shown, receiving hidden, sending shown, and YNYY means
    // that just the receiving list is locked. A B partner can stand on either side, so BP1 is
    // passed in but both nicknames are expected empty and open.
    const struct {
        const char* name;
        int kind;
        std::vector<std::pair<int, std::string>> fields;
        char type;
        const char* ediNickname;
        const char* applicationNickname;
        const char* markers;
        const char* writable;
    } cases[] = {
        {"send for E", kSendUsageKind, {{snd::kReceiverNickname, "EP1"}}, 'E', "EP1", "", "YNY", "YNYY"},
        {"send for B", kSendUsageKind, {{snd::kReceiverNickname, "BP1"}}, 'B', "", "", "YYY", "YYYY"},
        {"send for A", kSendUsageKind, {{snd::kSenderNickname, "AP1"}}, 'A', "", "AP1", "YYN", "YYNY"},
        {"receive for E", kReceiveUsageKind, {{rcv::kSenderNickname, "EP1"}}, 'E', "EP1", "", "YNY", "YNY"},
        {"receive for A", kReceiveUsageKind, {{rcv::kReceiverNickname, "AP1"}}, 'A', "", "AP1", "YYN", "YYN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool send = c.kind == kSendUsageKind;
        // SG* and RG* have no common type for the conditional operator. Casting one branch to the
        // base lets the other convert to it.
        CUsageGeneralPage* page =
            send ? static_cast<CUsageGeneralPage*>(OpenNewFor<SG>(c.kind, c.fields, c.type))
                 : OpenNewFor<RG>(c.kind, c.fields, c.type);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CEDIObRow* row = page->GetRow();
        EXPECT_EQ(CtlFieldText(row, send ? snd::kReceiverNickname : rcv::kSenderNickname), c.ediNickname);
        EXPECT_EQ(CtlFieldText(row, send ? snd::kSenderNickname : rcv::kReceiverNickname),
                  c.applicationNickname);
        std::string markers, writable;
        // The order of these IDs gives the letters in the expected strings their meaning. The
        // receive page puts sending before receiving, so partner EP1 is at the second place in
        // both kinds.
        const std::vector<int> markerIds =
            send ? std::vector<int>{SG::kMapMarker, SG::kReceivingMarker, SG::kSendingMarker}
                 : std::vector<int>{RG::kMapMarker, RG::kSendingMarker, RG::kReceivingMarker};
        const std::vector<int> keyIds =
            send ? std::vector<int>{SG::kMapList, SG::kReceivingList, SG::kSendingList, SG::kInternalIdEdit}
                 : std::vector<int>{RG::kMapList, RG::kSendingList, RG::kReceivingList};
        for (int id : markerIds)
            markers += Visible(*page, id) ? 'Y' : 'N';
        for (int id : keyIds)
            writable += Enabled(*page, id) ? 'Y' : 'N';
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(writable, c.writable);
        EXPECT_TRUE(Checked(*page, send ? SG::kTestRadio : RG::kTestRadio));
        if (std::string(c.ediNickname) == "EP1")
            EXPECT_EQ(page->GetDlgItemText(send ? SG::kReceivingList : RG::kSendingList), "EP1");
        // Presets do not count as a change, so closing an untouched new usage has nothing to save.
        EXPECT_FALSE(m_manager->IsModified());
        if (std::string(c.name) == "send for E")
            Screenshot("partner-178-send-usage-general-new");
        if (std::string(c.name) == "receive for E")
            Screenshot("partner-298-receive-usage-general-new");
    }
}

TEST_P(UsagePages, MapListsAndAChosenMapFillTheUsage) {
    // Each direction gets a plain map and one whose name starts with "$". The send list is
    // expected to leave out $SW, while the receive list keeps $RW. Maps of the other direction
    // appear in neither.
    WriteMap("SM1", 'S', "STD1", "F1");
    WriteMap("$SW", 'S', "STD1", "F2");
    WriteMap("RM1", 'R', "STD1", "");
    WriteMap("$RW", 'R', "STD1", "");
    SG* send = OpenNewFor<SG>(kSendUsageKind, {{snd::kReceiverNickname, "BP1"}}, 'B');
    ASSERT_NE(send, nullptr) << m_messages->AllTexts();
    DropDown(*send, SG::kMapList);
    EXPECT_EQ(Entries(*send, SG::kMapList), (Texts{"SM1"}));
    Pick(*send, SG::kMapList, "SM1");
    // Picking the map must fill both the control and the row, since it is the row that gets saved.
    EXPECT_EQ(send->GetDlgItemText(SG::kDataFormatEdit), "F1");
    EXPECT_EQ(CtlFieldText(send->GetRow(), snd::kDataFormat), "F1");
    EXPECT_EQ(CtlFieldText(send->GetRow(), snd::kMap), "SM1");

    RG* receive = OpenNewFor<RG>(kReceiveUsageKind, {{rcv::kSenderNickname, "BP1"}}, 'B');
    ASSERT_NE(receive, nullptr) << m_messages->AllTexts();
    // The profile list depends on the map's standard, so it stays disabled until a map is picked.
    EXPECT_FALSE(Enabled(*receive, RG::kEnvelopeProfileList));
    DropDown(*receive, RG::kMapList);
    EXPECT_EQ(Entries(*receive, RG::kMapList), (Texts{"$RW", "RM1"}));
    Pick(*receive, RG::kMapList, "RM1");
    EXPECT_EQ(receive->GetDlgItemText(RG::kTransactionEdit), "TRM1");
    EXPECT_TRUE(Enabled(*receive, RG::kEnvelopeProfileList));
    // A map written elsewhere in the system is listed at the next drop-down.
    WriteMap("RM2", 'R', "STD1", "");
    NotifyWritten(*receive, 500, m_system.get());
    DropDown(*receive, RG::kMapList);
    EXPECT_EQ(Entries(*receive, RG::kMapList), (Texts{"$RW", "RM1", "RM2"}));
}

TEST_P(UsagePages, TheReceiveUsageListsTheProfilesOfItsMapsEnvelopeType) {
    // Three standards with envelope names X, L and blank. With a standard that has no row and a
    // map without a standard, they make up the five cases below, of which just DX leads to a list.
    WriteKeyed("EDISTDSTH", "STDID", "DX", ", ENVNAME", ", 'X'");
    WriteKeyed("EDISTDSTH", "STDID", "DL", ", ENVNAME", ", 'L'");
    WriteKeyed("EDISTDSTH", "STDID", "DN", ", ENVNAME", ", ''");
    for (const char* profile : {"XP2", "XP1"})
        WriteKeyed("EDIPSXE", "X12KEY", profile);
    // A profile in the other table, which no expected list contains. It would show up if the list
    // were read from the wrong place.
    WriteKeyed("EDIPSEE", "EDIFKEY", "EP9");
    const struct {
        const char* sender;
        const char* standard; // of the usage's map
        Texts profiles;
        const char* shown;
    } cases[] = {{"S1", "DX", {"XP1", "XP2"}, "XP2"},
                 {"S2", "DL", {}, "XP2"},
                 {"S3", "DN", {}, "XP2"},
                 {"S4", "UNKNOWN", {}, "XP2"},
                 {"S5", "", {}, "XP2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standard);
        // Sender S1 gets map MS1 and transaction TMS1, the same transaction that WriteMap gives
        // the map.
        const std::string map = std::string("M") + c.sender;
        WriteMap(map, 'R', c.standard, "");
        m_partners->WriteReceiveUsages({{c.sender, map, "T" + map, "", "", "AP1"}});
    }
    // This gives each usage the same stored profile, so the cases differ in their map's standard
    // alone.
    Execute("UPDATE " + Qualified("EDITPRT") + " SET STDPROF = 'XP2'");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.standard);
        RG* page = OpenStored<RG>(kReceiveUsageKind, "TPNICKNM = \'" + std::string(c.sender) + "\'");
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        // The profiles were written as XP2, XP1 and are expected sorted. An empty list must not
        // wipe out the stored XP2.
        EXPECT_EQ(Entries(*page, RG::kEnvelopeProfileList), c.profiles);
        // A stored profile the list lacks is shown as typed.
        EXPECT_EQ(page->GetDlgItemText(RG::kEnvelopeProfileList), c.shown);
    }
}

TEST_P(UsagePages, InternalIdAndReceivingNicknameExcludeEachOther) {
    m_partners->WritePartners({{"NP1", 'E'}});
    SG* page = OpenNewFor<SG>(kSendUsageKind, {{snd::kReceiverNickname, "BP1"}}, 'B');
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    // An internal ID takes the place of the receiving nickname: the list is locked and its marker
    // goes, as the nickname is no longer required. Emptying the ID restores both.
    Type(*page, SG::kInternalIdEdit, "&1");
    EXPECT_FALSE(Enabled(*page, SG::kReceivingList));
    EXPECT_FALSE(Visible(*page, SG::kReceivingMarker));
    Type(*page, SG::kInternalIdEdit, "");
    EXPECT_TRUE(Enabled(*page, SG::kReceivingList));
    EXPECT_TRUE(Visible(*page, SG::kReceivingMarker));

    DropDown(*page, SG::kReceivingList);
    EXPECT_EQ(Entries(*page, SG::kReceivingList), (Texts{"BP1", "EP1", "KNOWN", "NP1"}));
    DropDown(*page, SG::kSendingList);
    EXPECT_EQ(Entries(*page, SG::kSendingList), (Texts{"AP1", "BP1", "KNOWN"}));
    Type(*page, SG::kInternalIdEdit, "ID7");
    EXPECT_EQ(CtlFieldText(page->GetRow(), snd::kInternalId), "ID7");
    // KNOWN is the choice that rules out an internal ID. It removes the ID7 typed before from the
    // row, not just from the screen, and locks the edit. Picking an ordinary partner such as EP1
    // unlocks it again.
    Pick(*page, SG::kReceivingList, "KNOWN");
    EXPECT_FALSE(Enabled(*page, SG::kInternalIdEdit));
    EXPECT_EQ(CtlFieldText(page->GetRow(), snd::kInternalId), "");
    Pick(*page, SG::kReceivingList, "EP1");
    EXPECT_TRUE(Enabled(*page, SG::kInternalIdEdit));

    // A partner saved in another system's editor is not listed; one of this system is, at the next drop-down.
    m_partners->WritePartners({{"NEW1", 'E'}});
    // The notice without this system must come first. Once the matching notice has caused a new
    // read, NEW1 would be listed and the negative check could no longer hold.
    NotifyWritten(*page, 200, nullptr);
    DropDown(*page, SG::kReceivingList);
    EXPECT_EQ(Count(Entries(*page, SG::kReceivingList), "NEW1"), 0);
    NotifyWritten(*page, 200, m_system.get());
    DropDown(*page, SG::kReceivingList);
    EXPECT_EQ(Count(Entries(*page, SG::kReceivingList), "NEW1"), 1);
    Screenshot("partner-178-send-usage-general-lists");

    // A stored nickname that names no partner is shown.
    m_partners->WriteSendUsages({{"ID1", "SM1", "F1", "ANY", "AP1"}});
    SG* stored = OpenStored<SG>(kSendUsageKind);
    ASSERT_NE(stored, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(stored->GetDlgItemText(SG::kReceivingList), "ANY");
    EXPECT_EQ(Count(Entries(*stored, SG::kReceivingList), "ANY"), 1);
}

// The connection check of a drop-down logs on again: the list is read and its drop-down reopened on it.
TEST_P(UsagePages, ALogOnDuringTheDropDownReopensIt) {
    if (!IsPostgres())
        GTEST_SKIP() << "an embedded SQLite database cannot lose its connection";
    SG* page = OpenNewFor<SG>(kSendUsageKind, {{snd::kReceiverNickname, "BP1"}}, 'B');
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    // This is the connection the system uses for kind 200, the same kind that the partner notices
    // carry.
    CEDIDatabase& link = *m_system->GetDatabaseFor(200);
    // The process ID has to be asked on the connection that is to be cut. The termination is then
    // sent over the fixture's direct connection, which survives it.
    const std::string pid = QueryRows(link, "SELECT pg_backend_pid()").at(0).at(0);
    QueryRows(m_db->Direct(), "SELECT pg_terminate_backend(" + pid + ")");
    // Counted after the cut and before the drop-down, so a higher number later must come from the
    // drop-down itself.
    const int logons = m_system->GetLogonCount();
    RecordingLogin login;
    // The answer and the login above must be in place before the drop-down, because the new logon
    // takes place inside that call.
    m_messages->Answer(IDOK);
    // The focus starts on another list, so finding it on the receiving list at the end shows that
    // the drop-down moved it there.
    page->GetDlgItem(SG::kMapList)->SetFocus();
    DropDown(*page, SG::kReceivingList);
    EXPECT_GT(m_system->GetLogonCount(), logons);
    EXPECT_EQ(Entries(*page, SG::kReceivingList), (Texts{"BP1", "EP1", "KNOWN"}));
    EXPECT_EQ(CWnd::GetFocus(), page->GetDlgItem(SG::kReceivingList));
}

TEST_P(UsagePages, TheReceiveUsageStoresItsAcknowledgmentTypeAndATrimmedInternalId) {
    WriteMap("RM1", 'R', "STD1", "");
    m_partners->WriteReceiveUsages({{"EP1", "RM1", "TRM1", "", "", "AP1"}});
    Execute("UPDATE " + Qualified("EDITPRT") + " SET ACKTRN = '997G'");
    // The steps build on each other, since each one reopens what the last one saved. 997G is shown
    // as 997 with the group check on; clearing the check stores 997 and setting it again stores
    // 997G. An empty type stores nothing even with the check on, so a lone G is never written, and
    // 999 with the check gives 999G.
    const struct {
        const char* type; // typed; nullptr: as shown
        bool group;
        const char* stored;
    } steps[] = {{nullptr, false, "997"}, {nullptr, true, "997G"}, {"", true, ""}, {"999", true, "999G"}};
    const std::string read = "SELECT ACKTRN, INTPID FROM " + Qualified("EDITPRT");
    RG* page = OpenStored<RG>(kReceiveUsageKind);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(page->GetDlgItemText(RG::kAckTypeList), "997");
    EXPECT_TRUE(Checked(*page, RG::kGroupLevelCheck));
    Screenshot("partner-298-receive-usage-general");
    for (const auto& step : steps) {
        SCOPED_TRACE(step.stored);
        page = OpenStored<RG>(kReceiveUsageKind);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        if (step.type != nullptr)
            TypeInto(*page, RG::kAckTypeList, step.type);
        // BM_CLICK toggles the box, so it is sent just when the shown state differs from the
        // wanted one.
        if (Checked(*page, RG::kGroupLevelCheck) != step.group)
            page->GetDlgItem(RG::kGroupLevelCheck)->SendMessage(BM_CLICK);
        // The leading blanks must be gone from the stored value, which is compared as ID9.
        Type(*page, RG::kInternalIdEdit, "  ID9");
        Save();
        EXPECT_EQ(Select(read), (Table{{step.stored, "ID9"}}));
    }
}

TEST_P(UsagePages, NewUsagesStartAtLevelZeroAndTheStoredLevelIsKeptInTheByte) {
    // The combos listed must show "0" on a new object rather than stay blank. The receive usage
    // also starts with one check box on.
    const struct {
        int kind;
        std::vector<int> zeroCombos;
        int onCheck; // 0: none
        const char* screen;
    } cases[] = {{kSendUsageKind, {1296, 1555}, 0, "partner-182-send-usage-vl-options"},
                 {kReceiveUsageKind, {1590, 1592}, 1704, "partner-300-receive-usage-vl-options"},
                 {kRuleKind, {2379, 2376, 1297}, 0, "partner-434-rule-vl-options"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        OpenNew<CEDIEditTabPage>(c.kind);
        CEDIEditTabPage* page = c.kind == kSendUsageKind ? PageOf<CTPSendUsgTabPageVLOpt>()
                                : c.kind == kReceiveUsageKind
                                    ? static_cast<CEDIEditTabPage*>(PageOf<CTPRecUsgTabPageVLOpt>())
                                    : PageOf<CTPRuleUsgTabPageVLOpt>();
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        for (int id : c.zeroCombos)
            EXPECT_EQ(page->GetDlgItemText(id), "0") << id;
        if (c.onCheck != 0)
            EXPECT_TRUE(Checked(*page, c.onCheck));
        Screenshot(c.screen);
    }

    // A stored level 3 shows none and is stored as 0; a chosen "2" goes into the byte with the switches.
    m_partners->WriteSendUsages({{"ID1", "SM1", "F1", "EP1", "AP1", 'N', 'T', "83"}});
    // VAL is read as hex digits so that the whole byte, switches and level together, can be
    // compared on both databases.
    const std::string read = "SELECT " + Hex("VAL") + " FROM " + Qualified("EDITPST");
    // The byte starts as 83, which is switch bit 80 plus level 3. The first pass saves it as 80,
    // and the second starts from there and adds level 2 to give 82. Swapping the passes would
    // break the first, which needs the stored level 3.
    for (const auto& [choice, stored] : {std::pair{"", "80"}, std::pair{"2", "82"}}) {
        SCOPED_TRACE(choice);
        ASSERT_NE(OpenStored<CEDIEditTabPage>(kSendUsageKind), nullptr) << m_messages->AllTexts();
        CEDIEditTabPage* page = PageOf<CTPSendUsgTabPageVLOpt>();
        ASSERT_NE(page, nullptr);
        if (*choice == '\0') {
            EXPECT_EQ(page->GetDlgItemText(1296), "");
            EXPECT_TRUE(Checked(*page, 1553));
            // Something else changes, the level is saved untouched.
            page->GetDlgItem(1755)->SendMessage(BM_CLICK);
        } else {
            Pick(*page, 1296, choice);
        }
        Save();
        EXPECT_EQ(Select(read), (Table{{stored}}));
    }
}

TEST_P(UsagePages, ValidationTableListsAddTheFixedEntryOnceAndKeepAStoredTable) {
    // The tables are written in reverse to show that the lists are sorted. T1 below has another
    // type and must not be listed.
    for (const char* table : {"V2", "V1"})
        WriteKeyed("EDIPSTD", "TBLID", table, ", TBLTYPE", ", 'V'");
    WriteKeyed("EDIPSTD", "TBLID", "T1", ", TBLTYPE", ", 'T'");
    m_partners->WriteSendUsages({{"ID1", "SM1", "F1", "EP1", "AP1"}});
    // Each list gets its own fixed entry, the stored value and the two V tables. List 2049 has
    // ALPHANUM fixed and GONE stored, although no such table exists. List 2050 has CHARSET fixed
    // and ALPHANUM stored, which makes four entries in both.
    Execute("UPDATE " + Qualified("EDITPST") + " SET ALPHANUM = 'GONE', CHARSET = 'ALPHANUM'");
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kSendUsageKind), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOf<CTPSendUsgTabPageVLOpt>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDlgItemText(2049), "GONE");
    DropDown(*page, 2049);
    EXPECT_EQ(Entries(*page, 2049), (Texts{"ALPHANUM", "GONE", "V1", "V2"}));
    EXPECT_EQ(page->GetDlgItemText(2049), "GONE");
    DropDown(*page, 2050);
    EXPECT_EQ(Entries(*page, 2050), (Texts{"ALPHANUM", "CHARSET", "V1", "V2"}));

    // The map rule's pair shares one read; the dropped outbound list keeps the focus; a stored fixed entry
    // is listed once.
    m_partners->WriteRules({{"M1", "P1", "", ""}});
    Execute("UPDATE " + Qualified("EDIRULE") + " SET INBALPHANUM = 'ALPHANUM'");
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kRuleKind), nullptr) << m_messages->AllTexts();
    page = PageOf<CTPRuleUsgTabPageVLOpt>();
    ASSERT_NE(page, nullptr);
    page->GetDlgItem(2054)->SetFocus();
    DropDown(*page, 2054);
    EXPECT_EQ(CWnd::GetFocus(), page->GetDlgItem(2054));
    EXPECT_EQ(Entries(*page, 2054), (Texts{"CHARSET", "V1", "V2"}));
    // Combo 2378 was not dropped itself. Its entries come from the read that dropping 2054 caused.
    EXPECT_EQ(Entries(*page, 2378), (Texts{"CHARSET", "V1", "V2"}));
    DropDown(*page, 2053);
    // ALPHANUM is both the fixed entry and the stored value of 2377, so the list has three entries
    // instead of four.
    EXPECT_EQ(Entries(*page, 2377), (Texts{"ALPHANUM", "V1", "V2"}));
    EXPECT_EQ(Entries(*page, 2053), (Texts{"ALPHANUM", "V1", "V2"}));
    EXPECT_EQ(page->GetDlgItemText(2377), "ALPHANUM");
}

TEST_P(UsagePages, TheExitListOfTheReceiveUsageReadsAgainAfterAnExitProfileWasWritten) {
    Insert("EDIPSAD", "LOGPGNM, LOGLOCK, ADUEPRE, ADUEPST", "'PRE1', '', 'Y', 'N'");
    m_partners->WriteReceiveUsages({{"EP1", "RM1", "TRM1", "", "", "AP1"}});
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kReceiveUsageKind), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOf<CTPRecUsgTabPageVLOpt>();
    ASSERT_NE(page, nullptr);
    DropDown(*page, 1298);
    EXPECT_EQ(Entries(*page, 1298), (Texts{"PRE1"}));
    // Notices of either kind must make the list read again. Each pass adds a new name and sends
    // one kind, so finding that name shows that this kind was enough.
    for (const auto& [kind, name] : {std::pair{152, "PRE2"}, std::pair{108, "PRE3"}}) {
        Insert("EDIPSAD", "LOGPGNM, LOGLOCK, ADUEPRE, ADUEPST", std::string("'") + name + "', '', 'Y', 'N'");
        NotifyWritten(*page, kind, m_system.get());
        DropDown(*page, 1298);
        EXPECT_EQ(Count(Entries(*page, 1298), name), 1) << kind;
    }
}

TEST_P(UsagePages, EnvelopeTypesChooseTheirProfileLists) {
    // P exists in both EDIPSEE and EDIPSXE but not in EDIPSIE. This lets the steps tell a profile
    // that survives a change of type from one that is dropped.
    for (const auto& [table, key, name] :
         {std::tuple{"EDIPSEE", "EDIFKEY", "P"}, std::tuple{"EDIPSEE", "EDIFKEY", "E2"},
          std::tuple{"EDIPSXE", "X12KEY", "P"}, std::tuple{"EDIPSXE", "X12KEY", "X2"},
          std::tuple{"EDIPSIE", "ICSKEY", "I1"}})
        WriteKeyed(table, key, name);
    m_partners->WriteSendUsages({{"ID1", "SM1", "F1", "EP1", "AP1"}});
    Execute("UPDATE " + Qualified("EDITPST") + " SET STDENVID = 'E', STDPROF = 'P'");
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kSendUsageKind), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOf<CTPSendUsgTabPageEnv>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDlgItemText(1548), "P");
    const struct {
        const char* type;
        bool enabled;
        Texts profiles;
        const char* shown;
    } steps[] = {{"X", true, {"P", "X2"}, "P"}, {"I", true, {"I1"}, ""}, {"L", false, {}, ""},
                 {"E", true, {"E2", "P"}, ""},  {"0", false, {}, ""},    {"", false, {}, ""}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.type);
        Pick(*page, 1604, step.type);
        // Work that the pick has posted must run before the state is read.
        ui::ProcessPendingEvents();
        EXPECT_EQ(Enabled(*page, 1548), step.enabled);
        if (step.enabled)
            EXPECT_EQ(Entries(*page, 1548), step.profiles);
        EXPECT_EQ(page->GetDlgItemText(1548), step.shown);
        EXPECT_EQ(CtlFieldText(page->GetRow(), 4), step.type);
        // This step also checks that the focus has moved to the profile list. It then picks E2, so
        // that the next step, type 0, has a profile to clear.
        if (std::string(step.type) == "E") {
            EXPECT_EQ(CWnd::GetFocus(), page->GetDlgItem(1548));
            Pick(*page, 1548, "E2");
        }
    }
    // The last step left type and profile empty, so both are chosen again, the type first because
    // it decides which profiles are listed.
    Pick(*page, 1604, "E");
    Pick(*page, 1548, "E2");
    Type(*page, 1198, "Secret1");
    EXPECT_NE(page->GetDlgItem(1198)->GetStyle() & ES_PASSWORD, 0u);
    Screenshot("partner-180-send-usage-envelope");
    Save();
    EXPECT_EQ(Select("SELECT STDENVID, STDPROF, APPASSWD FROM " + Qualified("EDITPST")),
              (Table{{"E", "E2", "Secret1"}}));
    // The password must not turn up in the text of a message.
    EXPECT_EQ(m_messages->AllTexts().find("Secret1"), std::string::npos);

    // The map rule's FA type typed outside the list empties the FA profile list.
    m_partners->WriteRules({{"M1", "P1", "", ""}});
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kRuleKind), nullptr) << m_messages->AllTexts();
    page = PageOf<CTPRuleUsgTabPageEnv>();
    ASSERT_NE(page, nullptr);
    Pick(*page, 2394, "E");
    EXPECT_EQ(Entries(*page, 2395), (Texts{"E2", "P"}));
    // Q is typed rather than picked, so this runs the page's handling of edited text. The list
    // just held E2 and P, so its being empty shows that it was cleared.
    TypeInto(*page, 2394, "Q");
    EXPECT_TRUE(Entries(*page, 2395).empty());
    Screenshot("partner-435-rule-envelope");
}

TEST_P(UsagePages, ALockedUsageWithoutEnvelopeProfilesClearsItsProfileInMemoryOnly) {
    m_partners->WriteSendUsages({{"ID1", "SM1", "F1", "EP1", "AP1"}});
    m_partners->WriteRules({{"M1", "P1", "", ""}});
    // Type 0 has no profile list, so the stored P does not fit it. The foreign lock keeps the
    // usage from being edited.
    Execute("UPDATE " + Qualified("EDITPST") + " SET STDENVID = '0', STDPROF = 'P', LOGLOCK = 'OTHER'");
    Execute("UPDATE " + Qualified("EDIRULE") + " SET STDENVID = '0', STDPROF = 'P', LOGLOCK = 'OTHER'");
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kSendUsageKind), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOf<CTPSendUsgTabPageEnv>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(CtlFieldText(page->GetRow(), 5), "");
    // The clearing must not mark the usage as changed, or closing a locked usage would find
    // something to save.
    EXPECT_FALSE(m_manager->IsModified());
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kRuleKind), nullptr) << m_messages->AllTexts();
    page = PageOf<CTPRuleUsgTabPageEnv>();
    ASSERT_NE(page, nullptr);
    // The map rule has the same stored values and lock but keeps its profile, so the two envelope
    // pages must not be made to share this step.
    EXPECT_EQ(CtlFieldText(page->GetRow(), 9), "P");
}

TEST_P(UsagePages, BothSecurityListsOfAPairComeFromOneReadAndReadAgainAfterAProfileWasWritten) {
    for (const char* profile : {"SEC2", "SEC1"})
        WriteKeyed("EDIPSSP", "SECID", profile);
    m_partners->WriteRules({{"M1", "P1", "", ""}});
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kRuleKind), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOf<CTPRuleUsgTabPageEnv>();
    ASSERT_NE(page, nullptr);
    DropDown(*page, 1553);
    EXPECT_EQ(Entries(*page, 1553), (Texts{"SEC1", "SEC2"}));
    // Dropping 1553 has filled its partner list as well.
    EXPECT_EQ(Entries(*page, 2374), (Texts{"SEC1", "SEC2"}));
    WriteKeyed("EDIPSSP", "SECID", "SEC3");
    // SEC3 is stored by now, but without a notice the drop-down uses the entries already read and
    // still shows two.
    DropDown(*page, 2374);
    EXPECT_EQ(Entries(*page, 2374).size(), 2u);
    NotifyWritten(*page, 106, m_system.get());
    // After the notice, dropping one list is enough to renew both.
    DropDown(*page, 2374);
    EXPECT_EQ(Entries(*page, 1553), (Texts{"SEC1", "SEC2", "SEC3"}));
    EXPECT_EQ(Entries(*page, 2374), (Texts{"SEC1", "SEC2", "SEC3"}));
}

TEST_P(UsagePages, TheReceiveUsagesFileTypesAndPassword) {
    m_partners->WriteReceiveUsages({{"EP1", "RM1", "TRM1", "", "", "AP1"}});
    ASSERT_NE(OpenStored<CEDIEditTabPage>(kReceiveUsageKind), nullptr) << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOf<CTPRecUsgTabPageEnv>();
    ASSERT_NE(page, nullptr);
    // The file types are present without a drop-down, and the test writes no rows for them.
    EXPECT_EQ(Entries(*page, 1588), (Texts{"PG", "RZ", "TD", "TM", "TS", "TX", "VS"}));
    Pick(*page, 1588, "VS");
    Type(*page, 1586, "Secret1");
    EXPECT_NE(page->GetDlgItem(1586)->GetStyle() & ES_PASSWORD, 0u);
    Screenshot("partner-299-receive-usage-attributes");
    Save();
    EXPECT_EQ(Select("SELECT FILETYPE, APPASSWD FROM " + Qualified("EDITPRT")), (Table{{"VS", "Secret1"}}));
    EXPECT_EQ(m_messages->AllTexts().find("Secret1"), std::string::npos);
}

// The suite runs without and with a table qualifier; the database driver is not a parameter but
// comes from TestDriver(). GoogleTest does not accept an empty name suffix, so the empty qualifier
// is called "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, UsagePages, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
