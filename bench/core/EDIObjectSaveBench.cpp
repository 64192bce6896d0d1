// Saving speed of a stored object: a new code list with 5,000 new entries saved through the object manager
// (one transaction: the header, then each entry's existence check and INSERT), against a plain ODBC loop
// that inserts the same entries with one prepared INSERT in one transaction. Prints rows per second, the
// statements the save sent, both times and their ratio.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kEntries = 5000;
constexpr int kCodeList = 304;
constexpr int kEntryRelation = 1;

std::string EntryValue(int i) {
    return "E" + std::to_string(100000 + i);
}

bool Set(CEDIObRow* row, int field, const std::string& text) {
    return row->SetValue(field, tcText, &text, TRUE, TRUE);
}

// A new code list with its entries in the manager's object, ready to save.
bool BuildCodeList(CEDIObManager& manager) {
    CEDIObject* list = manager.GetObject();
    list->SetOperation(CEDIObject::opNew);
    CEDIObRow* header = nullptr;
    if (!list->Reset() || !list->CreateNewRow(header, TRUE) || !Set(header, 0, "BIG") ||
        !Set(header, 1, "Five thousand entries") || !Set(header, 6, "V") || !Set(header, 8, "CH"))
        return false;
    CEDIObject* entries = header->GetChild(TRUE, kEntryRelation, -1, FALSE, nullptr, nullptr);
    if (!entries)
        return false;
    for (int i = 0; i < kEntries; ++i) {
        CEDIObRow* entry = nullptr;
        if (!entries->CreateNewRow(entry, TRUE) || !Set(entry, 1, EntryValue(i)) ||
            !Set(entry, 2, "Description of entry " + std::to_string(i)))
            return false;
    }
    return true;
}

long InsertPlain(const std::string& dataSource) {
    CDatabase db;
    db.Open(dataSource);
    SQLSetConnectAttr(db.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    HSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    std::string sql = "INSERT INTO EDIPSTV(TBLID,ENTRY,FIELD) VALUES (?,?,?)";
    SQLPrepare(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
    char list[9] = "PLAIN";
    char entry[36] = {};
    char field[64] = {};
    SQLLEN nts = SQL_NTS;
    SQLBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, 8, 0, list, 9, &nts);
    SQLBindParameter(statement, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, 35, 0, entry, 36, &nts);
    SQLBindParameter(statement, 3, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_CHAR, 63, 0, field, 64, &nts);
    long rows = 0;
    for (int i = 0; i < kEntries; ++i) {
        std::snprintf(entry, sizeof entry, "%s", EntryValue(i).c_str());
        std::snprintf(field, sizeof field, "Description of entry %d", i);
        if (SQL_SUCCEEDED(SQLExecute(statement)))
            ++rows;
    }
    SQLEndTran(SQL_HANDLE_DBC, db.m_hdbc, SQL_COMMIT);
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
    return rows;
}

} // namespace

int main() {
    BenchSystem bench;
    if (!bench.IsReady())
        return 1;

    CEDILogicalDB system;
    if (!OpenBenchSystem(system))
        return 1;
    long statements = 0;
    system.GetDatabaseFor(kCodeList)->SetStatementObserver([&](const std::string&) { ++statements; });

    // The object goes before the system that lends it its recordsets.
    auto manager = std::make_unique<CEDIObManager>();
    if (!manager->Init(&system, kCodeList, nullptr) || !BuildCodeList(*manager)) {
        std::fprintf(stderr, "the code list cannot be built\n");
        return 1;
    }
    auto start = BenchClock::now();
    const bool saved = manager->SaveObject(FALSE, FALSE);
    const double save = SecondsSince(start);
    manager.reset();

    start = BenchClock::now();
    const long plainRows = InsertPlain(BenchSystem::DataSource());
    const double plain = SecondsSince(start);

    std::printf("object save: %d new entries and the header in %.3f s, %.0f rows/s, %ld statements\n",
                kEntries, save, (kEntries + 1) / save, statements);
    std::printf("plain ODBC prepared INSERT loop: %ld rows in %.3f s, %.0f rows/s\n", plainRows, plain,
                plainRows / plain);
    std::printf("ratio object save / plain ODBC: %.2f\n", save / plain);
    system.Disconnect();
    return saved && plainRows == kEntries ? 0 : 1;
}
