// The variable panes of a data transformation map on a stored system (offscreen; SQLite and PostgreSQL, with
// and without qualifier): Delete on an editable and on a read-only map, Properties of global and special
// variables read-only, local variables made with New and Add, Cancel and the map's modified flag, global
// variables renamed or deleted in their own editors, New and Open of the global list, Refresh and reload.
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectNoticeRoute.h"
#include "editor/DocumentList.h"
#include "mapedit/MapDlgVarProps.h"
#include "mapedit/MapGlbDlgRenCpy.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapPaneVarList.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "mapedit/MapTabPageGeneralAnyToAny.h"
#include "platform/base/Seams.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiApplication.h"
#include "services/ObjectNotice.h"
#include "tests/mapedit/MapLoadScripts.h"
#include "tests/mapedit/MapVariablePanes.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/MapFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace profilepages;
using namespace mapvars;
using D = CMapTabPageDetailsAnyToAny;
using V = CMapDlgVarProps;

constexpr int kMapKind = 500;
constexpr int kGlobalVariableKind = 131;
constexpr int kDetailsTab = 1;

// A map editor of its own, beside the fixture's: another map open at the same time, maybe of another system.
struct OpenMap {
    std::unique_ptr<CEDIObManager> manager;
    CEDIEditTabView* view = nullptr;
    D* page = nullptr;
};

class MapPaneVarDb : public ProfilePagesTest {
protected:
    void SetUp() override {
        ProfilePagesTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        m_loads = std::make_unique<MapLoadScripts>();
        m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
        m_maps->XmlDictionary("XMLD1");
        m_maps->Dtd("XMLD1", "PARTS", "part", {"<!ELEMENT part (#PCDATA)>"});
        m_maps->GlobalVariable("OUTFILE", "C");
        m_maps->GlobalVariable("LIMIT", "N");
        Execute("UPDATE " + Qualified("EDIMAPGBLVAR") +
                " SET DESCRIPT = 'Output file' WHERE VARNAME = 'OUTFILE'");
        Execute("UPDATE " + Qualified("EDIMAPGBLVAR") + " SET DESCRIPT = 'Limit' WHERE VARNAME = 'LIMIT'");
    }
    void TearDown() override {
        SetObjectNoticeListener(nullptr);
        for (OpenMap& map : m_others)
            Close(map);
        CloseEditor();
        m_maps.reset();
        ProfilePagesTest::TearDown();
        m_loads.reset();
    }

    // A map over one DTD on both sides with two local variables; held by someone else when `holder` is set.
    void WriteMap(const std::string& map, const std::string& holder = "") {
        m_maps->Header(map, false);
        m_maps->Document(map, 1, "S", 1, "X", "XMLD1", "PARTS");
        m_maps->Document(map, 2, "T", 1, "X", "XMLD1", "PARTS");
        m_maps->LocalVariable(map, "COUNT");
        m_maps->LocalVariable(map, "TOTAL", "C");
        if (!holder.empty())
            Execute("UPDATE " + Qualified("EDIMAPHEAD") + " SET LOGLOCK = " + SqlText(holder) +
                    " WHERE MAPID = " + SqlText(map));
    }
    D* OpenDetails(const std::string& map) {
        Open<CMapTabPageGeneralAnyToAny>(kMapKind, {map});
        return m_view != nullptr ? dynamic_cast<D*>(m_view->GetPage(kDetailsTab)) : nullptr;
    }
    OpenMap& OpenBeside(CEDILogicalDB& system, const std::string& map) {
        OpenMap& open = m_others.emplace_back();
        open.manager = std::make_unique<CEDIObManager>();
        open.manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(open.manager->Init(&system, kMapKind, nullptr));
        EXPECT_TRUE(open.manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        EXPECT_TRUE(open.manager->AddSelection({&map}));
        EXPECT_TRUE(open.manager->OnOpenDocument(nullptr)) << m_messages->AllTexts();
        open.view = dynamic_cast<CEDIEditTabView*>(open.manager->GetEditorPages());
        ui::ProcessPendingEvents();
        open.page = open.view != nullptr ? dynamic_cast<D*>(open.view->GetPage(kDetailsTab)) : nullptr;
        return open;
    }
    static void Close(OpenMap& map) {
        if (map.view != nullptr) {
            map.view->ReleasePages();
            map.view->GetParentFrame()->SendMessage(WM_CLOSE);
            ui::ProcessPendingEvents();
            map.view = nullptr;
        }
        map.manager.reset();
    }

    static void Press(CWnd& dialog, int button) {
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(WORD(button), BN_CLICKED), 0);
    }
    Table LocalRows(const std::string& map) {
        return Select("SELECT VARNAME, DISPNAME, DATATYPE FROM " + Qualified("EDIMAPLCLVAR") +
                      " WHERE MAPID = " + SqlText(map) + " ORDER BY VARNAME");
    }
    // The editors the global list opened, of global variables, by the name they show.
    std::vector<std::string> GlobalVariableEditors() {
        std::vector<std::string> names;
        for (CDocument* document : m_host->GetEditorTemplate()->GetDocuments()) {
            auto* manager = dynamic_cast<CEDIObManager*>(document);
            CEDIObject* object = manager ? manager->GetObject() : nullptr;
            if (object != nullptr && object->GetObjectType() == kGlobalVariableKind)
                names.push_back(object->GetCurrentRow() ? RowText(object->GetCurrentRow(), 1) : "(no row)");
        }
        return names;
    }
    void CloseGlobalVariableEditors() {
        const std::vector<CDocument*> documents = m_host->GetEditorTemplate()->GetDocuments();
        for (CDocument* document : documents) {
            auto* manager = dynamic_cast<CEDIObManager*>(document);
            if (manager == nullptr || manager->GetObject() == nullptr ||
                manager->GetObject()->GetObjectType() != kGlobalVariableKind)
                continue;
            if (auto* view = dynamic_cast<CEDIEditTabView*>(manager->GetEditorPages())) {
                manager->SetModifiedFlag(FALSE);
                view->ReleasePages();
                view->GetParentFrame()->SendMessage(WM_CLOSE);
                ui::ProcessPendingEvents();
            }
        }
    }

    std::unique_ptr<MapFixture> m_maps;
    std::unique_ptr<MapLoadScripts> m_loads;
    // A deque, so that the maps opened first stay where they are.
    std::deque<OpenMap> m_others;
};

// Delete and New follow the map's lock: a map someone else holds offers neither, nor does a map whose root
// rows disagree (its details are read-only); on an editable map Delete takes the line at once and the row
// at the save.
TEST_P(MapPaneVarDb, DeleteOfALocalVariableFollowsTheMapsLock) {
    WriteMap("HELD", "SOMEONE ELSE");
    WriteMap("FREE");
    WriteMap("DAMAGED");
    m_maps->Nodes("DAMAGED", {{5, -1, 0, "R", ""}});
    struct Case {
        const char* map;
        BOOL editable;
    };
    for (const Case& c : {Case{"HELD", FALSE}, Case{"DAMAGED", FALSE}, Case{"FREE", TRUE}}) {
        SCOPED_TRACE(c.map);
        D* page = OpenDetails(c.map);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        CMapPaneVarList* locals = VariablePane(*page, localPane);
        ASSERT_NE(locals, nullptr);
        EXPECT_EQ(locals->IsCommandEnabled(CMapPaneVarList::kDelete, 0), c.editable);
        EXPECT_EQ(locals->IsCommandEnabled(CMapPaneVarList::kNew, -1), c.editable);
        EXPECT_TRUE(locals->IsCommandEnabled(CMapPaneVarList::kProperties, 0));
        if (!c.editable)
            continue;
        Command(*locals, LineOf(*locals, "COUNT"), CMapPaneVarList::kDelete);
        EXPECT_EQ(Lines(*locals), "TOTAL\n");
        EXPECT_TRUE(m_manager->IsModified());
        EXPECT_EQ(LocalRows(c.map), (Table{{"COUNT", "COUNT", "N"}, {"TOTAL", "TOTAL", "C"}}));
        Save();
        EXPECT_EQ(LocalRows(c.map), (Table{{"TOTAL", "TOTAL", "C"}}));
    }
    EXPECT_EQ(LocalRows("HELD").size(), 2u);
}

// Global and special variables open read-only on an editable map; another name picked shows that variable;
// neither the rows nor the map change.
TEST_P(MapPaneVarDb, PropertiesOfGlobalAndSpecialVariablesAreReadOnly) {
    WriteMap("PROPS");
    D* page = OpenDetails("PROPS");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    ASSERT_TRUE(m_manager->IsEditable());
    struct Case {
        Pane pane;
        UINT command;
        const char* caption;
    };
    const Case cases[] = {
        {globalPane, CMapPaneVarList::kProperties, "Global Variable Properties"},
        {specialPane, CMapPaneVarList::kSpecialProperties, "Special Variable Properties"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CMapPaneVarList* pane = VariablePane(*page, c.pane);
        ASSERT_NE(pane, nullptr);
        const std::string linesBefore = Lines(*pane);
        // The dialog opens on the first line; the last one is picked.
        ASSERT_GE(pane->GetList().GetItemCount(), 2);
        CEDIObRow* picked = nullptr;
        BOOL found = FALSE;
        ASSERT_TRUE(pane->GetVariableList()->Lookup(pane->LineKey(pane->GetList().GetItemCount() - 1), picked,
                                                    found) &&
                    found);
        std::vector<std::string> seen;
        ScriptedDialogs scripts;
        scripts.On(V::kTemplateId, [&](CWnd& dialog) {
            seen.push_back(dialog.GetWindowText());
            for (int id :
                 {V::kDescription, V::kDataType, V::kMaxLength, V::kInitialValue, int(IDOK), V::kAddApply})
                EXPECT_FALSE(Enabled(dialog, id)) << id;
            EXPECT_TRUE(Enabled(dialog, V::kNameList));
            EXPECT_FALSE(Visible(dialog, V::kMarker));
            // The names offered are the rows' second field: VARNAME of a global or special variable.
            Pick(dialog, V::kNameList, RowText(picked, 1));
            seen.push_back(dialog.GetDlgItemText(V::kDescription));
            EXPECT_FALSE(Enabled(dialog, IDOK));
            Press(dialog, IDCANCEL);
        });
        Command(*pane, 0, c.command);
        EXPECT_EQ(seen, (std::vector<std::string>{c.caption, RowText(picked, 2)}));
        EXPECT_FALSE(picked->IsModified());
        EXPECT_EQ(Lines(*pane), linesBefore);
        EXPECT_FALSE(m_manager->IsModified());
    }
}

// New: the name as typed beside its upper-case key; the same name in another case refused with 15914; Add
// twice makes two variables, the second with the first one's values; a Cancel after the Adds keeps them.
TEST_P(MapPaneVarDb, NewLocalVariablesKeepTheirNamesAsTypedAndRefuseACaseTwin) {
    WriteMap("NEW1");
    D* page = OpenDetails("NEW1");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CMapPaneVarList* locals = VariablePane(*page, localPane);
    ASSERT_NE(locals, nullptr);
    std::vector<std::string> stillOpen;
    ScriptedDialogs scripts;
    scripts.On(V::kTemplateId, [&](CWnd& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Create New Local Variable");
        EXPECT_TRUE(Visible(dialog, V::kMarker));
        Pick(dialog, V::kDataType, "Binary");
        dialog.SetDlgItemText(V::kMaxLength, "2");
        dialog.SetDlgItemText(V::kNameTyped, "MyVar");
        dialog.SetDlgItemText(V::kInitialValue, "0a1b");
        Press(dialog, V::kAddApply);
        TakeMessages();
        for (const char* name : {"myVAR", "count"}) {
            dialog.SetDlgItemText(V::kNameTyped, name);
            Press(dialog, V::kAddApply);
            EXPECT_EQ(TakeMessages(), std::vector<UINT>{15914}) << name;
        }
        dialog.SetDlgItemText(V::kNameTyped, "Second_one");
        Press(dialog, V::kAddApply);
        stillOpen.push_back(static_cast<CDialog&>(dialog).IsDialogEnded() ? "ended" : "open");
        Press(dialog, IDCANCEL);
    });
    Command(*locals, -1, CMapPaneVarList::kNew);
    EXPECT_EQ(stillOpen, std::vector<std::string>{"open"});
    EXPECT_TRUE(TakeMessages().empty()) << m_messages->AllTexts();
    EXPECT_TRUE(m_manager->IsModified());
    EXPECT_EQ(page->GetLocalVariables()->GetCount(), 4);
    // Each new line stands where an opening of the saved map lists it: in name order.
    EXPECT_EQ(Lines(*locals), "COUNT\nMYVAR\nSECOND_ONE\nTOTAL\n");
    EXPECT_EQ(locals->LineKey(locals->GetList().GetSelectionMark()), "SECOND_ONE");
    Save();
    EXPECT_EQ(Select("SELECT VARNAME, DISPNAME, DATATYPE, MAXLEN, INITVAL FROM " + Qualified("EDIMAPLCLVAR") +
                     " WHERE MAPID = 'NEW1' ORDER BY VARNAME"),
              (Table{{"COUNT", "COUNT", "N", "10", ""},
                     {"MYVAR", "MyVar", "X", "2", "0A1B"},
                     {"SECOND_ONE", "Second_one", "X", "2", "0A1B"},
                     {"TOTAL", "TOTAL", "C", "10", ""}}));
}

// Cancel restores the map's modified flag as the dialog found it, unless an Apply changed the variable.
TEST_P(MapPaneVarDb, CancelKeepsTheMapModifiedOnlyAfterAnApply) {
    WriteMap("CANCEL");
    struct Case {
        const char* what;
        bool apply;
        BOOL modified;
        const char* stored;
    };
    for (const Case& c :
         {Case{"Cancel alone", false, FALSE, ""}, Case{"Apply, then Cancel", true, TRUE, "Applied"}}) {
        SCOPED_TRACE(c.what);
        D* page = OpenDetails("CANCEL");
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        ASSERT_FALSE(m_manager->IsModified());
        CMapPaneVarList* locals = VariablePane(*page, localPane);
        ASSERT_NE(locals, nullptr);
        ScriptedDialogs scripts;
        scripts.On(V::kTemplateId, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetDlgItemText(V::kAddApply), "&Apply");
            dialog.SetDlgItemText(V::kDescription, c.apply ? "Applied" : "Dropped");
            if (c.apply)
                Press(dialog, V::kAddApply);
            Press(dialog, IDCANCEL);
        });
        Command(*locals, LineOf(*locals, "TOTAL"), CMapPaneVarList::kProperties);
        EXPECT_EQ(m_manager->IsModified(), c.modified);
        EXPECT_EQ(locals->GetList().GetColumnText(LineOf(*locals, "TOTAL"), 2), c.stored);
        if (c.modified)
            Save();
        CloseEditor();
        EXPECT_EQ(Select("SELECT DESCRIPT FROM " + Qualified("EDIMAPLCLVAR") +
                         " WHERE MAPID = 'CANCEL' AND VARNAME = 'TOTAL'"),
                  (Table{{c.stored}}));
    }
}

// A global variable renamed, then another deleted, in their own editors: every open map of the system
// follows, a map open in another system keeps its lines.
TEST_P(MapPaneVarDb, GlobalVariablesChangedInTheirEditorsReachTheOpenMapsOfTheirSystem) {
    for (const char* map : {"SAME1", "SAME2", "OTHER"})
        WriteMap(map);
    CEDILogicalDB other;
    ASSERT_TRUE(other.SetDefinition("SYSB", m_db->DataSource(), str::Lower(m_db->Qualifier())));
    std::vector<OpenMap*> same{&OpenBeside(*m_system, "SAME1")};
    same.push_back(&OpenBeside(*m_system, "SAME2"));
    OpenMap* elsewhere = &OpenBeside(other, "OTHER");
    for (OpenMap* map : {same[0], same[1], elsewhere})
        ASSERT_NE(map->page, nullptr) << m_messages->AllTexts();
    // The application hands every notice to every open editor; the lists decide what concerns them.
    SetObjectNoticeListener([&](ObjectNotice& notice) {
        for (OpenMap* map : {same[0], same[1], elsewhere})
            if (map->view != nullptr)
                map->view->NotifyPages(&notice);
    });
    auto globalLines = [&](OpenMap* map) { return Lines(*VariablePane(*map->page, globalPane)); };
    for (OpenMap* map : {same[0], same[1], elsewhere})
        EXPECT_EQ(globalLines(map), "LIMIT\nOUTFILE\n");

    auto manageVariable = [&](const std::string& key) {
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(manager->Init(m_system.get(), kGlobalVariableKind, nullptr));
        EXPECT_TRUE(manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        EXPECT_TRUE(manager->AddSelection({&key}));
        return manager;
    };
    {
        ScriptedDialogs scripts;
        scripts.On(CMapGlbDlgRenCpy::kTemplateId, [&](CWnd& dialog) {
            dialog.GetDlgItem(CMapGlbDlgRenCpy::kNameEdit)->SetWindowText("OutPath");
            Press(dialog, IDOK);
        });
        manageVariable("OUTFILE")->RenameSelected();
        EXPECT_TRUE(scripts.unscripted.empty());
    }
    EXPECT_EQ(Select("SELECT VARNAME, DISPNAME FROM " + Qualified("EDIMAPGBLVAR") + " ORDER BY VARNAME"),
              (Table{{"LIMIT", "LIMIT"}, {"OUTPATH", "OutPath"}}));
    for (OpenMap* map : same) {
        CMapPaneVarList& globals = *VariablePane(*map->page, globalPane);
        EXPECT_EQ(globals.GetList().GetColumnText(LineOf(globals, "OUTPATH"), UINT(0)), "OutPath");
        CEDIObRow* renamed = nullptr;
        BOOL found = FALSE;
        EXPECT_TRUE(globals.GetVariableList()->Lookup("OUTPATH", renamed, found) && found);
    }
    EXPECT_EQ(globalLines(elsewhere), "LIMIT\nOUTFILE\n");

    m_messages->Answer(IDOK); // are you sure
    manageVariable("LIMIT")->DeleteSelected();
    EXPECT_EQ(Select("SELECT VARNAME FROM " + Qualified("EDIMAPGBLVAR")), (Table{{"OUTPATH"}}))
        << m_messages->AllTexts();
    for (OpenMap* map : same)
        EXPECT_EQ(globalLines(map), "OUTPATH\n");
    EXPECT_EQ(globalLines(elsewhere), "LIMIT\nOUTFILE\n");
    SetObjectNoticeListener(nullptr);
    for (OpenMap& map : m_others)
        Close(map);
    other.Disconnect();
}

// New of the global list opens an editor of a new global variable; Open that of the selected line, nothing
// without a selection; both stay enabled off the lines.
TEST_P(MapPaneVarDb, NewAndOpenOfTheGlobalListOpenTheVariablesOwnEditors) {
    WriteMap("GLOBALS");
    D* page = OpenDetails("GLOBALS");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    CMapPaneVarList* globals = VariablePane(*page, globalPane);
    ASSERT_NE(globals, nullptr);
    for (UINT command : {CMapPaneVarList::kNew, CMapPaneVarList::kOpen, CMapPaneVarList::kRefresh})
        EXPECT_TRUE(globals->IsCommandEnabled(command, -1)) << command;
    Command(*globals, -1, CMapPaneVarList::kOpen);
    EXPECT_TRUE(GlobalVariableEditors().empty());
    Command(*globals, LineOf(*globals, "OUTFILE"), CMapPaneVarList::kOpen);
    EXPECT_EQ(GlobalVariableEditors(), std::vector<std::string>{"OUTFILE"}) << m_messages->AllTexts();
    CloseGlobalVariableEditors();
    Command(*globals, -1, CMapPaneVarList::kNew);
    EXPECT_EQ(GlobalVariableEditors(), std::vector<std::string>{""}) << m_messages->AllTexts();
    CloseGlobalVariableEditors();
    EXPECT_FALSE(m_manager->IsModified());
    EXPECT_EQ(Lines(*globals), "LIMIT\nOUTFILE\n");
}

// Refresh of the global list and a reload of the page show every variable once in each list.
TEST_P(MapPaneVarDb, RefreshAndReloadShowEachVariableOnce) {
    WriteMap("AGAIN");
    D* page = OpenDetails("AGAIN");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    m_maps->GlobalVariable("ADDED", "C");
    Command(*VariablePane(*page, globalPane), -1, CMapPaneVarList::kRefresh);
    EXPECT_EQ(Lines(*VariablePane(*page, globalPane)), "ADDED\nLIMIT\nOUTFILE\n");
    const std::string specials = Lines(*VariablePane(*page, specialPane));
    EXPECT_FALSE(specials.empty());
    EXPECT_EQ(page->SendMessage(WM_MAP_RELOAD), TRUE) << m_messages->AllTexts();
    ui::ProcessPendingEvents();
    EXPECT_EQ(Lines(*VariablePane(*page, globalPane)), "ADDED\nLIMIT\nOUTFILE\n");
    EXPECT_EQ(Lines(*VariablePane(*page, localPane)), "COUNT\nTOTAL\n");
    EXPECT_EQ(Lines(*VariablePane(*page, specialPane)), specials);
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapPaneVarDb, ::testing::Values("", "qual1"),
                         [](const auto& info) { return info.param.empty() ? "none" : info.param; });

} // namespace
