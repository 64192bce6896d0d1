// The panes of a data transformation map's Details page without a map: the layout of each pane type, the
// state keys and cell positions, the first sizes, the per-user record and its fallback, the routing of the
// page's messages, and a whole tree of panes that keeps its cell sizes from one opening to the next.
#include "mapedit/MapPane.h"
#include "editor/DocumentDetail.h"
#include "mapedit/MapDocDefPane.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapPaneRouting.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/Seams.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/WindowStyles.h"
#include "services/ObjectNotice.h"
#include "services/ObjectStateRegistry.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

std::vector<BYTE> Store(CObject& object) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Flush();
    return file.GetBytes();
}

void Load(CObject& object, std::vector<BYTE> bytes) {
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    object.Serialize(ar);
}

std::vector<BYTE> Record(std::initializer_list<LONG> values) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    for (LONG value : values)
        ar << value;
    ar.Flush();
    return file.GetBytes();
}

TEST(MapPaneLayout, EachTypeHasItsGridChildTypesAndKey) {
    struct Case {
        int type;
        int columns;
        int rows;
        std::vector<UINT> children;
        const char* key;
    };
    const Case cases[] = {
        {1, 1, 2, {2, 3}, "DLG_MAP_DETAILS_TAB_ATA"},
        {2, 2, 1, {4, 5}, "DLG_MAP_DETAILS_TAB_ATA_MST1"},
        {3, 2, 1, {7, 6}, "DLG_MAP_DETAILS_TAB_ATA_MST2"},
        {6, 3, 1, {8, 9, 10}, "DLG_MAP_DETAILS_TAB_ATA_VAR"},
        {4, 1, 1, {}, "DLG_MAP_DETAILS_TAB_ATA_SRC"},
        {7, 1, 1, {}, "DLG_MAP_DETAILS_TAB_ATA_MAP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const CMapPane::Layout layout = CMapPane::LayoutOf(c.type);
        EXPECT_EQ(layout.columns, c.columns);
        EXPECT_EQ(layout.rows, c.rows);
        EXPECT_EQ(layout.childTypes, c.children);
        std::string key;
        EXPECT_TRUE(CMapPane::MakeStateKey(c.type, 0, key));
        EXPECT_EQ(key, c.key);
    }
    // The cells of the variables area take the positions 0, 1, 2 and so their keys.
    EXPECT_EQ(CMapPane::CellPositions({8, 9, 10}), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CMapPane::CellPositions({7, 6}), (std::vector<int>{0, 0}));
    EXPECT_EQ(CMapPane::CellPositions({4, 5, 4, 2}), (std::vector<int>{0, 0, 1, 0}));
    for (const auto& [type, position, key] : {std::tuple{8, 0, "DLG_MAP_DETAILS_TAB_ATA_VAR_G"},
                                              {9, 1, "DLG_MAP_DETAILS_TAB_ATA_VAR_L_1"},
                                              {10, 2, "DLG_MAP_DETAILS_TAB_ATA_VAR_A_2"}}) {
        std::string made;
        EXPECT_TRUE(CMapPane::MakeStateKey(type, position, made));
        EXPECT_EQ(made, key);
    }
}

TEST(MapPaneLayout, ATypeOutsideOneToTenIsReportedAndRefused) {
    ScriptedMessageBoxes boxes;
    for (int type : {0, 11}) {
        std::string key;
        EXPECT_FALSE(CMapPane::MakeStateKey(type, 0, key));
    }
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_NE(boxes.shown[1].text.find("view type 11 "), std::string::npos) << boxes.shown[1].text;

    // Such a pane answers FALSE to every down message and reports it each time.
    CMapPane pane;
    EXPECT_FALSE(pane.Initialize(nullptr, nullptr, 11, 0));
    EXPECT_EQ(pane.SendMessage(WM_MAP_SAVE), FALSE);
    EXPECT_EQ(pane.SendMessage(kObjectNoticeMessage), FALSE);
    EXPECT_EQ(boxes.shown.size(), 5u);
}

TEST(MapPaneLayout, FirstSizesFollowTheWindowMetrics) {
    const int cxEdge = GetSystemMetrics(SM_CXEDGE);
    const int cyEdge = GetSystemMetrics(SM_CYEDGE);
    const int cxFrame = GetSystemMetrics(SM_CXDLGFRAME);
    const int cyFrame = GetSystemMetrics(SM_CYDLGFRAME);
    const CSize client{801, 602};
    const int w = 801 - 2 * cxEdge;
    const int h = 602 - 2 * cyEdge;

    const auto root = CMapPane::InitialSizes(1, client);
    EXPECT_EQ(root[0].cx, w);
    EXPECT_EQ(root[1].cy, h / 3);
    EXPECT_EQ(root[0].cy, h - h / 3 - cyFrame - 2 * cyEdge);
    EXPECT_EQ(root[2].cy, h / 4 - cyFrame - 2 * cyEdge);
    // The upper row takes about two thirds.
    EXPECT_GT(root[0].cy, root[1].cy);

    const auto columns = CMapPane::InitialSizes(2, client);
    EXPECT_EQ(columns[0].cx, w / 2);
    EXPECT_EQ(columns[1].cx, w - w / 2 - cxFrame - 2 * cxEdge);
    EXPECT_EQ(columns[1].cy, h);

    const auto variables = CMapPane::InitialSizes(6, client);
    EXPECT_EQ(variables[0].cx, w / 3);
    EXPECT_EQ(variables[1].cx, w / 3 - cxFrame - 2 * cxEdge);
    EXPECT_EQ(variables[2].cx, w - variables[0].cx - variables[1].cx - cxFrame - 2 * cxEdge);
    EXPECT_EQ(variables[3].cx, w - variables[0].cx - cxFrame - 2 * cxEdge);
}

TEST(MapPaneRecord, TheRootStoresItsLayoutByteForByte) {
    CMapPane root;
    ASSERT_TRUE(root.Initialize(nullptr, nullptr, CMapPane::root, 0));
    const std::vector<BYTE> expected = {0x40, 0x40, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 3,
                                        0, 0, 0,
                                        // Four cell sizes, the first width -1 while no size is known.
                                        0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Store(root), expected);
}

TEST(MapPaneRecord, ARecordThatDoesNotFitFallsBackToTheTypesLayout) {
    struct Case {
        const char* what;
        std::vector<BYTE> record;
        bool fits;
    };
    const Case cases[] = {
        {"two rows as stored", Record({0x4040, 1, 2, 2, 2, 3, 300, 200, 300, 100, 0, 0, 0, 0}), true},
        {"3 x 2 cells", Record({0x4040, 3, 2, 2, 2, 3, 300, 200, 300, 100, 0, 0, 0, 0}), false},
        {"no rows", Record({0x4040, 1, 0, 0, 300, 200, 300, 100, 0, 0, 0, 0}), false},
        {"more types than cells", Record({0x4040, 1, 2, 3, 2, 3, 4, 300, 200, 300, 100, 0, 0, 0, 0}), false},
        {"a root in the root", Record({0x4040, 1, 2, 2, 1, 3, 300, 200, 300, 100, 0, 0, 0, 0}), false},
        {"huge counts", Record({0x4040, 0x40000000, 0x40000000, 2, 2, 3}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CMapPane root;
        ASSERT_TRUE(root.Initialize(nullptr, nullptr, CMapPane::root, 0));
        Load(root, c.record);
        EXPECT_EQ(root.GetColumns(), 1);
        EXPECT_EQ(root.GetRows(), 2);
        EXPECT_EQ(root.GetChildTypes(), (std::vector<UINT>{2, 3}));
        EXPECT_EQ(root.GetCellSize(0).cx, c.fits ? 300 : -1);
        EXPECT_EQ(root.GetCellSize(1).cy, c.fits ? 100 : 0);
    }
    // A record cut short passes its failure on, with the type's layout set again.
    CMapPane variables;
    ASSERT_TRUE(variables.Initialize(nullptr, nullptr, CMapPane::variables, 0));
    EXPECT_ANY_THROW(Load(variables, Record({0x4040, 1, 1, 1})));
    EXPECT_EQ(variables.GetColumns(), 3);
    EXPECT_EQ(variables.GetChildTypes(), (std::vector<UINT>{8, 9, 10}));
}

TEST(MapPaneRouting, EachMessageGoesWhereTheTableSays) {
    using R = MapPaneRoute;
    struct Case {
        UINT message;
        WPARAM wParam;
        int type;
        R route;
    };
    const Case cases[] = {
        // Down messages stop at the first FALSE in composite panes; the notice reaches every cell.
        {WM_MAP_ATTACHDATA, 4, 1, R::CellsUntilFalse},
        {WM_MAP_SAVE, 0, 6, R::CellsUntilFalse},
        {kObjectNoticeMessage, 0, 3, R::EveryCell},
        // Data reaches only the leaf of its type: the source pane never takes target data.
        {WM_MAP_ATTACHDATA, 4, 4, R::Attach},
        {WM_MAP_ATTACHDATA, 5, 4, R::True},
        {WM_MAP_ATTACHDATA, 7, 7, R::Attach},
        // Save and saved matter to the command tree only.
        {WM_MAP_SAVE, 0, 7, R::Content},
        {WM_MAP_SAVED, 1, 4, R::True},
        {WM_MAP_RELEASE, 0, 5, R::Content},
        {WM_MAP_RELEASE, 0, 8, R::Content},
        // The lock state never reaches the global and special variable panes.
        {WM_MAP_EDITABLE, 1, 8, R::True},
        {WM_MAP_EDITABLE, 1, 10, R::True},
        {WM_MAP_EDITABLE, 1, 9, R::Content},
        {WM_MAP_EDITABLE, 1, 4, R::Content},
        {kObjectNoticeMessage, 0, 10, R::Content},
        // A drop goes up with 1 and down again with 0 through the panes of the documents and commands.
        {WM_MAP_DOCUMENTDROP, 1, 5, R::Page},
        {WM_MAP_DOCUMENTDROP, 0, 1, R::CellsUntilFalse},
        {WM_MAP_DOCUMENTDROP, 0, 3, R::CellsUntilFalse},
        {WM_MAP_DOCUMENTDROP, 0, 6, R::True},
        {WM_MAP_DOCUMENTDROP, 0, 7, R::Content},
        {WM_MAP_DOCUMENTDROP, 0, 4, R::True},
        // Requests of the content windows go up.
        {WM_MAP_VARIABLEITEM, 0, 9, R::Page},
        {WM_MAP_BUSYCOUNT, 1, 7, R::Page},
        {WM_MAP_ISBUSY, 0, 4, R::Page},
        {WM_MAP_SAVE, 0, 11, R::InvalidType},
        {kObjectNoticeMessage, 0, 0, R::InvalidType},
        {WM_MAP_DOCUMENTDROP, 1, 11, R::Page},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RouteMapPaneMessage(c.message, c.wParam, c.type), c.route)
            << "message +" << c.message - WM_USER << " wParam " << c.wParam << " type " << c.type;
}

// A registry that keeps each pane's record under its key, as the configuration agent keeps a user's.
class RecordedStates : public IObjectStateRegistry {
public:
    RecordedStates() { SetObjectStateRegistry(this); }
    ~RecordedStates() override { SetObjectStateRegistry(nullptr); }
    BOOL RegisterObject(CObject* object, int kind, const std::string& name) override {
        names[object] = name;
        kinds.push_back(kind);
        return TRUE;
    }
    void UnregisterObject(CObject* object) override { names.erase(object); }
    void SaveObjectState(CObject* object) override { records[names[object]] = Store(*object); }
    void RestoreObjectState(CObject* object) override {
        if (auto found = records.find(names[object]); found != records.end())
            Load(*object, found->second);
    }
    std::map<CObject*, std::string> names;
    std::map<std::string, std::vector<BYTE>> records;
    std::vector<int> kinds;
};

// A page stand-in that hears what the panes send up.
class PageStandIn : public CWnd {
public:
    PageStandIn() {
        for (UINT message : {WM_MAP_DOCUMENTDROP, WM_MAP_BUSYCOUNT, WM_MAP_ISBUSY, WM_MAP_VARIABLEITEM})
            MapMessage(message, [this, message](WPARAM wParam, LPARAM) {
                heard.push_back({message, wParam});
                return LRESULT(7);
            });
    }
    std::vector<std::pair<UINT, WPARAM>> heard;
};

class MapPaneTree : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_parent.CreateEx(0, "Details", WS_POPUP | WS_VISIBLE, {0, 0, 900, 700}, nullptr));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    // The root pane over the parent, with its tree of panes.
    CMapPane* OpenRoot() {
        auto* root = new CMapPane;
        CRect client;
        m_parent.GetClientRect(&client);
        EXPECT_TRUE(
            root->CreateEx(0, "", WS_CHILD | WS_VISIBLE, client, &m_parent, CMapPane::kRootControlId));
        EXPECT_TRUE(root->Initialize(nullptr, nullptr, CMapPane::root, 0));
        EXPECT_TRUE(root->CreateChildren());
        ui::ProcessPendingEvents();
        return root;
    }

    CWnd m_parent;
};

TEST_F(MapPaneTree, TheRootBuildsTheWholeTreeAndKeepsEachUsersSizes) {
    RecordedStates states;
    CMapPane* root = OpenRoot();
    ASSERT_NE(root->GetSplitter(), nullptr);
    const std::vector<std::pair<std::vector<int>, const char*>> keys = {
        {{0}, "DLG_MAP_DETAILS_TAB_ATA_MST1"},          {{1}, "DLG_MAP_DETAILS_TAB_ATA_MST2"},
        {{0, 0}, "DLG_MAP_DETAILS_TAB_ATA_SRC"},        {{0, 1}, "DLG_MAP_DETAILS_TAB_ATA_TRG"},
        {{1, 0}, "DLG_MAP_DETAILS_TAB_ATA_MAP"},        {{1, 1}, "DLG_MAP_DETAILS_TAB_ATA_VAR"},
        {{1, 1, 0}, "DLG_MAP_DETAILS_TAB_ATA_VAR_G"},   {{1, 1, 1}, "DLG_MAP_DETAILS_TAB_ATA_VAR_L_1"},
        {{1, 1, 2}, "DLG_MAP_DETAILS_TAB_ATA_VAR_A_2"},
    };
    for (const auto& [path, key] : keys) {
        CMapPane* pane = root;
        for (int index : path)
            pane = pane ? pane->GetChildPane(index) : nullptr;
        ASSERT_NE(pane, nullptr) << key;
        EXPECT_EQ(pane->GetStateKey(), key);
    }
    EXPECT_EQ(states.kinds, std::vector<int>(10, CMapPane::kRegistryKind));
    // The upper row is about two thirds of the height.
    CRect upper;
    root->GetChildPane(0)->GetClientRect(&upper);
    CRect lower;
    root->GetChildPane(1)->GetClientRect(&lower);
    EXPECT_GT(upper.Height(), lower.Height());

    // The user moves the bar between source and target; closing keeps the sizes.
    CSplitterWnd& documents = *root->GetChildPane(0)->GetSplitter();
    documents.SetColumnInfo(0, 200, 0);
    documents.RecalcLayout();
    root->DestroyWindow();
    ASSERT_EQ(states.records.size(), 10u);
    const std::size_t rootRecordSize = states.records["DLG_MAP_DETAILS_TAB_ATA"].size();

    // Opened again: the source column comes back at its width, and the records do not grow however often
    // the map opens.
    for (int opening = 0; opening < 3; ++opening) {
        root = OpenRoot();
        CRect source;
        root->GetChildPane(0)->GetChildPane(0)->GetClientRect(&source);
        EXPECT_EQ(source.Width(), 200);
        root->DestroyWindow();
        EXPECT_EQ(states.records["DLG_MAP_DETAILS_TAB_ATA"].size(), rootRecordSize);
        EXPECT_EQ(states.records["DLG_MAP_DETAILS_TAB_ATA_VAR"].size(), 4u * 4 + 3u * 4 + 4u * 8);
    }
    EXPECT_TRUE(states.names.empty()) << "every pane unregistered";
}

TEST_F(MapPaneTree, EveryPaneFollowsTheRootWhenThePageMovesIt) {
    CMapPane* root = OpenRoot();
    // The page moves the root pane to its own size, as when the editor is maximised; each pane below
    // must fill what it is given, down to the cells that hold the definitions and commands.
    m_parent.MoveWindow(0, 0, 1400, 1000);
    root->MoveWindow(0, 0, 1400, 1000);
    ui::ProcessPendingEvents();
    const auto sizeOf = [](CWnd& wnd) {
        CRect rect;
        wnd.GetClientRect(&rect);
        return std::pair{rect.Width(), rect.Height()};
    };
    ASSERT_NE(root->GetSplitter(), nullptr);
    EXPECT_EQ(sizeOf(*root->GetSplitter()), std::pair(1400, 1000));
    for (int row = 0; row < 2; ++row) {
        CMapPane* half = root->GetChildPane(row);
        ASSERT_NE(half, nullptr);
        ASSERT_NE(half->GetSplitter(), nullptr);
        EXPECT_EQ(sizeOf(*half->GetSplitter()), sizeOf(*half)) << row;
        EXPECT_GT(sizeOf(*half).first, 1300) << row;
    }
    CMapPane* variables = root->GetChildPane(1)->GetChildPane(1);
    ASSERT_NE(variables, nullptr);
    ASSERT_NE(variables->GetSplitter(), nullptr);
    EXPECT_EQ(sizeOf(*variables->GetSplitter()), sizeOf(*variables));
    guitest::Screenshot(m_parent, "map_panes_follow_root");
    root->DestroyWindow();
}

TEST_F(MapPaneTree, MessagesFromContentWindowsReachThePageAndDropsComeBackDown) {
    PageStandIn page;
    auto* root = new CMapPane;
    CRect client;
    m_parent.GetClientRect(&client);
    ASSERT_TRUE(root->CreateEx(0, "", WS_CHILD | WS_VISIBLE, client, &m_parent, CMapPane::kRootControlId));
    ASSERT_TRUE(root->Initialize(nullptr, &page, CMapPane::root, 0));
    ASSERT_TRUE(root->CreateChildren());
    CMapPane* target = root->GetChildPane(0)->GetChildPane(1);
    CMapPane* locals = root->GetChildPane(1)->GetChildPane(1)->GetChildPane(1);
    EXPECT_EQ(target->SendMessage(WM_MAP_DOCUMENTDROP, 1, 0), 7);
    EXPECT_EQ(locals->SendMessage(WM_MAP_BUSYCOUNT, 1, 0), 7);
    EXPECT_EQ(page.heard,
              (std::vector<std::pair<UINT, WPARAM>>{{WM_MAP_DOCUMENTDROP, 1}, {WM_MAP_BUSYCOUNT, 1}}));
    // Down again with 0 it stays among the panes: no content answers FALSE, and nothing goes up.
    EXPECT_EQ(root->SendMessage(WM_MAP_DOCUMENTDROP, 0, 0), TRUE);
    EXPECT_EQ(page.heard.size(), 2u);

    // A definition whose labels were never set cannot be shown: the source pane reports it and answers FALSE,
    // which ends the data handed down.
    ScriptedMessageBoxes boxes;
    CDocumentDetail unlabelled;
    EXPECT_EQ(root->SendMessage(WM_MAP_ATTACHDATA, CMapPane::source, reinterpret_cast<LPARAM>(&unlabelled)),
              FALSE);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("Document definition type is \"\""), std::string::npos)
        << boxes.shown[0].text;
    ASSERT_NE(root->GetChildPane(0)->GetChildPane(0)->GetDocDefPane(), nullptr);
    EXPECT_EQ(root->GetChildPane(0)->GetChildPane(0)->GetDocDefPane()->GetTreeCount(), 0);
    root->DestroyWindow();
}

} // namespace
