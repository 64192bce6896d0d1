// Map rules on a system's database: the process-or-partners check, and the one active rule of each
// combination kept in the save that activates another.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "partner/UsageKinds.h"
#include "tests/partner/PartnerDbFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace usage;

class RuleUsageObject : public PartnerDbTest {
protected:
    // A new rule of map M9 for process P1 in the combination of the fixture's rules.
    std::unique_ptr<CEDIObManager> NewRule(CEDIObRow*& row, long active) {
        auto manager = NewObject(kRuleKind, row);
        if (manager) {
            Set(row, rule::kMap, "M9");
            Set(row, rule::kProcess, "P1");
            Set(row, rule::kDictionary, "D1");
            Set(row, rule::kDocument, "850");
            Set(row, rule::kSyntax, "edi");
            Set(row, rule::kIndicator, "T");
            SetNumber(row, rule::kActive, active);
        }
        return manager;
    }

    std::string ActiveFlags() {
        std::string flags;
        for (const auto& row : Rows("ACTIVE", "EDIRULE", " ORDER BY MAPID"))
            flags += row.at(0);
        return flags;
    }
};

TEST_P(RuleUsageObject, AProcessOrBothPartnersAndNeverBoth) {
    const struct {
        const char* process;
        const char* receiver;
        const char* sender;
        bool passes;
    } cases[] = {
        {"P1", "", "", true},  {"", "R1", "S1", true}, {"P1", "R1", "", false}, {"P1", "", "S1", false},
        {"", "R1", "", false}, {"", "", "S1", false},  {"", "", "", false},     {"P1", "R1", "S1", false},
    };
    CEDIObRow* row = nullptr;
    auto manager = NewRule(row, 0);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.process) + "/" + c.receiver + "/" + c.sender);
        Set(row, rule::kProcess, c.process);
        Set(row, rule::kReceiverNickname, c.receiver);
        Set(row, rule::kSenderNickname, c.sender);
        EXPECT_EQ(manager->GetObject()->ValidateRow(row) != FALSE, c.passes);
        EXPECT_EQ(TakeMessages(), c.passes ? std::vector<UINT>{} : std::vector<UINT>{16821});
    }
}

// M1 and M2 are both active in the new rule's combination (a stale pair), M3 is active for another usage
// indicator, M4 for another document.
TEST_P(RuleUsageObject, SavingAnActiveRuleSwitchesOffEveryOtherOfItsCombination) {
    const struct {
        long active;
        bool lockM2;
        std::vector<UINT> messages;
        const char* activeAfter; // M1 M2 M3 M4 [M9]
        const char* map = "M9";
    } cases[] = {
        {1, false, {}, "NNYYY"},
        {0, false, {}, "YYYYN"},
        {1, true, {16822}, "YYYY"},
        // The rule's own write fails (its key is taken): the switch made for it is rolled back with it.
        {1, false, {11652}, "YYYY", "M1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.active) + (c.lockM2 ? " locked" : ""));
        Execute("DELETE FROM " + Qualified("EDIRULE"));
        Writer().WriteRules({{"M1", "P1", "", "", 'Y'},
                             {"M2", "P1", "", "", 'Y'},
                             {"M3", "P1", "", "", 'Y', 'P'},
                             {"M4", "P1", "", "", 'Y', 'T', "D1", "810"}});
        if (c.lockM2)
            Execute("UPDATE " + Qualified("EDIRULE") + " SET LOGLOCK = 'OTHER' WHERE MAPID = 'M2'");
        CEDIObRow* row = nullptr;
        auto manager = NewRule(row, c.active);
        ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
        Set(row, rule::kMap, c.map);
        TakeMessages();
        EXPECT_EQ(manager->SaveObject(FALSE, FALSE), c.messages.empty() ? TRUE : FALSE);
        EXPECT_EQ(TakeMessages(), c.messages) << m_messages->AllTexts();
        EXPECT_EQ(ActiveFlags(), c.activeAfter);
        // The other rules are left without a lock of this client (the saved editor keeps its own).
        EXPECT_EQ(
            Rows("MAPID", "EDIRULE",
                 " WHERE MAPID <> 'M9' AND LOGLOCK IS NOT NULL AND LOGLOCK <> '' AND LOGLOCK <> 'OTHER'"),
            TextRows{});
    }
}

TEST_P(RuleUsageObject, SavesThatAreNotANewActiveRuleTouchNoOtherRule) {
    Writer().WriteRules({{"M1", "P1", "", "", 'Y'}, {"M2", "P1", "", "", 'N'}});
    // The active rule re-saved finds itself and nothing else changes.
    auto edited = Edited(kRuleKind, "M1");
    ASSERT_NE(edited, nullptr) << m_messages->AllTexts();
    Set(edited->GetObject()->GetCurrentRow(), 3, "Changed");
    ASSERT_TRUE(edited->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(ActiveFlags(), "YN");
    edited.reset();
    Execute("UPDATE " + Qualified("EDIRULE") + " SET LOGLOCK = ''");

    // The inactive rule saved: the active one stays.
    auto inactive = Edited(kRuleKind, "M2");
    ASSERT_NE(inactive, nullptr) << m_messages->AllTexts();
    Set(inactive->GetObject()->GetCurrentRow(), 3, "Changed");
    ASSERT_TRUE(inactive->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(ActiveFlags(), "YN");
    EXPECT_EQ(Rows("DESCRIPT", "EDIRULE", " ORDER BY MAPID"), (TextRows{{"Changed"}, {"Changed"}}));
}

PARTNER_DB_TEST_SUITE(RuleUsageObject);

} // namespace
