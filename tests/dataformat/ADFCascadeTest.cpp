// Deleting and renaming data-format elements carries into the rows that name them and into their own member
// rows; renaming a format carries into the send usages, rule usages and map rows that name it; a row held by
// another user stops the whole action; an import that replaces a format clears its old member rows inside
// the save that writes the new ones; a format reached from its dictionary (kind 420) runs none of this.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "dataformat/ADFDictionaryObject.h"
#include "dataformat/ADFFieldObject.h"
#include "dataformat/ADFHeaderObject.h"
#include "dataformat/ADFRecordObject.h"
#include "dataformat/ADFStructureObject.h"
#include "dataformat/DataFormatKinds.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace adf;

// The rename dialog's answer: the key fields and values the user types.
std::vector<std::pair<int, std::string>> g_newKey;

// An element kind whose rename is answered with the prepared key, as a user typing it would.
template <class Element> class Named : public Element {
public:
    // Stands in for the dialog during a rename: it writes the prepared key into the row as text,
    // and the first value the row refuses aborts the rename instead of leaving it to go on with
    // half a key.
    int AskRenameName(CEDIObRow* row) override {
        for (const auto& [field, value] : g_newKey)
            if (!row->SetValue(field, tcText, &value, TRUE, TRUE))
                return IDABORT;
        return IDOK;
    }
};

class ADFCascade : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        // Without a usable database the base class skips or fails, and the statements below would
        // only add errors to that.
        if (IsSkipped() || HasFailure())
            return;
        // Next to each row that names ORDERS or SAMPLE in this table and the next stands one that
        // does not. It must come through unchanged, which shows that a rename touches only the
        // rows that match.
        Execute(
            "INSERT INTO " + Qualified("EDITPST") +
            " (INTPID, TPTID, ATFID, TPNICKNM, APPLTPID, LOGLOCK) VALUES ('TP1', 'MAP1', 'ORDERS', 'NICK', "
            "'APP', ''), ('TP1', 'MAP1', 'INVOICES', 'NICK', 'APP', '')");
        Execute("INSERT INTO " + Qualified("EDIRULE") +
                " (DICTID, DOCID, MAPID, PROCESS, SENDTPID, RECVTPID) VALUES ('SAMPLE', 'ORDERS', 'MAP1', "
                "'P', '', ''), ('OTHER', 'X', 'MAP1', 'Q', '', '')");
        Execute("INSERT INTO " + Qualified("EDIMAPSYNTAX") +
                " (MAPID, UNIQUEID, DICTIONARYNAME, DOCNAME) VALUES ('MAP1', 1, 'SAMPLE', 'ORDERS')");
        Execute("INSERT INTO " + Qualified("EDIMAPREF") +
                " (MAPID, UNIQUEID, DICTIONARYNAME, DOCNAME) VALUES ('MAP1', 7, 'SAMPLE', 'ORDERS')");
    }

    // A manager of the kind over one selected object, loaded as a list's action loads it.
    std::unique_ptr<CEDIObManager> Selected(int kind, const std::string& name) {
        auto manager = std::make_unique<CEDIObManager>();
        // The unique_ptr owns the manager, so the manager must not delete itself.
        manager->m_bAutoDelete = FALSE;
        const std::string dictionary = "SAMPLE";
        // The steps depend on each other and stop at the first that fails: the keys need the
        // initialised kind, the selection needs the keys, and loading needs the selection. The
        // selection takes pointers to the key values in key order, dictionary first.
        EXPECT_TRUE(manager->Init(m_system.get(), kind, nullptr) &&
                    manager->InitSelectionKeys(nullptr, nullptr, FALSE) &&
                    manager->AddSelection({&dictionary, &name}) && manager->LoadFirst(FALSE))
            << m_messages->AllTexts();
        return manager;
    }

    template <class Element>
    int Rename(int kind, const std::string& name, std::vector<std::pair<int, std::string>> key) {
        // The factory creates objects by class name, so registering the answering class under the
        // kind's own name makes the manager below build it. This has to come before Selected,
        // which creates the object.
        RegisterObjectClass(GetObjectClassName(kind),
                            [] { return static_cast<CEDIObject*>(new Named<Element>); });
        g_newKey = std::move(key);
        // The temporary manager lives until the end of this statement, which is long enough for
        // the object it owns to finish the rename. Keeping the object pointer beyond it would
        // leave it dangling.
        return Selected(kind, name)->GetObject()->Rename();
    }

    BOOL Delete(int kind, const std::string& name) {
        return Selected(kind, name)->GetObject()->Delete(TRUE, nullptr);
    }

    TextRows Rows(const std::string& select, const std::string& table, const std::string& rest = "") {
        return Query("SELECT " + select + " FROM " + Qualified(table) + rest);
    }
};

TEST_P(ADFCascade, AFieldTakesItsMemberRowsAlongWhenDeletedOrRenamed) {
    // Rename returns an int, and IDABORT would also count as true, so the result is compared with
    // TRUE itself.
    ASSERT_EQ(Rename<CADFFieldObject>(kFieldKind, "QTY", {{kFieldNameField, "QUANTITY"}}), TRUE)
        << m_messages->AllTexts();
    // The member row keeps its place: the field is still number 3 in its record, only the name has
    // changed. Both records that use the field are checked, since the rename must reach every
    // owner.
    EXPECT_EQ(MemberRows(kRecordMemberKind, "ORDLINE"), (TextRows{{"ORDLINE", "1", "RECTYPE", "FIELD"},
                                                                  {"ORDLINE", "2", "ITEMNO", "FIELD"},
                                                                  {"ORDLINE", "3", "QUANTITY", "FIELD"},
                                                                  {"ORDLINE", "4", "PRICE", "FIELD"}}));
    EXPECT_EQ(MemberRows(kRecordMemberKind, "ORDTRL"),
              (TextRows{{"ORDTRL", "1", "RECTYPE", "FIELD"}, {"ORDTRL", "2", "QUANTITY", "FIELD"}}));

    // Deleting under the new name also proves that the rename was stored.
    ASSERT_TRUE(Delete(kFieldKind, "QUANTITY")) << m_messages->AllTexts();
    // Only the rows naming the field go: this record drops from two members to one and ORDLINE
    // from four to three.
    EXPECT_EQ(MemberRows(kRecordMemberKind, "ORDTRL"), (TextRows{{"ORDTRL", "1", "RECTYPE", "FIELD"}}));
    EXPECT_EQ(MemberRows(kRecordMemberKind, "ORDLINE").size(), 3u);
    // Both names are searched, so a field row left behind under the old one would be found too.
    EXPECT_EQ(Rows("FIELDNAME", "EDIADFFIELD", " WHERE FIELDNAME IN ('QTY', 'QUANTITY')"), TextRows{});
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

// An owner has two sorts of rows to carry along: the members listed under its own name, and the
// rows in other owners that name it as a member. Each rename below is checked in both directions.
TEST_P(ADFCascade, OwnersTakeTheirOwnMembersAndTheRowsNamingThemAlong) {
    ASSERT_EQ(Rename<CADFRecordObject>(kRecordKind, "ORDLINE", {{kRecordNameField, "ORDERLINE"}}), TRUE)
        << m_messages->AllTexts();
    EXPECT_EQ(MemberRows(kLoopMemberKind, "LINES"),
              (TextRows{{"LINES", "1", "ORDERLINE", "REC"}, {"LINES", "2", "LINENOTE", "REC"}}));
    EXPECT_EQ(MemberRows(kRecordMemberKind, "ORDERLINE").size(), 4u);
    // No member may stay under the old name, which a copy in place of a rename would leave.
    EXPECT_EQ(MemberRows(kRecordMemberKind, "ORDLINE"), TextRows{});

    ASSERT_EQ(Rename<CADFStructureObject>(kStructureKind, "ADDRESS", {{kStructureNameField, "ADDR"}}), TRUE)
        << m_messages->AllTexts();
    // ADDRESS is a member of PARTY and has members of its own, all in the one member table, so a
    // single rename changes the name column of some rows and the owner column of others.
    EXPECT_EQ(MemberRows(kStructureMemberKind, "PARTY"),
              (TextRows{{"PARTY", "1", "CUSTNAME", "FIELD"}, {"PARTY", "2", "ADDR", "STRUCT"}}));
    EXPECT_EQ(MemberRows(kStructureMemberKind, "ADDR"),
              (TextRows{{"ADDR", "1", "STREET", "FIELD"}, {"ADDR", "2", "CITY", "FIELD"}}));

    ASSERT_TRUE(Delete(kLoopKind, "LINES")) << m_messages->AllTexts();
    // The loop disappears from the loop that contained it, and its own member rows go with it.
    EXPECT_EQ(MemberRows(kLoopMemberKind, "ORDER"), (TextRows{{"ORDER", "1", "ORDHDR", "REC"}}));
    EXPECT_EQ(MemberRows(kLoopMemberKind, "LINES"), TextRows{});
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(ADFCascade, ARenamedFormatReachesItsUsagesAndMaps) {
    // Both parts of the key change at once, so rows that hold only the dictionary name have to
    // follow as well as those that hold the format name.
    ASSERT_EQ(Rename<CADFHeaderObject>(kFormatKind, "ORDERS",
                                       {{kDictionaryField, "D2"}, {kFormatNameField, "ORDERS2"}}),
              TRUE)
        << m_messages->AllTexts();
    EXPECT_EQ(Rows("DICTIONARYNAME, ADFNAME", "EDIADFHEADER"), (TextRows{{"D2", "ORDERS2"}}));
    // The members keep their order and their own names; only the two owner columns are new.
    EXPECT_EQ(Rows("DICTIONARYNAME, ADFNAME, SEQNUM, MEMBERNAME", "EDIADFHDRMEM", " ORDER BY SEQNUM"),
              (TextRows{{"D2", "ORDERS2", "1", "ORDER"}, {"D2", "ORDERS2", "2", "ORDTRL"}}));
    // INVOICES belongs to the same partner and map but to another format, so it stays.
    EXPECT_EQ(Rows("ATFID", "EDITPST", " ORDER BY ATFID"), (TextRows{{"INVOICES"}, {"ORDERS2"}}));
    EXPECT_EQ(Rows("DICTID", "EDIRULE", " ORDER BY DICTID"), (TextRows{{"D2"}, {"OTHER"}}));
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPSYNTAX"), (TextRows{{"D2"}}));
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPREF"), (TextRows{{"D2"}}));
}

TEST_P(ADFCascade, ARenamedDictionaryReachesItsRuleUsagesAndMaps) {
    // A dictionary has a one-part key, so the two-key helper cannot be used and the same steps are
    // written out here: register the answering class, prepare the key, select, load, rename.
    RegisterObjectClass(GetObjectClassName(kDictionaryKind),
                        [] { return static_cast<CEDIObject*>(new Named<CADFDictionaryObject>); });
    g_newKey = {{kDictionaryField, "SAMPLE2"}};
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    const std::string dictionary = "SAMPLE";
    ASSERT_TRUE(manager->Init(m_system.get(), kDictionaryKind, nullptr) &&
                manager->InitSelectionKeys(nullptr, nullptr, FALSE) && manager->AddSelection({&dictionary}) &&
                manager->LoadFirst(FALSE));
    ASSERT_EQ(manager->GetObject()->Rename(), TRUE) << m_messages->AllTexts();
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIADFDICT"), (TextRows{{"SAMPLE2"}}));
    // The result is sorted by name, which is why the untouched row comes first here.
    EXPECT_EQ(Rows("DICTID", "EDIRULE", " ORDER BY DICTID"), (TextRows{{"OTHER"}, {"SAMPLE2"}}));
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPSYNTAX"), (TextRows{{"SAMPLE2"}}));
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPREF"), (TextRows{{"SAMPLE2"}}));
}

TEST_P(ADFCascade, ARowHeldByAnotherUserStopsTheRenameAndChangesNothing) {
    // A name in LOGLOCK marks the row as held. It is set on a row that merely names the format, so
    // the rename meets the lock only while following its usages.
    Execute("UPDATE " + Qualified("EDITPST") + " SET LOGLOCK = 'someone' WHERE ATFID = 'ORDERS'");
    EXPECT_EQ(Rename<CADFHeaderObject>(kFormatKind, "ORDERS", {{kFormatNameField, "ORDERS2"}}), FALSE);
    // One message for the whole action, not one for each table.
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{11661});
    // The format keeps its name and its LOGLOCK is empty, so the refused rename leaves no lock of
    // its own behind.
    EXPECT_EQ(Rows("ADFNAME, LOGLOCK", "EDIADFHEADER"), (TextRows{{"ORDERS", ""}}));
    EXPECT_EQ(Rows("ATFID", "EDITPST", " ORDER BY ATFID"), (TextRows{{"INVOICES"}, {"ORDERS"}}));
    EXPECT_EQ(MemberRows(kFormatMemberKind, "ORDERS").size(), 2u);
}

TEST_P(ADFCascade, AnImportThatReplacesAFormatClearsItsMembersInTheSave) {
    const auto import = [&](const std::vector<std::string>& members) {
        CEDIObRow* row = nullptr;
        // The format is set up as a new object although one with this key is stored; the import
        // operation and the replace policy turn the save into a replacement.
        auto manager = NewObject(kFormatKind, row);
        EXPECT_NE(manager, nullptr);
        CEDIObject& format = *manager->GetObject();
        format.SetOperation(CEDIObject::opImport);
        format.SetExistingPolicy(CEDIObject::policyReplace);
        Set(row, kDictionaryField, "SAMPLE");
        Set(row, kRecordIdInfoField, DataFormatFixture::kRawIds);
        Set(row, kFormatNameField, "ORDERS");
        Set(row, 3, "Imported");
        BOOL keep = TRUE;
        // Drops the statements recorded so far, so that the next reading shows only what
        // DeleteDependents sends.
        TakeStatements();
        EXPECT_TRUE(format.DeleteDependents(row, TRUE, keep));
        EXPECT_TRUE(keep);
        // Nothing is deleted before the save.
        EXPECT_EQ(TakeStatements(), std::vector<std::string>{});
        // Child 2 holds the format's members; the rows added here are written by the save, in the
        // order of their numbers.
        CEDIObject* child = row->GetChild(TRUE, 2, -1, FALSE, nullptr, nullptr);
        for (std::size_t i = 0; i < members.size(); ++i)
            AddMember(child, std::to_string(i + 1), members[i], "REC");
        const BOOL saved = manager->SaveObject(TRUE, FALSE);
        format.SetExistingPolicy(CEDIObject::policyRefuse);
        return saved;
    };
    // The database itself has to refuse a member named BAD, so that the failure comes in the
    // middle of the save. Each driver needs its own means: a check constraint for PostgreSQL, an
    // aborting trigger otherwise.
    if (TestDriver() == ScratchDatabase::Driver::PostgreSQL)
        Execute("ALTER TABLE " + Qualified("EDIADFHDRMEM") +
                " ADD CONSTRAINT NO_BAD CHECK (MEMBERNAME <> 'BAD')");
    else
        Execute("CREATE TRIGGER " + Qualified("NO_BAD") +
                " BEFORE INSERT ON EDIADFHDRMEM WHEN NEW.MEMBERNAME = 'BAD' BEGIN SELECT RAISE(ABORT, "
                "'refused'); END");

    // ORDTRL is accepted and BAD is not, so the save fails after the old members were cleared and
    // one new row was written. Finding both old members afterwards proves that the clearing is
    // undone together with the rest.
    EXPECT_FALSE(import({"ORDTRL", "BAD"}));
    EXPECT_EQ(MemberRows(kFormatMemberKind, "ORDERS"),
              (TextRows{{"ORDERS", "1", "ORDER", "LOOP"}, {"ORDERS", "2", "ORDTRL", "REC"}}));
    // The messages of the expected failure are dropped, so the next assertion would print only its
    // own.
    TakeMessages();

    ASSERT_TRUE(import({"ORDTRL"})) << m_messages->AllTexts();
    EXPECT_EQ(MemberRows(kFormatMemberKind, "ORDERS"), (TextRows{{"ORDERS", "1", "ORDTRL", "REC"}}));
    // One statement clears them, after the format's own row is written and before its new members are.
    const std::vector<std::string> statements = TakeStatements();
    // Gives the position of the first statement that starts with the text, or the number of
    // statements if there is none.
    const auto first = [&](const std::string& start) {
        return std::find_if(statements.begin(), statements.end(),
                            [&](const std::string& sql) { return sql.rfind(start, 0) == 0; }) -
               statements.begin();
    };
    // Compared as a whole, so the two blanks after DELETE matter. The condition covers only the
    // two owner columns, which lets one statement clear any number of members.
    const std::string clear =
        "DELETE  FROM " + Qualified("EDIADFHDRMEM") + " WHERE DICTIONARYNAME=? AND ADFNAME=?";
    EXPECT_EQ(std::count(statements.begin(), statements.end(), clear), 1);
    EXPECT_LT(first("UPDATE " + Qualified("EDIADFHEADER")), first(clear));
    EXPECT_LT(first(clear), first("INSERT INTO " + Qualified("EDIADFHDRMEM")));
    // If no insert had been sent, its position would be the list's size and the line above would
    // still pass; this one rules that out.
    EXPECT_LT(first("INSERT INTO " + Qualified("EDIADFHDRMEM")), long(statements.size()));
}

TEST_P(ADFCascade, AFormatReachedFromItsDictionaryRunsNoneOfTheFormatsChecks) {
    CEDIObRow* dictionary = nullptr;
    auto manager = OpenForEdit(kDictionaryKind, {"SAMPLE"}, dictionary);
    ASSERT_NE(manager, nullptr) << m_messages->AllTexts();
    // The dictionary's name goes to its formats through kind 420: a plain stored object.
    CEDIObject* formats = dictionary->OpenChild(0, CEDIObject::opRename, FALSE, nullptr, nullptr, TRUE);
    ASSERT_NE(formats, nullptr);
    // The child must not be of the format class, because that class would bring its checks and its
    // cascade with it.
    EXPECT_EQ(dynamic_cast<CADFHeaderObject*>(formats), nullptr);
    // Done while the row still holds the name SAMPLE; the new name is set afterwards, and the save
    // carries it to the formats.
    ASSERT_TRUE(formats->RenameAllRows(dictionary, dictionary));
    // The dictionary gets the very name of its format, so that the format's own name check would
    // object if it ran.
    Set(dictionary, kDictionaryField, "ORDERS");
    TakeStatements();
    ASSERT_TRUE(manager->SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
    // Stored as "ORDERS" in "ORDERS", which the format's name check refuses; no count, no member row read.
    EXPECT_EQ(Rows("DICTIONARYNAME, ADFNAME", "EDIADFHEADER"), (TextRows{{"ORDERS", "ORDERS"}}));
    // The query just above does not count, or its own SELECT would fail this loop; only what the
    // save sent is examined.
    for (const std::string& sql : TakeStatements()) {
        EXPECT_EQ(sql.find("SELECT"), std::string::npos) << sql;
        // The names of the member tables contain MEM, as in EDIADFHDRMEM, so this catches a
        // statement for any table named that way.
        EXPECT_EQ(sql.find("MEM"), std::string::npos) << sql;
    }
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});

    // The first manager is released by this assignment, and its child object with it, so the child
    // has to be opened again from the new row.
    manager = OpenForEdit(kDictionaryKind, {"ORDERS"}, dictionary);
    ASSERT_NE(manager, nullptr);
    formats = dictionary->OpenChild(0, CEDIObject::opDelete, FALSE, nullptr, nullptr, TRUE);
    // The rows are only gone once the manager has saved, and a child that could not be opened
    // stops the test here.
    ASSERT_TRUE(formats && formats->DeleteAllRows());
    ASSERT_TRUE(manager->SaveObject(TRUE, FALSE)) << m_messages->AllTexts();
    EXPECT_EQ(Rows("ADFNAME", "EDIADFHEADER"), TextRows{});
    // The member rows are the dictionary's, not the format's, to delete.
    EXPECT_EQ(MemberRows(kFormatMemberKind, "ORDERS").size(), 2u);
}

// Parameterised tests run only once their suite is instantiated with its parameters.
DATAFORMAT_DB_TEST_SUITE(ADFCascade);

} // namespace
