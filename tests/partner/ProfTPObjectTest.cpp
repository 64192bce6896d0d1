// Trading partners on a system's database: the uniqueness of the interchange qualifier/ID and of the network
// account/user ID, and the control-number masks at save time.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "tests/partner/PartnerDbFixture.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPartner = 200;
constexpr int kNickname = 0;
constexpr int kAccount = 4;
constexpr int kUser = 5;
constexpr int kQualifier = 6;
constexpr int kInterchangeId = 7;
constexpr int kGroupMask = 62;
constexpr int kTransactionMask = 63;

class ProfTPObjectDb : public PartnerDbTest {
protected:
    void SetUp() override {
        PartnerDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Writer().WritePartners({{"P1", 'E', "ZZ", "ID1", "ACC1", "U1"},
                                {"P2", 'E', "ZZ", "ID2", "ACC2", "U2"},
                                {"O'NEIL", 'B', "", "", "", ""}});
    }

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
            EXPECT_NE(m_messages->TextOf(c.messages[0]).find(std::string("\"") + c.named + "\""),
                      std::string::npos)
                << m_messages->AllTexts();
        }
    }

    // The partner itself holds its pair; an unmodified pair is not looked up at all.
    auto edited = Selected("P1");
    ASSERT_TRUE(edited && edited->GetObject()->OpenForEdit()) << m_messages->AllTexts();
    CEDIObRow* row = edited->GetObject()->GetCurrentRow();
    m_statements.clear();
    EXPECT_TRUE(edited->GetObject()->ValidateRow(row)) << m_messages->AllTexts();
    EXPECT_EQ(m_statements.size(), 0u);
    Set(row, kInterchangeId, "ID1");
    EXPECT_TRUE(edited->GetObject()->ValidateRow(row)) << m_messages->AllTexts();
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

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

} // namespace
