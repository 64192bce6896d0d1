// Deleting or renaming a dictionary reaches every member row under its name (transactions and their detail
// rows, segments and element rows, elements, composite rows, notes) in the same transaction, one statement
// per member table, and a rename also the map rows that name it; a member held by another client stops
// either action before anything changes. The same for a code list's values.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "standards/StandardsKinds.h"
#include "standards/StdDictObject.h"
#include "standards/StdTranObject.h"
#include "standards/XLationTableObjects.h"
#include "tests/standards/StandardsDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <type_traits>

namespace {

// The tables of a dictionary's members: every row holds the dictionary's name in STDID.
constexpr const char* kMemberTables[] = {"EDISTDTXH", "EDISTDTXD", "EDISTDTXN", "EDISTDSGH", "EDISTDSGD",
                                         "EDISTDSGN", "EDISTDDEH", "EDISTDDED", "EDISTDCDN"};

// The new name the rename dialog answers with, as a user typing it would.
std::string g_newName;

// The field the rename dialog fills: a dictionary's name, or the id of a part inside its dictionary.
template <class Owner>
constexpr int kRenamedField = std::is_same_v<Owner, CStdTranObject> ? 1 : stdkind::kDictNameField;

template <class Owner> class Named : public Owner {
public:
    int AskRenameName(CEDIObRow* row) override {
        return row->SetValue(kRenamedField<Owner>, tcText, &g_newName, TRUE, TRUE) ? IDOK : IDABORT;
    }
};

class StandardsCascade : public StandardsDbTest {
protected:
    void SetUp() override {
        StandardsDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        Writer().WriteDictionary("D2X", StandardsFixture::kSmall); // a neighbour that nothing may touch
        Execute("INSERT INTO " + Qualified("EDIMAPSYNTAX") +
                " (MAPID, UNIQUEID, DICTIONARYNAME, DOCNAME) VALUES ('MAP1', 1, 'D1', 'T001')");
        Execute("INSERT INTO " + Qualified("EDIMAPREF") +
                " (MAPID, UNIQUEID, DICTIONARYNAME, DOCNAME) VALUES ('MAP1', 7, 'D1', 'T001')");
    }

    // Rows per dictionary name in every member table.
    std::map<std::string, std::map<std::string, std::string>> Counts() {
        std::map<std::string, std::map<std::string, std::string>> counts;
        for (const char* table : kMemberTables)
            for (const auto& row : Rows("STDID, COUNT(*)", table, " GROUP BY STDID"))
                counts[table][row[0]] = row[1];
        return counts;
    }

    template <class Owner>
    BOOL Rename(int kind, const std::vector<std::string>& key, const std::string& newName) {
        RegisterObjectClass(GetObjectClassName(kind),
                            [] { return static_cast<CEDIObject*>(new Named<Owner>); });
        g_newName = newName;
        auto manager = key.size() == 1 ? Selected(kind, key[0]) : SelectedPart(kind, key[0], key[1]);
        const BOOL renamed = manager && manager->GetObject()->Rename();
        RegisterObjectClass<Owner>();
        return renamed;
    }

    // A manager over one part of a dictionary, loaded as a list's action loads it.
    std::unique_ptr<CEDIObManager> SelectedPart(int kind, const std::string& dictionary,
                                                const std::string& id) {
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        if (!manager->Init(m_system.get(), kind, nullptr) ||
            !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
            !manager->AddSelection({&dictionary, &id}) || !manager->LoadFirst(FALSE))
            return nullptr;
        return manager;
    }

    BOOL Delete(int kind, const std::string& name) {
        auto manager = Selected(kind, name);
        return manager && manager->GetObject()->Delete(TRUE, nullptr);
    }

    // How many statements of those sent since the last call start with the text.
    int Sent(const std::string& start) {
        return int(std::count_if(m_statements.begin(), m_statements.end(),
                                 [&](const std::string& sql) { return sql.rfind(start, 0) == 0; }));
    }
};

TEST_P(StandardsCascade, ADeletedDictionaryTakesEveryMemberAlongOneStatementPerTable) {
    const auto before = Counts();
    m_statements.clear();
    ASSERT_TRUE(Delete(stdkind::kDictionary, "D1")) << m_messages->AllTexts();
    EXPECT_EQ(Rows("STDID", "EDISTDSTH", " ORDER BY STDID"), (TextRows{{"D2X"}}));
    for (const char* table : kMemberTables) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Rows("COUNT(*)", table, " WHERE STDID = 'D1'"), (TextRows{{"0"}}));
        EXPECT_EQ(Counts()[table]["D2X"], before.at(table).at("D2X"));
        EXPECT_EQ(Sent("DELETE  FROM " + Qualified(table) + " "), 1);
    }
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(StandardsCascade, ARenamedDictionaryRekeysItsMembersAndTheMapsNamingIt) {
    const auto before = Counts();
    m_statements.clear();
    ASSERT_EQ(Rename<CStdDictObject>(stdkind::kDictionary, {"D1"}, "D9"), TRUE) << m_messages->AllTexts();
    EXPECT_EQ(Rows("STDID", "EDISTDSTH", " ORDER BY STDID"), (TextRows{{"D2X"}, {"D9"}}));
    for (const char* table : kMemberTables) {
        SCOPED_TRACE(table);
        EXPECT_EQ(Rows("COUNT(*)", table, " WHERE STDID = 'D1'"), (TextRows{{"0"}}));
        EXPECT_EQ(Counts()[table]["D9"], before.at(table).at("D1"));
        EXPECT_EQ(Sent("UPDATE " + Qualified(table) + " "), 1);
    }
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPSYNTAX"), (TextRows{{"D9"}}));
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPREF"), (TextRows{{"D9"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

// A transaction id is unique only inside its dictionary: renaming T001 of D1 re-keys the maps of D1 made for
// it and their receive usages, and leaves the same id of the neighbour dictionary and its maps alone.
TEST_P(StandardsCascade, ARenamedTransactionRekeysOnlyTheMapsAndUsagesOfItsDictionary) {
    for (const char* map : {"'MAPD1', 'D1'", "'MAPD2X', 'D2X'"})
        Execute("INSERT INTO " + Qualified("EDIMAPHEAD") +
                " (MAPID, STDID, DESCRIPT, TRNID, MAPTYPE) VALUES (" + map + ", 'Map', 'T001', 'R')");
    for (const char* usage : {"'P1', 'MAPD1'", "'P1', 'MAPD2X'", "'P2', 'MAPD1'"})
        Execute("INSERT INTO " + Qualified("EDITPRT") +
                " (TPNICKNM, TPTID, TRNID, APSNDRCV, SNDRCVFL, APPLTPID) VALUES (" + usage +
                ", 'T001', ' ', 'R', ' ')");
    ASSERT_EQ(Rename<CStdTranObject>(stdkind::kTransaction, {"D1", "T001"}, "T009"), TRUE)
        << m_messages->AllTexts();
    EXPECT_EQ(Rows("STDID, TRNID", "EDISTDTXH", " WHERE TRNID IN ('T001', 'T009') ORDER BY STDID"),
              (TextRows{{"D1", "T009"}, {"D2X", "T001"}}));
    EXPECT_EQ(Rows("MAPID, STDID, TRNID", "EDIMAPHEAD", " ORDER BY MAPID"),
              (TextRows{{"MAPD1", "D1", "T009"}, {"MAPD2X", "D2X", "T001"}}));
    EXPECT_EQ(Rows("TPNICKNM, TPTID, TRNID", "EDITPRT", " ORDER BY TPNICKNM, TPTID"),
              (TextRows{{"P1", "MAPD1", "T009"}, {"P1", "MAPD2X", "T001"}, {"P2", "MAPD1", "T009"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(StandardsCascade, ASegmentHeldByAnotherClientStopsDeleteAndRenameAndChangesNothing) {
    Execute("UPDATE " + Qualified("EDISTDSGH") +
            " SET LOGLOCK = 'someone' WHERE STDID = 'D1' AND SEGID = 'S002'");
    const auto before = Counts();
    EXPECT_FALSE(Delete(stdkind::kDictionary, "D1"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{11661});
    EXPECT_EQ(Rename<CStdDictObject>(stdkind::kDictionary, {"D1"}, "D9"), FALSE);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{11661});
    EXPECT_NE(m_messages->TextOf(11661).find("someone"), std::string::npos) << m_messages->AllTexts();
    EXPECT_EQ(Rows("STDID, LOGLOCK", "EDISTDSTH", " ORDER BY STDID"), (TextRows{{"D1", ""}, {"D2X", ""}}));
    EXPECT_EQ(Counts(), before);
    EXPECT_EQ(Rows("DICTIONARYNAME", "EDIMAPSYNTAX"), (TextRows{{"D1"}}));
}

TEST_P(StandardsCascade, ADeletedOrRenamedCodeListTakesItsValuesAlong) {
    const std::string list = StandardsFixture::CodeListName("D1", 1);
    const std::string other = StandardsFixture::CodeListName("D1", 2);
    ASSERT_EQ(Rename<CCodelistObject>(stdkind::kCodeList, {list}, "NEWLIST"), TRUE) << m_messages->AllTexts();
    EXPECT_EQ(Rows("TBLID, COUNT(*)", "EDIPSTV", " GROUP BY TBLID ORDER BY TBLID"),
              (TextRows{{other, "3"}, {"LD2X001", "3"}, {"LD2X002", "3"}, {"NEWLIST", "3"}}));
    ASSERT_TRUE(Delete(stdkind::kCodeList, "NEWLIST")) << m_messages->AllTexts();
    EXPECT_EQ(Rows("TBLID, COUNT(*)", "EDIPSTV", " GROUP BY TBLID ORDER BY TBLID"),
              (TextRows{{other, "3"}, {"LD2X001", "3"}, {"LD2X002", "3"}}));
    EXPECT_EQ(Rows("TBLID", "EDIPSTD", " WHERE TBLID = 'NEWLIST'"), TextRows{});
}

// The re-keying statement finds no value to move, which is no failure.
TEST_P(StandardsCascade, ACodeListWithoutValuesIsRenamed) {
    const std::string list = StandardsFixture::CodeListName("D1", 2);
    Execute("DELETE FROM " + Qualified("EDIPSTV") + " WHERE TBLID = '" + list + "'");
    ASSERT_EQ(Rename<CCodelistObject>(stdkind::kCodeList, {list}, "EMPTYLST"), TRUE)
        << m_messages->AllTexts();
    EXPECT_EQ(Rows("TBLID", "EDIPSTD", " WHERE TBLID IN ('" + list + "', 'EMPTYLST')"),
              (TextRows{{"EMPTYLST"}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

STANDARDS_DB_TEST_SUITE(StandardsCascade);

} // namespace
