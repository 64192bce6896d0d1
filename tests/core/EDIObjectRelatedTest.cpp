// The managers an object makes for its relations, and the Compile action around a kind's compile driver,
// on a stored code list (304) with its entries (5400), on SQLite (db) and on the PostgreSQL server (pg).
#include "core/CtrlString.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/SelectionEntry.h"
#include "tests/core/SchemaProbe.h"
#include "tests/core/SharedSystemFixture.h"
#include "tests/support/RootObjects.h"

#include <unistd.h>

namespace {

constexpr int kCodeList = 304;
constexpr int kEntryRelation = 1;
using Rows = std::vector<std::vector<std::string>>;

// A manager an object made, owned as the object manager it is.
std::unique_ptr<CEDIObManager> Owned(IObjectManager* made) {
    return std::unique_ptr<CEDIObManager>(static_cast<CEDIObManager*>(made));
}

// A compile driver that records the key it compiled and answers as told; told to, it writes a row in a
// transaction of its own first, as the stored control strings are written.
class RecordingDriver : public CCtrlString {
public:
    BOOL Compile(CEDILogicalDB* system, CEDIObRow* row) override {
        compiled.push_back(row->GetObject()->GetKeyText(row));
        if (!written.empty()) {
            CEDIDatabase* link = system->GetDatabaseFor(kCodeList);
            if (!system->BeginTrans())
                return FALSE;
            link->ExecuteSQL(written);
            system->MarkLinkWritten(link);
            if (!system->CommitTrans())
                return FALSE;
        }
        return succeed;
    }
    static inline std::vector<std::string> compiled;
    static inline BOOL succeed = TRUE;
    static inline std::string written;
};

class CompiledCodeList : public CEDIObject {
public:
    BOOL CanCompile() override { return TRUE; }
    BOOL GetCompiler(CCtrlString*& driver) override {
        driver = new RecordingDriver;
        return TRUE;
    }
    // Marks the record compiled, as a kind's compile does, with the description told.
    BOOL AfterCompile() override {
        constexpr int kDescriptionField = 1;
        return compiledDescription.empty() ||
               GetCurrentRow()->SetValue(kDescriptionField, tcText, &compiledDescription, TRUE, TRUE);
    }
    static inline std::string compiledDescription;
};

class ObjectRelated : public SharedSystemTest {
protected:
    void SetUp() override {
        SharedSystemTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        RegisterObjectClass("CCodelistObject", [] { return static_cast<CEDIObject*>(new CompiledCodeList); });
        RecordingDriver::compiled.clear();
        RecordingDriver::succeed = TRUE;
        RecordingDriver::written.clear();
        CompiledCodeList::compiledDescription.clear();
        m_system = m_shared->Connect("rel" + std::to_string(getpid()));
        ASSERT_NE(m_system, nullptr) << m_messages->AllTexts();
        Execute("INSERT INTO " + Table("EDIPSTD") +
                " (TBLID, TBLDSC, TBLTYPE, LOGLOCK) VALUES ('CL1', 'Colours', 'V', '')");
        m_manager = std::make_unique<CEDIObManager>();
        ASSERT_TRUE(m_manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
    }
    void TearDown() override {
        m_manager.reset();
        m_system.reset();
        SharedSystemTest::TearDown();
    }

    std::string Table(const std::string& name) { return m_shared->Db().Qualified(name); }
    void Execute(const std::string& sql) { m_shared->Db().Direct().ExecuteSQL(sql); }
    std::string StoredLock() {
        return QueryRows(m_shared->Db().Direct(), "SELECT LOGLOCK FROM " + Table("EDIPSTD"))[0][0];
    }
    Rows Stored(const std::string& columns, const std::string& table) {
        return QueryRows(m_shared->Db().Direct(), "SELECT " + columns + " FROM " + Table(table));
    }

    CEDIObject& OpenCodeList() {
        CEDIObject& list = *m_manager->GetObject();
        EXPECT_TRUE(OpenOnFirstField(list, "CL1")) << m_messages->AllTexts();
        return list;
    }

    static std::string SelectedKey(CEDIObManager& manager) {
        const SelectionEntry* entry = manager.SelectFirst();
        return entry ? FormatTypedValue(entry->GetTypes()[0], entry->GetValues()[0], FALSE) : "<none>";
    }

    std::unique_ptr<CEDILogicalDB> m_system;
    std::unique_ptr<CEDIObManager> m_manager;
};

TEST_F(ObjectRelated, RelatedManagerIsSelectedByTheRowOrTheCallersValue) {
    CEDIObject& list = OpenCodeList();
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(list.ReadFirstRow(row, FALSE, TRUE));
    ASSERT_NE(row, nullptr);

    std::unique_ptr<CEDIObManager> fromRow =
        Owned(list.CreateRelatedManager(kEntryRelation, FALSE, row, nullptr, nullptr));
    ASSERT_NE(fromRow, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(fromRow->GetSelectionCount(), 1);
    EXPECT_EQ(SelectedKey(*fromRow), "CL1");

    // A caller's value at an entry's position wins over the row.
    const std::string other = "CL7";
    const std::vector<const void*> values{&other};
    const std::vector<int> types{tcText};
    std::unique_ptr<CEDIObManager> given =
        Owned(list.CreateRelatedManager(kEntryRelation, FALSE, row, &values, &types));
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(SelectedKey(*given), "CL7");

    // Without a row the manager knows its keys but selects nothing; a kept one stays with the object
    // until it goes.
    auto kept = Owned(list.CreateRelatedManager(kEntryRelation, TRUE, nullptr, nullptr, nullptr));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetSelectionCount(), 0);
    EXPECT_EQ(kept->GetKeyColumns().size(), 1u);
    EXPECT_EQ(list.GetRelatedManagerCount(), 1);
    kept.reset();
    EXPECT_TRUE(list.SaveRelatedManagers());
    EXPECT_EQ(list.GetRelatedManagerCount(), 0);
}

TEST_F(ObjectRelated, CompileLocksCompilesSavesAndReleasesTheRecord) {
    CEDIObject& list = OpenCodeList();
    list.SetOperation(CEDIObject::opOpen);
    ASSERT_TRUE(list.Compile()) << m_messages->AllTexts();
    EXPECT_EQ(RecordingDriver::compiled, std::vector<std::string>{"CL1"});
    EXPECT_EQ(list.GetAction(), CEDIObject::opOpen);
    EXPECT_EQ(StoredLock(), "");

    // A failed compile gives back the lock it took.
    RecordingDriver::succeed = FALSE;
    CEDIObject& again = OpenCodeList();
    EXPECT_FALSE(again.Compile());
    EXPECT_EQ(StoredLock(), "");
}

// The record's save after the compile's own writes is refused: the lock is released when the compile took it
// and kept when the editor holds it, and the record keeps its LASTUID and LASTUDT.
TEST_F(ObjectRelated, ACompileWhoseRecordSaveFailsKeepsOrReleasesTheLockAsItFound) {
    RecordingDriver::written =
        "INSERT INTO " + Table("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('CL1', 'RED', 'c')";
    CompiledCodeList::compiledDescription = "BAD";
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL)
        Execute("ALTER TABLE " + Table("EDIPSTD") + " ADD CONSTRAINT NO_BAD CHECK (TBLDSC <> 'BAD')");
    else
        Execute(
            "CREATE TRIGGER " + Table("NO_BAD") +
            " BEFORE UPDATE ON EDIPSTD WHEN NEW.TBLDSC = 'BAD' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const Rows stamp = Stored("TBLDSC, LASTUID, LASTUDT", "EDIPSTD");
    for (const bool heldByEditor : {false, true}) {
        SCOPED_TRACE(heldByEditor ? "held by the editor" : "taken by the compile");
        Execute("DELETE FROM " + Table("EDIPSTV"));
        Execute("UPDATE " + Table("EDIPSTD") + " SET LOGLOCK = ''");
        m_manager = std::make_unique<CEDIObManager>();
        ASSERT_TRUE(m_manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
        CEDIObject& list = OpenCodeList();
        list.SetOperation(CEDIObject::opOpen);
        if (heldByEditor)
            ASSERT_TRUE(list.OpenForEdit()) << m_messages->AllTexts();
        const std::string held = StoredLock();
        EXPECT_EQ(held.empty(), !heldByEditor);
        EXPECT_FALSE(list.Compile());
        EXPECT_EQ(StoredLock(), held);
        EXPECT_EQ(Stored("TBLDSC, LASTUID, LASTUDT", "EDIPSTD"), stamp);
        if (heldByEditor)
            EXPECT_TRUE(list.UnlockHeldRows()) << m_messages->AllTexts();
    }
}

TEST_F(ObjectRelated, CompileOfAHeldRecordIsRefusedAndKeepsTheOperation) {
    Execute("UPDATE " + Table("EDIPSTD") + " SET LOGLOCK = 'someone'");
    CEDIObject& list = OpenCodeList();
    list.SetOperation(CEDIObject::opOpen);
    EXPECT_FALSE(list.Compile());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11661});
    EXPECT_TRUE(RecordingDriver::compiled.empty());
    EXPECT_EQ(list.GetAction(), CEDIObject::opOpen);
    EXPECT_EQ(StoredLock(), "someone");
}

} // namespace

TEST_F(ObjectRelated, AChildOpenedForAListReadsOnlyTheFieldsItShowsAndItsNextOpenReadsThemAll) {
    Execute("INSERT INTO " + Table("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('CL1', 'BLUE', 'colour')");
    CEDIObject& list = OpenCodeList();
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(list.ReadFirstRow(row, FALSE, TRUE));
    ASSERT_NE(row, nullptr);

    CEDIObject* entries =
        row->OpenChildSelecting(kEntryRelation, CEDIObject::opBrowse, FALSE, nullptr, nullptr, TRUE, {0, 2});
    ASSERT_NE(entries, nullptr) << m_messages->AllTexts();
    CEDIObRow* entry = nullptr;
    ASSERT_TRUE(entries->ReadFirstRow(entry, FALSE, TRUE));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(FormatTypedValue(entries->GetFieldType(0), entry->GetValue(0), FALSE), "CL1");
    EXPECT_NE(entry->GetValue(2), nullptr);
    EXPECT_EQ(entry->GetValue(1), nullptr);

    // The child stays with the row; opened for anything else, it reads every field again.
    ASSERT_EQ(row->OpenChild(kEntryRelation, CEDIObject::opBrowse, FALSE, nullptr, nullptr, TRUE), entries);
    entry = nullptr;
    ASSERT_TRUE(entries->ReadFirstRow(entry, FALSE, TRUE));
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->GetValue(1), nullptr);
    EXPECT_NE(entry->GetValue(2), nullptr);
}

// A browsing read passes its records without the recordset's display texts, and the set makes them again
// for whoever reads it afterwards (a list window's query gets the same pooled set).
TEST_F(ObjectRelated, ABrowsingReadLeavesTheRecordsetMakingItsDisplayTexts) {
    Execute("UPDATE " + Table("EDIPSTD") + " SET LOGLOCK = 'USER1' WHERE TBLID = 'CL1'");
    Execute("INSERT INTO " + Table("EDIPSTD") +
            " (TBLID, TBLDSC, TBLTYPE, LOGLOCK) VALUES ('CL2', 'Sizes', 'V', '')");
    CEDIObject& list = *m_manager->GetObject();
    list.SetOperation(CEDIObject::opBrowse);
    ASSERT_TRUE(list.Open(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE, TRUE))
        << m_messages->AllTexts();
    CEDIObRow* row = nullptr;
    std::vector<std::string> keys;
    for (BOOL more = list.ReadFirstRow(row, FALSE, TRUE); more && row != nullptr;
         more = list.ReadNextRow(row, FALSE, TRUE))
        keys.push_back(list.GetKeyText(row));
    EXPECT_EQ(keys, (std::vector<std::string>{"CL1", "CL2"}));

    CEDIObSet& set = *list.GetObSet();
    const int lock = set.GetLockColumn();
    ASSERT_TRUE(set.MoveFirst());
    EXPECT_EQ(*set.GetColumnStringRaw(lock, TRUE, FALSE), "Yes - USER1");
    ASSERT_TRUE(set.MoveNext());
    EXPECT_EQ(*set.GetColumnStringRaw(lock, TRUE, FALSE), "No");
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}
