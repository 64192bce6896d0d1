// Reading through a pooled recordset: the statement that reaches the database, bound filter values, the
// fix-up after each fetch, display texts, cursor fallbacks and open failures; and updates row after row.
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "tests/core/DbLinkFixture.h"
#include "tests/core/SchemaProbe.h"

#include <gtest/gtest.h>

namespace {

// Runs sets taken from m_system against a scratch database, once without a table qualifier and
// once with one. Rows go in through m_db->Direct(); a test then takes a set by its object type
// number, configures it, opens it and reads columns back by descriptor number. Where a filter is
// used it is set before the parameter values, because it creates the parameters those values fill.
// m_statements and m_messages record what was sent and reported, so a test can also require that a
// step stayed silent.
class EDIObSetDb : public DefinedSystemTest {
protected:
    // Both lists are pasted into the statement as they stand, so the caller writes the quotes
    // around text values.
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
    // The set is given the address of the value, and the value travels as a parameter: the
    // statement expected below keeps TBLID=? and does not contain ABC.
    ASSERT_TRUE(set->SetParameterValues({&abc}));
    // Drops whatever the setup sent, so the comparison covers Open alone. The expected vector has
    // one element, so an additional statement fails the test too.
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
        // The set is still open from the ABC read, so this covers running the same statement again
        // with a new value. XYZ does match a stored TBLID, but that row has TBLTYPE 'T' and the
        // fixed condition rejects it.
        ASSERT_TRUE(set->SetParameterValues({&key}));
        ASSERT_TRUE(set->OpenOrRequery(CRecordset::dynamic, CRecordset::readOnly));
        EXPECT_TRUE(set->IsEOF()) << key;
    }
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
    m_system->ReleaseSet(set);
}

TEST_P(EDIObSetDb, OnlyCode33IsTrimmedOnFetch) {
    // An UPDATE adds no row, so the test relies on the fixture having stored one with SYSKEY 'V'.
    m_db->Direct().ExecuteSQL("UPDATE " + Qualified("EDIPSVL") +
                              " SET SYSDATA = '0401004.1   NN  ' WHERE SYSKEY = 'V'");
    CEDIObSet* set = m_system->GetSet(800);
    ASSERT_TRUE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    ASSERT_FALSE(set->IsEOF());
    // The third argument decides about trailing blanks: FALSE returns the value as fetched, TRUE
    // trims the returned text. The two blanks in the middle survive both ways.
    EXPECT_EQ(*set->GetColumnString(1, TRUE, FALSE), "0401004.1   NN  ");
    EXPECT_EQ(*set->GetColumnString(1, TRUE, TRUE), "0401004.1   NN");
    m_system->ReleaseSet(set);
}

TEST_P(EDIObSetDb, DisplayTextsFollowTheFetchUnlessSwitchedOff) {
    Insert("EDIPSTP", "TPNICKN, LOGLOCK, LASTUDT", "'TP1', 'USER1', 86400");
    Insert("EDIPSTP", "TPNICKN, LASTUDT", "'TP2', 0");
    CEDIObSet* set = m_system->GetSet(200);
    // Columns 1 and 3 are LOGLOCK and LASTUDT, whose display texts differ from the stored values.
    ASSERT_TRUE(set->SetSelectColumns({0, 1, 3}));
    ASSERT_TRUE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    ASSERT_FALSE(set->IsEOF());
    // The raw column gives the display text built from the lock, while GetLockOwner gives the
    // stored user without the prefix.
    EXPECT_EQ(*set->GetColumnStringRaw(1, TRUE, FALSE), "Yes - USER1");
    EXPECT_EQ(set->GetLockOwner(), "USER1");
    EXPECT_NE(*set->GetColumnStringRaw(3, TRUE, FALSE), "");

    ASSERT_TRUE(set->MoveNext());
    ASSERT_FALSE(set->IsEOF());
    EXPECT_EQ(*set->GetColumnStringRaw(1, TRUE, FALSE), "No");
    // A LASTUDT of 0 shows as an empty text, not as a date; 86400 above had to give some text.
    EXPECT_EQ(*set->GetColumnStringRaw(3, TRUE, FALSE), "");

    // From here a fetch no longer rebuilds the display texts. Moving back to TP1 updates the lock
    // owner, but column 1 still shows the "No" made for TP2, so display texts must not be read
    // while this is off.
    set->SetKeepDisplayTexts(FALSE);
    ASSERT_TRUE(set->MoveFirst());
    EXPECT_EQ(set->GetLockOwner(), "USER1");
    EXPECT_EQ(*set->GetColumnStringRaw(1, TRUE, FALSE), "No");
    m_system->ReleaseSet(set);
}

TEST_P(EDIObSetDb, MovesWalkTheRowsInKeyOrder) {
    // Stored as C, A, B, so that insertion order cannot pass for key order.
    for (const char* id : {"'C'", "'A'", "'B'"})
        Insert("EDIPSTD", "TBLID, TBLTYPE", std::string(id) + ", 'V'");
    CEDIObSet* set = m_system->GetSet(450);
    ASSERT_TRUE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    // Reads whichever row is current at the time of the call, trimmed in case the column is padded
    // with blanks.
    const auto key = [set] { return *set->GetColumnString(0, TRUE, TRUE); };
    EXPECT_EQ(key(), "A");
    ASSERT_TRUE(set->MoveLast());
    EXPECT_EQ(key(), "C");
    ASSERT_TRUE(set->MovePrev());
    EXPECT_EQ(key(), "B");
    // Offsets count from the current row: -1 goes from B to A, then 2 goes from A to C.
    ASSERT_TRUE(set->MoveRel(-1));
    EXPECT_EQ(key(), "A");
    ASSERT_TRUE(set->MoveRel(2));
    EXPECT_EQ(key(), "C");
    // Stepping past the last row counts as a successful move; only IsEOF tells that no row is
    // left.
    ASSERT_TRUE(set->MoveNext());
    EXPECT_TRUE(set->IsEOF());
    m_system->ReleaseSet(set);
}

TEST_P(EDIObSetDb, CursorAndLockingFallBackToWhatTheDriverHas) {
    // Both values are bit masks reported by the driver, so the expectations adapt to the driver
    // the test runs on.
    const bool keysets = (Link().GetInfoLong(SQL_SCROLL_OPTIONS) & SQL_SO_KEYSET_DRIVEN) != 0;
    const bool locks = (Link().GetInfoLong(SQL_SCROLL_CONCURRENCY) & SQL_SCCO_LOCK) != 0;

    // Options other than 0 never ask for a locking mode.
    CEDIObSet* reader = m_system->GetSet(450);
    // Open has to succeed even where keyset cursors are lacking; the link then reports that
    // through CanUseDynaset.
    ASSERT_TRUE(reader->Open(CRecordset::dynaset, CRecordset::readOnly));
    EXPECT_EQ(bool(Link().CanUseDynaset()), keysets);
    EXPECT_TRUE(Link().CanLockPessimistic());

    CEDIObSet* writer = m_system->GetSet(450);
    // CRecordset::none is 0, so this open does ask for a locking mode. A driver without one still
    // opens the set, and the link's flag turns false only now, after the reader left it true.
    ASSERT_TRUE(writer->Open(CRecordset::dynaset, CRecordset::none));
    EXPECT_TRUE(writer->IsOpen());
    EXPECT_EQ(bool(Link().CanLockPessimistic()), locks);
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
    m_system->ReleaseSet(reader);
    m_system->ReleaseSet(writer);
}

TEST_P(EDIObSetDb, InsertIsPreparedOnceWithTheFixedConstant) {
    CEDIObSet* full = m_system->GetSet(304);
    // Descriptor 304 lists TBLTYPE as an ordinary column, so it gets a marker like the rest:
    // fifteen columns, fifteen markers.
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
    // The open must come before BuildSQLInsert, because the fetched row supplies the literal 'V'.
    ASSERT_TRUE(shortSet->Open(CRecordset::snapshot, CRecordset::readOnly));
    ASSERT_TRUE(shortSet->BuildSQLInsert());
    EXPECT_EQ(shortSet->GetInsertSQL(),
              "INSERT INTO " + Qualified("EDIPSTD") + "(TBLID,TBLDSC,TBLTYPE) VALUES (?,?,'V')");
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

// Row after row through one set, as a save writes them: an UPDATE unlike the last runs directly, the same
// one again is prepared and serves the rows that follow; each row gets its own values either way.
TEST_P(EDIObSetDb, UpdatesRowAfterRowStoreEachRowsValues) {
    for (const char* key : {"A", "B", "C", "D"})
        Insert("EDIPSTD", "TBLID, TBLDSC, TAG, TBLTYPE", std::string("'") + key + "', '', '', 'V'");
    // Positions in descriptor 304, counted from 0 in the order of the INSERT column list tested
    // above.
    constexpr int kDescription = 1;
    constexpr int kTag = 11;
    const struct {
        std::string key;
        int column;
        std::string value;
    } writes[] = {{"A", kDescription, "a"}, {"B", kDescription, "b"}, {"C", kDescription, "c"},
                  {"D", kTag, "TD"},        {"A", kTag, "TA"},        {"B", kDescription, "b2"},
                  {"C", kDescription, "c2"}};
    // On PostgreSQL a plan prepared on the server is one more round trip to drop: the first row leaves
    // none, the second (the same UPDATE again) the one plan the third uses too.
    const bool postgres = TestDriver() == ScratchDatabase::Driver::PostgreSQL;
    // Expected number of server plans after each of the first three writes; later writes are
    // checked by their stored values only.
    const std::vector<std::string> plansAfter[] = {{"0"}, {"1"}, {"1"}};
    CEDIObSet* set = m_system->GetSet(304);
    ASSERT_NE(set, nullptr);
    // The key filter is set once and stays for the whole loop; a new row only needs a new
    // parameter value.
    ASSERT_TRUE(set->SetFilter({}, {}, TRUE));
    for (std::size_t i = 0; i < std::size(writes); ++i) {
        const auto& write = writes[i];
        ASSERT_TRUE(set->SetParameterValues({&write.key}));
        // Without this, a column changed for the previous row would stay in the UPDATE: D would
        // receive C's description "c" along with its own tag.
        set->ClearChangedColumns();
        ASSERT_TRUE(set->SetFieldValue(write.column, tcText, &write.value, nullptr, nullptr));
        ASSERT_TRUE(set->ExecuteUpdate()) << write.key << " " << write.value;
        if (postgres && i < std::size(plansAfter))
            EXPECT_EQ(QueryRows(Link(), "SELECT COUNT(*) FROM pg_prepared_statements").front(), plansAfter[i])
                << i;
    }
    m_system->ReleaseSet(set);
    // Shows that no value leaked between rows: A keeps "a" when its tag is written later, B and C
    // hold their second descriptions, and D, written once, still has an empty description.
    EXPECT_EQ(QueryRows(m_db->Direct(),
                        "SELECT TBLID, TBLDSC, TAG FROM " + Qualified("EDIPSTD") + " ORDER BY TBLID"),
              (std::vector<std::vector<std::string>>{
                  {"A", "a", "TA"}, {"B", "b2", ""}, {"C", "c2", ""}, {"D", "", "TD"}}));
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{});
}

TEST_P(EDIObSetDb, OpenFailureIsReportedWithTheQualifiedTable) {
    // The set is requested only after its table is gone, so the failure arises in Open and has to
    // come back as FALSE with the set left closed.
    m_db->Direct().ExecuteSQL("DROP TABLE " + Qualified("EDIPSTV"));
    CEDIObSet* set = m_system->GetSet(5400);
    EXPECT_FALSE(set->Open(CRecordset::snapshot, CRecordset::readOnly));
    EXPECT_FALSE(set->IsOpen());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{11041});
    EXPECT_NE(m_messages->TextOf(11041).find("\"" + Qualified("EDIPSTV") + "\""), std::string::npos)
        << m_messages->TextOf(11041);
}

// Test names may not be empty, so the run without a qualifier is called "none".
INSTANTIATE_TEST_SUITE_P(Qualifier, EDIObSetDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
