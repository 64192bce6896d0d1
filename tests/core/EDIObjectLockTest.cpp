// The record lock between clients of one system: one conditional UPDATE decides who holds a code list
// (304); anyone else opens it read-only and sees the holder; Unlock frees it whoever holds it. Runs on
// SQLite (db) and on the PostgreSQL test server (pg), where twenty clients also race for one lock.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/ObjectNoticeRoute.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "services/ObjectNotice.h"
#include "tests/core/SchemaProbe.h"
#include "tests/core/SharedSystemFixture.h"
#include "tests/support/RootObjects.h"

#include <barrier>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kCodeList = 304;

struct SeenNotice {
    DWORD kind;
    LONG operation;
    std::string lock;
    std::string key;
};

// One client with the code list opened on its key, as a list window's Open leaves it.
struct Client {
    std::string user;
    std::unique_ptr<CEDILogicalDB> system;
    std::unique_ptr<CEDIObManager> manager;

    CEDIObject& Object() { return *manager->GetObject(); }
    bool OpenOn(const std::string& name) { return OpenOnFirstField(Object(), name); }
};

class ObjectLock : public SharedSystemTest {
protected:
    void SetUp() override {
        SharedSystemTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        SetObjectNoticeListener([this](ObjectNotice& notice) {
            const auto* change = static_cast<const CObjectChange*>(notice.data);
            std::lock_guard<std::mutex> guard(m_noticeMutex);
            m_notices.push_back({notice.kind, notice.operation, change->m_strLock,
                                 change->m_keyChanges.empty() ? "" : change->m_keyChanges[0]->m_strNewText});
        });
        Execute("INSERT INTO " + Table("EDIPSTD") +
                " (TBLID, TBLDSC, TBLTYPE, LOGLOCK, LASTUID, LASTUDT) VALUES ('CL1', 'Colours', 'V', '', "
                "'maker', 12345)");
    }
    void TearDown() override {
        SetObjectNoticeListener(nullptr);
        m_clients.clear();
        SharedSystemTest::TearDown();
    }

    std::string Table(const std::string& name) { return m_shared->Db().Qualified(name); }
    void Execute(const std::string& sql) { m_shared->Db().Direct().ExecuteSQL(sql); }
    std::vector<std::string> Stored() {
        const auto rows =
            QueryRows(m_shared->Db().Direct(), "SELECT LOGLOCK, LASTUID, LASTUDT FROM " + Table("EDIPSTD"));
        return rows.empty() ? std::vector<std::string>{} : rows[0];
    }

    Client& NewClient(const std::string& name) {
        auto client = std::make_unique<Client>();
        client->user = name + std::to_string(getpid());
        client->system = m_shared->Connect(client->user);
        EXPECT_NE(client->system, nullptr) << m_messages->AllTexts();
        client->manager = std::make_unique<CEDIObManager>();
        EXPECT_TRUE(client->manager->Init(client->system.get(), kCodeList, nullptr))
            << m_messages->AllTexts();
        EXPECT_TRUE(client->OpenOn("CL1")) << m_messages->AllTexts();
        m_clients.push_back(std::move(client));
        return *m_clients.back();
    }

    std::vector<SeenNotice> TakeNotices() {
        std::lock_guard<std::mutex> guard(m_noticeMutex);
        return std::exchange(m_notices, {});
    }

    std::vector<std::unique_ptr<Client>> m_clients;
    std::mutex m_noticeMutex;
    std::vector<SeenNotice> m_notices;
};

TEST_F(ObjectLock, HolderKeepsTheRecordOthersOpenReadOnlyAndUnlockFreesIt) {
    Client& a = NewClient("ua");
    Client& b = NewClient("ub");
    ASSERT_FALSE(HasFailure());

    ASSERT_TRUE(a.Object().OpenForEdit()) << m_messages->AllTexts();
    CEDIObRow* rowA = a.Object().GetCurrentRow();
    EXPECT_TRUE(rowA->IsEditable());
    EXPECT_TRUE(rowA->IsLockedByMe());
    EXPECT_TRUE(a.manager->IsEditable());
    // Taking the lock writes LOGLOCK only.
    EXPECT_EQ(Stored(), (std::vector<std::string>{a.user, "maker", "12345"}));
    auto notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, DWORD(ObjectNotice::lockChanged));
    EXPECT_EQ(notices[0].operation, LONG(ObjectNotice::locked));
    EXPECT_NE(notices[0].lock.find(a.user), std::string::npos) << notices[0].lock;
    EXPECT_EQ(notices[0].key, "CL1");

    ASSERT_TRUE(b.Object().OpenForEdit()) << m_messages->AllTexts();
    CEDIObRow* rowB = b.Object().GetCurrentRow();
    EXPECT_FALSE(rowB->IsEditable());
    EXPECT_FALSE(rowB->IsLockedByMe());
    EXPECT_FALSE(b.manager->IsEditable());
    EXPECT_EQ(b.Object().GetLockOwner(), a.user);
    EXPECT_TRUE(TakeNotices().empty());

    // The list action Unlock frees the record whoever holds it, again touching LOGLOCK only.
    ASSERT_TRUE(b.OpenOn("CL1"));
    ASSERT_TRUE(b.Object().Unlock()) << m_messages->AllTexts();
    EXPECT_EQ(Stored(), (std::vector<std::string>{"", "maker", "12345"}));
    notices = TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].operation, LONG(ObjectNotice::unlocked));
    EXPECT_EQ(notices[0].lock, "No");
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_F(ObjectLock, ALockLeftByTheSameUserStillOpensReadOnly) {
    Client& a = NewClient("ua");
    ASSERT_FALSE(HasFailure());
    Execute("UPDATE " + Table("EDIPSTD") + " SET LOGLOCK = '" + a.user + "'");
    ASSERT_TRUE(a.OpenOn("CL1"));
    ASSERT_TRUE(a.Object().OpenForEdit());
    EXPECT_FALSE(a.Object().GetCurrentRow()->IsEditable());
    EXPECT_FALSE(a.Object().GetCurrentRow()->IsLockedByMe());
    EXPECT_EQ(a.Object().GetLockOwner(), a.user);
    // Nothing of that client's makes it think the lock is its own: closing unsaved writes nothing.
    ASSERT_TRUE(a.Object().UnlockHeldRows());
    EXPECT_EQ(Stored()[0], a.user);
}

// A client that read the record as free before another took it loses cleanly and names the winner.
TEST_F(ObjectLock, ClientsThatReadTheRecordFreeRaceForItAndExactlyOneWins) {
    const bool postgres = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
    // SQLite serialises writers on one file; the race is the shared server's.
    const int count = postgres ? 20 : 2;
    for (int i = 0; i < count; ++i)
        NewClient("r" + std::to_string(i) + "_");
    ASSERT_FALSE(HasFailure());

    std::barrier start(count);
    std::vector<BOOL> opened(std::size_t(count), FALSE);
    std::vector<std::thread> threads;
    const auto race = [&](int i) {
        start.arrive_and_wait();
        opened[std::size_t(i)] = m_clients[std::size_t(i)]->Object().OpenForEdit();
    };
    if (postgres) {
        for (int i = 0; i < count; ++i)
            threads.emplace_back(race, i);
        for (std::thread& thread : threads)
            thread.join();
    } else {
        for (int i = 0; i < count; ++i)
            opened[std::size_t(i)] = m_clients[std::size_t(i)]->Object().OpenForEdit();
    }

    std::vector<std::string> winners;
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(opened[std::size_t(i)]) << i << " " << m_messages->AllTexts();
        if (m_clients[std::size_t(i)]->Object().GetCurrentRow()->IsEditable())
            winners.push_back(m_clients[std::size_t(i)]->user);
    }
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(Stored()[0], winners[0]);
    for (const auto& client : m_clients) {
        if (client->user == winners[0])
            continue;
        EXPECT_EQ(client->Object().GetLockOwner(), winners[0]);
        EXPECT_FALSE(client->Object().GetCurrentRow()->IsLockedByMe());
    }
    EXPECT_EQ(TakeNotices().size(), 1u);
}

} // namespace
