// Loading a data transformation map behind the Loading the Map dialog: the source definition, the local and
// global variables and the map-detail document of a map of 10,000 elements (a bound node and a command node
// of two rows for each) over a records format, run in the modal dialog with its progress messages, against
// the same loads without a dialog in the same run. The labels are set per row and painted when events run:
// the paints of the name label are counted and may never outnumber the turns of the event loop.
#include "bench/support/BenchSystem.h"
#include "bench/support/RecordsMapBench.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "editor/DocumentList.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapDlgLoad.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapMessages.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Seams.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/Wnd.h"
#include "tests/support/LoadedObject.h"
#include "tests/support/MapFixture.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMapKind = 500;
constexpr int kElements = 10000;
constexpr int kFieldsPerRecord = 9;
const char* const kDictionary = "LOADDICT";
const char* const kFormat = "LOADFMT";
const char* const kMap = "LOADMAP";

// The name label of the dialog, counting its paints.
class PaintCounter : public CWnd {
public:
    long paints = 0;

protected:
    void OnPaint() override {
        ++paints;
        CWnd::OnPaint();
    }
};

struct Loaded {
    double seconds = 0;
    bool complete = false;
    int nodes = 0;
};

// Everything the page loads, each object made afresh; with a dialog when `dialogLoad` runs it.
Loaded LoadMap(CEDILogicalDB& system, bool withDialog, long& paints, long& turns) {
    Loaded result;
    auto manager = LoadFirstObject(system, kMapKind, {kMap});
    std::vector<CEDIObRow*> maps;
    if (!manager || !manager->GetObject()->ReadAllRows(maps) || maps.empty())
        return result;
    CEDIObRow* mapRow = maps.front();
    CEDIObject* syntax = nullptr;
    std::vector<CEDIObRow*> sourceRows;
    if (!mapRow->ReadChildRows(CMapHeaderObject::kSourceSyntaxRelation, syntax, sourceRows, -1, FALSE,
                               nullptr, nullptr) ||
        sourceRows.size() != 1)
        return result;
    CADFHeaderDetails definition;
    std::vector<CDocumentDetail*> sources{&definition};
    const std::vector<CEDIObRow*> noRows;
    std::vector<CDocumentDetail*> noDocuments;
    CDocumentList locals;
    CDocumentList globals;
    MapPageStandIn page;
    page.definition = &definition;
    CMapDetailDoc detail(&page);

    const auto start = BenchClock::now();
    if (withDialog) {
        PaintCounter label;
        ScriptedDialogs scripts;
        scripts.On(CMapDlgLoad::kTemplateId, [&](CWnd& dialog) {
            label.SubclassDlgItem(CMapDlgLoad::kElementNameText, &dialog);
            auto& running = dynamic_cast<CMapDlgLoad&>(dialog);
            while (!running.IsDialogEnded()) {
                ++turns;
                ui::ProcessPendingEvents();
            }
            label.UnsubclassWindow();
        });
        SetMessagePump([&] {
            ++turns;
            ui::ProcessPendingEvents();
        });
        CMapDlgLoad dialog;
        dialog.SetLoadArguments(mapRow, &detail, &sourceRows, &sources, &noRows, &noDocuments, &locals,
                                &globals);
        result.complete = dialog.DoModal() == IDOK;
        SetMessagePump(&ui::ProcessPendingEvents);
        paints = label.paints;
    } else {
        // The same loads, in the same order, without a window to tell.
        CEDIObject* root = sourceRows[0]->OpenChild(CMapDlgLoad::kDataFormatRelation, CEDIObject::opOpen,
                                                    FALSE, nullptr, nullptr, TRUE);
        CEDIObRow* rootRow = nullptr;
        result.complete = root != nullptr && root->ReadRow(rootRow, FALSE, TRUE) && rootRow != nullptr;
        if (root)
            root->CloseSet();
        result.complete = result.complete && definition.InitLabels(nullptr, kDictionary, kFormat, 0) &&
                          definition.Load(rootRow) &&
                          locals.Init(nullptr, mapRow, CMapDlgLoad::kLocalVariableRelation, 0) &&
                          locals.Load() &&
                          globals.Init(nullptr, mapRow, CMapDlgLoad::kGlobalVariableRelation, 1) &&
                          globals.Load() && detail.Load(nullptr, mapRow);
        delete root;
    }
    result.seconds = SecondsSince(start);
    result.nodes = detail.GetNodeCount();
    return result;
}

int Run(const BenchOptions& options) {
    BenchSystem bench(options.driver);
    if (!bench.IsReady())
        return 1;
    ui::StartHeadless();
    ui::InstallWindowSeams();
    {
        CDatabase db;
        db.Open(BenchSystem::DataSource());
        const DataFormatFixture::FormatSize size{kElements / (kFieldsPerRecord + 1), kFieldsPerRecord};
        db.BeginTrans();
        DataFormatFixture(db, bench.Qualifier()).WriteRecordsFormat(kDictionary, kFormat, size);
        MapFixture maps(db, bench.Qualifier());
        maps.WriteRecordsMap(kMap, kDictionary, kFormat, size);
        for (int i = 0; i < 100; ++i) {
            maps.LocalVariable(kMap, "LOCAL" + std::to_string(i));
            maps.GlobalVariable("GLOBAL" + std::to_string(i));
        }
        db.CommitTrans();
    }
    CEDILogicalDB system;
    if (!bench.Open(system))
        return 1;

    std::printf("%s: a map of %d elements loaded as its Details page loads it\n", bench.DriverName(),
                kElements);
    long paints = 0;
    long turns = 0;
    long ignored = 0;
    // A first round of each warms the caches; the second is timed.
    LoadMap(system, false, ignored, ignored);
    const Loaded plain = LoadMap(system, false, ignored, ignored);
    LoadMap(system, true, ignored, ignored);
    const Loaded dialog = LoadMap(system, true, paints, turns);
    const double ratio = dialog.seconds / plain.seconds;
    std::printf("    without a dialog: %.3f s (%d nodes)\n", plain.seconds, plain.nodes);
    std::printf(
        "    in the Loading the Map dialog: %.3f s (%d nodes); ratio dialog / plain: %.2f (goal at most "
        "1.1)\n",
        dialog.seconds, dialog.nodes, ratio);
    std::printf("    paints of the name label: %ld; event-loop turns: %ld (paints may not exceed turns)\n",
                paints, turns);
    system.Disconnect();
    const bool counted = paints <= turns;
    if (!counted)
        std::printf("FAILED: the label painted more often than events ran\n");
    return plain.complete && dialog.complete && plain.nodes == dialog.nodes && counted ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    return RunBench(argc, argv, &Run);
}
