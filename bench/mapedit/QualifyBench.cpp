// Qualifying a repeating record of 1,000 fields that is qualified once already: a Qualify by a second
// occurrence number made in the command tree (the fields of the first qualification copied into it) and the
// map saved through the object manager, against a prepared INSERT loop of the same 1,000 node rows in one
// transaction, in the same run. Prints both times, the statements sent before and during the save, and the
// ratio (goal at most 2, and no statement per node before the save); `pg` on the command line runs it on a
// throwaway PostgreSQL server.
#include "bench/support/BenchOnScreen.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/StatementTable.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "tests/mapedit/MapDocTestSupport.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMapKind = 500;
constexpr int kFields = 1000;
constexpr int kRecordNode = 1;
constexpr int kFirstQualify = 2;
// Field i gets the node and reference id 10 + i, so the fields take 11 to 1,010, clear of the root
// 0, the record 1 and the Qualify 2.
constexpr int kFirstField = 10;

// The record "R", repeating, with its fields F1 ... F1000.
std::vector<ElementSpec> RecordElements() {
    // The record has id 1 and the fields name it as their parent. Field i gets id i + 1 and
    // position i, so F1 is element 2 and F1000 is element 1,001.
    std::vector<ElementSpec> elements{{1, 0, 4, 1, "R", true}};
    for (int i = 1; i <= kFields; ++i)
        elements.push_back({i + 1, 1, 6, i, "F" + std::to_string(i)});
    return elements;
}

// The map: the record qualified by occurrence 1, the fields under that Qualify.
void WriteMap(const BenchSystem& bench, const std::string& map) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    MapFixture writer(db, bench.Qualifier());
    // One transaction around the whole map keeps the preparation of each round short; it is not
    // part of the measured time.
    db.BeginTrans();
    writer.Header(map, false);
    // After C++ escaping, the stored path is a backslash, R and two backslashes; the field paths
    // below follow the same pattern.
    std::vector<MapFixture::Reference> references{{1, "P", 0, "\\R\\\\"}};
    std::vector<MapFixture::Node> nodes{{0, -1, 0, "R", ""},
                                        {kRecordNode, 0, 10, "M", "R", 1, 1, "Y"},
                                        {kFirstQualify, kRecordNode, 10, "C", "Q"}};
    // Each field gets a reference and a node with the same id, and the node hangs under the
    // Qualify, not directly under the record. With the root, the record and the Qualify, the map
    // starts with 1,003 nodes.
    for (int i = 1; i <= kFields; ++i) {
        references.push_back({kFirstField + i, "P", 0, "\\F" + std::to_string(i) + "\\\\"});
        nodes.push_back({kFirstField + i, kFirstQualify, i * 10, "S", "Z", i, kFirstField + i});
    }
    writer.References(map, references);
    writer.Nodes(map, nodes);
    writer.Commands(map, {{1, kFirstQualify, 10, "Qualify (Occurrence() EQ 1)"}});
    db.CommitTrans();
}

// The baseline: one prepared INSERT of each of the 1,000 node rows, in one transaction. Returns the
// statements executed.
long InsertPlain(const BenchSystem& bench, const std::string& map) {
    // Opening the connection, preparing and committing happen in here, so they count towards the
    // plain time. The connection is separate from the observed one, so these statements stay out
    // of our counts.
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    const std::string table = bench.Qualifier().empty() ? "EDIMAPNODES" : bench.Qualifier() + ".EDIMAPNODES";
    // Without this, each INSERT would commit by itself and the baseline would pay for 1,000
    // commits; SQLEndTran below makes the rows permanent.
    SQLSetConnectAttr(db.m_hdbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0);
    SQLHSTMT insert = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &insert);
    std::string sql =
        "INSERT INTO " + table +
        " (MAPID, UNIQUEID, PARENTID, SEQNO, TYPE, SUBTYPE, ASSOCFWD, ASSOCBCK, POSNO, EDIT, "
        "REFID, REPEATS, QUALIFIED) VALUES (?, ?, 5000, ?, 'S', 'Z', -1, -1, ?, 'N', -1, 'N', 'N')";
    SQLPrepare(insert, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS);
    std::string mapId = map;
    SQLLEN mapLength = SQLLEN(mapId.size());
    SQLINTEGER uniqueId = 0;
    SQLINTEGER seqNo = 0;
    SQLINTEGER posNo = 0;
    // Binding stores the addresses, and the values are read at each SQLExecute. The variables must
    // therefore stay alive and in place until the loop is done, and `mapId` is a copy because the
    // call wants a writable pointer.
    SQLBindParameter(insert, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 16, 0, mapId.data(), 0, &mapLength);
    SQLBindParameter(insert, 2, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &uniqueId, 0, nullptr);
    SQLBindParameter(insert, 3, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &seqNo, 0, nullptr);
    SQLBindParameter(insert, 4, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &posNo, 0, nullptr);
    long executed = 0;
    for (int i = 1; i <= kFields; ++i) {
        // Ids 5,001 to 6,000 do not collide with the nodes WriteMap gave this map, which end at
        // 1,010. For i = 3 the row gets id 5,003, sequence 30 and position 3.
        uniqueId = 5000 + i;
        seqNo = i * 10;
        posNo = i;
        // A failed row is left out of the count, so a printed number below 1,000 shows that the
        // baseline did less work.
        if (SQL_SUCCEEDED(SQLExecute(insert)))
            ++executed;
    }
    SQLFreeHandle(SQL_HANDLE_STMT, insert);
    SQLEndTran(SQL_HANDLE_DBC, db.m_hdbc, SQL_COMMIT);
    return executed;
}

int Run(const BenchOptions& options) {
    BenchSystem bench = BenchSystemOnScreen(options.driver);
    if (!bench.IsReady())
        return 1;
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    std::map<std::string, long> statements;
    long total = 0;
    system.GetDatabaseFor(kMapKind)->SetStatementObserver([&](const std::string& sql) {
        // The first word of the statement and its table form the key, such as "INSERT
        // EDIMAPNODES". A statement without a space is taken whole.
        const std::string kind = sql.substr(0, sql.find(' '));
        ++statements[kind + " " + StatementTable(sql)];
        ++total;
    });
    ScriptedDefinition definition(RecordElements(), true, false);
    std::printf("%s: a record of %d fields qualified by a second occurrence and the map saved; ratio: ours / "
                "prepared INSERT loop of the same node rows (goal at most 2)\n",
                bench.DriverName(), kFields);
    bool complete = true;
    for (int round = 1; round <= options.rounds && complete; ++round) {
        // Each round works on two fresh maps. Reusing ours would add a third qualification, and
        // reusing the plain one would insert the same ids again.
        const std::string ourMap = "QUAL" + std::to_string(round);
        const std::string plainMap = "PLAIN" + std::to_string(round);
        WriteMap(bench, ourMap);
        WriteMap(bench, plainMap);

        auto manager = LoadFirstObject(system, kMapKind, {ourMap});
        complete = manager && manager->GetObject()->OpenForEdit();
        if (!complete)
            break;
        MapTestPage page;
        page.definition = &definition;
        complete = page.CreateEx(0, "bench", WS_POPUP | WS_VISIBLE, CRect{0, 0, 500, 700}, nullptr);
        CMapDetailDoc document(&page);
        auto* tree = new CMapTreeCtl;
        // The steps depend on each other and stop at the first failure: the document is loaded
        // before the tree is filled from it, and the node is looked up only if both worked.
        complete = complete && document.Load(&page, manager->GetObject()->GetCurrentRow()) &&
                   tree->Create(manager.get(), &page, nullptr, 1, ourMap) && tree->Fill(&document);
        CMapNode* record = complete ? document.LookupNode(kRecordNode) : nullptr;
        complete = record != nullptr;
        if (!complete)
            break;
        tree->SendMessage(WM_MAP_EDITABLE, TRUE);
        // The qualify message sent later carries no node; opening the context menu on the record's
        // item is the step that names it to the tree. The script answers 0, no command, so the
        // menu closes without changing the map.
        SetMenuScript([](const CMenu&, CPoint) { return UINT(0); });
        tree->ShowContextMenu({10, 10}, record->GetTreeItem());
        SetMenuScript(nullptr);
        // Messages left over from the preparation are handled here, before the clocks start and
        // the counters are cleared.
        ui::ProcessPendingEvents();

        statements.clear();
        total = 0;
        long beforeSave = 0;
        double qualified = 0;
        double ours = 0;
        double plain = 0;
        long plainStatements = 0;
        RunInTurn(
            round,
            [&] {
                const auto start = BenchClock::now();
                plainStatements = InsertPlain(bench, plainMap);
                plain = SecondsSince(start);
            },
            [&] {
                const auto start = BenchClock::now();
                // The last argument is the occurrence number, 2, since occurrence 1 is already
                // qualified. A result of 0 means failure.
                complete = tree->SendMessage(WM_MAPCMD_QUALIFYOCCURRENCE, 0, 2) != 0;
                qualified = SecondsSince(start);
                // Taken before renumbering and saving, so a statement sent per copied node would
                // show up in this figure. `ours` runs from the same start and includes the time of
                // `qualified`.
                beforeSave = total;
                complete = complete && document.Renumber() && manager->SaveObject(FALSE, FALSE);
                ours = SecondsSince(start);
            });
        // The 1,003 nodes at the start plus a second Qualify and 1,000 copied fields make 2,004.
        // Another total means the fields were not copied as expected, and the round counts as
        // failed.
        complete = complete && document.GetNodeCount() == 2 * kFields + 4;
        std::printf("round %d: qualified %.3f s, qualified and saved %.3f s, %ld statements before the save, "
                    "%ld in all; "
                    "plain %.3f s, %ld statements; ratio %.2f; %d nodes\n",
                    round, qualified, ours, beforeSave, total, plain, plainStatements, ours / plain,
                    document.GetNodeCount());
        for (const auto& [what, count] : statements)
            std::printf("    %-28s %ld\n", what.c_str(), count);
        // The tree was created inside the page, so it goes first. The pending events are then run
        // before the next round builds a new pair.
        tree->DestroyWindow();
        page.DestroyWindow();
        ui::ProcessPendingEvents();
    }
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
