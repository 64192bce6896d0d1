// The variable panes of a data transformation map in the running program: the three lists of the DTD sample
// map, a local variable deleted and two made in the Variable Properties dialog, local variables changed, the
// properties of a global variable shown read-only, the drops a list takes, a local variable dropped onto a
// source element through the page (an assignment); saved, the stored rows are the expected ones; a map saved
// with a new local variable opened again from the Maps list shows the same lists and command tree.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectChange.h"
#include "core/TypedValue.h"
#include "editor/AppDragState.h"
#include "editor/DocDefTreeCtl.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentItemDrags.h"
#include "editor/DocumentList.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapDlgVarProps.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPane.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapPaneVarList.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/DragTestDriver.h"
#include "platform/ui/Edit.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "services/ObjectNotice.h"
#include "shell/EDIApp.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/mapedit/MapAppDriving.h"
#include "tests/mapedit/MapVariablePanes.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace dfapp;
using namespace mapapp;
using namespace mapvars;
using D = CMapTabPageDetailsAnyToAny;
const std::string kMap = MapFixture::kDtdMap;

class MapVariablesAppTest : public SampleSystemAppTest {
protected:
    void AddRows(DataFormatFixture&, CDatabase& db) override {
        MapFixture maps(db, "");
        maps.WriteDtdSample();
        maps.Document(kMap, 1, "T", 1, "F", DataFormatFixture::kSampleDictionary,
                      DataFormatFixture::kSampleFormat);
        maps.LocalVariable(kMap, "COUNT");
        maps.LocalVariable(kMap, "TOTAL");
        maps.GlobalVariable("OUTFILE");
        maps.LocalVariable(kMap, "FLAG", "B");
    }
};

TEST_F(MapVariablesAppTest, LocalVariablesAreMadeChangedAndDeletedAndOthersOnlyShown) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CMapPaneVarList* globals = VariablePane(*page, 0);
        CMapPaneVarList* locals = VariablePane(*page, 1);
        CMapPaneVarList* specials = VariablePane(*page, 2);
        ASSERT_NE(globals, nullptr);
        ASSERT_NE(locals, nullptr);
        ASSERT_NE(specials, nullptr);
        EXPECT_EQ(Lines(*locals), "COUNT\nFLAG\nTOTAL\n");
        EXPECT_EQ(Lines(*globals), "OUTFILE\n");
        EXPECT_GT(specials->GetList().GetItemCount(), 0);
        EXPECT_EQ(locals->GetList().GetColumnText(0, 4), "Loop");
        guitest::Screenshot(*page->GetRootPane()->GetChildPane(1)->GetChildPane(1), "map_variable_panes");

        // Delete: the line goes at once.
        Command(*locals, LineOf(*locals, "TOTAL"), CMapPaneVarList::kDelete);
        EXPECT_EQ(Lines(*locals), "COUNT\nFLAG\n");

        // New: typed in mixed case, Add, then the same name in other case refused, then OK with another.
        ScriptedDialogs scripts;
        std::vector<std::string> seen;
        scripts.On(CMapDlgVarProps::kTemplateId, [&](CWnd& dialog) {
            seen.push_back(dialog.GetWindowText());
            guitest::Screenshot(dialog, "map_variable_properties_new");
            dialog.SetDlgItemText(CMapDlgVarProps::kNameTyped, "MyVar");
            dialog.SetDlgItemText(CMapDlgVarProps::kInitialValue, "abc");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(CMapDlgVarProps::kAddApply), BN_CLICKED), 0);
            dialog.SetDlgItemText(CMapDlgVarProps::kNameTyped, "myvar");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDOK), BN_CLICKED), 0);
            seen.push_back(dialog.IsWindowVisible() ? "still open" : "closed");
            dialog.SetDlgItemText(CMapDlgVarProps::kNameTyped, "Second");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDOK), BN_CLICKED), 0);
        });
        Command(*locals, -1, CMapPaneVarList::kNew);
        EXPECT_EQ(Lines(*locals), "COUNT\nFLAG\nMYVAR\nSECOND\n") << ::testing::PrintToString(app.BoxTexts());
        EXPECT_NE(
            ::testing::PrintToString(app.BoxTexts()).find("The variable name \\\"MYVAR\\\" already exists"),
            std::string::npos)
            << ::testing::PrintToString(app.BoxTexts());

        // A local variable dragged onto its own line is refused, onto another one taken; a drag from the
        // empty part of the list starts nothing.
        auto rowPoint = [&](int line) {
            CRect cell;
            EXPECT_TRUE(locals->GetList().GetSubItemRect(line, 0, LVIR_BOUNDS, &cell));
            return cell.CenterPoint();
        };
        std::vector<DROPEFFECT> offered;
        int drags = 0;
        ui::SetDragScript([&](ui::DragSession& drag) {
            ++drags;
            drag.Enter(*locals, rowPoint(LineOf(*locals, "COUNT")), MK_LBUTTON);
            offered.push_back(drag.Over(rowPoint(LineOf(*locals, "COUNT")), MK_LBUTTON));
            offered.push_back(drag.Over(rowPoint(LineOf(*locals, "MYVAR")), MK_LBUTTON));
            drag.LeaveTo({-100, -100});
        });
        const CPoint from = rowPoint(LineOf(*locals, "COUNT"));
        // The first click of the session only takes the splash window away.
        ui::ClickMouse(locals->GetList(), from);
        ui::DragMouse(locals->GetList(), from, {from.x + 20, from.y + 20});
        ui::ProcessPendingEvents();
        CRect client;
        locals->GetList().GetClientRect(&client);
        ui::DragMouse(locals->GetList(), {20, client.bottom - 20}, {40, client.bottom - 40});
        ui::ProcessPendingEvents();
        ui::SetDragScript(nullptr);
        EXPECT_EQ(drags, 1);
        EXPECT_EQ(offered, (std::vector<DROPEFFECT>{DROPEFFECT_NONE, DROPEFFECT_COPY}));

        // COUNT dropped onto the source's "name" element: the page hands the drop to the command tree, which
        // assigns the element to the variable under the element.
        std::unique_ptr<CDocumentItem> count;
        ASSERT_TRUE(locals->BuildRowItem(LineOf(*locals, "COUNT"), count));
        CDocumentItem name;
        name.SetOrigin(4, nullptr, nullptr);
        name.SetDocumentInfo(MapFixture::kSampleDocumentId, "X", MapFixture::kXmlDictionary,
                             MapFixture::kSampleDtd);
        name.SetElementInfo(17, "name", "\\1 part\\1 name\\\\", "\\part\\name\\\\", FALSE);
        DocDefDropRecord drop{0, 0, 0, DROPEFFECT_COPY, count.get(), &name};
        EXPECT_TRUE(locals->GetParent()->SendMessage(WM_MAP_DOCUMENTDROP, 1, reinterpret_cast<LPARAM>(&drop)))
            << ::testing::PrintToString(app.BoxTexts());
        CMapTreeCtl* tree = TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(tree->GetItemText(tree->GetSelectedItem()), "COUNT = \\part\\name\\\\");

        auto* manager = dynamic_cast<CEDIObManager*>(editor->GetDocument());
        ASSERT_NE(manager, nullptr);

        EXPECT_TRUE(manager->IsModified()) << "after New";
        // A global variable's properties are read-only, also on an editable map.
        scripts.On(CMapDlgVarProps::kTemplateId, [&](CWnd& dialog) {
            seen.push_back(dialog.GetWindowText());
            seen.push_back(dialog.GetDlgItem(CMapDlgVarProps::kDescription)->IsWindowEnabled() ? "enabled"
                                                                                               : "disabled");
            guitest::Screenshot(dialog, "map_variable_properties_global");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), BN_CLICKED), 0);
        });
        Command(*globals, 0, CMapPaneVarList::kProperties);
        // Another name picked shows that variable; Cancel changes no row.
        std::string picked;
        scripts.On(CMapDlgVarProps::kTemplateId, [&](CWnd& dialog) {
            auto* names = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CMapDlgVarProps::kNameList));
            names->SetCurSel(names->FindStringExact(-1, "FLAG"));
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(CMapDlgVarProps::kNameList), CBN_SELCHANGE), 0);
            auto* types = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CMapDlgVarProps::kDataType));
            types->GetLBText(types->GetCurSel(), picked);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), BN_CLICKED), 0);
        });
        Command(*locals, LineOf(*locals, "COUNT"), CMapPaneVarList::kProperties);
        EXPECT_EQ(picked, "Boolean");
        EXPECT_EQ(locals->GetList().GetColumnText(LineOf(*locals, "COUNT"), 3), "Integer");
        EXPECT_EQ(seen, (std::vector<std::string>{"Create New Local Variable", "still open",
                                                  "Global Variable Properties", "disabled"}));

        EXPECT_TRUE(manager->IsModified()) << "after the global dialog";

        // A Boolean without a value shows True and takes "1" with Apply; Cancel then keeps the map modified.
        // Character to Integer empties the length (stored 1), back to Character shows 32.
        std::vector<std::string> shown;
        scripts.On(CMapDlgVarProps::kTemplateId, [&](CWnd& dialog) {
            auto* isTrue = dynamic_cast<CButton*>(dialog.GetDlgItem(CMapDlgVarProps::kTrue));
            shown.push_back(isTrue != nullptr && isTrue->GetCheck() == BST_CHECKED ? "True" : "not True");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(CMapDlgVarProps::kAddApply), BN_CLICKED), 0);
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDCANCEL), BN_CLICKED), 0);
        });
        Command(*locals, LineOf(*locals, "FLAG"), CMapPaneVarList::kProperties);
        EXPECT_TRUE(manager->IsModified()) << "Cancel after Apply";
        auto pickType = [](CWnd& dialog, const char* name) {
            auto* types = dynamic_cast<CComboBox*>(dialog.GetDlgItem(CMapDlgVarProps::kDataType));
            types->SetCurSel(types->FindStringExact(-1, name));
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(CMapDlgVarProps::kDataType), CBN_SELCHANGE), 0);
        };
        scripts.On(CMapDlgVarProps::kTemplateId, [&](CWnd& dialog) {
            pickType(dialog, "Character");
            shown.push_back(dialog.GetDlgItemText(CMapDlgVarProps::kMaxLength));
            pickType(dialog, "Integer");
            shown.push_back("[" + dialog.GetDlgItemText(CMapDlgVarProps::kMaxLength) + "]");
            shown.push_back(dialog.GetDlgItem(CMapDlgVarProps::kMaxLength)->IsWindowEnabled() ? "enabled"
                                                                                              : "disabled");
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDOK), BN_CLICKED), 0);
        });
        Command(*locals, LineOf(*locals, "COUNT"), CMapPaneVarList::kProperties);
        EXPECT_EQ(shown, (std::vector<std::string>{"True", "32", "[]", "disabled"}));
        // Notices of a global variable saved in its own editor: of another system nothing, a rename shows the
        // new name (and the list finds it by it), a deletion takes the line away.
        CEDIObRow* outfile = nullptr;
        BOOL found = FALSE;
        ASSERT_TRUE(globals->GetVariableList()->Lookup("OUTFILE", outfile, found) && found);
        // The editor's row: read as OUTFILE, now named RENAMED.
        CEDIObRow* saved = nullptr;
        ASSERT_TRUE(outfile->GetObject()->CreateNewRow(saved, FALSE));
        ASSERT_TRUE(saved->CopyFrom(*outfile));
        const std::string renamed = "RENAMED";
        // As read from the table: OUTFILE is what the row held before the rename.
        ASSERT_TRUE(saved->AcceptChanges());
        ASSERT_TRUE(saved->SetValue(0, tcText, &renamed, FALSE, FALSE));
        ASSERT_TRUE(saved->SetValue(1, tcText, &renamed, FALSE, FALSE));
        auto notify = [&](CEDILogicalDB* system, LONG operation) {
            CObjectChange change;
            change.m_nObjectType = 131;
            change.m_pSystem = system;
            ObjectNotice notice(ObjectNotice::recordChanged);
            notice.sender = saved;
            notice.operation = operation;
            notice.data = &change;
            globals->SendMessage(kObjectNoticeMessage, 0, reinterpret_cast<LPARAM>(&notice));
        };
        notify(nullptr, CEDIObject::opRename);
        EXPECT_EQ(Lines(*globals), "OUTFILE\n") << "another system";
        notify(manager->GetObject()->GetLogicalDB(), CEDIObject::opRename);
        EXPECT_EQ(Lines(*globals), "RENAMED\n");
        CEDIObRow* byNewName = nullptr;
        EXPECT_TRUE(globals->GetVariableList()->Lookup("RENAMED", byNewName, found) && found);
        notify(manager->GetObject()->GetLogicalDB(), CEDIObject::opDelete);
        EXPECT_EQ(Lines(*globals), "");
        saved->MarkDeleted(TRUE, FALSE);
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(StoredRows("SELECT DATATYPE, MAXLEN FROM EDIMAPLCLVAR WHERE VARNAME = 'COUNT'"),
                  (TextRows{{"N", "1"}}));
        const TextRows stored =
            StoredRows("SELECT VARNAME, DISPNAME, INITVAL FROM EDIMAPLCLVAR WHERE MAPID = '" + kMap +
                       "' ORDER BY VARNAME");
        EXPECT_EQ(stored, (TextRows{{"COUNT", "COUNT", ""},
                                    {"FLAG", "FLAG", "1"},
                                    {"MYVAR", "MyVar", "abc"},
                                    {"SECOND", "Second", "abc"}}))
            << ::testing::PrintToString(app.BoxTexts());
    };
    EXPECT_EQ(RunProgram(), 0);
}

// COUNT as a character variable with a description, a length and an initial value, to be copied by name.
class MapVariablePropertiesAppTest : public MapVariablesAppTest {
protected:
    void AddRows(DataFormatFixture& fixture, CDatabase& db) override {
        MapVariablesAppTest::AddRows(fixture, db);
        db.ExecuteSQL("UPDATE EDIMAPLCLVAR SET DESCRIPT = 'Lines counted', DATATYPE = 'C', MAXLEN = 12, "
                      "INITVAL = 'A1' WHERE VARNAME = 'COUNT'");
    }
};

// The control clicked at its centre.
void ClickAt(CWnd& control) {
    CRect rect;
    control.GetClientRect(&rect);
    ui::ClickMouse(control, rect.CenterPoint());
    ui::ProcessPendingEvents();
}

// The focus moved to the control with Tab, as the user goes from field to field with the keyboard.
void TabTo(CWnd& dialog, int id) {
    for (int presses = 0; presses < 40 && CWnd::GetFocus() != dialog.GetDlgItem(id); ++presses) {
        ui::PressKeyWhereFocused(VK_TAB);
        ui::ProcessPendingEvents();
    }
    ASSERT_EQ(CWnd::GetFocus(), dialog.GetDlgItem(id)) << id;
}

// The control reached with Tab, emptied with Backspace from the end of its text and typed into.
void TypeOver(CWnd& dialog, int id, const std::string& text) {
    TabTo(dialog, id);
    CWnd& control = *dialog.GetDlgItem(id);
    ui::PressKeyWhereFocused(VK_END);
    for (std::size_t left = control.GetWindowText().size(); left > 0; --left)
        ui::PressKeyWhereFocused(VK_BACK);
    ui::TypeWhereFocused(text);
}

// As TypeOver, then the control left with Tab.
void TypeAndLeave(CWnd& dialog, int id, const std::string& text) {
    TypeOver(dialog, id, text);
    ui::PressKeyWhereFocused(VK_TAB);
    ui::ProcessPendingEvents();
}

// A new local variable typed into the dialog with the keyboard: a character the name may not hold is not
// taken, a length out of range is refused as the user leaves it, and a name picked from the list copies
// that variable, which the user then names anew. Saved and opened again, the new variable is COUNT's copy.
TEST_F(MapVariablePropertiesAppTest, TheFieldRulesRunAsTheUserTypesAndLeavesAndAPickedNameIsCopied) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        using P = CMapDlgVarProps;
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CMapPaneVarList* locals = VariablePane(*page, 1);
        ASSERT_NE(locals, nullptr);
        std::vector<std::string> seen;
        std::size_t boxesAtOk = 0;
        {
            // Only while scripted: the map's load dialog at the next opening runs unscripted.
            ScriptedDialogs scripts;
            scripts.On(P::kTemplateId, [&](CWnd& dialog) {
                const auto focus = [&](int id, const char* name) {
                    seen.push_back(CWnd::GetFocus() == dialog.GetDlgItem(id) ? std::string("in ") + name
                                                                             : std::string("left ") + name);
                };
                // A name with a character names may not hold stays to be mended.
                TypeAndLeave(dialog, P::kNameTyped, "My-Var");
                focus(P::kNameTyped, "name");
                guitest::Screenshot(dialog, "map_variable_properties_typed");
                TypeAndLeave(dialog, P::kNameTyped, "MyVar");
                focus(P::kNameTyped, "name");
                TypeAndLeave(dialog, P::kMaxLength, "0");
                focus(P::kMaxLength, "length");
                TypeAndLeave(dialog, P::kMaxLength, "20");
                focus(P::kMaxLength, "length");
                // COUNT picked from the name's list with the Down key copies it.
                TabTo(dialog, P::kNameTyped);
                ui::PressMovingKey(*dialog.GetDlgItem(P::kNameTyped), VK_DOWN);
                ui::ProcessPendingEvents();
                seen.push_back(dialog.GetDlgItemText(P::kNameTyped) + "|" +
                               dialog.GetDlgItemText(P::kDescription) + "|" +
                               dialog.GetDlgItemText(P::kMaxLength) + "|" +
                               dialog.GetDlgItemText(P::kInitialValue));
                // OK straight from a refused name says so once and stays.
                TypeOver(dialog, P::kNameTyped, "Co-pied");
                ClickAt(*dialog.GetDlgItem(IDOK));
                boxesAtOk = app.BoxTexts().size();
                ASSERT_FALSE(static_cast<CDialog&>(dialog).IsDialogEnded())
                    << ::testing::PrintToString(app.BoxTexts());
                TypeOver(dialog, P::kNameTyped, "Copied");
                guitest::Screenshot(dialog, "map_variable_properties_copied");
                ClickAt(*dialog.GetDlgItem(IDOK));
            });
            Command(*locals, -1, CMapPaneVarList::kNew);
            EXPECT_TRUE(scripts.unscripted.empty());
        }
        EXPECT_EQ(seen, (std::vector<std::string>{"in name", "left name", "in length", "left length",
                                                  "COUNT|Lines counted|12|A1"}));
        const std::vector<std::string> boxes = app.BoxTexts();
        ASSERT_EQ(boxes.size(), 3u) << ::testing::PrintToString(boxes);
        EXPECT_EQ(boxesAtOk, 3u);
        EXPECT_NE(boxes[0].find("16061"), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[1].find("16041"), std::string::npos) << boxes[1];
        EXPECT_NE(boxes[2].find("16061"), std::string::npos) << boxes[2];
        EXPECT_EQ(Lines(*locals), "COPIED\nCOUNT\nFLAG\nTOTAL\n");
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        const std::string columns =
            "SELECT DESCRIPT, DATATYPE, SCOPE, MAXLEN, INITVAL FROM EDIMAPLCLVAR WHERE MAPID = '" + kMap +
            "' AND VARNAME = ";
        EXPECT_EQ(StoredRows("SELECT DISPNAME FROM EDIMAPLCLVAR WHERE VARNAME = 'COPIED'"),
                  (TextRows{{"Copied"}}));
        EXPECT_EQ(StoredRows(columns + "'COPIED'"), StoredRows(columns + "'COUNT'"));
        EXPECT_EQ(StoredRows(columns + "'COPIED'"), (TextRows{{"Lines counted", "C", "L", "12", "A1"}}));

        page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        locals = VariablePane(*page, 1);
        ASSERT_NE(locals, nullptr);
        EXPECT_EQ(Lines(*locals), "COPIED\nCOUNT\nFLAG\nTOTAL\n");
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

// Every item text of the tree, depth-first, indented by level.
std::string TreeTexts(CMapTreeCtl& tree, HTREEITEM item, int depth = 0) {
    std::string out;
    for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
        out += std::string(depth, ' ') + tree.GetItemText(item) + "\n";
        out += TreeTexts(tree, tree.GetChildItem(item), depth + 1);
    }
    return out;
}

TEST_F(MapVariablesAppTest, SavedMapWithNewVariablesReopensFromTheMapsList) {
    RunningApp<CEDIApp> app;
    app.whileRunning = [](RunningApp<CEDIApp>& app) {
        CEDIEditTabView* editor = nullptr;
        D* page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        CMapPaneVarList* locals = VariablePane(*page, 1);
        ASSERT_NE(locals, nullptr);
        {
            // Only while scripted: a dialog without a script, as the map's load dialog is, ends at once.
            ScriptedDialogs scripts;
            scripts.On(CMapDlgVarProps::kTemplateId, [&](CWnd& dialog) {
                dialog.SetDlgItemText(CMapDlgVarProps::kNameTyped, "Added");
                dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(IDOK), BN_CLICKED), 0);
            });
            Command(*locals, -1, CMapPaneVarList::kNew);
        }
        // The new variable shows where the map's next opening lists it: in name order.
        ASSERT_EQ(Lines(*locals), "ADDED\nCOUNT\nFLAG\nTOTAL\n") << ::testing::PrintToString(app.BoxTexts());
        CMapTreeCtl* tree = TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        const std::string treeBefore = TreeTexts(*tree, tree->GetRootItem());
        editor->OnSave();
        ui::ProcessPendingEvents();
        CloseEditor(*editor);
        EXPECT_EQ(StoredRows("SELECT VARNAME, DISPNAME FROM EDIMAPLCLVAR WHERE MAPID = '" + kMap +
                             "' ORDER BY VARNAME"),
                  (TextRows{{"ADDED", "Added"}, {"COUNT", "COUNT"}, {"FLAG", "FLAG"}, {"TOTAL", "TOTAL"}}));

        page = OpenDetails(app, kMap, editor);
        ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
        locals = VariablePane(*page, 1);
        CMapPaneVarList* globals = VariablePane(*page, 0);
        ASSERT_NE(locals, nullptr);
        ASSERT_NE(globals, nullptr);
        EXPECT_EQ(Lines(*locals), "ADDED\nCOUNT\nFLAG\nTOTAL\n");
        EXPECT_EQ(Lines(*globals), "OUTFILE\n");
        tree = TreeOf(*page);
        ASSERT_NE(tree, nullptr);
        EXPECT_EQ(TreeTexts(*tree, tree->GetRootItem()), treeBefore);
        EXPECT_FALSE(treeBefore.empty());
        CloseEditor(*editor);
    };
    EXPECT_EQ(RunProgram(), 0);
}

} // namespace
