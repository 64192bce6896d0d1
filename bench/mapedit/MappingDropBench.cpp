// Mapping by drop in the command tree of a data transformation map whose record holds 2,000 fields: a target
// item dropped onto the record (the new MapTo goes under an element of 2,000 children) and onto its last
// field (found among 2,000 siblings), each drop a new pair. Printed for information, with a plain walk over
// the same 2,000 child nodes comparing their names as the least such a drop has to do; `pg` on the command
// line runs it on a throwaway PostgreSQL server.
#include "bench/support/BenchOnScreen.h"
#include "bench/support/BenchSystem.h"
#include "bench/support/BenchTimes.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "editor/DocDefMessages.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentItem.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "tests/mapedit/MapDocTestSupport.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMapKind = 500;
constexpr int kFields = 2000;
constexpr int kRecordNode = 1;
constexpr int kFirstField = 10;
constexpr const char* kMap = "DROPMAP";

// The record "R" with its fields F1 ... F2000.
std::vector<ElementSpec> RecordElements() {
    std::vector<ElementSpec> elements{{1, 0, 4, 1, "R"}};
    for (int i = 1; i <= kFields; ++i)
        elements.push_back({i + 1, 1, 6, i, "F" + std::to_string(i)});
    return elements;
}

void WriteMap(const BenchSystem& bench) {
    CDatabase db;
    db.Open(BenchSystem::DataSource());
    MapFixture writer(db, bench.Qualifier());
    db.BeginTrans();
    writer.Header(kMap, false);
    std::vector<MapFixture::Reference> references{{1, "P", 0, "\\R\\\\"}};
    std::vector<MapFixture::Node> nodes{{0, -1, 0, "R", ""}, {kRecordNode, 0, 10, "M", "R", 1, 1}};
    for (int i = 1; i <= kFields; ++i) {
        references.push_back({kFirstField + i, "P", 0, "\\F" + std::to_string(i) + "\\\\"});
        nodes.push_back({kFirstField + i, kRecordNode, i * 10, "S", "Z", i, kFirstField + i});
    }
    writer.References(kMap, references);
    writer.Nodes(kMap, nodes);
    db.CommitTrans();
}

// An item of the map's base definition (document 0).
void BaseItem(CDocumentItem& item, const std::string& path) {
    item.SetOrigin(4, nullptr, nullptr);
    item.SetDocumentInfo(0, "F", "SAMPLE", "ORDERS");
    item.SetElementInfo(6, "", path, path, FALSE);
}

// A new item of the other definition each time, so that no drop meets its own command again.
void OtherItem(CDocumentItem& item, int number) {
    const std::string path = "\\R INV\\F T" + std::to_string(number) + "\\\\";
    item.SetOrigin(5, nullptr, nullptr);
    item.SetDocumentInfo(7, "F", "SAMPLE", "INVOICE");
    item.SetElementInfo(6, "", path, path, FALSE);
}

struct Times {
    std::vector<double> record;
    std::vector<double> field;
    std::vector<double> search;
    std::vector<double> plain;
};

int Run(const BenchOptions& options) {
    BenchSystem bench = BenchSystemOnScreen(options.driver);
    if (!bench.IsReady())
        return 1;
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;
    WriteMap(bench);
    ScriptedDefinition definition(RecordElements(), true, false);
    auto manager = LoadFirstObject(system, kMapKind, {kMap});
    if (!manager || !manager->GetObject()->OpenForEdit()) {
        std::fprintf(stderr, "%s: the map cannot be opened\n", bench.DriverName());
        return 1;
    }
    MapTestPage page;
    page.definition = &definition;
    CMapDetailDoc document(&page);
    auto* tree = new CMapTreeCtl;
    bool complete = page.CreateEx(0, "bench", WS_POPUP | WS_VISIBLE, CRect{0, 0, 500, 700}, nullptr) &&
                    document.Load(&page, manager->GetObject()->GetCurrentRow()) &&
                    tree->Create(manager.get(), &page, nullptr, 1, kMap) && tree->Fill(&document);
    CMapNode* record = complete ? document.LookupNode(kRecordNode) : nullptr;
    complete = record != nullptr;
    if (complete)
        tree->SendMessage(WM_MAP_EDITABLE, TRUE);
    ui::ProcessPendingEvents();

    CDocumentItem recordItem;
    BaseItem(recordItem, "\\R\\\\");
    CDocumentItem lastField;
    BaseItem(lastField, "\\R\\F" + std::to_string(kFields) + "\\\\");
    const std::string lastName = "F" + std::to_string(kFields);
    auto drop = [&](CDocumentItem& anchor, int number) {
        CDocumentItem other;
        OtherItem(other, number);
        DocDefDropRecord record{0, 0, 0, DROPEFFECT_COPY, &other, &anchor};
        tree->SelectItem(nullptr);
        return tree->SendMessage(WM_MAP_DOCUMENTDROP, 0, reinterpret_cast<LPARAM>(&record)) != 0;
    };
    Times times;
    long found = 0;
    for (int round = 1; round <= options.rounds && complete; ++round) {
        auto start = BenchClock::now();
        complete = drop(recordItem, 2 * round);
        times.record.push_back(SecondsSince(start));
        start = BenchClock::now();
        complete = complete && drop(lastField, 2 * round + 1);
        times.field.push_back(SecondsSince(start));
        // The tree's own search for the last field, alone.
        start = BenchClock::now();
        complete =
            complete && tree->FindNodeByPath(lastField.GetLabelPath(), document.GetRootNode()) != nullptr;
        times.search.push_back(SecondsSince(start));
        // The plain walk: the record's children, each one's name compared with the last field's.
        start = BenchClock::now();
        for (int i = 0; i < record->GetChildCount(); ++i) {
            const CMapNode& child = *record->GetChild(i);
            if (child.IsDocumentNode() && child.IsBound() && child.GetItemDisplayText() == lastName)
                ++found;
        }
        times.plain.push_back(SecondsSince(start));
    }
    if (complete) {
        std::printf("%s: mapping by drop under a record of %d fields (for information, no goal)\n",
                    bench.DriverName(), kFields);
        std::printf("  onto the record: fastest %.6f s, median %.6f s\n", Fastest(times.record),
                    Median(times.record));
        std::printf("  onto its last field: fastest %.6f s, median %.6f s\n", Fastest(times.field),
                    Median(times.field));
        std::printf("  of which the search of its path alone: fastest %.6f s\n", Fastest(times.search));
        std::printf("  plain walk over the %d children: fastest %.6f s (%ld found)\n",
                    record->GetChildCount(), Fastest(times.plain), found);
        std::printf(
            "  ratio of the search to the plain walk: %.1f (the rest of a drop is the tree control taking "
            "its new item)\n",
            Fastest(times.search) / Fastest(times.plain));
    } else {
        std::fprintf(stderr, "%s: a drop made nothing\n", bench.DriverName());
    }
    tree->DestroyWindow();
    page.DestroyWindow();
    ui::ProcessPendingEvents();
    manager.reset();
    system.Disconnect();
    return complete ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
