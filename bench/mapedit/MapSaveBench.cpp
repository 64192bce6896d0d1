// Saving an edited data transformation map: a new node inserted before 1,000 stored sibling nodes, the
// tree renumbered (every sibling gets a new SEQNO) and the map saved through the object manager, against a
// prepared UPDATE loop of the changed node rows plus one INSERT in one transaction, in the same run. Prints
// both times, the statements the save sent by kind and table, and the ratio; `pg` on the command line runs
// it on a throwaway PostgreSQL server.
#include "bench/support/BenchSystem.h"
#include "bench/support/StatementTable.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapMessages.h"
#include "mapedit/MapNode.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Wnd.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMapKind = 500;
constexpr int kSiblings = 1000;
constexpr int kSeqStep = 10;
constexpr const char* kMap = "SAVEMAP";

// The Details page: a map without a base document, references as they are.
class QuietPage : public CWnd {
public:
    QuietPage() {
        MapMessage(WM_MAP_GETBASEDOCUMENT, [](WPARAM wParam, LPARAM) {
            *reinterpret_cast<CDocumentDetail**>(wParam) = nullptr;
            return LRESULT(TRUE);
        });
        MapMessage(WM_MAP_RESOLVEREFERENCE, [](WPARAM, LPARAM lParam) {
            auto& request = *reinterpret_cast<CMapRefRequest*>(lParam);
            request.result = request.name;
            return LRESULT(TRUE);
        });
    }
};

// The map: its root and 1,000 comment nodes below it, SEQNO 10, 20, ...; the "G" record it stamps.
void WriteMap(const BenchSystem& bench, const std::string& map) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    MapFixture writer(db, bench.Qualifier());
    db.BeginTrans();
    writer.Header(map, false);
    std::vector<MapFixture::Node> nodes{{0, -1, 0, "R", ""}};
    for (int i = 1; i <= kSiblings; ++i)
        nodes.push_back({i, 0, i * kSeqStep, "T", "G", -1, -1, "N", "Node " + std::to_string(i)});
    writer.Nodes(map, nodes);
    db.CommitTrans();
}

void WriteStampRecord(const BenchSystem& bench) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    const std::string table = bench.Qualifier().empty() ? "EDIPSVL" : bench.Qualifier() + ".EDIPSVL";
    db.ExecuteSQL("INSERT INTO " + table + " (SYSKEY, SYSDATA) VALUES ('G', '" + std::string(60, ' ') + "')");
}

// The baseline: one prepared UPDATE of SEQNO by key for each sibling and one INSERT of the new node, in one
// transaction. Returns the statements executed.
long SavePlain(const BenchSystem& bench, const std::string& map) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    const std::string table = bench.Qualifier().empty() ? "EDIMAPNODES" : bench.Qualifier() + ".EDIMAPNODES";
    SQLSetConnectAttr(db.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    long executed = 0;
    SQLHSTMT update = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &update);
    std::string sql = "UPDATE " + table + " SET SEQNO = ? WHERE MAPID = ? AND UNIQUEID = ?";
    SQLPrepare(update, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
    SQLINTEGER seqNo = 0;
    SQLINTEGER uniqueId = 0;
    std::string mapId = map;
    SQLLEN mapLength = SQLLEN(mapId.size());
    SQLBindParameter(update, 1, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &seqNo, 0, nullptr);
    SQLBindParameter(update, 2, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 16, 0, mapId.data(), 0, &mapLength);
    SQLBindParameter(update, 3, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &uniqueId, 0, nullptr);
    for (int i = 1; i <= kSiblings; ++i) {
        seqNo = (i + 1) * kSeqStep + 1;
        uniqueId = i;
        if (SQL_SUCCEEDED(SQLExecute(update)))
            ++executed;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, update);
    std::string insert =
        "INSERT INTO " + table +
        " (MAPID, UNIQUEID, PARENTID, SEQNO, TYPE, SUBTYPE, ASSOCFWD, ASSOCBCK, POSNO, EDIT, "
        "REFID, REPEATS, QUALIFIED) VALUES ('" +
        map + "', 9999, 0, 10, 'T', 'G', -1, -1, -1, 'N', -1, 'N', 'N')";
    db.ExecuteSQL(insert);
    ++executed;
    SQLEndTran(SQL_HANDLE_DBC, db.m_hdbc, SQL_COMMIT);
    return executed;
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    WriteStampRecord(bench);
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    std::map<std::string, long> statements;
    long total = 0;
    system.GetDatabaseFor(kMapKind)->SetStatementObserver([&](const std::string& sql) {
        const std::string kind = sql.substr(0, sql.find(' '));
        ++statements[kind + " " + StatementTable(sql)];
        ++total;
    });

    bool complete = true;
    std::printf("%s: a node inserted before %d stored siblings, renumbered and saved\n", bench.DriverName(),
                kSiblings);
    for (int round = 1; round <= options.rounds; ++round) {
        const std::string ourMap = kMap + std::to_string(round);
        const std::string plainMap = "PLAIN" + std::to_string(round);
        WriteMap(bench, ourMap);
        WriteMap(bench, plainMap);

        auto manager = LoadFirstObject(system, kMapKind, {ourMap});
        complete = complete && manager && manager->GetObject()->OpenForEdit();
        if (!complete)
            break;
        QuietPage page;
        CMapDetailDoc document(&page);
        CEDIObRow* added = nullptr;
        CMapNode* node = nullptr;
        complete = document.Load(&page, manager->GetObject()->GetCurrentRow()) &&
                   document.AddNodeRow(added, 0, "T", "G", TRUE) && document.AddNode(added, node, nullptr) &&
                   document.GetRootNode()->InsertChild(node, 0) && document.Renumber();
        if (!complete)
            break;
        statements.clear();
        total = 0;
        double ours = 0;
        double plain = 0;
        long plainStatements = 0;
        RunInTurn(
            round,
            [&] {
                const auto start = BenchClock::now();
                plainStatements = SavePlain(bench, plainMap);
                plain = SecondsSince(start);
            },
            [&] {
                const auto start = BenchClock::now();
                complete = complete && manager->SaveObject(FALSE, FALSE);
                ours = SecondsSince(start);
            });
        std::printf("round %d: save %.3f s, %ld statements; plain %.3f s, %ld statements; ratio %.2f\n",
                    round, ours, total, plain, plainStatements, ours / plain);
        for (const auto& [what, count] : statements)
            std::printf("    %-28s %ld\n", what.c_str(), count);
    }
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
