// A document-definition tree of 10,000 items on the offscreen platform: building it from its definition and
// fitting it to its items, then opening every item and fitting it again, against inserting the same texts
// into a plain tree control and opening every item there. Each time runs until the window has shown the
// result (pending layout and painting included). Prints the four times and the two ratios.
#include "bench/support/BenchSystem.h"
#include "core/Element.h"
#include "editor/DocDefPane.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentDetail.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"
#include "resources/images/ClientImages.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kRecords = 100;
constexpr int kFieldsPerRecord = 99; // 100 records and 9,900 fields: 10,000 items below the root
constexpr UINT kApplicationIcon = 2;

// A data format of records that each hold their own fields.
class BenchDefinition : public CDocumentDetail {
public:
    BenchDefinition() {
        SetDisplayName("Data Format");
        SetTypeName("F");
        InitLabels(nullptr, "BENCH", "ORDERS", 1);
        auto root = std::make_unique<CElement>();
        root->SetTypeAndLabel(etRoot, elDataFormat);
        root->SetName("ORDERS");
        for (int r = 0; r < kRecords; ++r) {
            const int recordIndex = int(texts.size());
            CElement* record = Add(root.get(), "RECORD" + std::to_string(r), etRecord, -1);
            for (int f = 0; f < kFieldsPerRecord; ++f)
                Add(record, "FIELD" + std::to_string(r) + "-" + std::to_string(f), etField, recordIndex);
        }
        SetRootElement(std::move(root));
    }
    // The item texts below the root, with their parents' indexes (-1 for the root), in the tree's order.
    std::vector<std::pair<std::string, int>> texts;

private:
    CElement* Add(CElement* parent, const std::string& name, int type, int parentIndex) {
        m_elements.push_back(std::make_unique<CElement>());
        CElement* element = m_elements.back().get();
        element->SetTypeAndLabel(type, type == etField ? elField : elRecord);
        element->SetName(name);
        auto* use = new CElementChild;
        use->SetElement(element);
        for (int which = eiNormal; which <= eiError; ++which)
            use->SetImage(which, 1);
        parent->AddChild(use);
        texts.emplace_back(name, parentIndex);
        return element;
    }
    std::vector<std::unique_ptr<CElement>> m_elements;
};

class BenchTree : public CDocDefTreeCtl {
public:
    BOOL LoadImages() override { return AddIcon(kApplicationIcon) && AddIcon(kApplicationIcon); }
};

void OpenAll(CTreeCtrl& tree, HTREEITEM item) {
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
        if (tree.ItemHasChildren(child)) {
            tree.Expand(child, TVE_EXPAND);
            OpenAll(tree, child);
        }
    }
}
} // namespace

int main() {
    ui::StartHeadless();
    InstallClientImages();
    const BenchDefinition definition;

    CWnd window;
    if (!window.CreateEx(0, "bench", WS_POPUP | WS_VISIBLE, CRect{0, 0, 600, 600}, nullptr))
        return 1;
    auto* pane = new CDocDefPane;
    if (!pane->Create(nullptr, &window, nullptr, 1))
        return 1;

    // Ours: the tree built from the definition and fitted, then every item opened and the tree fitted again.
    auto tree = std::make_unique<BenchTree>();
    if (!tree->Create(pane, nullptr, "BENCH", "ORDERS"))
        return 1;
    auto start = BenchClock::now();
    const BOOL loaded = tree->Load("Source: ", const_cast<BenchDefinition*>(&definition));
    ui::ProcessPendingEvents();
    const double ourBuild = SecondsSince(start);
    start = BenchClock::now();
    OpenAll(*tree, tree->GetRootItem());
    const BOOL fitted = tree->FitToItems();
    ui::ProcessPendingEvents();
    const double ourOpen = SecondsSince(start);
    const UINT ourItems = tree->GetCount();
    CRect size;
    tree->GetWindowRect(&size);

    // The baseline: the same texts inserted into a plain tree control, then every item opened.
    CTreeCtrl plain;
    if (!plain.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, CRect{0, 0, 600, 600}, &window, 2))
        return 1;
    start = BenchClock::now();
    const HTREEITEM plainRoot = plain.InsertItem("Source: Data Format\\BENCH\\ORDERS");
    std::vector<HTREEITEM> items;
    items.reserve(definition.texts.size());
    for (const auto& [text, parent] : definition.texts)
        items.push_back(plain.InsertItem(text, parent < 0 ? plainRoot : items[std::size_t(parent)]));
    plain.Expand(plainRoot, TVE_EXPAND);
    ui::ProcessPendingEvents();
    const double plainBuild = SecondsSince(start);
    start = BenchClock::now();
    OpenAll(plain, plainRoot);
    ui::ProcessPendingEvents();
    const double plainOpen = SecondsSince(start);

    std::printf("items: %u (ours), %u (plain); ours fitted to %ld x %ld pixels\n", ourItems, plain.GetCount(),
                long(size.Width()), long(size.Height()));
    std::printf("plain tree control, insert:           %8.3f s\n", plainBuild);
    std::printf("document-definition tree, build+fit:  %8.3f s   ratio %.2f\n", ourBuild,
                ourBuild / plainBuild);
    std::printf("plain tree control, open all:         %8.3f s\n", plainOpen);
    std::printf("document-definition tree, open+fit:   %8.3f s   ratio %.2f\n", ourOpen, ourOpen / plainOpen);

    const bool ok = loaded && fitted && ourItems == plain.GetCount();
    pane->InsertTree(-1, 1, "F", "BENCH", "ORDERS", std::move(tree));
    window.DestroyWindow();
    ui::ProcessPendingEvents();
    return ok ? 0 : 1;
}
