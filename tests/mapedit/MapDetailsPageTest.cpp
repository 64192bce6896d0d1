// The Details page of data transformation maps on a stored system (offscreen; SQLite and PostgreSQL, with
// and without qualifier): the load behind the Loading the Map dialog step by step, Cancel before and during
// it, a definition that is gone at the first load and at a reload, the page's answers to the map (base
// document, references, variable items), a reload, the save, and the busy count.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "editor/CtlTabCtrl.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentList.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapDlgLoad.h"
#include "mapedit/MapDocDefPane.h"
#include "mapedit/MapPane.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "mapedit/MapTabPageGeneralAnyToAny.h"
#include "mapedit/MapTableFields.h"
#include "mapedit/MapTreeCtl.h"
#include "platform/base/Seams.h"
#include "platform/ui/UiApplication.h"
#include "standards/DTDElementDetail.h"
#include "standards/StdTrxDetails.h"
#include "standards/StdTxDocDetCtl.h"
#include "tests/mapedit/MapLoadScripts.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace profilepages;
using D = CMapTabPageDetailsAnyToAny;
using L = CMapDlgLoad;

constexpr int kMapKind = 500;
constexpr int kDetailsTab = 1;
const std::string kMap = "DT1";

// What the Loading the Map dialog showed each time the loaders let events run: the step titles in order,
// and the syntax and document label last shown while the target side loaded.
struct LoadWatch {
    std::vector<std::string> steps;
    std::string targetSyntax;
    std::string targetLabel;
    CWnd* dialog = nullptr;
    // Pressed once the step with this title shows.
    std::string cancelAt;
};

class MapDetailsPage : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_loads = std::make_unique<MapLoadScripts>();
        m_loads->beforeLoad = [this](CWnd& dialog) { m_watch.dialog = &dialog; };
        SetMessagePump([this] {
            Watch();
            ui::ProcessPendingEvents();
        });
        DataFormatFixture formats(m_db->Direct(), m_db->Qualifier());
        formats.Dictionary("SAMPLE");
        formats.Format("SAMPLE", "ORDERS", "IDS");
        Insert("EDISTDSTH", "STDID, STDAC, STDVER, STDREL, ENVNAME, DESCRIPT, LOGLOCK",
               "'STD1', 'X', '004010', '1', 'X', 'Standard', ''");
        Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", "'STD1', '850', 'PO', 'Order', ''");
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
        m_maps->XmlDictionary("XMLD1");
        m_maps->Dtd("XMLD1", "PARTS", "part", {"<!ELEMENT part (#PCDATA)>"});
    }
    void TearDown() override {
        CloseEditor();
        SetMessagePump(&ui::ProcessPendingEvents);
        m_maps.reset();
        ProfilePagesTest::TearDown();
        m_loads.reset();
    }

    void Watch() {
        CWnd* dialog = m_watch.dialog;
        if (dialog == nullptr || !dialog->IsWindow())
            return;
        const std::string step = dialog->GetDlgItemText(L::kStepText);
        if (m_watch.steps.empty() || m_watch.steps.back() != step) {
            m_watch.steps.push_back(step);
            if (step == "Local Variables")
                guitest::Screenshot(*dialog, "map_loading_locals");
        }
        if (step == "Target Document Definition") {
            m_watch.targetSyntax = dialog->GetDlgItemText(L::kSyntaxText);
            m_watch.targetLabel = dialog->GetDlgItemText(L::kDocumentLabel);
        }
        if (!m_watch.cancelAt.empty() && step == m_watch.cancelAt) {
            m_watch.cancelAt.clear();
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        }
    }

    // Two source documents (a data format, then a standard transaction) and one DTD target, two local and
    // two global variables (BOTH is both), a reference, a node and a command.
    void WriteMap(bool targetBased = false) {
        m_maps->Header(kMap, targetBased);
        m_maps->Document(kMap, 1, "S", 1, "F", "SAMPLE", "ORDERS");
        m_maps->Document(kMap, 2, "S", 2, "E", "STD1", "850");
        m_maps->Document(kMap, 3, "T", 1, "X", "XMLD1", "PARTS");
        m_maps->LocalVariable(kMap, "COUNT");
        m_maps->LocalVariable(kMap, "BOTH");
        m_maps->GlobalVariable("OUTFILE");
        m_maps->GlobalVariable("BOTH");
        m_maps->References(kMap, {{1, "L", -1, "COUNT"}});
        m_maps->Nodes(kMap, {{0, -1, 0, "R", ""}, {1, 0, 1, "C", ""}});
        m_maps->Commands(kMap, {{1, 1, 1, "\\1\\\\ = 1"}});
    }

    D* OpenDetails() {
        Open<CMapTabPageGeneralAnyToAny>(kMapKind, {kMap});
        return m_view != nullptr ? dynamic_cast<D*>(m_view->GetPage(kDetailsTab)) : nullptr;
    }
    // Opens the map whose editor is to close; FALSE when it opened after all.
    bool OpenClosing() {
        CloseEditor();
        m_manager = std::make_unique<CEDIObManager>();
        m_manager->m_bAutoDelete = FALSE;
        const std::string key = kMap;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kMapKind, nullptr));
        EXPECT_TRUE(m_manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        EXPECT_TRUE(m_manager->AddSelection({&key}));
        const BOOL opened = m_manager->OnOpenDocument(nullptr);
        ui::ProcessPendingEvents();
        return !opened || m_manager->GetEditorPages() == nullptr;
    }

    int Count(const std::string& table) {
        return std::stoi(Select("SELECT COUNT(*) FROM " + Qualified(table)).at(0).at(0));
    }

    std::unique_ptr<MapFixture> m_maps;
    std::unique_ptr<MapLoadScripts> m_loads;
    LoadWatch m_watch;
};

const std::vector<std::string> kAllSteps = {
    "Source Document Definition", "Target Document Definition", "Local Variables",    "Global Variables",
    "Map Data - References",      "Map Data - Nodes",           "Map Data - Commands"};

// The titles in order; the DTD as XML; one definition per row of its kind in row order; the trees side by
// side under their prefixes.
TEST_P(MapDetailsPage, OpeningLoadsEveryPartInOrderAndShowsEachDefinition) {
    WriteMap();
    D* page = OpenDetails();
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(m_messages->AllTexts(), "");
    EXPECT_EQ(m_watch.steps, kAllSteps);
    EXPECT_EQ(m_watch.targetSyntax, "XML");
    EXPECT_EQ(m_watch.targetLabel, "DTD Name:");
    ASSERT_EQ(page->GetSourceDocuments().size(), 2u);
    EXPECT_NE(dynamic_cast<CADFHeaderDetails*>(page->GetSourceDocuments()[0]), nullptr);
    EXPECT_NE(dynamic_cast<CStdTrxDetails*>(page->GetSourceDocuments()[1]), nullptr);
    ASSERT_EQ(page->GetTargetDocuments().size(), 1u);
    EXPECT_NE(dynamic_cast<CDTDElementDetail*>(page->GetTargetDocuments()[0]), nullptr);
    EXPECT_EQ(page->GetLocalVariables()->GetCount(), 2);
    EXPECT_EQ(page->GetGlobalVariables()->GetCount(), 2);
    EXPECT_EQ(page->GetSpecialVariables()->GetCount(), 2);

    ASSERT_NE(page->GetRootPane(), nullptr);
    CMapPane* documents = page->GetRootPane()->GetChildPane(0);
    ASSERT_NE(documents, nullptr);
    struct Side {
        CMapPane* pane;
        std::vector<std::string> roots; // how each tree's root starts, in order
        int kind;
    };
    const Side sides[] = {
        {documents->GetChildPane(0), {"Source: ", "Source: "}, 4},
        {documents->GetChildPane(1), {"Target: "}, 5},
    };
    std::vector<std::string> codes;
    for (const Side& side : sides) {
        ASSERT_NE(side.pane, nullptr);
        CMapDocDefPane* pane = side.pane->GetDocDefPane();
        ASSERT_NE(pane, nullptr);
        ASSERT_EQ(pane->GetTreeCount(), int(side.roots.size()));
        EXPECT_EQ(pane->SendMessage(WM_DOCDEF_GETKIND), side.kind);
        for (int i = 0; i < pane->GetTreeCount(); ++i) {
            std::string code;
            std::string dictionary;
            std::string name;
            CDocDefTreeCtl* tree = nullptr;
            ASSERT_TRUE(pane->GetTreeInfo(i, code, dictionary, name, tree));
            codes.push_back(code);
            EXPECT_EQ(tree->GetItemText(tree->GetRootItem()).rfind(side.roots[std::size_t(i)], 0), 0u)
                << tree->GetItemText(tree->GetRootItem());
        }
    }
    EXPECT_EQ(codes, (std::vector<std::string>{"F", "E", "X"}));
    // The DTD shows in the standard tree; a drop on the target tree goes up to the page and down again to
    // the command tree, which does not take an empty drop.
    CMapDocDefPane& targets = *documents->GetChildPane(1)->GetDocDefPane();
    std::string code;
    std::string dictionary;
    std::string name;
    CDocDefTreeCtl* dtdTree = nullptr;
    ASSERT_TRUE(targets.GetTreeInfo(0, code, dictionary, name, dtdTree));
    EXPECT_NE(dynamic_cast<CStdTxDocDetCtl*>(dtdTree), nullptr);
    DocDefDropRecord drop;
    EXPECT_EQ(targets.SendMessage(WM_DOCDEF_DROPPED, 1, reinterpret_cast<LPARAM>(&drop)), FALSE);
    EXPECT_NE(page->GetRootPane()->GetChildPane(1)->GetChildPane(0)->GetCommandTree(), nullptr);
    m_view->SelectPage(kDetailsTab);
    ui::ProcessPendingEvents();
    Screenshot("map_details_DT1");
}

// Cancel before the posted load loads nothing; Cancel during the source side skips the rest. Either way
// the first load has failed and the editor closes.
TEST_P(MapDetailsPage, CancelStopsTheLoadBeforeAndDuringTheSourceSide) {
    WriteMap();
    struct Case {
        const char* what;
        bool beforeLoad;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"before the load", true, {}},
        {"during the source side", false, {"Source Document Definition"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_watch = {};
        if (c.beforeLoad)
            m_loads->beforeLoad = [](CWnd& dialog) { dialog.SendMessage(WM_COMMAND, IDCANCEL, 0); };
        else
            m_loads->beforeLoad = [this](CWnd& dialog) { m_watch.dialog = &dialog; };
        m_watch.cancelAt = c.beforeLoad ? "" : "Source Document Definition";
        EXPECT_TRUE(OpenClosing());
        EXPECT_EQ(m_watch.steps, c.steps);
        EXPECT_EQ(m_messages->AllTexts(), "");
        CloseEditor();
    }
}

// A source document whose standard is gone: the first load reports it and closes the editor; at a reload
// (a changed document, or Refresh) the editor stays with its edits and the Details tab waits.
TEST_P(MapDetailsPage, AMissingDefinitionClosesTheFirstLoadAndKeepsTheEditorAtAReload) {
    WriteMap();
    Execute("DELETE FROM " + Qualified("EDISTDTXH") + " WHERE TRNID = '850'");
    EXPECT_TRUE(OpenClosing());
    EXPECT_EQ(m_messages->Ids(), std::vector<UINT>{L::kSourceMissingMessage}) << m_messages->AllTexts();
    EXPECT_NE(m_messages->TextOf(L::kSourceMissingMessage).find("\"850\""), std::string::npos);
    CloseEditor();
    Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", "'STD1', '850', 'PO', 'Order', ''");

    for (UINT reload : {WM_MAP_RELOAD, kMapRefreshCommand}) {
        SCOPED_TRACE(reload);
        D* page = OpenDetails();
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CEDIObRow* mapRow = page->GetRow();
        ASSERT_TRUE(WriteRowText(mapRow, mapfield::headDescription, "Edited", TRUE));
        Execute("DELETE FROM " + Qualified("EDISTDTXH") + " WHERE TRNID = '850'");
        const std::size_t before = m_messages->Ids().size();
        m_messages->Answer(IDNO); // Refresh asks to save the edited map first
        page->SendMessage(reload);
        ui::ProcessPendingEvents();
        const std::vector<UINT> ids = m_messages->Ids();
        EXPECT_EQ(ids.back(), L::kSourceMissingMessage);
        EXPECT_GT(ids.size(), before);
        ASSERT_NE(m_manager->GetEditorPages(), nullptr) << "the editor stays";
        EXPECT_FALSE(m_view->GetTabCtrl()->IsTabEnabled(kDetailsTab));
        EXPECT_EQ(m_view->GetActiveTab(), 0);
        EXPECT_EQ(RowText(page->GetRow(), mapfield::headDescription), "Edited");
        // Closed without saving the edit, the map is released for the next round to edit it again.
        m_messages->Answer(IDNO);
        CloseEditor();
        Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", "'STD1', '850', 'PO', 'Order', ''");
    }
}

// The base document by MAPBASE, references resolved by the lists and the documents, and the document item
// of a variable defined twice.
TEST_P(MapDetailsPage, ThePageAnswersTheMapsQuestions) {
    for (bool targetBased : {false, true}) {
        SCOPED_TRACE(targetBased ? "target based" : "source based");
        Execute("DELETE FROM " + Qualified("EDIMAPHEAD"));
        Execute("DELETE FROM " + Qualified("EDIMAPSYNTAX"));
        Execute("DELETE FROM " + Qualified("EDIMAPLCLVAR"));
        Execute("DELETE FROM " + Qualified("EDIMAPGBLVAR"));
        Execute("DELETE FROM " + Qualified("EDIMAPREF"));
        Execute("DELETE FROM " + Qualified("EDIMAPNODES"));
        Execute("DELETE FROM " + Qualified("EDIMAPCMDS"));
        WriteMap(targetBased);
        D* page = OpenDetails();
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CDocumentDetail* base = nullptr;
        EXPECT_EQ(page->SendMessage(WM_MAP_GETBASEDOCUMENT, reinterpret_cast<WPARAM>(&base)),
                  targetBased ? 0 : 1);
        EXPECT_EQ(base, targetBased ? page->GetTargetDocuments()[0] : page->GetSourceDocuments()[0]);
        CloseEditor();
    }

    D* page = OpenDetails();
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    struct RefCase {
        CMapRefRequest request;
        std::string result;
        std::string error;
    };
    const RefCase refs[] = {
        {{"L", -1, "", "COUNT", "", ""}, "COUNT", ""},
        {{"L", -1, "", "NOSUCH", "", ""}, "", "Undefined local variable"},
        {{"G", -1, "", "OUTFILE", "", ""}, "OUTFILE", ""},
        {{"S", -1, "", "VLOUTTYPE", "", ""}, "VLOutType", ""},
        {{"S", -1, "", "COUNT", "", ""}, "", "Undefined special variable"},
        {{"P", 99, "", "\\X\\\\", "", ""}, "", "Document definition is not defined to the map"},
    };
    for (const RefCase& c : refs) {
        SCOPED_TRACE(c.request.type + " " + c.request.name);
        CMapRefRequest request = c.request;
        EXPECT_EQ(page->SendMessage(WM_MAP_RESOLVEREFERENCE, 0, reinterpret_cast<LPARAM>(&request)), TRUE);
        EXPECT_EQ(request.result, c.result);
        EXPECT_EQ(request.error, c.error);
    }

    CMapVariableItemRequest anyList;
    anyList.name = "BOTH";
    EXPECT_EQ(page->SendMessage(WM_MAP_VARIABLEITEM, 0, reinterpret_cast<LPARAM>(&anyList)), TRUE);
    EXPECT_EQ(anyList.found, 1);
    EXPECT_EQ(anyList.ambiguous, 1);
    EXPECT_EQ(anyList.item, nullptr);

    CMapVariableItemRequest global;
    global.name = "BOTH";
    global.listLetter = "G";
    EXPECT_EQ(page->SendMessage(WM_MAP_VARIABLEITEM, 0, reinterpret_cast<LPARAM>(&global)), TRUE);
    EXPECT_EQ(global.found, 1);
    EXPECT_EQ(global.ambiguous, 0);
    ASSERT_NE(global.item, nullptr);
    std::unique_ptr<CDocumentItem> item(global.item);
    EXPECT_EQ(global.listLetter, "G");
    EXPECT_EQ(item->GetKind(), D::kGlobalKind);
    EXPECT_EQ(item->GetSourcePane(), page);
    EXPECT_EQ(item->GetElementName(), "BOTH");
    EXPECT_EQ(item->GetLabelPath(), "BOTH");
    EXPECT_EQ(item->GetNamePath(), "BOTH");
    EXPECT_EQ(item->GetDataTypeClass(), 'C');
    EXPECT_EQ(item->GetMaxLength(), 64);
    EXPECT_EQ(item->GetRequirement(), 'O');
    EXPECT_EQ(item->GetMemberType(), 0);
}

// A reload refills the same map-detail document and holds the special variables once; the save writes no
// special variable; while an edit is in progress the tab is kept and Refresh does nothing.
TEST_P(MapDetailsPage, AReloadRefillsTheSameObjectsAndTheSaveLeavesTheSpecialVariables) {
    WriteMap();
    D* page = OpenDetails();
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CMapDetailDoc* detail = page->GetDetailDocument();
    EXPECT_EQ(page->SendMessage(WM_MAP_RELOAD), TRUE) << m_messages->AllTexts();
    EXPECT_EQ(page->GetDetailDocument(), detail);
    EXPECT_TRUE(detail->IsLoaded());
    EXPECT_EQ(page->GetSpecialVariables()->GetCount(), 2);
    EXPECT_EQ(page->GetSourceDocuments().size(), 2u);
    EXPECT_EQ(m_loads->openings, 2);

    const int globals = Count("EDIMAPGBLVAR");
    ASSERT_TRUE(WriteRowText(page->GetRow(), mapfield::headDescription, "Saved", TRUE));
    Save();
    EXPECT_EQ(Count("EDIMAPGBLVAR"), globals);
    EXPECT_EQ(Count("EDIMAPNODES"), 2);

    EXPECT_EQ(page->SendMessage(WM_MAP_BUSYCOUNT, 1), 1);
    EXPECT_EQ(page->SendMessage(WM_MAP_ISBUSY), 1);
    EXPECT_FALSE(page->CanLeavePage());
    EXPECT_EQ(page->SendMessage(kMapRefreshCommand), 1) << "nothing done";
    EXPECT_EQ(m_loads->openings, 2);
    EXPECT_EQ(page->SendMessage(WM_MAP_BUSYCOUNT, 0), 0);
    EXPECT_EQ(page->SendMessage(WM_MAP_BUSYCOUNT, 0), 0) << "never below 0";
    EXPECT_TRUE(page->CanLeavePage());
    EXPECT_EQ(page->SendMessage(kMapRefreshCommand), 0);
    EXPECT_EQ(m_loads->openings, 3);
}

// A map over a transaction of 1,500 nested loops: the load names the definition, the map shows read-only,
// and its save after an edit writes no node or reference for the elements past the bound or any other.
TEST_P(MapDetailsPage, ATransactionNestedPastTheBoundOpensTheMapReadOnlyAndWritesNothing) {
    Insert("EDISTDTXH", "STDID, TRNID, FNGRPID, DESCRIPT, LOGLOCK", "'STD1', 'DEEP', 'PO', 'Deep', ''");
    for (int level = 1; level <= 1500; ++level)
        Insert("EDISTDTXD",
               "STDID, TRNID, TABLENO, POSNO, SEGID, REQUIRED, MAXUSE, UNLIMMAXUSE, LOOPID, LOOPREP, "
               "UNLIMLOOPREP, LOOPLVL",
               "'STD1', 'DEEP', 1, " + std::to_string(level * 10) + ", 'N1', 'O', 1, 0, 'N1', 1, 0, " +
                   std::to_string(level));
    m_maps->Header(kMap, false);
    m_maps->Document(kMap, 1, "S", 1, "E", "STD1", "DEEP");
    m_maps->Document(kMap, 2, "T", 1, "X", "XMLD1", "PARTS");
    m_maps->Nodes(kMap, {{0, -1, 0, "R", ""}, {1, 0, 1, "C", "A"}});
    m_maps->Commands(kMap, {{1, 1, 1, "A = 1"}});
    D* page = OpenDetails();
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(m_messages->TextOf(16944),
              "The source document definition \"DEEP\" of dictionary \"STD1\" nests "
              "its elements deeper than 1000 levels.  The map is shown read-only.");
    CMapDetailDoc* detail = page->GetDetailDocument();
    ASSERT_TRUE(detail->IsLoaded());
    EXPECT_TRUE(detail->IsDamaged());
    CEDIObRow* added = nullptr;
    EXPECT_FALSE(detail->AddCommandRow(added, 1, -1, "B = 1"));

    ASSERT_TRUE(WriteRowText(page->GetRow(), mapfield::headDescription, "Saved", TRUE));
    Save();
    EXPECT_EQ(Count("EDIMAPNODES"), 2);
    EXPECT_EQ(Count("EDIMAPCMDS"), 1);
    EXPECT_EQ(Count("EDIMAPREF"), 0);
}

// A load without source rows loads the target side, the variables and the map data.
TEST_P(MapDetailsPage, ASideWithoutRowsLoadsTheRest) {
    WriteMap();
    D* page = OpenDetails();
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    auto* general = dynamic_cast<CMapTabPageGeneralAnyToAny*>(m_view->GetPage(0));
    ASSERT_NE(general, nullptr);
    const std::vector<CEDIObRow*> noRows;
    std::vector<CDocumentDetail*> noDocuments;
    CDTDElementDetail target;
    std::vector<CDocumentDetail*> targets{&target};
    CDocumentList locals;
    CDocumentList globals;
    CMapDetailDoc detail(page);
    L dialog;
    dialog.SetLoadArguments(page->GetRow(), &detail, &noRows, &noDocuments, &general->GetTargetSyntaxRows(),
                            &targets, &locals, &globals);
    m_watch = {};
    m_loads->beforeLoad = [this](CWnd& open) { m_watch.dialog = &open; };
    EXPECT_EQ(dialog.DoModal(), IDOK) << m_messages->AllTexts();
    EXPECT_EQ(m_watch.steps, (std::vector<std::string>(kAllSteps.begin() + 1, kAllSteps.end())));
    EXPECT_NE(target.GetRootElement(), nullptr);
    EXPECT_EQ(locals.GetCount(), 2);
    EXPECT_EQ(globals.GetCount(), 2);
    EXPECT_TRUE(detail.IsLoaded());
}

// A second load reloads the local variables and keeps a global list that is still loaded.
TEST_P(MapDetailsPage, ASecondLoadKeepsALoadedGlobalList) {
    WriteMap();
    D* page = OpenDetails();
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CDocumentList& locals = *page->GetLocalVariables();
    CDocumentList& globals = *page->GetGlobalVariables();
    ASSERT_TRUE(globals.IsLoaded());
    m_maps->LocalVariable(kMap, "ADDED");
    m_watch = {};
    CMapDetailDoc detail(page);
    const std::vector<CEDIObRow*> noRows;
    std::vector<CDocumentDetail*> noDocuments;
    L dialog;
    dialog.SetLoadArguments(page->GetRow(), &detail, &noRows, &noDocuments, &noRows, &noDocuments, &locals,
                            &globals);
    m_loads->beforeLoad = [this](CWnd& open) { m_watch.dialog = &open; };
    EXPECT_EQ(dialog.DoModal(), IDOK) << m_messages->AllTexts();
    // Without definitions the sides let no events run; the global list is not read again.
    EXPECT_EQ(m_watch.steps, (std::vector<std::string>{"Local Variables", "Map Data - References",
                                                       "Map Data - Nodes", "Map Data - Commands"}));
    EXPECT_EQ(locals.GetCount(), 3);
    EXPECT_TRUE(globals.IsLoaded());
    EXPECT_EQ(globals.GetCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapDetailsPage, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
