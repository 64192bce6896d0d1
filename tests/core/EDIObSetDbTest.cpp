// Reading through a pooled recordset: the statement that reaches the database, bound filter values, the
// fix-up after each fetch, display texts, cursor fallbacks and open failures.
#include "core/EDIObSet.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/core/SchemaProbe.h"

#include <gtest/gtest.h>

namespace {

class EDIObSetDb : public DefinedSystemTest {
protected:
    void Insert(const std::string& table, const std::string& columns, const std::string& values) {
        m_db->Direct().ExecuteSQL("INSERT INTO " + Qualified(table) + " (" + columns + ") VALUES (" + values +
                                  ")");
    }
};

TEST_P(EDIObSetDb, OpenSendsTheExactStatementAndBindsTheKey) {
    Insert("EDIPSTD", "TBLID, TBLDSC, TBLTYPE", "'ABC', 'Code list   ', 'V'");
    Insert("EDIPSTD", "TBLID, TBLDSC, TBLTYPE", "'XYZ', 'Translation', 'T'");
    CEDIObSet* set = m_system->GetSet(450);
    ASSERT_NE(set, nullptr);
    ASSERT_TRUE(set->SetSelectColumns());
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    const std::string abc = "ABC";
    ASSERT_TRUE(set->SetParameterValues({&abc}));
    m_statements.clear();
    ASSERT_TRUE(set->Open(CRecordset::dynamic, CRecordset::readOnly));
    EXPECT_EQ(m_statements,
              std::vector<std::string>{"SELECT TBLID,TBLDSC,TBLTYPE FROM " + Qualified("EDIPSTD") +
                                       " WHERE (TBLID=?) AND (TBLTYPE='V') ORDER BY TBLID ASC"});
    ASSERT_FALSE(set->IsEOF());
    // Code 33 loses its trailing blanks on the fetch.
    EXPECT_EQ(*set->GetColumnString(1, TRUE, FALSE), "Code list");

    // A row of another type stays out, and a quote in a value is only a value.
    for (const std::string key : {"XYZ", "O'B"}) {
        ASSERT_TRUE(set->SetParameterValues({&key}));
        ASSERT_TRUE(set->OpenOrRequery(CRecordset::dynamic, CRecordset::readOnly));
        EXPECT_TRUE(set->IsEOF()) << key;
    }
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
    m_system->ReleaseSet(set);
}

TEST_P(EDIObSetDb, OnlyCode33IsTrimmedOnFetch) {
    m_db->Direct().ExecuteSQL("UPDATE " + Qualified("EDIPSVL") +
                              " SET SYSDATA = '0401004.1   NN  ' WHERE SYSKEY = 'V'");
    CEDIObSet* set = m_system->GetSet(800);
    ASSERT_TRUE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    ASSERT_FALSE(set->IsEOF());
    EXPECT_EQ(*set->GetColumnString(1, TRUE, FALSE), "0401004.1   NN  ");
    EXPECT_EQ(*set->GetColumnString(1, TRUE, TRUE), "0401004.1   NN");
    m_system->ReleaseSet(set);
}

TEST_P(EDIObSetDb, DisplayTextsFollowTheFetchUnlessSwitchedOff) {
    Insert("EDIPSTP", "TPNICKN, LOGLOCK, LASTUDT", "'TP1', 'USER1', 86400");
    Insert("EDIPSTP", "TPNICKN, LASTUDT", "'TP2', 0");
    CEDIObSet* set = m_system->GetSet(200);
    ASSERT_TRUE(set->SetSelectColumns({0, 1, 3}));
    ASSERT_TRUE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    ASSERT_FALSE(set->IsEOF());
    EXPECT_EQ(*set->GetColumnStringRaw(1, TRUE, FALSE), "Yes - USER1");
    EXPECT_EQ(set->GetLockOwner(), "USER1");
    EXPECT_NE(*set->GetColumnStringRaw(3, TRUE, FALSE), "");

    ASSERT_TRUE(set->MoveNext());
    ASSERT_FALSE(set->IsEOF());
    EXPECT_EQ(*set->GetColumnStringRaw(1, TRUE, FALSE), "No");
    EXPECT_EQ(*set->GetColumnStringRaw(3, TRUE, FALSE), "");

    set->SetKeepDisplayTexts(FALSE);
    ASSERT_TRUE(set->MoveFirst());
    EXPECT_EQ(set->GetLockOwner(), "USER1");
    EXPECT_EQ(*set->GetColumnStringRaw(1, TRUE, FALSE), "No");
    m_system->ReleaseSet(set);
}

TEST_P(EDIObSetDb, MovesWalkTheRowsInKeyOrder) {
    for (const char* id : {"'C'", "'A'", "'B'"})
        Insert("EDIPSTD", "TBLID, TBLTYPE", std::string(id) + ", 'V'");
    CEDIObSet* set = m_system->GetSet(450);
    ASSERT_TRUE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    const auto key = [set] { return *set->GetColumnString(0, TRUE, TRUE); };
    EXPECT_EQ(key(), "A");
    ASSERT_TRUE(set->MoveLast());
    EXPECT_EQ(key(), "C");
    ASSERT_TRUE(set->MovePrev());
    EXPECT_EQ(key(), "B");
    ASSERT_TRUE(set->MoveRel(-1));
    EXPECT_EQ(key(), "A");
    ASSERT_TRUE(set->MoveRel(2));
    EXPECT_EQ(key(), "C");
    ASSERT_TRUE(set->MoveNext());
    EXPECT_TRUE(set->IsEOF());
    m_system->ReleaseSet(set);
}

TEST_P(EDIObSetDb, CursorAndLockingFallBackToWhatTheDriverHas) {
    const bool keysets = (Link().GetInfoLong(SQL_SCROLL_OPTIONS) & SQL_SO_KEYSET_DRIVEN) != 0;
    const bool locks = (Link().GetInfoLong(SQL_SCROLL_CONCURRENCY) & SQL_SCCO_LOCK) != 0;

    // Options other than 0 never ask for a locking mode.
    CEDIObSet* reader = m_system->GetSet(450);
    ASSERT_TRUE(reader->Open(CRecordset::dynaset, CRecordset::readOnly));
    EXPECT_EQ(bool(Link().CanUseDynaset()), keysets);
    EXPECT_TRUE(Link().CanLockPessimistic());

    CEDIObSet* writer = m_system->GetSet(450);
    ASSERT_TRUE(writer->Open(CRecordset::dynaset, CRecordset::none));
    EXPECT_TRUE(writer->IsOpen());
    EXPECT_EQ(bool(Link().CanLockPessimistic()), locks);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
    m_system->ReleaseSet(reader);
    m_system->ReleaseSet(writer);
}

TEST_P(EDIObSetDb, InsertIsPreparedOnceWithTheFixedConstant) {
    CEDIObSet* full = m_system->GetSet(304);
    ASSERT_TRUE(full->BuildSQLInsert());
    EXPECT_EQ(
        full->GetInsertSQL(),
        "INSERT INTO " + Qualified("EDIPSTD") +
            "(TBLID,TBLDSC,FLAGS,KEYLN,RECLN,NUMFLDS,TBLTYPE,FLD1LEN,FLD1TYP,FLD2LEN,FLD2TYP,TAG,LOGLOCK,"
            "LASTUID,LASTUDT) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    EXPECT_EQ(full->GetPreparedKind(), CEDIObSet::preparedInsert);
    ASSERT_TRUE(full->BuildSQLInsert());
    EXPECT_EQ(full->GetPreparedKind(), CEDIObSet::preparedInsert);
    full->ClearStatementTexts();
    EXPECT_EQ(full->GetInsertSQL(), "");

    // The short descriptor's fixed column is not listed: its value, read with the row, goes in as a literal.
    Insert("EDIPSTD", "TBLID, TBLTYPE", "'A', 'V'");
    CEDIObSet* shortSet = m_system->GetSet(450);
    ASSERT_TRUE(shortSet->Open(CRecordset::snapshot, CRecordset::readOnly));
    ASSERT_TRUE(shortSet->BuildSQLInsert());
    EXPECT_EQ(shortSet->GetInsertSQL(),
              "INSERT INTO " + Qualified("EDIPSTD") + "(TBLID,TBLDSC,TBLTYPE) VALUES (?,?,'V')");
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(EDIObSetDb, OpenFailureIsReportedWithTheQualifiedTable) {
    m_db->Direct().ExecuteSQL("DROP TABLE " + Qualified("EDIPSTV"));
    CEDIObSet* set = m_system->GetSet(5400);
    EXPECT_FALSE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    EXPECT_FALSE(set->IsOpen());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11041});
    EXPECT_NE(m_messages->TextOf(11041).find("\"" + Qualified("EDIPSTV") + "\""), std::string::npos)
        << m_messages->TextOf(11041);
}

INSTANTIATE_TEST_SUITE_P(Qualifier, EDIObSetDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
