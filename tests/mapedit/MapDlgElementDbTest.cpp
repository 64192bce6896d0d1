// The mapping data element editor and its attribute windows over stored send maps (offscreen; SQLite and
// PostgreSQL): the accumulator slots, literals, refusals on OK, Repeat and Cancel through the Details page,
// a field new to the mapping, unmapping it, the attribute windows, a map the user has not locked, special
// handling, and what the save writes.
#include "mapedit/MapDlgElement.h"
#include "mapedit/MapDlgElementAttrib.h"
#include "mapedit/MapDlgElementSpecial.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/WindowMessages.h"
#include "tests/mapedit/MapTabPageDetailsFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/support/MemoryStateRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace mapdetailstest;
using namespace detailfield;
using E = CDlgMapElement;

constexpr int kAction1 = 23;
constexpr int kAction2 = 25;
constexpr int kDateEdit = 19;

class MapDlgElementDbTest : public MapTabPageDetailsTest {
protected:
    // The element's node below the opened segment.
    CTreeNodeInfo* ElementNode(D& page, const std::string& segment, const std::string& element) {
        CTree& tree = page.GetStandardTree();
        CTreeNodeInfo* node = Child(tree, tree.GetRootNode(1), segment);
        if (node != nullptr && tree.GetFirstChildNode(node) == nullptr)
            EXPECT_TRUE(page.OnExpandNode(node));
        return node != nullptr ? Child(tree, node, element) : nullptr;
    }
    // Double-clicks the element (a new mapping) or its first mapping; the script acts in the open editor.
    BOOL Edit(D& page, CTreeNodeInfo* node, std::function<void(E&)> script,
              std::function<void(ScriptedDialogs&)> inner = {}) {
        ScriptedDialogs scripts;
        if (inner)
            inner(scripts);
        scripts.On(E::kTemplateId, [&](CWnd& window) {
            auto& editor = static_cast<E&>(window);
            script(editor);
            if (!editor.IsDialogEnded())
                Press(editor, IDCANCEL);
        });
        return page.OnNodeDoubleClick(node);
    }
    static void Press(CWnd& dialog, int id) { dialog.GetDlgItem(id)->SendMessage(BM_CLICK); }
    static void Choose(E& editor, int listId, const std::string& text) {
        auto* list = static_cast<CComboBox*>(editor.GetDlgItem(listId));
        list->SetCurSel(list->FindStringExact(-1, text));
        editor.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(listId), CBN_SELCHANGE), LPARAM(list));
    }
    static void Delete(E& editor, int listId) {
        editor.GetDlgItem(listId)->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    }
    static std::vector<std::string> Items(E& editor, int listId) {
        auto* list = static_cast<CComboBox*>(editor.GetDlgItem(listId));
        std::vector<std::string> texts;
        for (int i = 0; i < list->GetCount(); ++i) {
            std::string text;
            list->GetLBText(i, text);
            texts.push_back(text);
        }
        return texts;
    }
    static bool OffersMapActions(E& editor, int slot) {
        for (const std::string& text : Items(editor, E::kActions[std::size_t(slot - 1)]))
            if (text.rfind("Map the", 0) == 0 || text.find("then map") != std::string::npos)
                return true;
        return false;
    }
    Table ElementColumns(const std::string& columns) {
        return Select("SELECT " + columns + " FROM " + Qualified("EDIMAPELE") +
                      " ORDER BY POSNO, ELEPOSNO, ELEOCCURNO");
    }
    void SetElementType(const std::string& deId, const std::string& type) {
        Execute("UPDATE " + Qualified("EDISTDDEH") + " SET DATATYPE = " + SqlText(type) +
                " WHERE DEID = " + SqlText(deId));
    }
    void MapOrderNumber(const std::string& map, const std::string& snippet) {
        Segment(map, "1, 10, 1", "0, 0, 0");
        Element(map, "1, 10, 1", "2, 0, 0, 1", "ORDER\\ORDHDR", "ORDNO", snippet);
    }
};

// Slot 2 taking "Map the Accumulator" takes every action that maps out of the other slots, and clearing
// its accumulator gives them back; an accumulator without action is refused on OK and the dialog stays;
// the literal loses the blanks before its "&".
TEST_P(MapDlgElementDbTest, AccumulatorSlotsAndTheLiteralOnOk) {
    WriteMap("A1");
    D* page = OpenDetails("A1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    std::vector<bool> mapsOffered;
    std::string actionAfterDelete = "unset";
    std::string literalShown;
    EXPECT_TRUE(Edit(*page, ElementNode(*page, "BEG", "324"), [&](E& editor) {
        EXPECT_EQ(guitest::SizeAgainstTemplate(editor, E::kTemplateId), "") << "OK, Repeat and Cancel cut off";
        EXPECT_FALSE(guitest::Screenshot(editor, "map_element_editor").empty());
        EXPECT_EQ(Items(editor, E::kAccumulators[0]).size(), 20u);
        EXPECT_FALSE(editor.GetDlgItem(E::kActions[1])->IsWindowEnabled());
        Choose(editor, E::kAccumulators[1], "G1");
        EXPECT_TRUE(editor.GetDlgItem(E::kActions[1])->IsWindowEnabled());
        Choose(editor, E::kActions[1], "Map the Accumulator");
        for (int slot = 1; slot <= 4; ++slot)
            mapsOffered.push_back(OffersMapActions(editor, slot));
        Delete(editor, E::kAccumulators[1]);
        actionAfterDelete = RowText(editor.WorkRow(), kAction2);
        for (int slot : {1, 3, 4})
            mapsOffered.push_back(OffersMapActions(editor, slot));
        EXPECT_FALSE(editor.GetDlgItem(E::kActions[1])->IsWindowEnabled());
        EXPECT_EQ(editor.GetMapSlot(), 0);

        editor.SetDlgItemText(E::kLiteral, "  &IF(A = 1)");
        editor.SetDlgItemText(E::kComments, "it's a \"comment\"");
        Choose(editor, E::kAccumulators[0], "G0");
        TakeMessages();
        Press(editor, IDOK);
        // The host's literal check sees the missing action before the accumulator pairs are checked.
        EXPECT_FALSE(editor.IsDialogEnded());
        EXPECT_EQ(TakeMessages().size(), 1u);
        literalShown = editor.GetDlgItemText(E::kLiteral);
        Choose(editor, E::kActions[0], "Add to the Accumulator");
        Press(editor, IDOK);
    }));
    EXPECT_EQ(mapsOffered, (std::vector<bool>{false, true, false, false, true, true, true}));
    EXPECT_EQ(actionAfterDelete, "");
    EXPECT_EQ(literalShown, "&IF(A = 1)");
    Save();
    EXPECT_EQ(ElementColumns("ELEPOSNO, ELEOCCURNO, SNIPET, ACCUM1, ACTION1, ACCUM2, ACTION2, COMMENTS"),
              (Table{{"2", "1", "&IF(A = 1)", "G0", "A", "", "", "it's a \"comment\""}}));
}

// Nothing mapped is refused with 15509, except into an element of type "IV"; blanks before anything but a
// leading "&" stay; Cancel on a new mapping leaves no row.
TEST_P(MapDlgElementDbTest, RefusalsBlanksAndCancel) {
    SetElementType("353", "IV");
    WriteMap("R1");
    D* page = OpenDetails("R1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_TRUE(Edit(*page, ElementNode(*page, "BEG", "353"), [&](E& editor) { Press(editor, IDOK); }));
    EXPECT_TRUE(Edit(*page, ElementNode(*page, "BEG", "324"), [&](E& editor) {
        TakeMessages();
        Press(editor, IDOK);
        EXPECT_FALSE(editor.IsDialogEnded());
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{15509});
        editor.SetDlgItemText(E::kLiteral, "  X");
        Press(editor, IDOK);
    }));
    // A new mapping cancelled, with a literal typed.
    EXPECT_TRUE(Edit(*page, ElementNode(*page, "BEG", "324"), [&](E& editor) {
        editor.SetDlgItemText(E::kLiteral, "GONE");
        Press(editor, IDCANCEL);
    }));
    Save();
    EXPECT_EQ(ElementColumns("ELEPOSNO, ELEOCCURNO, SNIPET"), (Table{{"1", "1", ""}, {"2", "1", "  X"}}));
}

// Repeat stores the mapping and goes on with a second one of the same path and field; Cancel then drops
// only the second one's edits. A literal with quotes and backslashes reaches the database as typed.
TEST_P(MapDlgElementDbTest, RepeatThenCancelKeepsTheRepeatedMapping) {
    WriteMap("P1");
    MapOrderNumber("P1", "");
    D* page = OpenDetails("P1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTreeNodeInfo* element = ElementNode(*page, "BEG", "324");
    ASSERT_NE(element, nullptr);
    const std::string literal = "&IF(A NE 'X') \\B\\\\";
    std::string secondPath;
    Edit(*page, page->GetStandardTree().GetFirstChildNode(element), [&](E& editor) {
        editor.SetDlgItemText(E::kLiteral, literal);
        Press(editor, E::kRepeat);
        ASSERT_FALSE(editor.IsDialogEnded()) << m_messages->AllTexts();
        secondPath = RowText(editor.WorkRow(), elePath) + "|" + RowText(editor.WorkRow(), eleField);
        EXPECT_EQ(editor.GetDlgItemText(E::kLiteral), "");
        editor.SetDlgItemText(E::kLiteral, "DROPPED");
        Press(editor, IDCANCEL);
    });
    EXPECT_EQ(secondPath, "ORDER\\ORDHDR|ORDNO");
    Save();
    EXPECT_EQ(ElementColumns("ELEOCCURNO, PATH, FIELD, SNIPET"),
              (Table{{"1", "ORDER\\ORDHDR", "ORDNO", literal}}));
    // Read back, the editor shows it unchanged.
    page = OpenDetails("P1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    element = ElementNode(*page, "BEG", "324");
    std::string shown;
    Edit(*page, page->GetStandardTree().GetFirstChildNode(element),
         [&](E& editor) { shown = editor.GetDlgItemText(E::kLiteral); });
    EXPECT_EQ(shown, literal);
}

// A stored "Map the Accumulator" on a send element of type "DT" is no longer allowed: it is emptied when
// the editor opens.
TEST_P(MapDlgElementDbTest, AStoredMapActionTheElementNoLongerAllowsIsEmptied) {
    SetElementType("324", "DT");
    WriteMap("D1");
    MapOrderNumber("D1", "");
    Execute("UPDATE " + Qualified("EDIMAPELE") + " SET ACCUM1 = 'G0', ACTION1 = 'M'");
    D* page = OpenDetails("D1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTreeNodeInfo* element = ElementNode(*page, "BEG", "324");
    std::string action = "unset";
    int selected = 0;
    Edit(*page, page->GetStandardTree().GetFirstChildNode(element), [&](E& editor) {
        action = RowText(editor.WorkRow(), kAction1);
        selected = static_cast<CComboBox*>(editor.GetDlgItem(E::kActions[0]))->GetCurSel();
    });
    EXPECT_EQ(action, "");
    EXPECT_EQ(selected, -1);
}

// The Field list's Delete unmaps the field: PATH empties, the Field Attributes window closes and its
// button is disabled; choosing the field again reopens it, as its check box asks. Both windows open
// beside the editor without covering each other's title bar, and Esc keeps a window's check box.
TEST_P(MapDlgElementDbTest, FieldAttributesFollowTheMappedField) {
    WriteMap("F1");
    MapOrderNumber("F1", "MINE");
    Execute("UPDATE " + Qualified("EDIADFFIELD") + " SET MAPCMDS = '  &CMD' WHERE FIELDNAME = 'ORDNO'");
    D* page = OpenDetails("F1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTreeNodeInfo* element = ElementNode(*page, "BEG", "324");
    CTreeNodeInfo* mapping = page->GetStandardTree().GetFirstChildNode(element);
    MemoryStateRegistry states;
    // The first opening sets both check boxes and closes the windows with Esc.
    Edit(*page, mapping, [&](E& editor) {
        EXPECT_EQ(editor.GetDlgItemText(E::kLiteral), "MINE"); // the field is not new to the mapping
        Press(editor, E::kElementAttributes);
        Press(editor, E::kFieldAttributes);
        for (auto which : {E::AttribWindow::element, E::AttribWindow::field}) {
            CDlgMapElementAttribWindow* window = editor.OpenAttribWindow(which);
            ASSERT_NE(window, nullptr);
            Press(*window, which == E::AttribWindow::element ? 1367 : 1476);
            window->OnCancel(); // Esc
            EXPECT_EQ(editor.OpenAttribWindow(which), nullptr);
        }
        EXPECT_TRUE(editor.ElementAttributesAlwaysOpen());
        EXPECT_TRUE(editor.FieldAttributesAlwaysOpen());
        EXPECT_TRUE(editor.GetDlgItem(E::kFieldAttributes)->IsWindowEnabled());
    });
    std::vector<std::string> fieldTexts;
    std::string pathAfterDelete = "unset";
    bool reopened = false;
    Edit(*page, mapping, [&](E& editor) {
        CDlgMapElementAttribWindow* elementWindow = editor.OpenAttribWindow(E::AttribWindow::element);
        CDlgMapElementAttribWindow* fieldWindow = editor.OpenAttribWindow(E::AttribWindow::field);
        ASSERT_NE(elementWindow, nullptr);
        ASSERT_NE(fieldWindow, nullptr);
        EXPECT_FALSE(guitest::Screenshot(*elementWindow, "map_element_attrib").empty());
        EXPECT_FALSE(guitest::Screenshot(*fieldWindow, "map_element_field_attrib").empty());
        CRect editorRect, a, b;
        editor.GetWindowRect(&editorRect);
        elementWindow->GetWindowRect(&a);
        fieldWindow->GetWindowRect(&b);
        const int caption = GetSystemMetrics(SM_CYCAPTION);
        EXPECT_TRUE(std::abs(a.left - b.left) >= caption || std::abs(a.top - b.top) >= caption);
        // The first goes beside the editor or against the screen's right edge.
        EXPECT_TRUE(a.left >= editorRect.right || a.right <= editorRect.left ||
                    a.right == GetSystemMetrics(SM_CXSCREEN));
        for (int id : {1473, 1471, 1472, 1475})
            fieldTexts.push_back(fieldWindow->GetDlgItemText(id));
        EXPECT_FALSE(editor.GetDlgItem(E::kFieldAttributes)->IsWindowEnabled());
        Delete(editor, E::kField);
        pathAfterDelete = RowText(editor.WorkRow(), elePath);
        EXPECT_EQ(editor.OpenAttribWindow(E::AttribWindow::field), nullptr);
        EXPECT_FALSE(editor.GetDlgItem(E::kFieldAttributes)->IsWindowEnabled());
        Choose(editor, E::kField, "ORDNO");
        reopened = editor.OpenAttribWindow(E::AttribWindow::field) != nullptr;
        EXPECT_EQ(RowText(editor.WorkRow(), elePath), "ORDER\\ORDHDR");
    });
    EXPECT_EQ(fieldTexts, (std::vector<std::string>{"N0", "8", "", "  &CMD"}));
    EXPECT_EQ(pathAfterDelete, "");
    EXPECT_TRUE(reopened);
    // The editor's stored state: the version mark, both always-open flags, left and top, 32 bits each.
    const std::vector<BYTE>& state = states.records["DLG_MAP_ELEMENT_EDITOR"];
    ASSERT_EQ(state.size(), 20u);
    EXPECT_EQ(std::vector<BYTE>(state.begin(), state.begin() + 12),
              (std::vector<BYTE>{0x40, 0x40, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}));
}

// A field new to the mapping brings its mapping command into the literal, without the blanks before "&".
TEST_P(MapDlgElementDbTest, ANewFieldBringsItsMappingCommand) {
    WriteMap("N1");
    Execute("UPDATE " + Qualified("EDIADFFIELD") +
            " SET MAPCMDS = '  &CMD', VALTBLNAME = 'CL1' WHERE "
            "FIELDNAME = 'ORDNO'");
    D* page = OpenDetails("N1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTreeNodeInfo* element = ElementNode(*page, "BEG", "324");
    CEDIObRow* row = nullptr;
    MapElementInfo info;
    ASSERT_TRUE(page->CreateElementMappingRow(element, row, FALSE, FALSE, info)) << m_messages->AllTexts();
    ASSERT_TRUE(WriteRowText(row, eleField, "ORDNO", FALSE));
    ASSERT_TRUE(page->LookupDataFormatField(row, TRUE));
    ASSERT_TRUE(WriteRowText(row, eleField, "", FALSE));
    ASSERT_NE(page->GetFieldDefinition(), nullptr);
    E editor(nullptr);
    MapElementEditorRequest request{
        row, &info, nullptr, "ORDER\\ORDHDR", "ORDNO", page->GetFieldDefinition()};
    ASSERT_TRUE(editor.Init(request));
    std::string literal;
    std::string codeList;
    ScriptedDialogs scripts;
    scripts.On(E::kTemplateId, [&](CWnd& window) {
        literal = window.GetDlgItemText(E::kLiteral);
        codeList = RowText(editor.WorkRow(), eleCodeList);
        EXPECT_FALSE(window.GetDlgItem(E::kOpenAutomatically)->IsWindowVisible());
        Press(window, IDCANCEL);
    });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(literal, "&CMD");
    EXPECT_EQ(codeList, "CL1");
}

// On a map the user has not locked only the attribute and special handling buttons and Cancel work.
TEST_P(MapDlgElementDbTest, AMapTheUserHasNotLockedOffersOnlyTheWindowsAndCancel) {
    WriteMap("L1", "ORDERS", "OTHER");
    MapOrderNumber("L1", "");
    D* page = OpenDetails("L1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTreeNodeInfo* element = ElementNode(*page, "BEG", "324");
    std::vector<bool> enabled;
    Edit(*page, page->GetStandardTree().GetFirstChildNode(element), [&](E& editor) {
        for (int id : {E::kField, E::kLiteral, E::kAccumulators[0], E::kComments, E::kSpecialHandling,
                       E::kElementAttributes, E::kFieldAttributes, int(IDOK), E::kRepeat, int(IDCANCEL)})
            enabled.push_back(editor.GetDlgItem(id)->IsWindowEnabled() != FALSE);
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false, false, true, true, true, false, false, true}));
}

// Special handling writes into the editor's mapping on its OK; the editor stores it with its own OK.
TEST_P(MapDlgElementDbTest, SpecialHandlingDateEditIsStoredWithTheMapping) {
    WriteMap("S1");
    MapOrderNumber("S1", "");
    D* page = OpenDetails("S1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CTreeNodeInfo* element = ElementNode(*page, "BEG", "324");
    const auto dateEdit = [](ScriptedDialogs& scripts) {
        scripts.On(CDlgMapElementSpecial::kTemplateId, [](CWnd& dialog) {
            EXPECT_FALSE(guitest::Screenshot(dialog, "map_element_special_from_editor").empty());
            Press(dialog, CDlgMapElementSpecial::kDateEdit);
            auto* list = static_cast<CComboBox*>(dialog.GetDlgItem(CDlgMapElementSpecial::kList));
            list->SetCurSel(list->FindStringExact(-1, "yyyymmdd"));
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(CDlgMapElementSpecial::kList), CBN_SELCHANGE),
                               LPARAM(list));
            Press(dialog, IDOK);
        });
    };
    LONG inWorkRow = -1;
    Edit(
        *page, page->GetStandardTree().GetFirstChildNode(element),
        [&](E& editor) {
            Press(editor, E::kSpecialHandling);
            inWorkRow = RowInteger(editor.WorkRow(), kDateEdit, -1);
            Press(editor, IDOK);
        },
        dateEdit);
    EXPECT_EQ(inWorkRow, 9) << m_messages->AllTexts();
    Save();
    EXPECT_EQ(ElementColumns("DATEEDIT"), (Table{{"9"}}));
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapDlgElementDbTest, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
