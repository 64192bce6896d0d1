// The standards' own work against plain ODBC on the same rows, on SQLite and on the PostgreSQL server of the
// pg tests: loading a 1,000-value code list the way its page loads it (the list opened for editing, its
// entries read and a join row made for each) against a plain SELECT of those rows; saving 1,000 new values
// of a new code list through the object manager against a prepared INSERT loop in one transaction;
// loading the references of all 150 segments of a standard's definition (segments, their element rows, the
// elements and composites they name) against one plain SELECT per table of those rows; and renaming a
// dictionary of the size of the common EDI standards (150 segments of 20 element rows, 1,000
// elements, 60 transactions, notes, 20 code lists of 1,000 values) against one plain UPDATE per table.
// The segment Details page: a segment of 200 element rows opened as its page opens it (the segment read for
// editing, its element rows and their descriptions read and paired in the member grid's table) against a
// plain SELECT of the rows, and a change to every row saved against a prepared UPDATE loop in one
// transaction; and the Data Element choice list of a dictionary of 1,500 elements against a plain SELECT of
// the ids. Prints the times, the statements each sent and the ratios.
//   bench_standards
#include "bench/support/BenchFigure.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/ClientBench.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "shell/OdbcStatement.h"
#include "standards/StandardsKinds.h"
#include "standards/StdColumnQuery.h"
#include "standards/StdDictObject.h"
#include "standards/StdPartDetailTable.h"
#include "standards/StdPartFields.h"
#include "standards/StdSegmentDetails.h"
#include "standards/XLationDetailRows.h"
#include "tests/support/StandardsFixture.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kDictionary = "BIG";
constexpr int kNewValues = 1000;
// The segment of the Details page benchmark, its element rows, and the elements added for the choice list.
constexpr const char* kWideSegment = "WIDE";
constexpr int kWideRows = 200;
constexpr int kChoiceElements = 1500;
// The member tables of a dictionary, each holding its name in STDID, and its own table first.
constexpr const char* kDictionaryTables[] = {"EDISTDSTH", "EDISTDTXH", "EDISTDTXD", "EDISTDTXN", "EDISTDSGH",
                                             "EDISTDSGD", "EDISTDSGN", "EDISTDDEH", "EDISTDDED", "EDISTDCDN"};

std::string g_newName;

// The rename dialog's answer, as a user typing the new name.
class NamedDictionary : public CStdDictObject {
public:
    int AskRenameName(CEDIObRow* row) override {
        return row->SetValue(stdkind::kDictNameField, tcText, &g_newName, TRUE, TRUE) ? IDOK : IDABORT;
    }
};

std::unique_ptr<CEDIObManager> Manager(CEDILogicalDB& system, int kind) {
    auto manager = std::make_unique<CEDIObManager>();
    manager->m_bAutoDelete = FALSE;
    return manager->Init(&system, kind, nullptr) ? std::move(manager) : nullptr;
}

std::unique_ptr<CEDIObManager> Selected(CEDILogicalDB& system, int kind, const std::string& key) {
    auto manager = Manager(system, kind);
    if (!manager || !manager->InitSelectionKeys(nullptr, nullptr, FALSE) || !manager->AddSelection({&key}) ||
        !manager->LoadFirst(FALSE))
        return nullptr;
    return manager;
}

// The code list opened for editing, its entries read and one join row made for each, as its page loads.
BenchFigure OpenCodeList(CEDILogicalDB& system, long& statements, const std::string& list) {
    BenchFigure figure;
    statements = 0;
    const auto start = BenchClock::now();
    auto manager = Selected(system, stdkind::kCodeList, list);
    CEDIObject* entries = nullptr;
    std::vector<CEDIObRow*> rows;
    CStdCLDetailTable table;
    figure.ok = manager && manager->GetObject()->OpenForEdit() &&
                manager->GetObject()->GetCurrentRow()->ReadChildRows(stdkind::kEntriesRelation, entries, rows,
                                                                     -1, FALSE, nullptr, nullptr) &&
                table.Load(rows, TRUE);
    figure.seconds = SecondsSince(start);
    figure.rows = long(rows.size());
    figure.statements = statements;
    table.DeleteAll();
    return figure;
}

// A new code list with its values, saved through the object manager.
BenchFigure SaveNewValues(CEDILogicalDB& system, long& statements) {
    BenchFigure figure;
    auto manager = Manager(system, stdkind::kCodeList);
    CEDIObject& list = *manager->GetObject();
    list.SetOperation(CEDIObject::opNew);
    CEDIObRow* row = nullptr;
    if (!list.Reset() || !list.CreateNewRow(row, TRUE))
        return {0, 0, 0, false};
    list.SetCurrentRow(row);
    const auto set = [](CEDIObRow* target, int field, const std::string& text) {
        return target->SetValue(field, tcText, &text, FALSE, TRUE) != FALSE;
    };
    const LONG five = 5, sixtyEight = 68, two = 2;
    figure.ok = set(row, stdkind::kTableNameField, "NEWBIG") && set(row, stdkind::kFirstTypeField, "CH") &&
                set(row, stdkind::kSecondTypeField, "CH") && set(row, stdkind::kFirstLengthField, "005") &&
                set(row, stdkind::kSecondLengthField, "063") &&
                row->SetValue(stdkind::kKeyLengthField, tcSmallInt, &five, FALSE, TRUE) &&
                row->SetValue(stdkind::kRecordLengthField, tcSmallInt, &sixtyEight, FALSE, TRUE) &&
                row->SetValue(stdkind::kFieldCountField, tcSmallInt, &two, FALSE, TRUE);
    CEDIObject* entries = row->GetChild(TRUE, stdkind::kEntriesRelation, -1, FALSE, nullptr, nullptr);
    for (int v = 1; figure.ok && entries && v <= kNewValues; ++v) {
        CEDIObRow* entry = nullptr;
        figure.ok = entries->CreateNewRow(entry, TRUE) &&
                    set(entry, stdkind::kEntryValueField, "N" + std::to_string(v)) &&
                    set(entry, stdkind::kEntryTextField, "New value " + std::to_string(v));
    }
    statements = 0;
    const auto start = BenchClock::now();
    figure.ok = figure.ok && entries && manager->SaveObject(FALSE, FALSE);
    figure.seconds = SecondsSince(start);
    figure.rows = kNewValues + 1;
    figure.statements = statements;
    return figure;
}

BenchFigure InsertValuesPlain(CDatabase& db, const std::string& qualifier) {
    const std::string prefix = qualifier.empty() ? "" : qualifier + ".";
    const auto start = BenchClock::now();
    db.BeginTrans();
    OdbcStatement(
        db, "INSERT INTO " + prefix +
                "EDIPSTD (TBLID, TBLDSC, TBLTYPE, KEYLN, RECLN, NUMFLDS, FLD1LEN, FLD1TYP, FLD2LEN, "
                "FLD2TYP, LOGLOCK) VALUES ('PLAINBIG', '', 'V', 5, 68, 2, '005', 'CH', '063', 'CH', '')")
        .Execute();
    OdbcStatement insert(db, "INSERT INTO " + prefix + "EDIPSTV (TBLID, ENTRY, FIELD) VALUES (?, ?, ?)");
    for (int v = 1; v <= kNewValues; ++v)
        insert.Execute({"PLAINBIG", "N" + std::to_string(v), "New value " + std::to_string(v)});
    db.CommitTrans();
    return {SecondsSince(start), kNewValues + 1, kNewValues + 1, true};
}

// Every segment of the dictionary entered as a transaction's definition enters them, then the second load
// phase: the segments' headers and element rows, the elements' headers, the composites' members.
BenchFigure LoadSegmentReferences(CEDILogicalDB& system, long& statements) {
    BenchFigure figure;
    auto manager = Manager(system, stdkind::kTransaction);
    CEDIObject& transaction = *manager->GetObject();
    transaction.SetOperation(CEDIObject::opNew);
    CEDIObRow* header = nullptr;
    if (!transaction.Reset() || !transaction.CreateNewRow(header, TRUE))
        return {0, 0, 0, false};
    statements = 0;
    const auto start = BenchClock::now();
    CStdSegmentDetails detail;
    figure.ok = detail.InitLabels(nullptr, kDictionary, "T001", 0) != FALSE;
    for (int s = 1; figure.ok && s <= StandardsFixture::kBenchmark.segments; ++s) {
        char id[8];
        std::snprintf(id, sizeof id, "S%03d", s);
        CElement* segment = nullptr;
        figure.ok = detail.FindOrCreateSegment(segment, id) != FALSE;
    }
    figure.ok = figure.ok && detail.LoadReferences(header);
    figure.seconds = SecondsSince(start);
    figure.statements = statements;
    return figure;
}

// The segment opened for editing and its Details page's table loaded: element rows, their view rows paired
// by position.
BenchFigure OpenSegmentDetails(CEDILogicalDB& system, long& statements,
                               std::unique_ptr<CEDIObManager>& manager, CStdSGDetailTable& table) {
    BenchFigure figure;
    statements = 0;
    const auto start = BenchClock::now();
    const std::string dictionary = kDictionary;
    const std::string segment = kWideSegment;
    manager = Manager(system, stdkind::kSegment);
    figure.ok = manager && manager->InitSelectionKeys(nullptr, nullptr, FALSE) &&
                manager->AddSelection({&dictionary, &segment}) && manager->LoadFirst(FALSE) &&
                manager->GetObject()->OpenForEdit();
    CEDIObject* members = nullptr;
    CEDIObject* views = nullptr;
    std::vector<CEDIObRow*> memberRows;
    std::vector<CEDIObRow*> viewRows;
    CEDIObRow* root = figure.ok ? manager->GetObject()->GetCurrentRow() : nullptr;
    figure.ok =
        root &&
        root->ReadChildRows(stdpart::kMembersRelation, members, memberRows, -1, FALSE, nullptr, nullptr) &&
        root->ReadChildRows(stdpart::kSegmentViewRelation, views, viewRows, -1, FALSE, nullptr, nullptr) &&
        table.Load(root, members, memberRows, viewRows, TRUE);
    figure.seconds = SecondsSince(start);
    figure.rows = long(memberRows.size());
    figure.statements = statements;
    return figure;
}

// Every element row's requirement changed in the grid's table, then the segment saved.
BenchFigure SaveSegmentDetails(CEDIObManager& manager, CStdSGDetailTable& table, long& statements) {
    BenchFigure figure;
    for (int i = 0; figure.ok && i < table.GetSize(); ++i)
        figure.ok = table.GetPartRow(i)->SetCellText(CStdPartDetailRow::kRequiredItem, "C", TRUE, TRUE);
    statements = 0;
    const auto start = BenchClock::now();
    // As the editor closes: the save lets the segment go.
    figure.ok = figure.ok && manager.SaveObject(TRUE, FALSE);
    figure.seconds = SecondsSince(start);
    figure.rows = table.GetSize();
    figure.statements = statements;
    return figure;
}

BenchFigure UpdateRowsPlain(CDatabase& db, const std::string& prefix) {
    BenchFigure figure;
    const auto start = BenchClock::now();
    db.BeginTrans();
    OdbcStatement update(db, "UPDATE " + prefix +
                                 "EDISTDSGD SET REQUIRED = ? WHERE STDID = ? AND SEGID = ? "
                                 "AND POSNO = ?");
    for (int p = 1; p <= kWideRows; ++p)
        update.Execute({"O", kDictionary, kWideSegment, std::to_string(p)});
    db.CommitTrans();
    figure.seconds = SecondsSince(start);
    figure.rows = kWideRows;
    figure.statements = kWideRows;
    return figure;
}

// The wide segment and the elements that make the dictionary's 1,500 ids.
void WritePageRows(CDatabase& db, const std::string& prefix) {
    db.BeginTrans();
    OdbcStatement(db, "INSERT INTO " + prefix +
                          "EDISTDSGH (STDID, SEGID, DESCRIPT, LOGLOCK) VALUES (?, ?, "
                          "'Wide', '')")
        .Execute({kDictionary, kWideSegment});
    OdbcStatement row(
        db, "INSERT INTO " + prefix +
                "EDISTDSGD (STDID, SEGID, POSNO, DEID, REQUIRED, MAXUSE) VALUES (?, ?, ?, ?, 'O', 1)");
    for (int p = 1; p <= kWideRows; ++p) {
        char element[8];
        std::snprintf(element, sizeof element, "E%04d", p);
        row.Execute({kDictionary, kWideSegment, std::to_string(p), element});
    }
    const int existing = StandardsFixture::kBenchmark.elements + StandardsFixture::kBenchmark.composites;
    OdbcStatement element(db,
                          "INSERT INTO " + prefix +
                              "EDISTDDEH (STDID, DEID, DATATYPE, MINLEN, MAXLEN, DESCRIPT, LOGLOCK) VALUES "
                              "(?, ?, 'AN', 1, 10, 'Added', '')");
    for (int e = 1; e <= kChoiceElements - existing; ++e) {
        char id[8];
        std::snprintf(id, sizeof id, "X%04d", e);
        element.Execute({kDictionary, id});
    }
    db.CommitTrans();
}

BenchFigure RenameDictionary(CEDILogicalDB& system, long& statements, const std::string& from,
                             const std::string& to) {
    RegisterObjectClass(GetObjectClassName(stdkind::kDictionary),
                        [] { return static_cast<CEDIObject*>(new NamedDictionary); });
    g_newName = to;
    BenchFigure figure;
    auto manager = Selected(system, stdkind::kDictionary, from);
    statements = 0;
    const auto start = BenchClock::now();
    figure.ok = manager && manager->GetObject()->Rename();
    figure.seconds = SecondsSince(start);
    figure.statements = statements;
    RegisterObjectClass<CStdDictObject>();
    return figure;
}

BenchFigure RenamePlain(CDatabase& db, const std::string& qualifier, const std::string& from,
                        const std::string& to) {
    const std::string prefix = qualifier.empty() ? "" : qualifier + ".";
    BenchFigure figure;
    const auto start = BenchClock::now();
    db.BeginTrans();
    for (const char* table : kDictionaryTables) {
        OdbcStatement update(db, "UPDATE " + prefix + table + " SET STDID = ? WHERE STDID = ?");
        update.Execute({to, from});
        ++figure.statements;
    }
    db.CommitTrans();
    figure.seconds = SecondsSince(start);
    return figure;
}

long CountDictionaryRows(CDatabase& db, const std::string& qualifier, const std::string& name) {
    long rows = 0;
    for (const char* table : kDictionaryTables)
        rows += std::atol(OdbcStatement::Rows(db,
                                              "SELECT COUNT(*) FROM " +
                                                  (qualifier.empty() ? "" : qualifier + ".") + table +
                                                  " WHERE STDID = ?",
                                              {name})
                              .at(0)
                              .at(0)
                              .c_str());
    return rows;
}

void Run(const char* driver, const BenchTarget& target) {
    CDatabase db;
    db.OpenEx(target.connect);
    StandardsFixture(db, target.qualifier).WriteDictionary(kDictionary, StandardsFixture::kBenchmark);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier))) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    long statements = 0;
    for (int kind : {stdkind::kCodeList, stdkind::kDictionary, stdkind::kTransaction, stdkind::kSegment,
                     stdkind::kCompositeElement})
        system.GetDatabaseFor(kind)->SetStatementObserver([&](const std::string&) { ++statements; });
    std::printf("%s\n", driver);

    const std::string list = StandardsFixture::CodeListName(kDictionary, 1);
    const BenchFigure opened = OpenCodeList(system, statements, list);
    BenchFigure selected;
    const auto start = BenchClock::now();
    selected.rows =
        long(OdbcStatement::Rows(db,
                                 "SELECT * FROM " + (target.qualifier.empty() ? "" : target.qualifier + ".") +
                                     "EDIPSTV WHERE TBLID = ?",
                                 {list})
                 .size());
    selected.seconds = SecondsSince(start);
    selected.statements = 1;
    PrintFigures("code list of 1,000 values loaded as its page loads it", opened,
                 "plain SELECT of its values", selected);

    PrintFigures("1,000 new values saved with their new code list", SaveNewValues(system, statements),
                 "prepared INSERT loop in one transaction", InsertValuesPlain(db, target.qualifier));

    const std::string prefix = target.qualifier.empty() ? "" : target.qualifier + ".";
    BenchFigure referenced;
    const auto plainStart = BenchClock::now();
    for (const char* table : {"EDISTDSGH", "EDISTDSGD", "EDISTDDEH", "EDISTDDED"}) {
        referenced.rows += long(
            OdbcStatement::Rows(db, "SELECT * FROM " + prefix + table + " WHERE STDID = ?", {kDictionary})
                .size());
        ++referenced.statements;
    }
    referenced.seconds = SecondsSince(plainStart);
    BenchFigure loaded = LoadSegmentReferences(system, statements);
    loaded.rows = referenced.rows;
    PrintFigures("150 segments' references loaded (segments, element rows, elements, composites)", loaded,
                 "one plain SELECT per table of the dictionary's rows", referenced);

    WritePageRows(db, prefix);
    {
        std::unique_ptr<CEDIObManager> manager;
        CStdSGDetailTable table;
        const BenchFigure opened = OpenSegmentDetails(system, statements, manager, table);
        BenchFigure plainRows;
        const auto rowsStart = BenchClock::now();
        plainRows.rows = long(
            OdbcStatement::Rows(db, "SELECT * FROM " + prefix + "EDISTDSGDDEHQ WHERE STDID = ? AND SEGID = ?",
                                {kDictionary, kWideSegment})
                .size());
        plainRows.seconds = SecondsSince(rowsStart);
        plainRows.statements = 1;
        PrintFigures("segment Details of 200 element rows opened as its page opens them", opened,
                     "plain SELECT of the rows with their descriptions", plainRows);
        if (manager)
            PrintFigures("200 changed element rows saved with their segment",
                         SaveSegmentDetails(*manager, table, statements),
                         "prepared UPDATE loop in one transaction", UpdateRowsPlain(db, prefix));
        table.DeleteAll();
    }
    BenchFigure choices;
    statements = 0;
    const auto choicesStart = BenchClock::now();
    std::vector<std::string> ids;
    choices.ok = ReadQueryColumn(&system, stdkind::kCompositeElement, stdpart::kIdField,
                                 {{stdpart::kDictionaryField, " = ", kDictionary}}, ids) != FALSE;
    choices.seconds = SecondsSince(choicesStart);
    choices.rows = long(ids.size());
    choices.statements = statements;
    BenchFigure plainIds;
    const auto idsStart = BenchClock::now();
    plainIds.rows = long(
        OdbcStatement::Rows(db, "SELECT DEID FROM " + prefix + "EDISTDDEH WHERE STDID = ?", {kDictionary})
            .size());
    plainIds.seconds = SecondsSince(idsStart);
    plainIds.statements = 1;
    PrintFigures("Data Element choice list of the dictionary's 1,500 elements", choices,
                 "plain SELECT of the ids", plainIds);

    BenchFigure renamed = RenameDictionary(system, statements, kDictionary, "BIG2");
    renamed.rows = CountDictionaryRows(db, target.qualifier, "BIG2");
    renamed.ok = renamed.ok && CountDictionaryRows(db, target.qualifier, kDictionary) == 0;
    BenchFigure plain = RenamePlain(db, target.qualifier, "BIG2", "BIG3");
    plain.rows = CountDictionaryRows(db, target.qualifier, "BIG3");
    PrintFigures("dictionary renamed", renamed, "one plain UPDATE per table in one transaction", plain);
    system.Disconnect();
}

} // namespace

int main() {
    return RunClientBench("vlbench-standards", "STANDARDS", Run);
}
