// Rename, copy and delete of a stored code list (304) with its entries (5400) and its comment (5001), as the
// list actions run them, on SQLite (db) and on the PostgreSQL test server (pg).
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "tests/core/SchemaProbe.h"
#include "tests/core/SharedSystemFixture.h"
#include "tests/support/RootObjects.h"

#include <unistd.h>

namespace {

constexpr int kCodeList = 304;
constexpr int kEntryRelation = 1;
using Rows = std::vector<std::vector<std::string>>;

// A code list that carries delete and rename into its entries, as a kind with members does, and whose name
// dialogs answer with a prepared name, as a user typing it would.
class NamedCodeList : public CEDIObject {
public:
    // Deletes the header through the base class first and then its entries. If the base fails, or
    // the entries cannot be opened, the pointer is null and the result is FALSE without an entry
    // being deleted.
    BOOL DeleteRecord() override {
        CEDIObject* entries = CEDIObject::DeleteRecord() ? OpenEntries(-1) : nullptr;
        return entries && entries->DeleteAllRows();
    }
    // Both rows are handed on to the entries, so that CL1/BLUE becomes CL9/BLUE; a failure at
    // either step ends in FALSE.
    BOOL RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) override {
        CEDIObject* entries = CEDIObject::RenameRecord(oldRow, newRow) ? OpenEntries(opRename) : nullptr;
        return entries && entries->RenameAllRows(oldRow, newRow);
    }
    int AskRenameName(CEDIObRow* row) override { return Name(row); }
    int AskCopyName(CEDIObRow* row) override { return Name(row); }
    // Static because the object is made by the factory inside Init, before a test can reach it.
    // The name also outlasts a test, so a test that renames or copies must set or clear it first.
    static inline std::string nextName;

private:
    CEDIObject* OpenEntries(int operation) {
        // Needs a current row, as the entries are opened as its child.
        return GetCurrentRow()->OpenChild(kEntryRelation, operation, FALSE, nullptr, nullptr, TRUE);
    }
    // An empty name stands for a cancelled dialog and leaves the row untouched; a name the row
    // refuses gives IDABORT, so the caller can tell the two apart.
    int Name(CEDIObRow* row) {
        if (nextName.empty())
            return IDCANCEL;
        return row->SetValue(0, tcText, &nextName, TRUE, TRUE) ? IDOK : IDABORT;
    }
};

class ObjectActions : public SharedSystemTest {
protected:
    void SetUp() override {
        SharedSystemTest::SetUp();
        // A skip or failure in the base fixture's SetUp does not end this function by itself, so
        // it must return before using m_shared.
        if (IsSkipped() || HasFailure())
            return;
        m_system = m_shared->Connect("act" + std::to_string(getpid()));
        ASSERT_NE(m_system, nullptr) << m_messages->AllTexts();
        Execute("INSERT INTO " + Table("EDIPSTD") +
                " (TBLID, TBLDSC, TBLTYPE, LOGLOCK) VALUES ('CL1', 'Colours', 'V', '')");
        for (const char* entry : {"BLUE", "RED"})
            Execute("INSERT INTO " + Table("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('CL1', '" + entry +
                    "', 'colour')");
        Execute("INSERT INTO " + Table("EDITPCM") +
                " (CMTTYPE, CMTKEY, CMTTEXT) VALUES ('EDIPSTDV', 'CL1', 'primary colours')");
    }
    void TearDown() override {
        // The manager goes first because it was initialised with the system's pointer, and the
        // system goes before the base fixture takes down what it was connected through.
        m_manager.reset();
        m_system.reset();
        SharedSystemTest::TearDown();
    }

    std::string Table(const std::string& name) { return m_shared->Db().Qualified(name); }
    void Execute(const std::string& sql) { m_shared->Db().Direct().ExecuteSQL(sql); }
    Rows Query(const std::string& sql) { return QueryRows(m_shared->Db().Direct(), sql); }

    // The code list opened on CL1 by a manager whose object is the named kind.
    CEDIObject& OpenCodeList() {
        // Registering must come before Init, which has the object created; the cast check below
        // shows that the replacement class was used.
        RegisterObjectClass("CCodelistObject", [] { return static_cast<CEDIObject*>(new NamedCodeList); });
        // Opening again replaces the former manager, so a reference returned by an earlier call
        // must not be used after that.
        m_manager = std::make_unique<CEDIObManager>();
        EXPECT_TRUE(m_manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
        CEDIObject& list = *m_manager->GetObject();
        EXPECT_NE(dynamic_cast<NamedCodeList*>(&list), nullptr);
        EXPECT_TRUE(OpenOnFirstField(list, "CL1")) << m_messages->AllTexts();
        return list;
    }

    Rows Headers() { return Query("SELECT TBLID, LOGLOCK FROM " + Table("EDIPSTD") + " ORDER BY TBLID"); }
    Rows Entries() {
        return Query("SELECT TBLID, ENTRY FROM " + Table("EDIPSTV") + " ORDER BY TBLID, ENTRY");
    }
    Rows Comments() { return Query("SELECT CMTKEY, CMTTEXT FROM " + Table("EDITPCM") + " ORDER BY CMTKEY"); }

    std::unique_ptr<CEDILogicalDB> m_system;
    std::unique_ptr<CEDIObManager> m_manager;
};

TEST_F(ObjectActions, RenameGivesTheHeaderItsEntriesAndItsCommentTheNewKey) {
    NamedCodeList::nextName = "CL9";
    CEDIObject& list = OpenCodeList();
    // Compared with TRUE because a cancelled rename returns IDCANCEL, which is 2 and would pass a
    // plain truth check.
    ASSERT_EQ(list.Rename(), TRUE) << m_messages->AllTexts();
    EXPECT_EQ(Headers(), (Rows{{"CL9", ""}}));
    EXPECT_EQ(Entries(), (Rows{{"CL9", "BLUE"}, {"CL9", "RED"}}));
    EXPECT_EQ(Comments(), (Rows{{"CL9", "primary colours"}}));
    // The set was opened on CL1, and no header carries that key any more.
    EXPECT_EQ(list.GetRowCount(), 0);
}

TEST_F(ObjectActions, CopyInsertsEveryRowUnderTheNewKeyAndLeavesTheOriginal) {
    NamedCodeList::nextName = "CL2";
    // A held object may still be copied; the copy is stored unlocked.
    Execute("UPDATE " + Table("EDIPSTD") + " SET LOGLOCK = 'someone'");
    CEDIObject& list = OpenCodeList();
    ASSERT_EQ(list.Copy(), TRUE) << m_messages->AllTexts();
    EXPECT_EQ(Headers(), (Rows{{"CL1", "someone"}, {"CL2", ""}}));
    EXPECT_EQ(Entries(), (Rows{{"CL1", "BLUE"}, {"CL1", "RED"}, {"CL2", "BLUE"}, {"CL2", "RED"}}));
    EXPECT_EQ(Comments(), (Rows{{"CL1", "primary colours"}, {"CL2", "primary colours"}}));
}

TEST_F(ObjectActions, CancelledNameDialogChangesNothing) {
    NamedCodeList::nextName.clear();
    CEDIObject& list = OpenCodeList();
    EXPECT_EQ(list.Rename(), IDCANCEL);
    EXPECT_EQ(Headers(), (Rows{{"CL1", ""}}));
}

TEST_F(ObjectActions, DeleteRemovesTheHeaderItsEntriesAndItsCommentUnlessAnotherUserHoldsIt) {
    Execute("UPDATE " + Table("EDIPSTD") + " SET LOGLOCK = 'someone'");
    CEDIObject& held = OpenCodeList();
    EXPECT_FALSE(held.Delete(TRUE, nullptr));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11661});
    EXPECT_EQ(Headers(), (Rows{{"CL1", "someone"}}));

    // Once the lock is emptied the list is opened anew, so that its row is read with the empty
    // lock; the row read before was loaded with 'someone'.
    Execute("UPDATE " + Table("EDIPSTD") + " SET LOGLOCK = ''");
    CEDIObject& list = OpenCodeList();
    ASSERT_TRUE(list.Delete(TRUE, nullptr)) << m_messages->AllTexts();
    EXPECT_EQ(Headers(), Rows{});
    EXPECT_EQ(Entries(), Rows{});
    EXPECT_EQ(Comments(), Rows{});
}

} // namespace
