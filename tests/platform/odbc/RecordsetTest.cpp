#include "platform/odbc/Recordset.h"

#include "platform/base/Time.h"
#include "platform/odbc/Database.h"
#include "tests/platform/odbc/DriverUnderTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A set over the test table as the client's sets use it: every column exchanged by type, key "id", and
// CHAR padding trimmed in the fix-up that follows each fetch.
class ItemSet : public CRecordset {
public:
    explicit ItemSet(CDatabase* db) : CRecordset(db) {
        m_nFields = 7;
        SetKeyColumns({"id"});
    }
    std::string GetDefaultSQL() override { return "SELECT id,code,name,amount,qty,data,stamp FROM items"; }

    void DoFieldExchange(CFieldExchange* pFX) override {
        if (m_nParams != 0) {
            pFX->SetFieldType(CFieldExchange::param);
            RFX_Long(pFX, "DUMMY", m_minQty);
            RFX_Text(pFX, "DUMMY", m_notName);
        }
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "id", m_id);
        RFX_Text(pFX, "code", m_code, 8, SQL_CHAR);
        if (pFX->m_nOperation == CFieldExchange::Fixup)
            m_code.erase(m_code.find_last_not_of(' ') + 1);
        RFX_Text(pFX, "name", m_name, 40);
        RFX_Double(pFX, "amount", m_amount);
        RFX_Int(pFX, "qty", m_qty);
        RFX_LongBinary(pFX, "data", m_data);
        RFX_Date(pFX, "stamp", m_stamp);
    }

    LONG m_id = 0;
    std::string m_code;
    std::string m_name;
    double m_amount = 0;
    int m_qty = 0;
    std::vector<BYTE> m_data;
    TIMESTAMP_STRUCT m_stamp{};
    LONG m_minQty = 0;
    std::string m_notName;
};

// The remaining exchange types, each with a value and with NULL.
class TypesSet : public CRecordset {
public:
    explicit TypesSet(CDatabase* db) : CRecordset(db) {
        m_nFields = 6;
        SetKeyColumns({"id"});
    }
    std::string GetDefaultSQL() override { return "SELECT id,b,f,r,bin,t FROM types ORDER BY id"; }
    void DoFieldExchange(CFieldExchange* pFX) override {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "id", m_id);
        RFX_Byte(pFX, "b", m_byte);
        RFX_Bool(pFX, "f", m_flag);
        RFX_Single(pFX, "r", m_single);
        RFX_Binary(pFX, "bin", m_binary, 4);
        RFX_Date(pFX, "t", m_time);
    }
    LONG m_id = 0;
    BYTE m_byte = 0;
    BOOL m_flag = FALSE;
    float m_single = 0;
    std::vector<BYTE> m_binary;
    CTime m_time;
};

std::vector<LONG> ReadIds(ItemSet& set) {
    std::vector<LONG> ids;
    for (; !set.IsEOF(); set.MoveNext())
        ids.push_back(set.m_id);
    return ids;
}

// The plans PostgreSQL holds for the session.
long ServerPlans(CDatabase& db) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    SQLINTEGER count = -1;
    SQLLEN indicator = 0;
    std::string sql = "SELECT COUNT(*) FROM pg_prepared_statements";
    if (SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS)) &&
        SQL_SUCCEEDED(SQLFetch(statement)))
        SQLGetData(statement, 1, SQL_C_SLONG, &count, 0, &indicator);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return count;
}

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override {
        VL_SCRATCH_DATABASE_OR_SKIP(m_scratch, kDriverUnderTest);
        m_db.OpenEx(m_scratch->ConnectString());
        m_db.ExecuteSQL(std::string("CREATE TABLE items (id INTEGER NOT NULL PRIMARY KEY, code CHAR(8), "
                                    "name VARCHAR(40), amount DOUBLE PRECISION, qty INTEGER, data ") +
                        (kOnPostgres ? "BYTEA" : "BLOB") + ", stamp TIMESTAMP)");
    }

    void Insert(LONG id, const std::string& name, int qty) {
        ItemSet set(&m_db);
        set.Open(CRecordset::snapshot);
        set.AddNew();
        set.m_id = id;
        set.m_name = name;
        set.m_qty = qty;
        ASSERT_TRUE(set.Update());
    }

    // A fresh read of one row through its own set.
    std::unique_ptr<ItemSet> Read(LONG id) {
        auto set = std::make_unique<ItemSet>(&m_db);
        set->m_strFilter = "id = " + std::to_string(id);
        set->Open(CRecordset::snapshot, {}, CRecordset::readOnly);
        return set;
    }

    std::unique_ptr<ScratchDatabase> m_scratch;
    CDatabase m_db;
};

TEST_F(RecordsetTest, InsertedValuesReadBackExactly) {
    const std::vector<BYTE> bytes = {0x00, 0x01, 0xFF, 0x00, 0x7F};
    {
        ItemSet set(&m_db);
        set.Open(CRecordset::snapshot);
        EXPECT_TRUE(set.IsBOF() && set.IsEOF());
        set.AddNew();
        set.m_id = 1;
        set.m_code = "AB";
        set.m_name = "two blanks  "; // VARCHAR keeps its trailing blanks
        set.m_amount = 1234.5;
        set.m_qty = -7;
        set.m_data = bytes;
        set.m_stamp = TIMESTAMP_STRUCT{2024, 2, 29, 23, 59, 58, 0};
        ASSERT_TRUE(set.Update());
    }
    auto row = Read(1);
    ASSERT_FALSE(row->IsEOF());
    EXPECT_EQ(row->m_code, "AB"); // PostgreSQL pads CHAR(8); the fix-up trims it on both drivers
    EXPECT_EQ(row->m_name, "two blanks  ");
    EXPECT_EQ(row->m_amount, 1234.5);
    EXPECT_EQ(row->m_qty, -7);
    EXPECT_EQ(row->m_data, bytes);
    EXPECT_EQ(row->m_stamp.year, 2024);
    EXPECT_EQ(row->m_stamp.day, 29);
    EXPECT_EQ(row->m_stamp.second, 58);
    EXPECT_FALSE(row->IsFieldNull(&row->m_name));
}

TEST_F(RecordsetTest, LongValuesArriveWhole) {
    const std::string longName(40, 'x');
    std::vector<BYTE> bigData(100000);
    for (std::size_t i = 0; i < bigData.size(); ++i)
        bigData[i] = BYTE(i * 7);
    {
        ItemSet set(&m_db);
        set.Open(CRecordset::snapshot);
        set.AddNew();
        set.m_id = 1;
        set.m_name = longName;
        set.m_data = bigData;
        ASSERT_TRUE(set.Update());
    }
    auto row = Read(1);
    EXPECT_EQ(row->m_name, longName);
    EXPECT_EQ(row->m_data, bigData);
}

TEST_F(RecordsetTest, EveryExchangeTypeRoundTripsWithValueAndNull) {
    m_db.ExecuteSQL(std::string("CREATE TABLE types (id INTEGER NOT NULL PRIMARY KEY, b SMALLINT, f INTEGER, "
                                "r REAL, bin ") +
                    (kOnPostgres ? "BYTEA" : "BLOB") + ", t TIMESTAMP)");
    m_db.ExecuteSQL("INSERT INTO types (id, f) VALUES (2, -1)");
    const CTime when(2023, 7, 14, 9, 30, 5);
    {
        TypesSet set(&m_db);
        set.Open(CRecordset::snapshot);
        set.AddNew();
        set.m_id = 1;
        set.m_byte = 200;
        set.m_flag = TRUE;
        set.m_single = 2.5f;
        set.m_binary = {0xDE, 0xAD, 0x00, 0xEF, 0x01, 0x02}; // longer than the first read of 4 bytes
        set.m_time = when;
        ASSERT_TRUE(set.Update());
    }
    TypesSet set(&m_db);
    set.Open(CRecordset::snapshot, {}, CRecordset::readOnly);
    EXPECT_EQ(set.m_byte, 200);
    EXPECT_EQ(set.m_flag, TRUE);
    EXPECT_EQ(set.m_single, 2.5f);
    EXPECT_EQ(set.m_binary, (std::vector<BYTE>{0xDE, 0xAD, 0x00, 0xEF, 0x01, 0x02}));
    EXPECT_EQ(set.m_time, when);
    set.MoveNext();
    EXPECT_EQ(set.m_flag, TRUE); // any non-zero flag reads as TRUE
    for (const void* field : {static_cast<const void*>(&set.m_byte), static_cast<const void*>(&set.m_single),
                              static_cast<const void*>(&set.m_binary), static_cast<const void*>(&set.m_time)})
        EXPECT_TRUE(set.IsFieldNull(field));
    EXPECT_TRUE(set.m_binary.empty());
    EXPECT_EQ(set.m_time, CTime());
}

// A zero stored into a new row is a value like any other, not the empty field it started as.
TEST_F(RecordsetTest, ZeroStoredInANewRowIsWritten) {
    Insert(0, "zero", 0);
    auto row = Read(0);
    ASSERT_FALSE(row->IsEOF());
    EXPECT_FALSE(row->IsFieldNull(&row->m_qty));
    EXPECT_EQ(row->m_qty, 0);
}

TEST_F(RecordsetTest, UnsetFieldsAreNullAndNullCanBeWritten) {
    Insert(1, "only name", 5);
    auto row = Read(1);
    EXPECT_TRUE(row->IsFieldNull(&row->m_code));
    EXPECT_TRUE(row->IsFieldNull(&row->m_amount));
    EXPECT_TRUE(row->IsFieldNull(&row->m_data));
    EXPECT_TRUE(row->IsFieldNull(&row->m_stamp));
    EXPECT_FALSE(row->IsFieldNull(&row->m_qty));
    EXPECT_EQ(row->m_amount, 0.0);

    ItemSet set(&m_db);
    set.Open(CRecordset::snapshot);
    set.Edit();
    set.SetFieldNull(&set.m_name);
    ASSERT_TRUE(set.Update());
    auto reread = Read(1);
    EXPECT_TRUE(reread->IsFieldNull(&reread->m_name));
    EXPECT_EQ(reread->m_qty, 5);
}

TEST_F(RecordsetTest, EditWritesOnlyTheChangedFields) {
    Insert(1, "first", 1);
    ItemSet set(&m_db);
    set.Open(CRecordset::snapshot);
    // Someone else changes the quantity after our read; our edit of the name must not undo it.
    m_db.ExecuteSQL("UPDATE items SET qty = 99 WHERE id = 1");
    set.Edit();
    set.m_name = "renamed";
    ASSERT_TRUE(set.Update());
    auto row = Read(1);
    EXPECT_EQ(row->m_name, "renamed");
    EXPECT_EQ(row->m_qty, 99);

    // Nothing changed: no statement, and Update says so.
    set.Edit();
    EXPECT_FALSE(set.Update());
}

TEST_F(RecordsetTest, KeyChangeAndDeleteFindTheRowByItsKeys) {
    Insert(1, "a", 1);
    Insert(2, "b", 2);
    ItemSet set(&m_db);
    set.m_strSort = "id";
    set.Open(CRecordset::snapshot);
    set.Edit();
    set.m_id = 10; // the row is found by its key as read, then gets the new key
    ASSERT_TRUE(set.Update());
    set.Edit();
    set.m_name = "a again";
    ASSERT_TRUE(set.Update());
    EXPECT_EQ(Read(10)->m_name, "a again");

    set.MoveNext();
    ASSERT_FALSE(set.IsEOF());
    set.Delete();
    EXPECT_TRUE(set.IsDeleted());
    EXPECT_TRUE(Read(2)->IsEOF());
    EXPECT_FALSE(Read(10)->IsEOF());
}

TEST_F(RecordsetTest, UpdateOfARowSomeoneDeletedFails) {
    Insert(1, "a", 1);
    ItemSet set(&m_db);
    set.Open(CRecordset::snapshot);
    m_db.ExecuteSQL("DELETE FROM items WHERE id = 1");
    set.Edit();
    set.m_name = "lost";
    try {
        set.Update();
        FAIL() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, AFX_SQL_ERROR_NO_ROWS_AFFECTED);
    }
    // Deleting it again is no failure: the row is gone either way.
    set.CancelUpdate();
    EXPECT_NO_THROW(set.Delete());
}

TEST_F(RecordsetTest, DriverErrorBecomesCDBExceptionWithStateAndText) {
    Insert(1, "a", 1);
    ItemSet set(&m_db);
    set.Open(CRecordset::snapshot);
    set.AddNew();
    set.m_id = 1; // duplicate key
    try {
        set.Update();
        FAIL() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, SQL_ERROR);
        EXPECT_EQ(e.SqlState().size(), 5u);
        EXPECT_FALSE(e.m_strError.empty());
    }
    // The prepared INSERT is reused and still works after the failure.
    set.CancelUpdate();
    set.AddNew();
    set.m_id = 2;
    EXPECT_TRUE(set.Update());
    EXPECT_FALSE(Read(2)->IsEOF());
}

TEST_F(RecordsetTest, RollbackLeavesNothingBehind) {
    ASSERT_TRUE(m_db.BeginTrans());
    Insert(1, "in transaction", 1);
    Insert(2, "in transaction", 2);
    ASSERT_TRUE(m_db.Rollback());
    ItemSet set(&m_db);
    set.Open(CRecordset::snapshot);
    EXPECT_TRUE(set.IsEOF());
}

TEST_F(RecordsetTest, ParametersBindInMarkerOrderAndRequeryTakesNewValues) {
    Insert(1, "keep", 5);
    Insert(2, "skip", 6);
    Insert(3, "keep", 1);
    Insert(4, "keep", 9);
    // A scrolling set and a forward-only one: PostgreSQL's driver reads the second through a plan of its own
    // when it is prepared.
    for (const UINT openType : {UINT(CRecordset::snapshot), UINT(CRecordset::forwardOnly)}) {
        SCOPED_TRACE(openType == CRecordset::snapshot ? "snapshot" : "forward only");
        const bool plansShow = kOnPostgres && openType == CRecordset::forwardOnly;
        ItemSet set(&m_db);
        set.m_nParams = 2;
        set.m_strFilter = "qty >= ? AND name <> ?";
        set.m_strSort = "id";
        set.m_minQty = 5;
        set.m_notName = "skip";
        set.Open(openType, {}, CRecordset::readOnly);
        EXPECT_EQ(ReadIds(set), (std::vector<LONG>{1, 4}));
        EXPECT_EQ(set.GetSQL(),
                  "SELECT id,code,name,amount,qty,data,stamp FROM items WHERE qty >= ? AND name <> ? "
                  "ORDER BY id");

        // Run once, the text leaves no plan on the server to be dropped again.
        if (plansShow)
            EXPECT_EQ(ServerPlans(m_db), 0);

        set.m_minQty = 0;
        set.m_notName = "keep";
        set.Requery();
        EXPECT_EQ(ReadIds(set), (std::vector<LONG>{2}));
        // Run again, it was prepared; the third run reuses that statement with its own values.
        set.m_minQty = 6;
        set.m_notName = "none";
        set.Requery();
        EXPECT_EQ(ReadIds(set), (std::vector<LONG>{2, 4}));
        if (plansShow)
            EXPECT_EQ(ServerPlans(m_db), 1);

        // Another text after a prepared one runs as itself.
        set.m_strFilter = "qty < ? AND name = ?";
        set.m_minQty = 5;
        set.m_notName = "keep";
        set.Requery();
        EXPECT_EQ(ReadIds(set), (std::vector<LONG>{3}));
    }
}

TEST_F(RecordsetTest, ScrollingMovesAndCounts) {
    for (LONG id = 1; id <= 4; ++id)
        Insert(id, "row", int(id));
    ItemSet set(&m_db);
    set.m_strSort = "id DESC";
    set.Open(CRecordset::snapshot, {}, CRecordset::readOnly);
    EXPECT_EQ(set.m_id, 4);
    set.MoveLast();
    EXPECT_EQ(set.m_id, 1);
    EXPECT_EQ(set.GetRecordCount(), 4);
    set.MovePrev();
    EXPECT_EQ(set.m_id, 2);
    set.SetAbsolutePosition(2);
    EXPECT_EQ(set.m_id, 3);
    set.MoveFirst();
    EXPECT_EQ(set.m_id, 4);
    set.MovePrev();
    EXPECT_TRUE(set.IsBOF());
    EXPECT_FALSE(set.IsEOF());
    set.MoveNext();
    EXPECT_EQ(set.m_id, 4);
    set.Move(10);
    EXPECT_TRUE(set.IsEOF());
}

TEST_F(RecordsetTest, ForwardOnlyMovesOnlyForward) {
    Insert(1, "a", 1);
    Insert(2, "b", 2);
    ItemSet set(&m_db);
    set.Open(CRecordset::forwardOnly, {}, CRecordset::readOnly);
    EXPECT_FALSE(set.CanScroll());
    set.MoveNext();
    EXPECT_FALSE(set.IsEOF());
    try {
        set.MovePrev();
        FAIL() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, AFX_SQL_ERROR_RECORDSET_FORWARD_ONLY);
    }
    set.MoveNext();
    EXPECT_TRUE(set.IsEOF());
}

TEST_F(RecordsetTest, MissingCursorTypesRaiseTheFallbackErrors) {
    Insert(1, "a", 1);
    ItemSet set(&m_db);
    // SQLite has static cursors only; PostgreSQL also keyset-driven ones.
    if (kOnPostgres) {
        set.Open(CRecordset::dynaset);
        EXPECT_EQ(set.m_id, 1);
    } else {
        try {
            set.Open(CRecordset::dynaset);
            FAIL() << "no exception";
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_nRetCode, AFX_SQL_ERROR_DYNASET_NOT_SUPPORTED);
            EXPECT_FALSE(e.m_strError.empty());
        }
        EXPECT_FALSE(set.IsOpen());
    }
    // A dynamic cursor is taken as the driver offers it.
    set.Open(CRecordset::dynamic, {}, CRecordset::readOnly);
    EXPECT_EQ(set.m_id, 1);

    // Row locking: SQLite grants it, PostgreSQL's driver does not, and the set stays open either way.
    set.Open(CRecordset::snapshot);
    if (kOnPostgres) {
        try {
            set.SetLockingMode(CRecordset::pessimistic);
            FAIL() << "no exception";
        } catch (const CDBException& e) {
            EXPECT_EQ(e.m_nRetCode, AFX_SQL_ERROR_LOCK_MODE_NOT_SUPPORTED);
        }
    } else {
        EXPECT_NO_THROW(set.SetLockingMode(CRecordset::pessimistic));
    }
    EXPECT_TRUE(set.IsOpen());
}

TEST_F(RecordsetTest, ReadOnlyAndAppendOnlySetsRefuseWrites) {
    Insert(1, "a", 1);
    struct Case {
        DWORD options;
        bool addNew, edit, del;
    };
    for (const Case& c : {Case{CRecordset::readOnly, false, false, false},
                          Case{CRecordset::appendOnly, true, false, false}}) {
        ItemSet set(&m_db);
        set.Open(CRecordset::snapshot, {}, c.options);
        auto refused = [](auto&& action) {
            try {
                action();
            } catch (const CDBException& e) {
                return e.m_nRetCode == AFX_SQL_ERROR_RECORDSET_READONLY;
            }
            return false;
        };
        EXPECT_EQ(refused([&] { set.Edit(); }), !c.edit);
        EXPECT_EQ(refused([&] { set.Delete(); }), !c.del);
        EXPECT_EQ(refused([&] { set.AddNew(); }), !c.addNew);
    }
}

TEST_F(RecordsetTest, WritesNeedACurrentRowAndKnownKeys) {
    ItemSet empty(&m_db);
    empty.Open(CRecordset::snapshot);
    try {
        empty.Edit();
        FAIL() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, AFX_SQL_ERROR_NO_CURRENT_RECORD);
    }
    Insert(1, "a", 1);
    ItemSet keyless(&m_db);
    keyless.SetKeyColumns({});
    keyless.Open(CRecordset::snapshot);
    keyless.Edit();
    keyless.m_name = "b";
    // Without keys an UPDATE could hit every row: it is refused instead.
    EXPECT_THROW(keyless.Update(), CDBException);
    EXPECT_EQ(Read(1)->m_name, "a");
}

TEST_F(RecordsetTest, FieldCountMismatchIsRefused) {
    ItemSet set(&m_db);
    set.m_nFields = 6;
    try {
        set.Open(CRecordset::snapshot);
        FAIL() << "no exception";
    } catch (const CDBException& e) {
        EXPECT_EQ(e.m_nRetCode, AFX_SQL_ERROR_FIELD_SCHEMA_MISMATCH);
    }
    EXPECT_FALSE(set.IsOpen());
}

TEST_F(RecordsetTest, ClosingTheDatabaseClosesItsRecordsets) {
    ItemSet set(&m_db);
    set.Open(CRecordset::snapshot);
    m_db.Close();
    EXPECT_FALSE(set.IsOpen());
}

// The names and codes of the test table by id, the names read with a small first read size, so that long
// names overflow the room a read in blocks gives them.
class NameSet : public CRecordset {
public:
    explicit NameSet(CDatabase* db) : CRecordset(db) { m_nFields = 3; }
    std::string GetDefaultSQL() override { return "SELECT id,name,code FROM items ORDER BY id"; }
    void DoFieldExchange(CFieldExchange* pFX) override {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "id", m_id);
        RFX_Text(pFX, "name", m_name, 4);
        RFX_Text(pFX, "code", m_code, 8);
    }
    LONG m_id = 0;
    std::string m_name;
    std::string m_code;
};

// A read of the names (and of names and codes) after the first row, many rows a fetch: every row once and in
// order, NULLs as NULL, names too long for their room whole (with the codes of their rows), the count and
// the end as moving row by row leaves them; stopping early, and the sets that read row by row instead.
TEST_F(RecordsetTest, TextFieldsReadInBlocksMatchReadingRowByRow) {
    constexpr LONG kRows = 600; // more than two blocks
    const auto nameOf = [](LONG id) -> std::optional<std::string> {
        if (id % 7 == 0)
            return std::nullopt;
        if (id % 100 == 0)
            return std::string(30, char('a' + id / 100)) + "\xc3\xa9"; // longer than its room
        return "n" + std::to_string(id);
    };
    const auto codeOf = [](LONG id) -> std::optional<std::string> {
        if (id % 5 == 0)
            return std::nullopt;
        return "c" + std::to_string(id);
    };
    // A CHAR(8) value as the server gives it back: PostgreSQL pads it with blanks, SQLite keeps it as stored.
    const auto storedCodeOf = [&](LONG id) -> std::optional<std::string> {
        std::optional<std::string> code = codeOf(id);
        if (code && kOnPostgres)
            code->resize(8, ' ');
        return code;
    };
    const auto quoted = [](const std::optional<std::string>& text) {
        return text ? "'" + *text + "'" : std::string("NULL");
    };
    std::string insert = "INSERT INTO items (id, name, code) VALUES ";
    for (LONG id = 1; id <= kRows; ++id)
        insert += (id > 1 ? ",(" : "(") + std::to_string(id) + "," + quoted(nameOf(id)) + "," +
                  quoted(codeOf(id)) + ")";
    m_db.ExecuteSQL(insert);

    NameSet set(&m_db);
    set.Open(CRecordset::snapshot, {}, CRecordset::readOnly);
    ASSERT_EQ(set.m_id, 1);
    std::vector<std::optional<std::string>> read;
    const std::optional<bool> end = set.ReadTextFieldsToEnd({1}, [&] {
        read.push_back(set.IsFieldNull(&set.m_name) ? std::nullopt : std::optional(set.m_name));
        return true;
    });
    ASSERT_EQ(end, std::optional(true));
    ASSERT_EQ(read.size(), std::size_t(kRows - 1));
    for (LONG id = 2; id <= kRows; ++id)
        EXPECT_EQ(read[std::size_t(id - 2)], nameOf(id)) << "row " << id;
    EXPECT_TRUE(set.IsEOF());
    EXPECT_EQ(set.GetRecordCount(), kRows);
    set.MoveFirst();
    EXPECT_EQ(set.m_id, 1);

    using Texts = std::pair<std::optional<std::string>, std::optional<std::string>>;
    std::vector<Texts> pairs;
    ASSERT_EQ(set.ReadTextFieldsToEnd({2, 1}, [&] {
        pairs.emplace_back(set.IsFieldNull(&set.m_name) ? std::nullopt : std::optional(set.m_name),
                           set.IsFieldNull(&set.m_code) ? std::nullopt : std::optional(set.m_code));
        return true;
    }),
              std::optional(true));
    ASSERT_EQ(pairs.size(), std::size_t(kRows - 1));
    for (LONG id = 2; id <= kRows; ++id)
        EXPECT_EQ(pairs[std::size_t(id - 2)], Texts(nameOf(id), storedCodeOf(id))) << "row " << id;
    EXPECT_EQ(set.GetRecordCount(), kRows);
    set.MoveFirst();

    int rows = 0;
    EXPECT_EQ(set.ReadTextFieldsToEnd({1}, [&] { return ++rows < 300; }), std::optional(false));
    EXPECT_EQ(rows, 300);
    EXPECT_TRUE(set.IsEOF());

    set.MoveFirst();
    EXPECT_EQ(set.ReadTextFieldsToEnd({1, 0}, [] { return true; }), std::nullopt); // a number among them
    NameSet forward(&m_db);
    forward.Open(CRecordset::forwardOnly, {}, CRecordset::readOnly);
    EXPECT_EQ(forward.ReadTextFieldsToEnd({1}, [] { return true; }), std::nullopt);
    forward.MoveNext();
    EXPECT_EQ(forward.m_id, 2);
}

} // namespace
