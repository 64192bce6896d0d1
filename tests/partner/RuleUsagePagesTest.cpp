// The map rule's General page and the usages' Exit Routines pages in their editors on a stored system
// (offscreen; SQLite, and the PostgreSQL test server in the pg build): which controls and markers the map
// and the association allow, what choosing a map fills in, switching between process and partners, the exit
// lists read at their first drop-down and again after an exit profile of the same system was written, and key
// names stored upper case.
#include "editor/EDIEditTabPage.h"
#include "partner/TPRuleUsgTabPageGen.h"
#include "partner/UsageExitPages.h"
#include "partner/UsageKinds.h"
#include "platform/ui/Button.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/MapFixture.h"
#include "tests/support/PartnerFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace profilepages;
using namespace usage;
using G = CTPRuleUsgTabPageGen;

class RuleUsagePages : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // Built only after the check above, because it needs the database that the base SetUp
        // opens.
        m_partners = std::make_unique<PartnerFixture>(m_db->Direct(), m_db->Qualifier(),
                                                      TestDriver() == ScratchDatabase::Driver::PostgreSQL);
    }
    // The editor needs all four key columns, so the row is looked up by its map and passed on
    // whole; the selected columns must stay in key order. With several rules of one map the first
    // row wins, and an unknown map gives null.
    G* OpenRule(const char* map) {
        if (map == nullptr) {
            G* page = OpenNew<G>(kRuleKind);
            TakeMessages();
            return page;
        }
        const Table key = Rules("MAPID, PROCESS, SENDTPID, RECVTPID");
        for (const auto& row : key)
            if (row[0] == map)
                return OpenKeyed<G>(kRuleKind, row);
        return nullptr;
    }
    Table Rules(const std::string& columns) {
        return Select("SELECT " + columns + " FROM " + Qualified("EDIRULE") + " ORDER BY MAPID");
    }

    std::unique_ptr<PartnerFixture> m_partners;
};

// Markers shown and controls writable: map marker, process marker, partner markers; map list, process edit,
// partner lists; "-" for a state the case does not look at.
TEST_P(RuleUsagePages, TheGeneralPageFollowsTheMapTheAssociationAndTheLock) {
    // The sender comes before the receiver in these rows: M2 is expected to show S1 as sending and
    // R1 as receiving partner.
    m_partners->WriteRules(
        {{"M1", "P1", "", "", 'Y'}, {"M2", "", "S1", "R1", 'N'}, {"M3", "P3", "", "", 'N'}});
    // A lock held by another user makes M3 read-only, although its process association would
    // otherwise allow edits.
    Execute("UPDATE " + Qualified("EDIRULE") + " SET LOGLOCK = 'OTHER' WHERE MAPID = 'M3'");
    // Each letter stands for one control in the order of the id lists below. M2, a stored rule
    // with partners, has "NNYY": its map can no longer be changed, the process is closed, and both
    // partner lists are open.
    const struct {
        const char* rule; // nullptr: a new rule
        const char* markers;
        const char* writable;
        bool processMode;
        const char* screen;
    } cases[] = {
        {nullptr, "YYNN", "YYNN", true, "partner-432-rule-general-new"},
        {"M1", "NYNN", "NYNN", true, nullptr},
        {"M2", "NNYY", "NNYY", false, "partner-432-rule-general-partners"},
        {"M3", "NNNN", "NNNN", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule ? c.rule : "new");
        G* page = OpenRule(c.rule);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        std::string markers, writable;
        for (int id : {G::kMapMarker, G::kProcessMarker, G::kReceivingMarker, G::kSendingMarker})
            markers += Visible(*page, id) ? 'Y' : 'N';
        for (int id : {G::kMapList, G::kProcessEdit, G::kReceivingList, G::kSendingList})
            writable += Enabled(*page, id) ? 'Y' : 'N';
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(writable, c.writable);
        EXPECT_EQ(page->IsProcessMode() != FALSE, c.processMode);
        // Both are closed in every case, even for a new rule, because they are filled from the
        // chosen map.
        EXPECT_FALSE(Enabled(*page, G::kDictionaryEdit));
        EXPECT_FALSE(Enabled(*page, G::kDocumentEdit));
        // The description follows the association: it is writable if the process edit or the
        // receiving list is, and so closed only for the locked M3.
        EXPECT_EQ(Enabled(*page, G::kDescriptionEdit), c.writable[1] == 'Y' || c.writable[2] == 'Y');
        if (c.rule == nullptr)
            EXPECT_EQ(dynamic_cast<CButton&>(*page->GetDlgItem(G::kTestRadio)).GetCheck(), 1);
        // With partners the process edit has to be empty, since a rule has one association or the
        // other.
        if (!c.processMode) {
            EXPECT_EQ(page->GetDlgItemText(G::kReceivingList), "R1");
            EXPECT_EQ(page->GetDlgItemText(G::kSendingList), "S1");
            EXPECT_EQ(page->GetDlgItemText(G::kProcessEdit), "");
        }
        if (c.screen != nullptr)
            Screenshot(c.screen);
    }
}

TEST_P(RuleUsagePages, AChosenMapFillsTheRuleAndTheAssociationIsProcessOrPartners) {
    MapFixture maps(m_db->Direct(), m_db->Qualifier());
    const struct {
        const char* map;
        const char* syntax; // of the base document; nullptr: none
        bool targetBased;
    } stored[] = {{"MAPF", "F", false},
                  {"MAPE", "E", true},
                  {"MAPX", "X", false},
                  {"NOBASE", nullptr, false},
                  {"$WORK", "E", false}};
    // The names are derived from the syntax letter, so a wrong document shows at once: MAPF gets
    // DICTF and DOCF. A target-based map has its base document on side T, the others on side S.
    for (const auto& map : stored) {
        maps.Header(map.map, map.targetBased);
        if (map.syntax != nullptr)
            maps.Document(map.map, 0, map.targetBased ? "T" : "S", 1, map.syntax,
                          std::string("DICT") + map.syntax, std::string("DOC") + map.syntax);
    }
    m_partners->WritePartners({{"R1", 'E'}, {"S1", 'E'}});
    G* page = OpenRule(nullptr);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    DropDown(*page, G::kMapList);
    // $WORK is left out of the list although it has a base document, while NOBASE is offered and
    // refused only when chosen.
    EXPECT_EQ(Entries(*page, G::kMapList), (Texts{"MAPE", "MAPF", "MAPX", "NOBASE"}));
    // The order matters. NOBASE follows MAPF to show that a refused map clears the list's text but
    // leaves DICTF and DOCF standing, and MAPE comes last because its values are the ones saved
    // below.
    const struct {
        const char* map;
        std::vector<UINT> messages;
        const char* shown; // the list's text, dictionary and document as shown
    } choices[] = {{"MAPF", {}, "MAPF/DICTF/DOCF"},
                   {"NOBASE", {16801}, "/DICTF/DOCF"},
                   {"MAPX", {}, "MAPX/DICTX/DOCX"},
                   {"MAPE", {}, "MAPE/DICTE/DOCE"}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.map);
        Pick(*page, G::kMapList, choice.map);
        EXPECT_EQ(TakeMessages(), choice.messages) << m_messages->AllTexts();
        EXPECT_EQ(page->GetDlgItemText(G::kMapList) + "/" + page->GetDlgItemText(G::kDictionaryEdit) + "/" +
                      page->GetDlgItemText(G::kDocumentEdit),
                  choice.shown);
    }
    // This process is typed only to be lost: switching to partners must clear it.
    Type(*page, G::kProcessEdit, "P0");
    Click(*page, G::kPartnersRadio);
    EXPECT_EQ(page->GetDlgItemText(G::kProcessEdit), "");
    EXPECT_EQ(dynamic_cast<CButton&>(*page->GetDlgItem(G::kPartnersRadio)).GetCheck(), 1);
    // Only the sending list is dropped down, yet the receiving list is checked next: one drop-down
    // fills both.
    DropDown(*page, G::kSendingList);
    EXPECT_EQ(Entries(*page, G::kReceivingList), (Texts{"R1", "S1"}));
    Pick(*page, G::kReceivingList, "R1");
    Pick(*page, G::kSendingList, "S1");
    Screenshot("partner-432-rule-general-chosen");
    // Switching back clears the partners just picked. The process has to be typed again, as the
    // first switch removed it.
    Click(*page, G::kProcessRadio);
    EXPECT_EQ(page->GetDlgItemText(G::kReceivingList), "");
    Type(*page, G::kProcessEdit, "P1");
    Save();
    // Syntax E is stored as "edi", both partner columns are empty, and the usage indicator is the
    // T that a new rule starts with.
    EXPECT_EQ(Rules("MAPID, PROCESS, SENDTPID, RECVTPID, SYNTAX, DOCID, DICTID, USGIND"),
              (Table{{"MAPE", "P1", "", "", "edi", "DOCE", "DICTE", "T"}}));
}

// The send usage names an exit that is gone; the exit lists read again after a profile of the same system
// was written, under any of its kinds.
TEST_P(RuleUsagePages, ExitListsKeepAStoredExitAndReadAgainAfterAnExitProfileChanged) {
    // PRE1 is flagged for use before and POST1 for use after, so the post exit list may offer only
    // POST1.
    Insert("EDIPSAD", "LOGPGNM, LOGLOCK, ADUEPRE, ADUEPST", "'PRE1', '', 'Y', 'N'");
    Insert("EDIPSAD", "LOGPGNM, LOGLOCK, ADUEPRE, ADUEPST", "'POST1', '', 'N', 'Y'");
    m_partners->WriteSendUsages({{"ID1", "M1", "F1", "P2", "P1"}});
    // No profile has this name, so the entry can come only from the stored usage.
    Execute("UPDATE " + Qualified("EDITPST") + " SET PSTTRXIT = 'GONE'");
    constexpr int kPostExit = 1295, kGroupKey = 1540;
    // The class of the first page does not matter here, so the base class is asked for; PageOf
    // then finds and selects the exits page.
    ASSERT_NE(OpenKeyed<CEDIEditTabPage>(kSendUsageKind, {"ID1", "M1", "F1", "P2", "P1"}), nullptr)
        << m_messages->AllTexts();
    CEDIEditTabPage* page = PageOf<CTPSendUsgTabPageExits>();
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    // The stored exit is shown before any drop-down has read the list.
    EXPECT_EQ(page->GetDlgItemText(kPostExit), "GONE");
    DropDown(*page, kPostExit);
    EXPECT_EQ(Entries(*page, kPostExit), (Texts{"GONE", "POST1"}));
    EXPECT_EQ(page->GetDlgItemText(kPostExit), "GONE");
    Type(*page, kGroupKey, "key1");
    EXPECT_EQ(page->GetDlgItemText(kGroupKey), "KEY1");
    Screenshot("partner-179-send-usage-exits");

    // The notice for another system comes first, so its new profile stays unread and is picked up
    // by the next read. The list grows from 2 entries to 2, 4, 5 and 6.
    const struct {
        int kind;
        bool sameSystem;
        bool reads;
    } notices[] = {{108, false, false}, {152, true, true}, {153, true, true}, {108, true, true}};
    int post = 2;
    // Counts the profiles inserted since the list was last read.
    std::size_t unseen = 0;
    for (const auto& notice : notices) {
        SCOPED_TRACE(std::to_string(notice.kind) + (notice.sameSystem ? " same" : " other"));
        // The profile is stored before the notice goes out, and the running number gives each one
        // a name of its own.
        Insert("EDIPSAD", "LOGPGNM, LOGLOCK, ADUEPRE, ADUEPST",
               "'POST" + std::to_string(post++) + "', '', 'N', 'Y'");
        ++unseen;
        const std::size_t before = Entries(*page, kPostExit).size();
        NotifyWritten(*page, notice.kind, notice.sameSystem ? m_system.get() : nullptr);
        // The entries are counted only after a drop-down, because that is when the list is read
        // again.
        DropDown(*page, kPostExit);
        EXPECT_EQ(Entries(*page, kPostExit).size(), before + (notice.reads ? unseen : 0));
        EXPECT_EQ(page->GetDlgItemText(kPostExit), "GONE");
        if (notice.reads)
            unseen = 0;
    }
    // Saving must neither drop nor replace the exit that has no profile, even after the list was
    // read several times.
    Save();
    EXPECT_EQ(Select("SELECT PSTTRXIT, GRPENCKY FROM " + Qualified("EDITPST")), (Table{{"GONE", "KEY1"}}));
}

TEST_P(RuleUsagePages, TheRulesExitPageIsReadOnlyWhileTheRuleIsLocked) {
    Insert("EDIPSAD", "LOGPGNM, LOGLOCK, ADUEPRE, ADUEPST", "'PRE1', '', 'Y', 'N'");
    m_partners->WriteRules({{"M1", "P1", "", "", 'Y'}, {"M2", "P1", "", "", 'N'}});
    Execute("UPDATE " + Qualified("EDIRULE") + " SET LOGLOCK = 'OTHER' WHERE MAPID = 'M2'");
    constexpr int kExitControls[] = {2364, 2365, 2366, 2367, 2368, 1296, 1548, 1550, 1552, 1554};
    // M1 runs first and must find every control enabled. That also proves they exist, which a
    // false from Enabled for the locked M2 could not.
    for (const char* rule : {"M1", "M2"}) {
        SCOPED_TRACE(rule);
        ASSERT_NE(OpenRule(rule), nullptr) << m_messages->AllTexts();
        CEDIEditTabPage* page = PageOf<CTPRuleUsgTabPageExits>();
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        for (int id : kExitControls)
            EXPECT_EQ(Enabled(*page, id), std::string(rule) == "M1") << id;
        if (std::string(rule) == "M1") {
            DropDown(*page, 2364);
            EXPECT_EQ(Entries(*page, 2364), (Texts{"PRE1"}));
            Screenshot("partner-436-rule-exits");
        }
    }
}

// Runs every test without and with a table qualifier. The empty qualifier is named "none" because
// a test name suffix must not be empty.
INSTANTIATE_TEST_SUITE_P(Qualifier, RuleUsagePages, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
