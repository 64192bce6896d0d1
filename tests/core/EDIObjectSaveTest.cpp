// Saving stored objects on a system database through the object manager's transaction: a code list (304)
// with its entries (5400) and its comment (5001), on SQLite and on PostgreSQL, with and without qualifier.
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/core/SchemaProbe.h"
#include "tests/support/TimeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

namespace {

constexpr int kCodeList = 304;
constexpr int kCommentRelation = 0;
constexpr int kEntryRelation = 1;
// Fields of the code list header, of an entry and of a comment.
enum { fListId = 0, fListDescription = 1, fListType = 6, fListLocalType = 8 };
enum { fEntryList = 0, fEntryValue = 1, fEntryText = 2 };
constexpr int kCodeListEntry = 5400;
constexpr int fCommentText = 2;

class ObjectSave : public DefinedSystemTest {
protected:
    std::unique_ptr<CEDIObManager> NewManager() {
        auto manager = std::make_unique<CEDIObManager>();
        EXPECT_TRUE(manager->Init(m_system.get(), kCodeList, nullptr)) << m_messages->AllTexts();
        return manager;
    }

    static void Set(CEDIObRow* row, int field, const std::string& text) {
        ASSERT_TRUE(row->SetValue(field, tcText, &text, TRUE, TRUE)) << field << " " << text;
    }

    // A new code list with one new entry row per value, as the editor (or the import) leaves it before the
    // save.
    CEDIObRow* NewCodeList(CEDIObManager& manager, const std::string& name,
                           const std::vector<std::string>& values, int operation = CEDIObject::opNew) {
        CEDIObject* list = manager.GetObject();
        list->SetOperation(operation);
        EXPECT_TRUE(list->Reset());
        CEDIObRow* header = nullptr;
        EXPECT_TRUE(list->CreateNewRow(header, TRUE));
        Set(header, fListId, name);
        Set(header, fListDescription, "Colours");
        Set(header, fListType, "V");
        Set(header, fListLocalType, "CH");
        CEDIObject* entries = header->GetChild(TRUE, kEntryRelation, -1, FALSE, nullptr, nullptr);
        EXPECT_NE(entries, nullptr) << m_messages->AllTexts();
        for (const std::string& value : values) {
            CEDIObRow* entry = nullptr;
            EXPECT_TRUE(entries->CreateNewRow(entry, TRUE));
            Set(entry, fEntryValue, value);
            Set(entry, fEntryText, "Entry " + value);
        }
        return header;
    }

    std::vector<std::vector<std::string>> Rows(const std::string& select, const std::string& table,
                                               const std::string& rest = {}) {
        return QueryRows(m_db->Direct(), "SELECT " + select + " FROM " + Qualified(table) + rest);
    }

    void Execute(const std::string& sql) { m_db->Direct().ExecuteSQL(sql); }

    // A save's write statement as the link sends it: on PostgreSQL under a savepoint of its own, so that a
    // refusal leaves the transaction usable for Retry.
    std::vector<std::string> WriteStatement(const std::string& sql) {
        if (TestDriver() != ScratchDatabase::Driver::PostgreSQL)
            return {sql};
        return {"SAVEPOINT VL_WRITE", sql, "RELEASE SAVEPOINT VL_WRITE"};
    }

    // The number of times the replace question 11681 was put: its box is the only one here that shows no id.
    long ReplaceQuestions() const {
        const std::vector<UINT> ids = m_messages->Ids();
        return std::count(ids.begin(), ids.end(), 0u);
    }

    // The messages reported since the last call.
    std::vector<UINT> NewMessages() {
        const std::vector<UINT> all = m_messages->Ids();
        std::vector<UINT> recent(all.begin() + long(m_seenMessages), all.end());
        m_seenMessages = all.size();
        return recent;
    }

    std::size_t m_seenMessages = 0;

    std::vector<std::string> StatementsOn(const std::string& table) const {
        std::vector<std::string> found;
        for (const std::string& sql : m_statements)
            if (sql.find(" " + Qualified(table) + " ") != std::string::npos ||
                sql.find(" " + Qualified(table) + "(") != std::string::npos)
                found.push_back(sql);
        return found;
    }

    void ShowStatements(const char* title) const {
        std::cout << "-- " << title << " (" << GetParam() << ")\n";
        for (const std::string& sql : m_statements)
            std::cout << "   " << sql << "\n";
    }
};

TEST_P(ObjectSave, NewCodeListIsStoredStampedAndLockedThenOneColumnIsUpdated) {
    auto manager = NewManager();
    CEDIObRow* header = NewCodeList(*manager, "CL1", {"RED", "BLUE"});
    m_statements.clear();
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    ShowStatements("new code list");
    const long now = long(std::time(nullptr));

    const auto stored = Rows("TBLID, TBLDSC, TBLTYPE, LOGLOCK, LASTUID, LASTUDT", "EDIPSTD");
    ASSERT_EQ(stored.size(), 1u);
    const std::string user = Link().GetUserID();
    EXPECT_EQ(stored[0][0], "CL1");
    EXPECT_EQ(stored[0][2], "V");
    EXPECT_EQ(stored[0][3], user); // a new header stays locked by its creator
    EXPECT_EQ(stored[0][4], user);
    EXPECT_LE(std::labs(std::atol(stored[0][5].c_str()) - now), 120);
    EXPECT_EQ(
        Rows("TBLID, ENTRY, FIELD", "EDIPSTV", " ORDER BY ENTRY"),
        (std::vector<std::vector<std::string>>{{"CL1", "BLUE", "Entry BLUE"}, {"CL1", "RED", "Entry RED"}}));

    // Header first, then the entries, each table's rows in one execution; every value travels as a
    // parameter.
    const auto inserts = [&] {
        std::vector<std::string> texts;
        for (const std::string& sql : m_statements)
            if (sql.rfind("INSERT", 0) == 0)
                texts.push_back(sql);
        return texts;
    }();
    ASSERT_EQ(inserts.size(), 2u);
    EXPECT_EQ(inserts[0].rfind("INSERT INTO " + Qualified("EDIPSTD") + "(TBLID,TBLDSC,", 0), 0u)
        << inserts[0];
    EXPECT_EQ(inserts[1], "INSERT INTO " + Qualified("EDIPSTV") + "(TBLID,ENTRY,FIELD) VALUES (?,?,?)");
    for (const std::string& sql : m_statements)
        EXPECT_EQ(sql.find("CL1"), std::string::npos) << sql;
    EXPECT_TRUE(header->IsLockedByMe());
    EXPECT_FALSE(header->IsNew());
    EXPECT_EQ(manager->GetObject()->GetAction(), CEDIObject::opOpen);

    // One changed field: one UPDATE of that column (with the save's stamps); the unchanged entries write
    // nothing, and the lock stays.
    Set(header, fListDescription, "Rainbow");
    m_statements.clear();
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    ShowStatements("one field edited");
    EXPECT_EQ(m_statements,
              WriteStatement("UPDATE " + Qualified("EDIPSTD") +
                             " SET TBLDSC=?,LASTUID=?,LASTUDT=? WHERE TBLID=? AND (TBLTYPE='V')"));
    EXPECT_EQ(Rows("TBLDSC, LOGLOCK", "EDIPSTD"), (std::vector<std::vector<std::string>>{{"Rainbow", user}}));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});

    // Saved with unlock, the record is stored unlocked.
    ASSERT_TRUE(manager->SaveObject(TRUE, FALSE));
    EXPECT_EQ(Rows("LOGLOCK", "EDIPSTD"), (std::vector<std::vector<std::string>>{{""}}));
}

TEST_P(ObjectSave, LongCommentTextGoesThroughABoundMarker) {
    auto manager = NewManager();
    CEDIObRow* header = NewCodeList(*manager, "CL2", {});
    CEDIObject* comment = header->GetChild(TRUE, kCommentRelation, -1, FALSE, nullptr, nullptr);
    ASSERT_NE(comment, nullptr) << m_messages->AllTexts();
    CEDIObRow* row = nullptr;
    ASSERT_TRUE(comment->CreateNewRow(row, TRUE));
    std::string text = "It's a list of colours; ";
    text.resize(255, 'x');
    Set(row, fCommentText, text);
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Rows("CMTTYPE, CMTKEY, CMTTEXT", "EDITPCM"),
              (std::vector<std::vector<std::string>>{{"EDIPSTDV", "CL2", text}}));

    std::string changed = "Don't mix them; ";
    changed.resize(255, 'y');
    Set(row, fCommentText, changed);
    m_statements.clear();
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    ShowStatements("255-character comment");
    EXPECT_EQ(StatementsOn("EDITPCM"),
              std::vector<std::string>{"UPDATE " + Qualified("EDITPCM") +
                                       " SET CMTTEXT=? WHERE CMTTYPE=? AND CMTKEY=?"});
    EXPECT_EQ(Rows("CMTTEXT", "EDITPCM"), (std::vector<std::vector<std::string>>{{changed}}));
}

TEST_P(ObjectSave, FailureHalfWayLeavesTheDatabaseAndTheMarksForASecondAttempt) {
    // The database refuses an entry "BAD" by a constraint of its own.
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL)
        Execute("ALTER TABLE " + Qualified("EDIPSTV") + " ADD CONSTRAINT NO_BAD CHECK (ENTRY <> 'BAD')");
    else
        Execute("CREATE TRIGGER " + Qualified("NO_BAD") +
                " BEFORE INSERT ON EDIPSTV WHEN NEW.ENTRY = 'BAD' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto manager = NewManager();
    CEDIObRow* header = NewCodeList(*manager, "CL3", {"AAA", "BAD", "ZZZ"});
    EXPECT_FALSE(manager->SaveObject(FALSE, FALSE));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11052});
    EXPECT_TRUE(Rows("TBLID", "EDIPSTD").empty());
    EXPECT_TRUE(Rows("ENTRY", "EDIPSTV").empty());

    CEDIObject* entries = header->GetChild(FALSE, kEntryRelation, -1, FALSE, nullptr, nullptr);
    ASSERT_NE(entries, nullptr);
    EXPECT_TRUE(header->IsNew());
    ASSERT_EQ(entries->GetRowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(entries->GetRow(i)->IsNew()) << i;
        EXPECT_TRUE(entries->GetRow(i)->IsColumnModified(fEntryText)) << i;
    }

    Set(entries->GetRow(1), fEntryValue, "BBB");
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Rows("ENTRY", "EDIPSTV", " ORDER BY ENTRY"),
              (std::vector<std::vector<std::string>>{{"AAA"}, {"BBB"}, {"ZZZ"}}));
    EXPECT_EQ(Rows("TBLID", "EDIPSTD"), (std::vector<std::vector<std::string>>{{"CL3"}}));
}

TEST_P(ObjectSave, RetryAfterTheCauseIsGoneCommitsTheWholeSave) {
    // Another user's entry holds the key of the second entry imported: the INSERT fails on the duplicate.
    Execute("INSERT INTO " + Qualified("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('CL9', 'BBB', 'theirs')");
    const std::string removeTheirs =
        "DELETE FROM " + Qualified("EDIPSTV") + " WHERE TBLID = 'CL9' AND FIELD = 'theirs'";
    // While the box is up the other user removes it; on SQLite, whose writers take turns, no other
    // connection can write before this save ends, so the save's own link stands in for them.
    const bool sqlite = TestDriver() == ScratchDatabase::Driver::SQLite;
    m_messages->Answer(IDRETRY, [&] {
        if (sqlite)
            Link().ExecuteSQL(removeTheirs);
        else
            Execute(removeTheirs);
    });
    auto manager = NewManager();
    NewCodeList(*manager, "CL9", {"AAA", "BBB", "ZZZ"}, CEDIObject::opImport);
    m_statements.clear();
    EXPECT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    ShowStatements("retried entry");
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11052}) << m_messages->AllTexts();
    EXPECT_FALSE(Link().IsInTransaction());
    EXPECT_EQ(Rows("TBLID", "EDIPSTD"), (std::vector<std::vector<std::string>>{{"CL9"}}));
    EXPECT_EQ(Rows("ENTRY, FIELD", "EDIPSTV", " ORDER BY ENTRY"),
              (std::vector<std::vector<std::string>>{
                  {"AAA", "Entry AAA"}, {"BBB", "Entry BBB"}, {"ZZZ", "Entry ZZZ"}}));
}

TEST_P(ObjectSave, ExistingKeysAreRefusedOrReplacedByThePolicy) {
    Execute("INSERT INTO " + Qualified("EDIPSTD") + " (TBLID, TBLDSC, TBLTYPE) VALUES ('CL4', 'Old', 'V')");
    Execute("INSERT INTO " + Qualified("EDIPSTV") +
            " (TBLID, ENTRY, FIELD) VALUES ('CL4', 'RED', 'old red')");
    Execute("INSERT INTO " + Qualified("EDIPSTV") +
            " (TBLID, ENTRY, FIELD) VALUES ('CL4', 'BLUE', 'old blue')");
    Execute("INSERT INTO " + Qualified("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('CL5', 'RED', 'orphan')");

    {
        SCOPED_TRACE("policy 0, header");
        auto manager = NewManager();
        NewCodeList(*manager, "CL4", {});
        EXPECT_FALSE(manager->SaveObject(FALSE, FALSE));
        EXPECT_EQ(NewMessages(), std::vector<UINT>{11652});
        EXPECT_TRUE(manager->GetObject()->IsInsertRefused());
    }
    {
        SCOPED_TRACE("policy 0, detail");
        auto manager = NewManager();
        NewCodeList(*manager, "CL5", {"RED"});
        EXPECT_FALSE(manager->SaveObject(FALSE, FALSE));
        EXPECT_EQ(NewMessages(), std::vector<UINT>{11656});
        EXPECT_TRUE(Rows("TBLID", "EDIPSTD", " WHERE TBLID = 'CL5'").empty());
    }
    {
        SCOPED_TRACE("policy 1, as the import sets it");
        m_messages->Answer(IDOK);
        auto manager = NewManager();
        NewCodeList(*manager, "CL4", {"RED", "BLUE"}, CEDIObject::opImport);
        manager->GetObject()->SetExistingPolicy(CEDIObject::policyAskOnce);
        m_statements.clear();
        ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
        ShowStatements("policy 1 replaces");
        EXPECT_EQ(ReplaceQuestions(), 1);
        EXPECT_EQ(manager->GetObject()->GetExistingPolicy(), CEDIObject::policyReplace);
        EXPECT_EQ(Rows("TBLDSC", "EDIPSTD", " WHERE TBLID = 'CL4'"),
                  (std::vector<std::vector<std::string>>{{"Colours"}}));
        EXPECT_EQ(Rows("ENTRY, FIELD", "EDIPSTV", " WHERE TBLID = 'CL4' ORDER BY ENTRY"),
                  (std::vector<std::vector<std::string>>{{"BLUE", "Entry BLUE"}, {"RED", "Entry RED"}}));
    }
}

TEST_P(ObjectSave, PolicyOneFallsBackWhenTheSaveFails) {
    Execute("INSERT INTO " + Qualified("EDIPSTD") + " (TBLID, TBLDSC, TBLTYPE) VALUES ('CL6', 'Old', 'V')");
    m_messages->Answer(IDCANCEL);
    auto manager = NewManager();
    NewCodeList(*manager, "CL6", {}, CEDIObject::opImport);
    manager->GetObject()->SetExistingPolicy(CEDIObject::policyAskOnce);
    EXPECT_FALSE(manager->SaveObject(FALSE, FALSE));
    EXPECT_EQ(ReplaceQuestions(), 1);
    EXPECT_EQ(manager->GetObject()->GetExistingPolicy(), CEDIObject::policyAskOnce);
}

TEST_P(ObjectSave, DeleteMarkReachesTheEntriesAndTheSaveDeletesTheHeader) {
    auto manager = NewManager();
    CEDIObRow* header = NewCodeList(*manager, "CL7", {"RED"});
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    CEDIObRow* entry = header->GetChild(FALSE, kEntryRelation, -1, FALSE, nullptr, nullptr)->GetRow(0);

    header->MarkDeleted(TRUE, TRUE);
    EXPECT_TRUE(entry->IsRemovePending());
    header->MarkDeleted(FALSE, FALSE);
    EXPECT_FALSE(entry->IsGone());

    header->MarkDeleted(TRUE, TRUE);
    m_statements.clear();
    ASSERT_TRUE(manager->SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
    // A record marked because its header goes is not written: deleting members is the kind's business.
    EXPECT_EQ(m_statements,
              WriteStatement("DELETE  FROM " + Qualified("EDIPSTD") + " WHERE TBLID=? AND (TBLTYPE='V')"));
    EXPECT_TRUE(Rows("TBLID", "EDIPSTD").empty());
    EXPECT_TRUE(header->IsExcluded());
    EXPECT_TRUE(entry->IsExcluded());
}

TEST_P(ObjectSave, RefusedValuesStayInTheRowAndTooLongTextsAreRefused) {
    auto manager = NewManager();
    CEDIObRow* header = NewCodeList(*manager, "CL8", {});
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();

    // The table type allows T, R and V only: the value stays for the user to correct, unmarked.
    const std::string refused = "X";
    EXPECT_FALSE(header->SetValue(fListType, tcText, &refused, TRUE, TRUE));
    EXPECT_FALSE(NewMessages().empty());
    EXPECT_EQ(FormatTypedValue(tcText, header->GetValue(fListType), FALSE), "X");
    EXPECT_FALSE(header->IsModified());
    EXPECT_FALSE(header->IsColumnModified(fListType));

    // The rules refuse a description longer than its 35 characters before anything is written; the
    // recordset refuses it too, for writers that bypass the rules.
    const std::string tooLong(36, 'd');
    EXPECT_FALSE(header->SetValue(fListDescription, tcText, &tooLong, TRUE, TRUE));
    NewMessages();
    CEDIObSet* set = m_system->GetSet(kCodeList);
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->SetFieldValue(1, tcText, &tooLong, nullptr, nullptr));
    EXPECT_EQ(NewMessages(), std::vector<UINT>{11032});
    const std::string fits(35, 'd');
    EXPECT_TRUE(set->SetFieldValue(1, tcText, &fits, nullptr, nullptr));
    // The 35 places are characters, whatever their bytes: 35 umlauts fit at once, a 36th is too long.
    std::string umlauts;
    for (int i = 0; i < 35; ++i)
        umlauts += "\u00FC";
    EXPECT_TRUE(header->SetValue(fListDescription, tcText, &umlauts, TRUE, TRUE)) << m_messages->AllTexts();
    EXPECT_TRUE(set->SetFieldValue(1, tcText, &umlauts, nullptr, nullptr)) << m_messages->AllTexts();
    EXPECT_TRUE(NewMessages().empty());
    umlauts += "\u00FC";
    EXPECT_FALSE(set->SetFieldValue(1, tcText, &umlauts, nullptr, nullptr));
    EXPECT_EQ(NewMessages(), std::vector<UINT>{11032});
    m_system->ReleaseSet(set);
}

// Entry values "E0000", "E0001" ... with `inserted` placed at `at`.
std::vector<std::string> EntryValues(int count, int at = -1, const std::string& inserted = {}) {
    std::vector<std::string> values;
    for (int i = 0; i < count; ++i) {
        char value[8];
        std::snprintf(value, sizeof value, "E%04d", i);
        values.push_back(i == at ? inserted : value);
    }
    return values;
}

long CountStarting(const std::vector<std::string>& statements, const std::string& verb) {
    return std::count_if(statements.begin(), statements.end(),
                         [&](const std::string& sql) { return sql.rfind(verb, 0) == 0; });
}

// Many rows deleted at once, as an editor page deletes the rows it read: the others stay in their order, and
// the time grows with the rows, not with their square.
TEST_P(ObjectSave, ManyRowsDeletedLeaveTheOthersInOrder) {
    constexpr int kRows = 150000;
    auto manager = NewManager();
    CEDIObRow* header = NewCodeList(*manager, "CL9", EntryValues(kRows));
    CEDIObject* entries = header->GetChild(FALSE, kEntryRelation, -1, FALSE, nullptr, nullptr);
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->GetRowCount(), kRows);
    // Every row but each third goes, named last first.
    std::vector<CEDIObRow*> going;
    for (int i = kRows - 1; i >= 0; --i)
        if (i % 3 != 0)
            going.push_back(entries->GetRow(i));
    const auto start = std::chrono::steady_clock::now();
    entries->DeleteReadRows(going);
    EXPECT_LT(std::chrono::steady_clock::now() - start, testenv::TimeLimit(std::chrono::seconds(1)));
    EXPECT_TRUE(going.empty());
    const std::vector<std::string> values = EntryValues(kRows);
    ASSERT_EQ(entries->GetRowCount(), (kRows + 2) / 3);
    for (int i = 0; i < entries->GetRowCount(); ++i)
        ASSERT_EQ(FormatTypedValue(entries->GetFieldType(fEntryValue),
                                   entries->GetRow(i)->GetValue(fEntryValue), FALSE),
                  values[3 * i])
            << i;

    // All that are left go at once too.
    std::vector<CEDIObRow*> rest;
    for (int i = 0; i < entries->GetRowCount(); ++i)
        rest.push_back(entries->GetRow(i));
    entries->DeleteReadRows(rest);
    EXPECT_EQ(entries->GetRowCount(), 0);
}

TEST_P(ObjectSave, ThousandNewEntriesAreReadOnceAndSentInBatches) {
    auto manager = NewManager();
    const std::vector<std::string> values = EntryValues(1000);
    NewCodeList(*manager, "CL10", values);
    m_statements.clear();
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    // One SELECT of the list's stored entries, then the rows as parameter arrays of 500.
    const std::vector<std::string> entries = StatementsOn("EDIPSTV");
    EXPECT_EQ(CountStarting(entries, "SELECT"), 1) << entries.front();
    EXPECT_EQ(CountStarting(entries, "INSERT"), 2);
    EXPECT_LE(StatementsOn("EDIPSTD").size(), 4u);
    const auto stored = Rows("TBLID, ENTRY, FIELD", "EDIPSTV", " ORDER BY ENTRY");
    ASSERT_EQ(stored.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(stored[i], (std::vector<std::string>{"CL10", values[i], "Entry " + values[i]})) << i;
    EXPECT_EQ(Rows("TBLID", "EDIPSTD"), (std::vector<std::vector<std::string>>{{"CL10"}}));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(ObjectSave, OneStoredKeyAmongManyNewRowsIsDecidedAsBefore) {
    struct Case {
        const char* name;
        int operation;
        int policy;
        int answer;
        bool saved;
        std::vector<UINT> messages; // 0: the replace question
    };
    const Case cases[] = {
        {"asked, replace", CEDIObject::opImport, CEDIObject::policyAskEach, IDOK, true, {0}},
        {"asked, cancel", CEDIObject::opImport, CEDIObject::policyAskEach, IDCANCEL, false, {0, 11681}},
        {"asked, no", CEDIObject::opImport, CEDIObject::policyAskEach, IDNO, false, {0}},
        {"refused", CEDIObject::opNew, CEDIObject::policyRefuse, IDOK, false, {11656}},
        {"replaced unasked", CEDIObject::opImport, CEDIObject::policyReplace, IDOK, true, {}},
    };
    int number = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string list = "CL" + std::to_string(number++);
        // Another user's entry of a list not stored yet holds the key of one new entry in the middle.
        Execute("INSERT INTO " + Qualified("EDIPSTV") + " (TBLID, ENTRY, FIELD) VALUES ('" + list +
                "', 'RED', 'theirs')");
        m_messages->Answer(c.answer);
        auto manager = NewManager();
        NewCodeList(*manager, list, EntryValues(300, 150, "RED"), c.operation);
        manager->GetObject()->SetExistingPolicy(c.policy);
        m_statements.clear();
        NewMessages();
        EXPECT_EQ(manager->SaveObject(FALSE, FALSE), c.saved) << m_messages->AllTexts();
        EXPECT_EQ(NewMessages(), c.messages);
        // The stored key alone is read on its own.
        EXPECT_EQ(CountStarting(StatementsOn("EDIPSTV"), "SELECT"), 2);
        const std::string where = " WHERE TBLID = '" + list + "'";
        EXPECT_EQ(Rows("FIELD", "EDIPSTV", where + " AND ENTRY = 'RED'"),
                  (std::vector<std::vector<std::string>>{{c.saved ? "Entry RED" : "theirs"}}));
        EXPECT_EQ(Rows("ENTRY", "EDIPSTV", where).size(), c.saved ? 300u : 1u);
        EXPECT_EQ(Rows("TBLID", "EDIPSTD", where).size(), c.saved ? 1u : 0u);
        EXPECT_FALSE(Link().IsInTransaction());
    }
}

// An editor's save after it read every entry of the list: entries added under keys it read free, or whose
// records it deletes first, go in without a read of their keys; one whose record still stands is read and
// refused as before (the import's policies, which read nothing first, are the tests above).
TEST_P(ObjectSave, EntriesAddedAfterAllWereReadNeedNoReadOfTheirKeys) {
    {
        auto manager = NewManager();
        NewCodeList(*manager, "CL40", {"RED", "BLUE"});
        ASSERT_TRUE(manager->SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
    }
    struct Case {
        const char* name;
        std::vector<std::string> added; // RED is deleted in each save
        bool saved;
        long keyReads;
        std::vector<UINT> messages;
        std::vector<std::vector<std::string>> stored;
    };
    const Case cases[] = {
        {"deleted key and a new one",
         {"RED", "GREEN"},
         true,
         0,
         {},
         {{"BLUE", "Entry BLUE"}, {"GREEN", "Entry GREEN"}, {"RED", "Entry RED"}}},
        {"key still stored, refused",
         {"BLUE"},
         false,
         1,
         {11656},
         {{"BLUE", "Entry BLUE"}, {"GREEN", "Entry GREEN"}, {"RED", "Entry RED"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto manager = NewManager();
        const std::string name = "CL40";
        ASSERT_TRUE(manager->InitSelectionKeys(nullptr, nullptr, FALSE) && manager->AddSelection({&name}) &&
                    manager->LoadFirst(FALSE) && manager->GetObject()->OpenForEdit())
            << m_messages->AllTexts();
        CEDIObRow* header = manager->GetObject()->GetCurrentRow();
        CEDIObject* entries = header->OpenChild(kEntryRelation, -1, FALSE, nullptr, nullptr, TRUE);
        ASSERT_NE(entries, nullptr);
        std::vector<CEDIObRow*> read;
        ASSERT_TRUE(entries->ReadAllRows(read));
        for (CEDIObRow* row : read)
            if (FormatTypedValue(tcText, row->GetValue(fEntryValue), FALSE) == "RED")
                row->MarkDeleted(TRUE, TRUE);
        for (const std::string& value : c.added) {
            CEDIObRow* entry = nullptr;
            ASSERT_TRUE(entries->CreateNewRow(entry, TRUE));
            Set(entry, fEntryValue, value);
            Set(entry, fEntryText, "Entry " + value);
        }
        m_statements.clear();
        NewMessages();
        EXPECT_EQ(manager->SaveObject(TRUE, FALSE), c.saved) << m_messages->AllTexts();
        EXPECT_EQ(NewMessages(), c.messages);
        EXPECT_EQ(CountStarting(StatementsOn("EDIPSTV"), "SELECT"), c.keyReads);
        EXPECT_EQ(Rows("ENTRY, FIELD", "EDIPSTV", " WHERE TBLID = 'CL40' ORDER BY ENTRY"), c.stored);
        EXPECT_FALSE(Link().IsInTransaction());
        if (!c.saved)
            manager->GetObject()->UnlockHeldRows();
    }
}

// A read of some fields of every entry leaves the key unread: nothing is known of the stored keys, and the
// read goes on as ever.
TEST_P(ObjectSave, ReadOfSomeFieldsOfAllEntriesReadsThemAll) {
    {
        auto manager = NewManager();
        NewCodeList(*manager, "CL41", {"RED", "BLUE"});
        ASSERT_TRUE(manager->SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
    }
    EDIObjectContext context{nullptr, m_system.get()};
    CEDIObject entries;
    ASSERT_TRUE(entries.Create(&context, kCodeListEntry, nullptr, nullptr, FALSE));
    const std::string list = "CL41";
    const std::vector<const void*> values{&list};
    const std::vector<int> filter{fEntryList};
    const std::vector<int> types{tcText};
    const std::vector<int> select{fEntryText};
    ASSERT_TRUE(entries.Open(&values, &filter, &types, nullptr, nullptr, &select, TRUE, TRUE, TRUE, TRUE));
    std::vector<CEDIObRow*> rows;
    EXPECT_TRUE(entries.ReadAllRows(rows));
    EXPECT_EQ(rows.size(), 2u);
}

TEST_P(ObjectSave, RowRefusedInABatchIsNamedAndNothingIsWritten) {
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL)
        Execute("ALTER TABLE " + Qualified("EDIPSTV") + " ADD CONSTRAINT NO_BAD CHECK (ENTRY <> 'BAD')");
    else
        Execute("CREATE TRIGGER " + Qualified("NO_BAD") +
                " BEFORE INSERT ON EDIPSTV WHEN NEW.ENTRY = 'BAD' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto manager = NewManager();
    // The second batch holds the refused row; the first is in the transaction already.
    CEDIObRow* header = NewCodeList(*manager, "CL30", EntryValues(1000, 700, "BAD"));
    EXPECT_FALSE(manager->SaveObject(FALSE, FALSE));
    ASSERT_EQ(NewMessages(), std::vector<UINT>{11052});
    EXPECT_NE(m_messages->TextOf(11052).find("CL30  BAD: "), std::string::npos) << m_messages->TextOf(11052);
    EXPECT_FALSE(Link().IsInTransaction());
    EXPECT_TRUE(Rows("TBLID", "EDIPSTD").empty());
    EXPECT_TRUE(Rows("ENTRY", "EDIPSTV").empty());

    // The same link saves the corrected list: its transaction was not left broken.
    CEDIObject* entries = header->GetChild(FALSE, kEntryRelation, -1, FALSE, nullptr, nullptr);
    ASSERT_NE(entries, nullptr);
    Set(entries->GetRow(700), fEntryValue, "GOOD");
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Rows("ENTRY", "EDIPSTV").size(), 1000u);
    EXPECT_EQ(Rows("FIELD", "EDIPSTV", " WHERE ENTRY = 'GOOD'"),
              (std::vector<std::vector<std::string>>{{"Entry BAD"}}));
}

TEST_P(ObjectSave, TextsOfEveryLengthInOneBatchAreStoredExactly) {
    // A batch binds its texts as long as its longest: short ones next to the column's whole 63 characters,
    // with the longest in the second batch, and texts of two-byte characters.
    auto manager = NewManager();
    CEDIObRow* header = NewCodeList(*manager, "CL40", {});
    CEDIObject* entries = header->GetChild(FALSE, kEntryRelation, -1, FALSE, nullptr, nullptr);
    ASSERT_NE(entries, nullptr);
    std::vector<std::vector<std::string>> expected;
    for (int i = 0; i < 700; ++i) {
        char value[16];
        std::snprintf(value, sizeof value, "V%03d", i);
        std::string text =
            i % 7 == 3 ? std::string() : std::string(std::size_t(i % 63 + 1), char('a' + i % 26));
        if (i == 650)
            text.assign(63, 'Z');
        if (i % 7 == 3)
            for (int c = 0; c < 20; ++c)
                text += "\xc3\xa9";
        CEDIObRow* entry = nullptr;
        ASSERT_TRUE(entries->CreateNewRow(entry, TRUE));
        Set(entry, fEntryValue, value);
        Set(entry, fEntryText, text);
        expected.push_back({value, text});
    }
    ASSERT_TRUE(manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Rows("ENTRY, FIELD", "EDIPSTV", " ORDER BY ENTRY"), expected);
}

TEST_P(ObjectSave, ByteStringsOfEveryLengthInOneBatchAreStoredExactly) {
    // The rows of a control string: full 4000-byte pieces and a short last one, sent in one batch; each
    // keeps its own length, whichever row comes first.
    enum { fMapId = 0, fCsLinum = 4, fCsType = 6, fStrings = 7 };
    const std::vector<std::size_t> lengths{4000, 4000, 628, 1, 4000};
    EDIObjectContext context{nullptr, m_system.get()};
    CEDIObject strings;
    const std::string name = "ORDERS";
    const std::string type = "DF";
    const std::vector<const void*> values{&name, &type};
    const std::vector<int> fields{fMapId, fCsType};
    const std::vector<int> types{tcText, tcText};
    ASSERT_TRUE(strings.Create(&context, 706, nullptr, nullptr, FALSE)) << m_messages->AllTexts();
    ASSERT_TRUE(strings.Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, FALSE, FALSE, FALSE))
        << m_messages->AllTexts();
    std::vector<std::vector<std::string>> expected;
    for (std::size_t k = 0; k < lengths.size(); ++k) {
        CEDIObRow* row = nullptr;
        ASSERT_TRUE(strings.CreateNewRow(row, TRUE));
        const LONG line = LONG(k + 1);
        const TypedBytes bytes(lengths[k], BYTE('a' + k));
        ASSERT_TRUE(row->SetValue(fMapId, tcText, &name, FALSE, TRUE));
        ASSERT_TRUE(row->SetValue(fCsType, tcText, &type, FALSE, TRUE));
        ASSERT_TRUE(row->SetValue(fCsLinum, tcSmallInt, &line, FALSE, TRUE));
        ASSERT_TRUE(row->SetValue(fStrings, tcLongBinary, &bytes, FALSE, TRUE));
        expected.push_back({std::to_string(k + 1), std::to_string(lengths[k]), std::string(1, char('a' + k)),
                            std::string(1, char('a' + k))});
    }
    ASSERT_TRUE(m_system->BeginTrans());
    ASSERT_TRUE(strings.Save(FALSE)) << m_messages->AllTexts();
    ASSERT_TRUE(m_system->CommitTrans());
    const std::string last = TestDriver() == ScratchDatabase::Driver::PostgreSQL
                                 ? "encode(substr(STRINGS, length(STRINGS), 1), 'escape')"
                                 : "CAST(substr(STRINGS, length(STRINGS), 1) AS TEXT)";
    const std::string first = TestDriver() == ScratchDatabase::Driver::PostgreSQL
                                  ? "encode(substr(STRINGS, 1, 1), 'escape')"
                                  : "CAST(substr(STRINGS, 1, 1) AS TEXT)";
    EXPECT_EQ(Rows("CSLINUM, length(STRINGS), " + first + ", " + last, "EDICSTX", " ORDER BY CSLINUM"),
              expected);
}

INSTANTIATE_TEST_SUITE_P(Qualifier, ObjectSave, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
