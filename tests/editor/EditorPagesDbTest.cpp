// Editors opened through the object manager on a stored system: a displayed field label shows its one
// "General" page with the bound label and saves it, a code list's Comments page stores its comment under
// the list's key, a system code list or translation table opens read-only and says so, and an object locked
// by another client opens read-only and names the holder.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "editor/CtlTabCtrl.h"
#include "editor/CustomTabPageGeneral.h"
#include "editor/EDIEditTabView.h"
#include "editor/TabPageComments.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/Query.h"
#include "objmgr/SelectionEntry.h"
#include "platform/grid/GridTestDriver.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WinApp.h"
#include "resources/dialogs/ClientDialogs.h"
#include "resources/menus/ClientMenus.h"
#include "resources/toolbars/ClientToolBars.h"
#include "shell/EDIEditFrame.h"
#include "standards/XLationTabPages.h"
#include "tests/core/SchemaProbe.h"
#include "tests/editor/EditorHost.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"
#include "tests/shell/TestMainFrame.h"
#include "tools/schema/SchemaDdl.h"

#include <string>
#include <vector>

namespace {
constexpr int kDisplayedLabel = 7;
constexpr int kDataFormat = 402;
constexpr int kFormatNameField = 2;

// Whether the handler that updated a command enabled it.
class EnabledProbe : public CCmdUI {
public:
    // Catches the handler's verdict in a flag instead of passing it to a menu item. The flag
    // starts as false, so a handler that never calls Enable counts as having disabled the command.
    void Enable(BOOL on) override { enabled = on != FALSE; }
    bool enabled = false;
};

// A data format whose Create Standard records the format it ran for.
class RecordingDataFormat : public CEDIObject {
public:
    BOOL CanCreateStandard() override { return TRUE; }
    int GetStandardRelation() override { return 17; } // the format itself, by its name
    BOOL DoCreateStandard() override {
        // The field's value comes back untyped and is read as a string, which holds for the format
        // name. Recording the current row's name shows which object of a selection the command ran
        // for.
        created.push_back(*static_cast<const std::string*>(GetCurrentRow()->GetValue(kFormatNameField)));
        return TRUE;
    }
    // Static because the object factory creates the instance and the test holds no pointer to it.
    // The list therefore outlives a test and has to be cleared before use.
    static std::vector<std::string> created;
};
std::vector<std::string> RecordingDataFormat::created;

// Runs the editors against a stored system. The fixture owns both the host and the document, and
// takes them down in the reverse order of their creation.
class EditorPages : public ObManagerTest {
protected:
    void SetUp() override {
        ObManagerTest::SetUp();
        m_host = std::make_unique<EditorHost>();
    }
    void TearDown() override {
        // An editor closed by the user releases its pages before its document goes.
        if (m_manager)
            for (CView* view : m_manager->GetViews())
                if (auto* editor = dynamic_cast<CEDIEditTabView*>(view))
                    editor->ReleasePages();
        // The document goes before the host, since the host owns the frame and the template its
        // editor was opened with.
        m_manager.reset();
        m_host.reset();
        ObManagerTest::TearDown();
    }

    // Opens the stored object of the kind with the key in its editor.
    CEDIEditTabView* OpenEditor(int kind, const std::string& key) {
        return OpenEditorOver(kind, std::vector<std::vector<std::string>>{{key}});
    }
    // Opens an editor over the selection of the objects with these keys, on the first of them.
    CEDIEditTabView* OpenEditorOver(int kind, const std::vector<std::vector<std::string>>& selection) {
        // Replaces the document of an earlier call and destroys it, so a test that opens several
        // editors has to close the previous one first.
        m_manager = std::make_unique<CEDIObManager>();
        // The fixture's unique_ptr owns the document. With automatic deletion on, closing the last
        // frame would delete it as well, and it would be freed twice.
        m_manager->m_bAutoDelete = FALSE;
        EXPECT_TRUE(m_manager->Init(m_system.get(), kind, nullptr)) << m_messages->AllTexts();
        // Sets up the selection before the entries are added one by one. Opening the document
        // below then lands on the first of them.
        EXPECT_TRUE(m_manager->InitSelectionKeys(nullptr, nullptr, FALSE));
        for (const std::vector<std::string>& keys : selection) {
            // An entry is an array of pointers, one for each part of the key, such as {"DICT",
            // "F1"} for a data format. They point into the caller's strings, which stay alive for
            // the length of the call.
            std::vector<const void*> values;
            values.reserve(keys.size());
            for (const std::string& key : keys)
                values.push_back(&key);
            EXPECT_TRUE(m_manager->AddSelection(values));
        }
        EXPECT_TRUE(m_manager->OnOpenDocument(nullptr)) << m_messages->AllTexts();
        auto* view = dynamic_cast<CEDIEditTabView*>(m_manager->GetEditorPages());
        EXPECT_NE(view, nullptr);
        return view;
    }
    // Displayed labels live with the configuration tables, which a system's database lacks: the test
    // system gets that one table.
    void StoreLabel(const std::string& tag, const std::string& label, const std::string& lock) {
        const SchemaDdl ddl(SqlDialect::SQLite, m_db->Qualifier());
        // Runs just those configuration statements that mention EDISCRN, so the other
        // configuration tables stay absent. A non-empty lock goes into LOGLOCK and makes the label
        // look held by that name.
        for (const std::string& statement : ddl.Statements(SchemaPart::Configuration))
            if (statement.find("EDISCRN") != std::string::npos)
                Execute(statement);
        Execute("INSERT INTO " + Qualified("EDISCRN") + " (KEYNAME, DATA, SCREEN, LOGLOCK) VALUES ('" + tag +
                "', '" + label + "', 'Partner', '" + lock + "')");
    }
    // The last key value of the current selection entry.
    std::string CurrentKey() const {
        const SelectionEntry* entry = m_manager->GetCurrentSelection();
        // For the key {"DICT", "F2"} this is "F2", the part that tells the entries apart. Without
        // a current entry it gives "-", which matches none of the keys used here.
        return entry ? *static_cast<const std::string*>(entry->GetValues().back()) : std::string("-");
    }
    // Reads the table with a query of its own instead of asking the editor, so the tests compare
    // what was really stored.
    std::vector<std::vector<std::string>> Select(const std::string& columns, const std::string& table) {
        return QueryRows(m_db->Direct(), "SELECT " + columns + " FROM " + Qualified(table));
    }

    std::unique_ptr<EditorHost> m_host;
    std::unique_ptr<CEDIObManager> m_manager;
};

using Table = std::vector<std::vector<std::string>>;

TEST_P(EditorPages, DisplayedLabelShowsOneGeneralPageAndSavesTheLabel) {
    StoreLabel("PARTNERNAME", "Partner", "");
    CEDIEditTabView* view = OpenEditor(kDisplayedLabel, "PARTNERNAME");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetPageCount(), 1);
    EXPECT_EQ(view->GetTabCtrl()->GetItemText(0), "General");
    auto* page = dynamic_cast<CCustomTabPageGeneral*>(view->GetPage(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetDlgItemText(CCustomTabPageGeneral::kTagId), "PARTNERNAME");
    CCtlBoundEdit& label = page->GetLabelEdit();
    EXPECT_EQ(label.GetWindowText(), "Partner");
    EXPECT_TRUE(label.IsWindowEnabled());
    EXPECT_EQ(label.GetLimitText(), 20u);
    EXPECT_EQ(m_manager->GetTitle(), "SYSA - Customize - PARTNERNAME");

    // At exactly 20 characters this fills the limit checked above, so the save also shows that the
    // longest allowed label is stored uncut.
    label.SetWindowText("Trading Partner Name");
    guitest::Screenshot(*view->GetParentFrame(), "editor-displayed-label");
    ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    // SCREEN still holds "Partner": saving the label changes DATA and leaves the rest of the
    // record alone.
    EXPECT_EQ(Select("KEYNAME, DATA, SCREEN", "EDISCRN"),
              (Table{{"PARTNERNAME", "Trading Partner Name", "Partner"}}));
}

TEST_P(EditorPages, LockedObjectOpensReadOnlyAndNamesTheHolder) {
    StoreLabel("PARTNERNAME", "Partner", "SOMEONE ELSE");
    CEDIEditTabView* view = OpenEditor(kDisplayedLabel, "PARTNERNAME");
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(m_manager->IsEditable());
    // The count has to be exactly one, so a lock reported again for the page or its controls would
    // fail the test.
    EXPECT_EQ(CountMessages("currently locked by \"SOMEONE ELSE\""), 1) << m_messages->AllTexts();
    auto* page = dynamic_cast<CCustomTabPageGeneral*>(view->GetPage(0));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->GetLabelEdit().IsReadOnly());
    EXPECT_FALSE(page->GetLabelEdit().IsWindowEnabled());
    guitest::Screenshot(*view->GetParentFrame(), "editor-locked-label");
}

TEST_P(EditorPages, CommentsPageStoresTheCommentUnderTheObjectsKey) {
    StoreCodeList("CL1");
    CEDIEditTabView* view = OpenEditor(kCodeList, "CL1");
    ASSERT_NE(view, nullptr);
    // The code list's General page comes first, its Comments page second; every page is there.
    ASSERT_EQ(view->GetPageCount(), 2);
    EXPECT_EQ(CountMessages("pages are shown"), 0) << m_messages->AllTexts();
    auto* page = dynamic_cast<CTabPageComments*>(view->GetPage(1));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetCommentRow(), nullptr);

    // The trailing blanks are deliberate: the stored comment below ends at "EUR".
    page->GetTextEdit().SetWindowText("Prices in EUR   ");
    guitest::Screenshot(*view->GetParentFrame(), "editor-comments");
    ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    const Table comments = Select("CMTKEY, CMTTEXT", "EDITPCM");
    ASSERT_EQ(comments.size(), 1u) << m_messages->AllTexts();
    // Looks for the list's name inside the key instead of comparing the whole of it, so the test
    // doesn't depend on what else the key contains.
    EXPECT_NE(comments[0][0].find("CL1"), std::string::npos);
    EXPECT_EQ(comments[0][1], "Prices in EUR");

    // Emptied and saved again, the comment record goes.
    page->GetTextEdit().SetWindowText("");
    // Saves a second time through the same open editor, which shows that the page still knows the
    // record it created with the first save.
    ASSERT_TRUE(m_manager->SaveObject(FALSE, FALSE)) << m_messages->AllTexts();
    EXPECT_TRUE(Select("CMTKEY", "EDITPCM").empty());
}

TEST_P(EditorPages, ASystemTableOpensReadOnlyAndSaysSo) {
    const struct {
        int kind;
        const char* type;
        const char* entries;
        const char* message;
    } cases[] = {
        {kCodeList, "V", "EDIPSTV", "This code list is a system code list. Setting it to be Read-only."},
        {508, "T", "EDIPSTT",
         "This Translation Table is a System Translation Table. Setting it to be Read-only."},
        {509, "R", "EDIPSTT",
         "This Translation Table is a System Translation Table. Setting it to be Read-only."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // No list window shows a system table: it is opened by its key.
        const std::string name = std::string("SYS") + c.type;
        Execute("INSERT INTO " + Qualified("EDIPSTD") +
                " (TBLID, TBLDSC, TBLTYPE, FLAGS, KEYLN, RECLN, NUMFLDS, FLD1LEN, FLD1TYP, FLD2LEN, FLD2TYP, "
                "LOGLOCK) "
                "VALUES ('" +
                name + "', 'System', '" + c.type + "', X'20', 5, 68, 2, '005', 'CH', '063', 'CH', '')");
        Execute("INSERT INTO " + Qualified(c.entries) + " (TBLID, ENTRY, FIELD) VALUES ('" + name +
                "', 'A', 'First')");
        // The boxes of all passes pile up in one list. Remembering its length here lets the
        // comparison below look just at what this pass added.
        const std::size_t shown = m_messages->BoxTexts().size();
        CEDIEditTabView* view = OpenEditor(c.kind, name);
        ASSERT_NE(view, nullptr);
        auto* page = dynamic_cast<CXLationTabPage*>(view->GetPage(0));
        ASSERT_NE(page, nullptr);
        // An information box, shown once.
        const std::vector<std::string> boxes = m_messages->BoxTexts();
        EXPECT_EQ(std::vector<std::string>(boxes.begin() + long(shown), boxes.end()),
                  std::vector<std::string>{c.message});
        for (int id : {int(CXLationTabPage::kDescriptionEdit), int(CXLationTabPage::kInsertButton),
                       int(CXLationTabPage::kDeleteButton), int(CXLationTabPage::kNameEdit)})
            EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
        // The single stored entry accounts for the one row; an editable table would show an append
        // row below it.
        EXPECT_EQ(page->GetGrid().GetRowCount(), 1) << "no append row";
        for (int col : {1, 2})
            EXPECT_FALSE(gridtest::LookAt(page->GetGrid(), 1, col).editable) << col;
        if (c.kind == kCodeList)
            guitest::Screenshot(*view->GetParentFrame(), "standards_system_codelist_141");
        // Closed as the user closes it: the pages let their entry rows go while the table still holds them.
        view->GetParentFrame()->SendMessage(WM_CLOSE);
        // Lets the closing finish before the next pass, where OpenEditor replaces the document
        // this window belongs to.
        ui::ProcessPendingEvents();
    }
}

TEST_P(EditorPages, MoveCommandsAreOfferedByThePlaceInTheSelection) {
    for (const char* name : {"CL1", "CL2", "CL3"})
        StoreCodeList(name);
    CEDIEditTabView* view = OpenEditorOver(kCodeList, {{"CL1"}, {"CL2"}, {"CL3"}});
    ASSERT_NE(view, nullptr);
    const struct {
        const char* key;
        // What each command should be at that entry: on the first one there is nothing to go back
        // to, on the last nothing to go forward to, and in the middle all four are offered.
        bool first, previous, next, last;
    } places[] = {{"CL1", false, false, true, true},
                  {"CL2", true, true, true, true},
                  {"CL3", true, true, false, false}};
    // The loop moves the editor as it goes, so the places have to be listed in selection order.
    // Checking the current key first keeps a failed move from showing up as wrong command states.
    for (const auto& place : places) {
        ASSERT_EQ(CurrentKey(), place.key) << m_messages->AllTexts();
        EnabledProbe first, previous, next, last;
        view->OnUpdateMoveFirst(&first);
        view->OnUpdateMovePrev(&previous);
        view->OnUpdateMoveNext(&next);
        view->OnUpdateMoveLast(&last);
        EXPECT_EQ(first.enabled, place.first) << place.key;
        EXPECT_EQ(previous.enabled, place.previous) << place.key;
        EXPECT_EQ(next.enabled, place.next) << place.key;
        EXPECT_EQ(last.enabled, place.last) << place.key;
        // On CL3 the command is disabled and the loop stays there, so the move to the first entry
        // below has to cross the whole selection.
        if (next.enabled)
            view->OnMoveNext();
    }
    view->OnMoveFirst();
    EXPECT_EQ(CurrentKey(), "CL1");
}

TEST_P(EditorPages, CreateStandardRunsForTheEditedFormatOnly) {
    // The factory has to be replaced before the editor opens, because opening is when the object
    // is created from its class name.
    RegisterObjectClass(GetObjectClassName(kDataFormat),
                        [] { return static_cast<CEDIObject*>(new RecordingDataFormat); });
    // The suite runs once per qualifier and the list is static, so names from an earlier run would
    // still be in it.
    RecordingDataFormat::created.clear();
    for (const char* name : {"F1", "F2", "F3"})
        Execute("INSERT INTO " + Qualified("EDIADFHEADER") +
                " (DICTIONARYNAME, ADFNAME, DESCRIPT) VALUES ('DICT', '" + name + "', 'Format')");
    CEDIEditTabView* view = OpenEditorOver(kDataFormat, {{"DICT", "F1"}, {"DICT", "F2"}, {"DICT", "F3"}});
    ASSERT_NE(view, nullptr);
    // Moves off the first entry on purpose. On F1 a command that took the first entry of the
    // selection would look the same as one that takes the edited object.
    view->OnMoveNext();
    ASSERT_EQ(CurrentKey(), "F2");
    EnabledProbe offered;
    view->OnUpdateCreateStdFromDataFormat(&offered);
    EXPECT_TRUE(offered.enabled);

    view->OnCreateStdFromDataFormat();
    // One name and not three: the command ran for the open object and didn't walk through the
    // selection.
    EXPECT_EQ(RecordingDataFormat::created, std::vector<std::string>{"F2"}) << m_messages->AllTexts();
    // The editor stays on its object, its place in the selection kept.
    EXPECT_EQ(CurrentKey(), "F2");
    EXPECT_EQ(m_manager->GetSelectionCount(), 3);
    // The registration outlives the test, so plain objects are registered again for the tests that
    // follow.
    RegisterObjectClass(GetObjectClassName(kDataFormat), [] { return new CEDIObject; });
}

// Each test runs with and without a table qualifier. The empty one is named "none" because
// GoogleTest doesn't accept an empty parameter name.
INSTANTIATE_TEST_SUITE_P(Qualifier, EditorPages, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});
} // namespace
