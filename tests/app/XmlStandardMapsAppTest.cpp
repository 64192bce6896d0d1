// A receive map and a send map over the standard SchemaLoom makes from an order DTD, in the running program:
// the converter's engine writes the export file, "Open Import File..." takes its standard into the system,
// the Create a Map wizard makes each map, fields are dragged onto its elements and a constant is typed into
// the element editor, the map is saved, closed and opened again, and what its tree ticks is what its rows
// hold; both compile from the Maps list.
//
// The DTD's elements that hold only other elements (Order, Header, Line, Trailer) become loops whose first
// segment has no element at all: mapping anything inside such a loop is all the user can do for it.
#include "editor/TreeMessages.h"
#include "mapedit/MapDetailsFields.h"
#include "mapedit/MapDetailsTexts.h"
#include "mapedit/MapDlgElement.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetails.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/PointerDrag.h"
#include "schemaloom/ConvertDTD.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "shell/ExecStatusDlg.h"
#include "shell/MainFrame.h"
#include "tests/core/SchemaProbe.h"
#include "tests/mapedit/MapCreateAppSteps.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/schemaloom/LoomTestSupport.h"
#include "tests/shell/AppSessionSteps.h"
#include "tests/shell/FreshSystem.h"
#include "tests/shell/MapDetailsAppSteps.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/DataFormatFixture.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::string>;
using TextRows = std::vector<std::vector<std::string>>;

constexpr const char* kSystem = "SYS1";
constexpr const char* kReceiveMap = "RCVPO";
constexpr const char* kSendMap = "SNDPO";

// Root Order with a header, repeated lines and a trailer.
constexpr const char* kOrderDtd = "<!ELEMENT Order (Header, Line+, Trailer)>\n"
                                  "<!ELEMENT Header (PONumb, PODate, Buyer)>\n"
                                  "<!ELEMENT PONumb (#PCDATA)>\n"
                                  "<!ELEMENT PODate (#PCDATA)>\n"
                                  "<!ELEMENT Buyer (#PCDATA)>\n"
                                  "<!ELEMENT Line (ItemNo, Qty)>\n"
                                  "<!ELEMENT ItemNo (#PCDATA)>\n"
                                  "<!ELEMENT Qty (#PCDATA)>\n"
                                  "<!ELEMENT Trailer (Count)>\n"
                                  "<!ELEMENT Count (#PCDATA)>\n";

TextRows Rows(const std::string& sql) {
    CDatabase db;
    db.OpenEx(std::string("DSN=") + kSystem);
    TextRows rows = QueryRows(db, sql);
    db.Close();
    return rows;
}

// The loop and segment mappings of the map: table, position, occurrence and the parent's position.
TextRows SegmentMappings(const std::string& map) {
    return Rows("SELECT TABLENO, POSNO, OCCURNO, PARPOSNO FROM EDIMAPSEG WHERE MAPID = '" + map +
                "' ORDER BY TABLENO, POSNO, OCCURNO");
}

TextRows ElementMappings(const std::string& map) {
    return Rows("SELECT POSNO, ELEPOSNO, PATH, FIELD, SNIPET FROM EDIMAPELE WHERE MAPID = '" + map +
                "' ORDER BY POSNO");
}

bool Ticked(const CTreeNodeInfo* node) {
    return (node->m_wFlags & NODE_MARKED) != 0;
}

// The loop and segment nodes below `node` that the tree ticks, as the mapping rows would name them: table,
// position, occurrence and the position of the loop above (0 for the transaction). A loop and the segment
// that starts it show one mapping, which is named once, for the loop.
void CollectTicked(CTree& tree, CTreeNodeInfo* node, const std::string& parentPosition, TextRows& ticked) {
    using namespace detailfield;
    using namespace mapdetails;
    for (CTreeNodeInfo* child : appsteps::Children(tree, node)) {
        const int kind = CMapTabPageDetails::KindOf(child);
        if (kind != kindLoop && kind != kindSegment)
            continue;
        const bool startsLoop = kind == kindSegment && CMapTabPageDetails::KindOf(node) == kindLoop &&
                                child == tree.GetFirstChildNode(node);
        const CEDIObRow* row = CMapTabPageDetails::MappingRow(child);
        const std::string position =
            std::to_string(RowInteger(CMapTabPageDetails::StandardRow(child), txdPosNo));
        if (Ticked(child) && !startsLoop)
            ticked.push_back({"1", position,
                              row != nullptr ? std::to_string(RowInteger(row, segOccurNo)) : "none",
                              parentPosition});
        if (kind == kindLoop)
            CollectTicked(tree, child, position, ticked);
    }
}

class XmlStandardMapsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshSqliteSystem(kSystem);
        CDatabase db;
        db.OpenEx(std::string("DSN=") + kSystem);
        DataFormatFixture(db, "").WriteSample();
        db.Close();
        appsteps::WatchStatusWindow(m_app.GetMessageLog(), m_status);
    }

    Texts LinesSince(std::size_t from) { return appsteps::StatusLinesSince(m_status, from); }
    std::size_t LineCount() { return m_status != nullptr ? appsteps::StatusLines(*m_status).size() : 0; }

    // SchemaLoom's engine on the DTD, standard ORDSTD and transaction PO; the export file it writes beside
    // the DTD imported from its tree window.
    void MakeStandard(RunningApp<CEDIApp>& app) {
        const std::string folder = testenv::MakeTempDir("xml-standard-maps") + "/";
        std::ofstream(folder + "order.dtd") << kOrderDtd;
        loomtest::StatusRecorder status;
        ConversionSettings settings =
            loomtest::MakeSettings(&status, "order.dtd", folder + "order.dtd", "Order");
        settings.standardName = "ORDSTD";
        settings.transactionName = "PO";
        ConvertDTD(settings);
        ASSERT_EQ(status.lines.back(), "Processing Completed") << ::testing::PrintToString(status.lines);
        ScriptedDialogs scripts;
        CEDITreeView* view = appsteps::OpenImportFile(app, scripts, folder + "ORDSTD.EIF");
        ASSERT_NE(view, nullptr) << ::testing::PrintToString(app.BoxTexts());
        appsteps::SelectEveryObject(*view);
        appsteps::ChooseSystem(scripts, kSystem);
        appsteps::LetLoginConnect(scripts);
        const std::size_t before = LineCount();
        view->GetParentFrame()->SendMessage(WM_COMMAND, appsteps::kImport);
        ui::ProcessPendingEvents();
        ASSERT_FALSE(LinesSince(before).empty()) << ::testing::PrintToString(app.BoxTexts());
        EXPECT_EQ(LinesSince(before).back(), "Import completed.");
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        // The loops of the elements that hold only others, each started by a segment without elements.
        EXPECT_EQ(
            Rows("SELECT POSNO, SEGID, REQUIRED, LOOPREP, LOOPLVL FROM EDISTDTXD WHERE STDID = 'ORDSTD' "
                 "AND SEGID IN ('ORDER', 'HEADER', 'LINE', 'TRAILE') ORDER BY POSNO"),
            (TextRows{{"20", "ORDER", "M", "1", "1"},
                      {"25", "HEADER", "M", "1", "2"},
                      {"50", "LINE", "M", "999999", "2"},
                      {"70", "TRAILE", "M", "1", "2"}}));
        EXPECT_EQ(
            Rows("SELECT COUNT(*) FROM EDISTDSGD WHERE STDID = 'ORDSTD' AND SEGID IN ('ORDER', 'HEADER', "
                 "'LINE', 'TRAILE')"),
            (TextRows{{"0"}}));
    }

    // The element node of the segment inside the loops named, the segment opened as the user opens it.
    static CTreeNodeInfo* Element(CMapTabPageDetails& page, const Texts& loops, const std::string& segment) {
        CTree& tree = page.GetStandardTree();
        CTreeNodeInfo* node = tree.GetRootNode(1);
        for (const std::string& loop : loops) {
            tree.ExpandItem(node->GetItem(), TRUE);
            node = mapdetailsapp::Child(tree, node, loop + " Loop");
            if (node == nullptr)
                return nullptr;
        }
        tree.ExpandItem(node->GetItem(), TRUE);
        node = node != nullptr ? mapdetailsapp::Child(tree, node, segment + " [") : nullptr;
        if (node == nullptr)
            return nullptr;
        mapdetailsapp::OpenNode(page, node);
        return mapdetailsapp::Child(tree, node, segment + "01 [");
    }

    // The format's field dragged onto the element, the element editor opening on the drop and taken with OK.
    static void Drag(CMapTabPageDetails& page, const std::string& path, CTreeNodeInfo* element) {
        ASSERT_NE(element, nullptr);
        CTree& format = page.GetFormatTree();
        CTreeNodeInfo* field = mapdetailsapp::FormatNode(format, format.GetRootNode(0), path);
        ASSERT_NE(field, nullptr) << path;
        ScriptedDialogs scripts;
        scripts.On(CDlgMapElement::kTemplateId,
                   [](CWnd& window) { mapdetailsapp::ClickCenter(*window.GetDlgItem(IDOK)); });
        ScriptedPointerDrags drags;
        drags.Queue({mapdetailsapp::Over(page.GetStandardTree(), element)});
        page.SendMessage(WM_TREE_BEGINDRAG, CMapTabPageDetails::kFormatTreeId, LPARAM(field));
        ui::ProcessPendingEvents();
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
    }

    // A double click on the element opens the element editor on a new mapping: the constant typed in quotes.
    static void TypeConstant(CMapTabPageDetails& page, CTreeNodeInfo* element, const std::string& constant) {
        ASSERT_NE(element, nullptr);
        ScriptedDialogs scripts;
        scripts.On(CDlgMapElement::kTemplateId, [&constant](CWnd& window) {
            CWnd& literal = *window.GetDlgItem(CDlgMapElement::kLiteral);
            mapdetailsapp::ClickCenter(literal);
            ui::TypeText(literal, constant);
            mapdetailsapp::ClickCenter(*window.GetDlgItem(IDOK));
        });
        mapdetailsapp::DoubleClick(page, page.GetStandardTree(), element);
        EXPECT_TRUE(scripts.unscripted.empty()) << ::testing::PrintToString(scripts.unscripted);
    }

    // The map opened again from the Maps list: the loops and segments its tree ticks are its stored rows.
    void ExpectTicksAreStored(RunningApp<CEDIApp>& app, const std::string& map, const TextRows& expected) {
        EXPECT_EQ(SegmentMappings(map), expected);
        CEDIEditTabView* editor = nullptr;
        CMapTabPageDetails* page = mapdetailsapp::OpenMap(app, map, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CTree& tree = page->GetStandardTree();
        TextRows ticked;
        CollectTicked(tree, tree.GetRootNode(1), "0", ticked);
        EXPECT_EQ(ticked, expected);
        // Opened down to the segments for the picture.
        const auto open = [&tree](CTreeNodeInfo* node, const auto& self) -> void {
            tree.ExpandItem(node->GetItem(), TRUE);
            for (CTreeNodeInfo* child : appsteps::Children(tree, node))
                if (CMapTabPageDetails::KindOf(child) == mapdetails::kindLoop)
                    self(child, self);
        };
        open(tree.GetRootNode(1), open);
        ui::ProcessPendingEvents();
        guitest::Screenshot(*app.GetMainFrame(), "xml-standard-" + map + "-reopened");
        editor->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
    }

    // The map compiled from the Maps list: the Execution Status Window's lines and its stored string.
    Texts Compile(RunningApp<CEDIApp>& app, const std::string& map) {
        int tab = -1;
        CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", mapdetailsapp::kMapKind, tab);
        if (maps == nullptr || !dfapp::SelectRows(*maps, tab, {map})) {
            ADD_FAILURE() << map << " is not listed";
            return {};
        }
        const std::size_t before = LineCount();
        ScriptedMessageBoxes boxes;
        boxes.Answer(IDCANCEL);
        maps->RunAction(CEDIObManager::actionCompile);
        ui::ProcessPendingEvents();
        for (const auto& box : boxes.shown)
            ADD_FAILURE() << box.text;
        maps->GetParentFrame()->SendMessage(WM_CLOSE);
        ui::ProcessPendingEvents();
        return LinesSince(before);
    }

    static Texts Compiled(const std::string& map) {
        return {"Compiling control string(s)...", "    " + map,
                "Control string compilation completed successfully."};
    }

    // Made through the wizard from the Maps list; the Details tab shown.
    static CMapTabPageDetails* NewMap(RunningApp<CEDIApp>& app, const std::string& name, bool send,
                                      const Texts& rows, CEDIEditTabView*& editor) {
        int tab = -1;
        CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", mapdetailsapp::kMapKind, tab);
        if (maps == nullptr)
            return nullptr;
        mapcreateapp::MakeSendOrReceiveMap(*maps, name, "Orders", send, rows);
        editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
        if (editor == nullptr || !editor->SelectPage(mapdetailsapp::kDetailsTab))
            return nullptr;
        ui::ProcessPendingEvents();
        return dynamic_cast<CMapTabPageDetails*>(editor->GetPage(mapdetailsapp::kDetailsTab));
    }

    RunningApp<CEDIApp> m_app;
    CExecStatusDlg* m_status = nullptr;
};

TEST_F(XmlStandardMapsTest, ReceiveAndSendMapsCompileAsTheirTreesTick) {
    m_app.whileRunning = [this](RunningApp<CEDIApp>& app) {
        ScriptedDialogs logins;
        appsteps::LetLoginConnect(logins);
        ASSERT_NO_FATAL_FAILURE(MakeStandard(app));
        {
            SCOPED_TRACE("receive map");
            CEDIEditTabView* editor = nullptr;
            CMapTabPageDetails* page =
                NewMap(app, "rcvpo", false, {"ORDSTD", "PO", "", "SAMPLE", "ORDERS"}, editor);
            ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
            Drag(*page, "ORDER\\ORDHDR\\ORDNO", Element(*page, {"ORDER", "HEADER"}, "PONUMB"));
            Drag(*page, "ORDER\\ORDHDR\\ORDDATE", Element(*page, {"ORDER", "HEADER"}, "PODATE"));
            Drag(*page, "ORDER\\ORDHDR\\PARTY\\CUSTNAME", Element(*page, {"ORDER", "HEADER"}, "BUYER"));
            Drag(*page, "ORDER\\LINES\\ORDLINE\\ITEMNO", Element(*page, {"ORDER", "LINE"}, "ITEMNO"));
            guitest::Screenshot(*app.GetMainFrame(), "xml-standard-receive-map");
            mapdetailsapp::SaveAndClose(*editor);
            EXPECT_EQ(ElementMappings(kReceiveMap),
                      (TextRows{{"30", "1", "ORDER\\ORDHDR", "ORDNO", ""},
                                {"35", "1", "ORDER\\ORDHDR", "ORDDATE", ""},
                                {"40", "1", "ORDER\\ORDHDR\\PARTY", "CUSTNAME", ""},
                                {"55", "1", "ORDER\\LINES\\ORDLINE", "ITEMNO", ""}}));
            ExpectTicksAreStored(app, kReceiveMap,
                                 {{"1", "20", "1", "0"},
                                  {"1", "25", "1", "20"},
                                  {"1", "30", "1", "25"},
                                  {"1", "35", "1", "25"},
                                  {"1", "40", "1", "25"},
                                  {"1", "50", "1", "20"},
                                  {"1", "55", "1", "50"}});
            EXPECT_EQ(Compile(app, kReceiveMap), Compiled(kReceiveMap))
                << ::testing::PrintToString(app.BoxTexts());
            EXPECT_NE(
                Rows(std::string("SELECT COUNT(*) FROM EDIMAPCSTDET WHERE MAPID = '") + kReceiveMap + "'"),
                (TextRows{{"0"}}));
        }
        {
            SCOPED_TRACE("send map");
            CEDIEditTabView* editor = nullptr;
            CMapTabPageDetails* page =
                NewMap(app, "sndpo", true, {"SAMPLE", "ORDERS", "ORDSTD", "PO"}, editor);
            ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
            Drag(*page, "ORDER\\ORDHDR\\ORDNO", Element(*page, {"ORDER", "HEADER"}, "PONUMB"));
            TypeConstant(*page, Element(*page, {"ORDER", "HEADER"}, "BUYER"), "\"ACME\"");
            Drag(*page, "ORDER\\LINES\\ORDLINE\\ITEMNO", Element(*page, {"ORDER", "LINE"}, "ITEMNO"));
            guitest::Screenshot(*app.GetMainFrame(), "xml-standard-send-map");
            mapdetailsapp::SaveAndClose(*editor);
            EXPECT_EQ(ElementMappings(kSendMap),
                      (TextRows{{"30", "1", "ORDER\\ORDHDR", "ORDNO", ""},
                                {"40", "1", "", "", "\"ACME\""},
                                {"55", "1", "ORDER\\LINES\\ORDLINE", "ITEMNO", ""}}));
            ExpectTicksAreStored(app, kSendMap,
                                 {{"1", "20", "1", "0"},
                                  {"1", "25", "1", "20"},
                                  {"1", "30", "1", "25"},
                                  {"1", "40", "1", "25"},
                                  {"1", "50", "1", "20"},
                                  {"1", "55", "1", "50"}});
            EXPECT_EQ(Compile(app, kSendMap), Compiled(kSendMap)) << ::testing::PrintToString(app.BoxTexts());
            EXPECT_NE(Rows(std::string("SELECT COUNT(*) FROM EDIMAPCSTDET WHERE MAPID = '") + kSendMap + "'"),
                      (TextRows{{"0"}}));
        }
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
