// The qualification dialogs of the Details page, on SQLite and on the PostgreSQL server of the pg tests:
// the hierarchical loop dialog (237) opened on an HL loop of 2,000 mappings with an HL03 code list of 500
// codes, and the loop or segment by element dialog (171) choosing an element whose code list has 5,000
// entries of which 2,000 qualify other mappings; each from Init to the dialog shown and cancelled, against a
// plain read of the same rows and a sorted fill in the same run (goal: at most 2x). Prints the times (fastest
// and median of the rounds), statements and ratio.
//   bench_qualification_dialogs
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTargets.h"
#include "bench/support/BenchTimes.h"
#include "bench/support/CancelEveryBox.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDlgHL.h"
#include "mapedit/MapDlgQualSegElement.h"
#include "mapedit/MapTabPageDetails.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StrUtil.h"
#include "platform/odbc/Database.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/CompositionRoot.h"
#include "shell/OdbcStatement.h"
#include "tests/editor/EditorHost.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/FixtureRows.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kRounds = 5;
constexpr int kMapKind = 500;
constexpr int kMappings = 2000;
// LevelCode yields distinct two-character codes only below 62 * 62 = 3,844, so this count has to
// stay under that.
constexpr int kHL03Codes = 500;
constexpr int kEntries = 5000;
// Has to stay at or below half of kEntries, because the used codes are taken as every second one:
// 2,000 of them reach up to number 3,998 of 4,999.
constexpr int kUsedValues = 2000;
constexpr const char* kDictionary = "BENCHDICT";
constexpr const char* kFormat = "BENCHFMT";
constexpr const char* kMap = "BQUAL";
const DataFormatFixture::FormatSize kFormatSize{5, 5};

// Numbers 0 to 4,999 fit the width of four, which keeps a code within the MAXLEN of 5 that
// WriteRows gives element E01.
std::string Code(int i) {
    return "C" + Padded(i, 4);
}

// HL03 codes have two characters.
std::string LevelCode(int i) {
    // The number is written in base 62, high digit first. 61 gives "0z", 62 gives "10", and the
    // last one used, 499 = 8 * 62 + 3, gives "83". From 3,844 on, the first index would run past
    // the alphabet.
    static const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return std::string(1, alphabet[std::size_t(i) / alphabet.size()]) +
           alphabet[std::size_t(i) % alphabet.size()];
}

// An HL loop and a segment REF whose element E01 has the code list BIG; element 735 has the list HL03.
void WriteRows(CDatabase& db, const std::string& qualifier) {
    // An empty qualifier leaves the bare table name; otherwise the name is prefixed with the
    // qualifier and a dot.
    const auto table = [&](const char* name) {
        return qualifier.empty() ? std::string(name) : qualifier + "." + name;
    };
    db.ExecuteSQL(
        "INSERT INTO " + table("EDISTDSTH") +
        " (STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK) VALUES ('BSTD', 'X', '004010', "
        "'1', 'X', 'Standard', '')");
    db.ExecuteSQL("INSERT INTO " + table("EDISTDTXH") +
                  " (STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK) VALUES ('BSTD', '856', 'SH', 'Ship', '')");
    // HL stands at table 1, position 1 with loop level 1. The mappings written below carry the
    // same table and position, which is what ties them to this loop.
    InsertRows(
        db, table("EDISTDTXD"),
        "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPREP, UNLIMLOOPREP, LOOPLVL",
        {SqlTuple({"'BSTD'", "'856'", "1", "1", "'HL'", "'O'", "1", "0", "99999", "0", "1"}),
         SqlTuple({"'BSTD'", "'856'", "1", "2", "'REF'", "'O'", "99", "0", "0", "0", "0"})});
    InsertRows(db, table("EDISTDSGH"), "STDID, SEGID, DESCRIPT, LOGLOCK",
               {"('BSTD', 'HL', 'Level', '')", "('BSTD', 'REF', 'Reference', '')"});
    InsertRows(db, table("EDISTDDEH"), "STDID, DEID, DATATYPE, MINLEN, MAXLEN, CODELIST, DESCRIPT, LOGLOCK",
               {"('BSTD', '735', 'ID', 1, 5, 'HL03', 'Level Code', '')",
                "('BSTD', 'E01', 'ID', 1, 5, 'BIG', 'Qualifier', '')"});
    // Both code lists go into one batch of 5,500 rows and are told apart by TBLID, so each
    // baseline SELECT has to filter on it.
    std::vector<std::string> entries;
    for (int i = 0; i < kHL03Codes; ++i)
        entries.push_back(SqlTuple({"'HL03'", SqlText(LevelCode(i)), "'Level'"}));
    for (int i = 0; i < kEntries; ++i)
        entries.push_back(SqlTuple({"'BIG'", SqlText(Code(i)), "'Entry'"}));
    InsertRows(db, table("EDIPSTV"), "TBLID, ENTRY, FIELD", entries);
    db.ExecuteSQL(
        "INSERT INTO " + table("EDIMAPHEAD") +
        " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, COMPREQD, "
        "CMPCHK) VALUES (" +
        SqlText(kMap) + ", '', 'Map', 'BSTD', '856', " + SqlText(kDictionary) + ", " + SqlText(kFormat) +
        ", 'S', 'S', 'N', 'N')");
    // The mappings differ by occurrence number and HL node number, both i, and name node 1 as
    // their parent. The codes repeat after 500 mappings: i = 1 and i = 501 both get "01", and i =
    // 500 gets "00". So 2,000 mappings use each HL03 code four times. The first mapping is the one
    // with an empty parent code.
    std::vector<std::string> mappings;
    for (int i = 1; i <= kMappings; ++i)
        mappings.push_back(SqlTuple({SqlText(kMap),
                                     "1",
                                     "1",
                                     std::to_string(i),
                                     "0",
                                     "0",
                                     "0",
                                     "0",
                                     "0",
                                     "0",
                                     "0",
                                     "0",
                                     "''",
                                     "''",
                                     std::to_string(i),
                                     "1",
                                     SqlText(LevelCode(i % kHL03Codes)),
                                     i == 1 ? "''" : SqlText(LevelCode(0)),
                                     "''",
                                     "''"}));
    InsertRows(db, table("EDIMAPSEG"),
               "MAPID, TABLENO, POSNO, OCCURNO, PARTABLENO, PARPOSNO, PAROCCURNO, DEEPSEQNO, QUALOCCURNO, "
               "QUALELEPOS, QUALELEREPEATNO, QUALSUBELEPOS, PATH, SEGLOOPQUAL, HLNODENO, HLPARENTNODENO, "
               "HL03CODE, HLPARENTHL03, HLFIELDHL03, HLFIELDPARENTHL03",
               mappings);
}

// The figures of one dialog. The two vectors gain one time per round, while the counts are
// overwritten and so show the last round.
struct Measured {
    std::vector<double> dialog, plain;
    long statements = 0;
    long rows = 0;
    std::size_t listed = 0;
};

// The first ratio divides the fastest dialog time by the fastest plain time, which may come from
// different rounds; the ratio of the medians shows whether a single lucky round shaped it.
void Print(const char* driver, const char* title, const Measured& m) {
    const double dialog = Fastest(m.dialog), plain = Fastest(m.plain);
    std::printf("%s, %s\n", driver, title);
    std::printf("  dialog: %zu entries in %.4f s (median %.4f s), %ld statements\n", m.listed, dialog,
                Median(m.dialog), m.statements);
    std::printf("  plain read and sorted fill: %ld rows in %.4f s (median %.4f s)\n", m.rows, plain,
                Median(m.plain));
    std::printf("  ratio: %.2f, of the medians %.2f (goal <= 2)\n", dialog / plain,
                Median(m.dialog) / Median(m.plain));
}

// Measures both dialogs on one database. The rows are written before the system is opened on it,
// and the map stays open through the rounds, so loading the map is not part of any time.
void Run(const char* driver, const BenchTarget& target) {
    // This connection writes the rows and later does the baseline reads. The statement observer
    // sits on the system's own link, so the baseline's statements do not enter the dialogs'
    // counts.
    CDatabase db;
    db.OpenEx(target.connect);
    DataFormatFixture(db, target.qualifier).WriteRecordsFormat(kDictionary, kFormat, kFormatSize);
    WriteRows(db, target.qualifier);
    CEDILogicalDB system;
    if (!system.SetDefinition(target.dataSource, target.dataSource, str::Lower(target.qualifier), "OVX")) {
        std::fprintf(stderr, "%s: the system cannot be opened\n", driver);
        return;
    }
    EditorHost host;
    long statements = 0;
    CEDIDatabase* link = system.GetDatabaseFor(kMapKind);
    link->SetStatementObserver([&](const std::string&) { ++statements; });
    auto manager = std::make_unique<CEDIObManager>();
    // The unique_ptr owns the manager. With automatic deletion left on, closing the document's
    // frame at the end would delete it a second time.
    manager->m_bAutoDelete = FALSE;
    const std::string key = kMap;
    if (!manager->Init(&system, kMapKind, nullptr) || !manager->InitSelectionKeys(nullptr, nullptr, FALSE) ||
        !manager->AddSelection({&key}) || !manager->OnOpenDocument(nullptr)) {
        std::fprintf(stderr, "%s: the map cannot be opened\n", driver);
        return;
    }
    auto* view = dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages());
    CMapTabPageDetails* page = nullptr;
    // Walks the pages until one is a Details page. A failed cast to the tab view, or a null page
    // after the last one, ends the loop with page still null, which the next check reports.
    for (int i = 0; view != nullptr && view->GetPage(i) != nullptr && page == nullptr; ++i)
        page = dynamic_cast<CMapTabPageDetails*>(view->GetPage(i));
    // The row count is checked as well, since a partly loaded map would make the HL dialog look
    // faster than it is.
    if (page == nullptr || page->GetSegmentMappingRows().size() != std::size_t(kMappings)) {
        std::fprintf(stderr, "%s: the map's Details page is not there\n", driver);
        return;
    }
    // The rows belong to the open map, and these pointers serve both dialogs in each round, so the
    // map must not be closed or reloaded before the rounds end.
    const std::vector<CEDIObRow*> siblings = page->GetSegmentMappingRows();
    // The order of the first two columns matters: the baseline sorts by column 0, the parent node,
    // and then by column 1, the node.
    const std::string mappingsSelect = "SELECT HLPARENTNODENO, HLNODENO, HL03CODE, HLPARENTHL03, PATH FROM " +
                                       Qualified(target, "EDIMAPSEG") + " WHERE MAPID = " + SqlText(kMap);
    const auto entriesSelect = [&](const char* list) {
        return "SELECT ENTRY, FIELD FROM " + Qualified(target, "EDIPSTV") + " WHERE TBLID = " + SqlText(list);
    };
    // Takes C0000, C0002 and so on up to number 3,998. That leaves 3,000 codes free: the 2,000 odd
    // ones below 4,000 and the 1,000 from 4,000 on.
    std::vector<std::string> used;
    for (int i = 0; i < kUsedValues; ++i)
        used.push_back(Code(i * 2));
    // The element names the list BIG, the same one the baseline reads; the two have to change
    // together.
    const std::vector<MapElementInfo> elements = {{"E01", 1, 0, "ID", "O", "1", "5", "BIG", "Qualifier", 1}};

    Measured hl, element;
    for (int round = 0; round < kRounds; ++round) {
        {
            ScriptedDialogs scripts;
            // The script runs inside DoModal, once the dialog is there. It notes the length of the
            // drop-down and then cancels, so both steps fall within the measured time.
            scripts.On(CDlgMapHL::kTemplateId, [&](CWnd& dialog) {
                hl.listed = std::size_t(dynamic_cast<CComboBox*>(dialog.GetDlgItem(2198))->GetCount());
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
            // Reset right before the dialog is built, so that the count covers its construction,
            // Init and DoModal and nothing from earlier rounds.
            statements = 0;
            const auto start = BenchClock::now();
            CDlgMapHL dialog(page);
            // If Init fails, DoModal is not called. An end other than IDCANCEL means the script
            // did not close the dialog, and the time would be worthless.
            if (!dialog.Init(siblings.front(), siblings, "", "", nullptr, FALSE) ||
                dialog.DoModal() != IDCANCEL) {
                std::fprintf(stderr, "%s: the HL dialog did not open\n", driver);
                return;
            }
            hl.dialog.push_back(SecondsSince(start));
            hl.statements = statements;
        }
        {
            const auto start = BenchClock::now();
            auto rows = OdbcStatement::Rows(db, mappingsSelect);
            const auto codes = OdbcStatement::Rows(db, entriesSelect("HL03"));
            // The values arrive as text and are compared as numbers, because as text "10" would
            // sort before "9". All parents are 1 here, so the node number decides the order.
            std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                return std::pair{std::stol(a[0]), std::stol(a[1])} <
                       std::pair{std::stol(b[0]), std::stol(b[1])};
            });
            hl.plain.push_back(SecondsSince(start));
            // 2,000 mappings and 500 codes give 2,500 rows.
            hl.rows = long(rows.size() + codes.size());
        }
        {
            ScriptedDialogs scripts;
            scripts.On(CDlgMapQualSegElement::kTemplateId, [&](CWnd& dialog) {
                auto* list = dynamic_cast<CComboBox*>(dialog.GetDlgItem(1503));
                // SetCurSel does not send CBN_SELCHANGE, so the notification is sent by hand; the
                // dialog's handling of the choice would otherwise not run. Index 0 is the one
                // element passed to Init. The count of control 1525 is taken afterwards, when the
                // choice has been handled.
                list->SetCurSel(0);
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(1503, CBN_SELCHANGE), LPARAM(list));
                element.listed = std::size_t(dynamic_cast<CComboBox*>(dialog.GetDlgItem(1525))->GetCount());
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            });
            MapLoopQualifyRequest request;
            request.row = siblings.back();
            request.name = "REF";
            // The request holds a pointer to the list, so `used` has to outlive the dialog; it is
            // declared outside the rounds.
            request.usedValues = &used;
            statements = 0;
            const auto start = BenchClock::now();
            CDlgMapQualSegElement dialog(page);
            if (!dialog.Init(request, elements) || dialog.DoModal() != IDCANCEL) {
                std::fprintf(stderr, "%s: the element dialog did not open\n", driver);
                return;
            }
            element.dialog.push_back(SecondsSince(start));
            element.statements = statements;
        }
        {
            const auto start = BenchClock::now();
            const auto rows = OdbcStatement::Rows(db, entriesSelect("BIG"));
            // A hash set keeps the baseline's filter linear; searching the vector would cost up to
            // 2,000 comparisons for each of the 5,000 rows and flatter the dialog's ratio.
            const std::unordered_set<std::string> taken(used.begin(), used.end());
            std::vector<std::string> offered;
            for (const auto& row : rows)
                if (taken.count(row[0]) == 0)
                    offered.push_back(row[0]);
            // Of 5,000 rows read, 3,000 are left to sort. The row count reported is that of the
            // read, not of the codes kept.
            std::sort(offered.begin(), offered.end());
            element.plain.push_back(SecondsSince(start));
            element.rows = long(rows.size());
        }
    }
    Print(driver, "HL dialog on a loop of 2,000 mappings, 500 HL03 codes", hl);
    Print(driver, "element dialog choosing an element of 5,000 codes, 2,000 used", element);
    // A document marked as modified would ask about saving when its frame closes.
    manager->SetModifiedFlag(FALSE);
    // The order matters: the frame closes and its pending messages run while the manager still
    // exists, then the manager goes, and the system it worked on is disconnected last.
    view->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    manager.reset();
    // The observer refers to the local count, so it is taken off before Run returns, and while the
    // link is still connected.
    link->SetStatementObserver(nullptr);
    system.Disconnect();
}

} // namespace

int main() {
    const BenchFolder bench("vlbench-qualification-dialogs");
    if (!bench.IsReady())
        return 1;
    // The user interface is started and its parts are put in place once, before the first run;
    // both runs share them.
    ui::StartHeadless();
    ComposeClientParts();
    ui::InstallWindowSeams();
    CancelEveryBox boxes;
    try {
        // Both databases go through the same Run. A CException from the SQLite run skips the
        // PostgreSQL one and ends the program with 1.
        Run("SQLite", SqliteTarget(bench.Path(), "QUALDLG"));
        RunOnPostgres(bench.Path(), "PGQUALDLG",
                      [](const BenchTarget& target) { Run("PostgreSQL", target); });
    } catch (const CException& e) {
        std::fprintf(stderr, "the benchmark failed: %s\n", e.GetErrorMessage().c_str());
        return 1;
    }
    return 0;
}
