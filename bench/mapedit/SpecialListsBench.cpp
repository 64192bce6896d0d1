// The element special handling dialog's first drop-down over 10,000 code lists and 5,000 translation tables
// each way (lengths 1 to 9; the element takes 2 to 6): the code lists of a mapping that has one, and the
// forward and reverse tables of a mapping that has a translation table, each list read whole and filtered
// by the element's length, against plain SELECTs of the same rows filtered the same way and a sorted fill
// of a drop-down with the names, in the same run. Prints both times, our statements and the ratio (goal at
// most 2); `pg` on the command line runs it on a throwaway PostgreSQL server.
#include "bench/support/BenchSystem.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "mapedit/MapDlgElementSpecial.h"
#include "mapedit/MapElementEditorContext.h"
#include "mapedit/MapElementObject.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapRowValues.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/images/ClientImages.h"
#include "tests/support/LoadedObject.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMapKind = 500;
constexpr int kCodeListKind = 304;
constexpr long kCodeLists = 10000;
constexpr long kTranslationTables = 5000;
// Both bounds are inclusive. Code list lengths are i % 9 + 1, so the kept ones have i % 9 from 1
// to 5: of 10,000 lists that is 5 x 1,111 + 1 = 5,556 names.
constexpr long kMinLength = 2;
constexpr long kMaxLength = 6;

// The element editor as the dialog sees it.
struct BenchEditor : IMapElementEditorContext {
    CWnd* EditorWindow() override { return nullptr; }
    const MapElementInfo& ElementInfo() const override { return element; }
    const MapFieldAttributes& FieldAttributes() const override { return field; }
    LONG MapType() const override { return 0; }
    CEDIObRow* WorkRow() override { return row; }
    BOOL ElementAttributesAlwaysOpen() const override { return FALSE; }
    BOOL FieldAttributesAlwaysOpen() const override { return FALSE; }
    MapElementInfo element;
    MapFieldAttributes field;
    CEDIObRow* row = nullptr;
};

// Tables "<prefix>1" ... of the type, their lengths 1 to 9 in turn, in one statement.
void FillTables(CDatabase& db, const BenchSystem& bench, const std::string& prefix, char type, long rows) {
    const std::string count = std::to_string(rows);
    const std::string table = bench.Qualifier().empty() ? "EDIPSTD" : bench.Qualifier() + ".EDIPSTD";
    const std::string values = "SELECT '" + prefix + "' || i, 'Table', '" + std::string(1, type) +
                               "', CAST(i % 9 + 1 AS VARCHAR(3)), CAST((i + 4) % 9 + 1 AS VARCHAR(3)), ''";
    if (bench.Qualifier().empty())
        db.ExecuteSQL("INSERT INTO " + table +
                      " (TBLID, TBLDSC, TBLTYPE, FLD1LEN, FLD2LEN, LOGLOCK) WITH RECURSIVE n(i) AS (SELECT 1 "
                      "UNION ALL SELECT i + 1 FROM n WHERE i < " +
                      count + ") " + values + " FROM n");
    else
        db.ExecuteSQL("INSERT INTO " + table + " (TBLID, TBLDSC, TBLTYPE, FLD1LEN, FLD2LEN, LOGLOCK) " +
                      values + " FROM generate_series(1, " + count + ") AS n(i)");
}

// Must run before the system is opened and the map loaded, as both the dialog and the plain
// SELECTs read these rows. Type V holds the code lists, T the forward tables and R the reverse
// ones.
void WriteData(const BenchSystem& bench) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    const std::string prefix = bench.Qualifier().empty() ? "" : bench.Qualifier() + ".";
    FillTables(db, bench, "C", 'V', kCodeLists);
    FillTables(db, bench, "F", 'T', kTranslationTables);
    FillTables(db, bench, "R", 'R', kTranslationTables);
    db.ExecuteSQL(
        "INSERT INTO " + prefix +
        "EDIMAPHEAD (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, "
        "COMPREQD, CMPCHK) VALUES ('SBENCH', '', 'Map', 'X12', '850', 'SAMPLE', 'ORDERS', 'S', 'S', 'N', "
        "'N')");
    // The one element mapping of SBENCH; Run opens it as the first child row and copies it for
    // each dialog.
    db.ExecuteSQL(
        "INSERT INTO " + prefix +
        "EDIMAPELE (MAPID, TABLENO, POSNO, OCCURNO, ELEPOSNO, ELEREPEATNO, SUBELEPOSNO, ELEOCCURNO, "
        "PATH, FIELD, QUALELEPOSNO, QUALELEOCCUR, QUALSUBELEPOSNO, QUALPATH, UNIQUEID, ELEMENTQUAL) "
        "VALUES ('SBENCH', 1, 10, 1, 2, 0, 0, 1, 'ORDER', 'ORDNO', 0, 0, 0, '', 0, '')");
    // Gives the PostgreSQL planner current statistics after the bulk insert, so that neither side
    // is timed on plans made from outdated row estimates.
    if (!bench.Qualifier().empty())
        db.ExecuteSQL("ANALYZE " + prefix + "EDIPSTD");
}

// The baseline's read: the names and lengths of one table type through one SELECT, each value read with
// SQLGetData, kept when the length is in the element's range.
void ReadNames(CDatabase& db, const std::string& select, std::vector<std::string>& names) {
    SQLHSTMT statement = SQL_NULL_HSTMT;
    SQLAllocHandle(SQL_HANDLE_STMT, db.m_hdbc, &statement);
    // SQLExecDirect takes a non-const text pointer, hence the copy.
    std::string sql = select;
    if (SQL_SUCCEEDED(SQLExecDirect(statement, reinterpret_cast<SQLCHAR*>(sql.data()), SQL_NTS))) {
        char name[16];
        char length[8];
        SQLLEN nameLength = 0;
        SQLLEN lengthLength = 0;
        // The loop ends when SQLFetch returns SQL_NO_DATA, which does not count as success. The
        // columns are read in ascending order, as not every ODBC driver allows SQLGetData to go
        // back.
        while (SQL_SUCCEEDED(SQLFetch(statement)))
            if (SQL_SUCCEEDED(SQLGetData(statement, 1, SQL_C_CHAR, name, sizeof name, &nameLength)) &&
                SQL_SUCCEEDED(SQLGetData(statement, 2, SQL_C_CHAR, length, sizeof length, &lengthLength))) {
                const long value = std::atol(length);
                if (value >= kMinLength && value <= kMaxLength)
                    names.emplace_back(name, nameLength > 0 ? std::size_t(nameLength) : 0);
            }
    }
    // Freeing the handle also closes its cursor, so the next SELECT starts on a connection with no
    // open result.
    SQLFreeHandle(SQL_HANDLE_STMT, statement);
}

// One list of the dialog: the kind's column set on the mapping, the plain SELECTs of the same rows.
struct ListCase {
    const char* name;
    // The work row's column that receives the current name, which decides whether the dialog is
    // opened on a code list or on a translation table.
    int column;
    const char* current;
    std::vector<std::string> selects;
};

int Run(const BenchOptions& options) {
    // The offscreen platform and the dialog resources have to be in place before the first window
    // or dialog is created.
    ui::StartHeadless();
    InstallClientImages();
    InstallClientDialogs();
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    WriteData(bench);
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    long statements = 0;
    long linkChecks = 0;
    // Both kinds may be served by the same database object, so each object is remembered and gets
    // the observer once.
    std::vector<CEDIDatabase*> observed;
    for (int kind : {kMapKind, kCodeListKind}) {
        CEDIDatabase* database = system.GetDatabaseFor(kind);
        if (database != nullptr && std::find(observed.begin(), observed.end(), database) == observed.end()) {
            // The probe of the database link (on EDIPSVL) is counted apart from the reads of the lists.
            database->SetStatementObserver([&](const std::string& sql) {
                ++statements;
                // Link checks are counted within the statements as well, so the printed total
                // includes them.
                linkChecks += sql.find("EDIPSVL") != std::string::npos ? 1 : 0;
            });
            observed.push_back(database);
        }
    }
    auto manager = LoadFirstObject(system, kMapKind, {"SBENCH"});
    if (!manager || !manager->GetObject()->OpenForEdit())
        return 1;
    CEDIObRow* header = manager->GetObject()->GetCurrentRow();
    // The child object stays with the header row until it is taken back at the end; the mapping
    // row is used through it in every round.
    CEDIObject* mappings = nullptr;
    CEDIObRow* mapping = nullptr;
    if (header == nullptr ||
        !header->OpenChildFirstRow(CMapHeaderObject::kDetailRelations[2], mappings, mapping, FALSE, -1, FALSE,
                                   nullptr, nullptr) ||
        mapping == nullptr)
        return 1;
    BenchEditor editor;
    editor.element.deId = "324";
    editor.element.dataType = "AN";
    editor.element.minLength = std::to_string(kMinLength);
    editor.element.maxLength = std::to_string(kMaxLength);
    editor.field.texts[MapFieldAttributes::field] = "ORDNO";
    editor.field.texts[MapFieldAttributes::dataType] = "AN";

    const std::string prefix = bench.Qualifier().empty() ? "" : bench.Qualifier() + ".";
    const std::string from = "SELECT TBLID, %s FROM " + prefix + "EDIPSTD WHERE TBLTYPE = '%c'";
    // Fills the length column and the type into the pattern: FLD1LEN and V give SELECT TBLID,
    // FLD1LEN FROM EDIPSTD WHERE TBLTYPE = 'V' when there is no qualifier.
    auto select = [&](const char* length, char type) {
        char text[200];
        std::snprintf(text, sizeof text, from.c_str(), length, type);
        return std::string(text);
    };
    // Forward tables are filtered by their second length, reverse ones by their first. The current
    // names pass the filter too: C1 has length 2 and F1 has a second length of 6. The translation
    // case keeps 2,776 forward and 2,780 reverse names, again 5,556.
    const std::array<ListCase, 2> cases = {{
        {"code lists", CMapElementObject::kCodeListField, "C1", {select("FLD1LEN", 'V')}},
        {"translation tables",
         CMapElementObject::kTranslationTableField,
         "F1",
         {select("FLD2LEN", 'T'), select("FLD1LEN", 'R')}},
    }};
    // A connection of its own, so the plain reads never reach the observers and are not counted as
    // ours.
    CDatabase plainDb;
    plainDb.Open(BenchSystem::DataSource());
    // Read once before the rounds, so that the first does not pay for the server's first look-ups.
    for (const ListCase& list : cases) {
        std::vector<std::string> names;
        for (const std::string& sql : list.selects)
            ReadNames(plainDb, sql, names);
    }
    std::printf(
        "%s: the special handling dialog's first drop-down, %ld code lists and %ld translation tables "
        "each way, lengths %ld to %ld kept; ratio: ours / plain SELECTs and sorted drop-down fill "
        "(goal at most 2)\n",
        bench.DriverName(), kCodeLists, kTranslationTables, kMinLength, kMaxLength);
    // Once false it stays false: the round under way still finishes both lists, no further round
    // starts, and the exit code becomes 1.
    bool complete = true;
    for (int round = 1; round <= options.rounds && complete; ++round) {
        for (const ListCase& list : cases) {
            double ours = 0;
            double plain = 0;
            long ourStatements = 0;
            long ourLinkChecks = 0;
            int ourCount = 0;
            int plainCount = 0;
            RunInTurn(
                round,
                [&] {
                    // The plain time covers the reads, the making of the host window and the
                    // sorted fill; destroying the window falls outside it.
                    const auto start = BenchClock::now();
                    std::vector<std::string> names;
                    for (const std::string& sql : list.selects)
                        ReadNames(plainDb, sql, names);
                    CWnd host;
                    host.CreateEx(0, "bench", WS_POPUP, CRect{0, 0, 300, 300}, nullptr);
                    CComboBox combo;
                    combo.Create(CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, CRect{0, 0, 200, 200}, &host, 1);
                    complete = combo.AddStrings(names) >= 0 && complete;
                    plainCount = combo.GetCount();
                    plain = SecondsSince(start);
                    host.DestroyWindow();
                },
                [&] {
                    // The editor's work row: the mapping with the list's current name.
                    CEDIObRow* work = nullptr;
                    if (!mapping->GetObject()->CreateNewRow(work, FALSE) || work == nullptr) {
                        complete = false;
                        return;
                    }
                    // Declared before the dialog, so it is destroyed after it and the dialog never
                    // outlives its row.
                    std::unique_ptr<CEDIObRow> owned(work);
                    // The flag comes last in the condition, so the row is still prepared when an
                    // earlier step has failed.
                    complete = work->CopyFrom(*mapping) &&
                               WriteRowText(work, list.column, list.current, FALSE) && complete;
                    // Drops the change marks left by the preparation, so the dialog starts from an
                    // unmodified row.
                    work->ClearModified();
                    editor.row = work;
                    ScriptedDialogs scripts;
                    // Registered before DoModal, which blocks: the script runs while the dialog is
                    // up and has to end it.
                    scripts.On(CDlgMapElementSpecial::kTemplateId, [&](CWnd& dialog) {
                        // Counters and clock are read only now, which leaves the opening of the
                        // dialog out of the figures.
                        const long before = statements;
                        const long checksBefore = linkChecks;
                        const auto start = BenchClock::now();
                        // SendMessage returns after the dialog has handled the notification, so
                        // the time covers the whole handling of the drop-down.
                        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgMapElementSpecial::kList, CBN_DROPDOWN),
                                           0);
                        ours = SecondsSince(start);
                        ourStatements = statements - before;
                        ourLinkChecks = linkChecks - checksBefore;
                        ourCount = static_cast<CComboBox*>(dialog.GetDlgItem(CDlgMapElementSpecial::kList))
                                       ->GetCount();
                        // Cancel ends the modal loop; IDCANCEL is therefore the result expected
                        // below, and -1 stands for an Init that refused the row.
                        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                    });
                    CDlgMapElementSpecial dialog(editor);
                    const INT_PTR end = dialog.Init(work) ? dialog.DoModal() : -1;
                    if (end != IDCANCEL)
                        std::fprintf(stderr, "the dialog ended with %ld\n", long(end));
                    complete = end == IDCANCEL && complete;
                });
            // Only the number of names is compared, not their text or order; the check for more
            // than zero keeps two empty lists from passing as equal.
            complete = complete && ourCount == plainCount && ourCount > 0;
            std::printf(
                "round %d, %s: ours %.3f s, %ld statements (%ld of them link checks), %d names; plain "
                "%.3f s, %zu statements, %d names; ratio %.2f\n",
                round, list.name, ours, ourStatements, ourLinkChecks, ourCount, plain, list.selects.size(),
                plainCount, ours / plain);
        }
    }
    // TakeChildObject hands the child over to the caller, who deletes it. This has to happen while
    // the manager still holds the header row, and mapping must not be used afterwards.
    delete header->TakeChildObject(CMapHeaderObject::kDetailRelations[2]);
    manager.reset();
    plainDb.Close();
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
