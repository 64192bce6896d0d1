// A global variable's General page and its rename and copy dialog on a stored system (SQLite or PostgreSQL,
// with and without qualifier, offscreen): the name stored as typed with its upper-case key, what each data
// type shows and accepts as initial value, and the new names a rename or copy takes or refuses.
#include "core/TypedValue.h"
#include "mapedit/MapGlbDlgRenCpy.h"
#include "mapedit/MapGlobalVariableGeneral.h"
#include "platform/ui/Button.h"
#include "platform/ui/DialogScripts.h"
#include "tests/partner/ProfilePagesFixture.h"
#include "tests/support/FixtureRows.h"

#include <gtest/gtest.h>

namespace {

using namespace profilepages;
using P = CMapGlobalVariableGeneral;

constexpr int kGlobalVariableKind = 131;

class MapGlobalVariable : public ProfilePagesTest {
protected:
    P* OpenNewVariable(const std::string& name) {
        P* page = OpenNew<P>(kGlobalVariableKind);
        if (page != nullptr)
            page->GetDlgItem(P::kNameEdit)->SetWindowText(name);
        return page;
    }
    Table Variable(const std::string& key) {
        return Select("SELECT DISPNAME, DATATYPE, SCOPE, MAXLEN, INITVAL FROM " + Qualified("EDIMAPGBLVAR") +
                      " WHERE VARNAME = " + SqlText(key));
    }
    void StoreVariable(const std::string& key, const std::string& name) {
        Insert("EDIMAPGBLVAR", "VARNAME, DISPNAME, DESCRIPT, DATATYPE, SCOPE, MAXLEN, INITVAL, LOGLOCK",
               SqlText(key) + ", " + SqlText(name) + ", '', 'C', 'S', 10, '', ''");
    }
};

TEST_P(MapGlobalVariable, ANewVariableIsACharacterOneOf32AndKeepsItsNameBesideTheKey) {
    P* page = OpenNewVariable("myVar");
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(Entries(*page, P::kDataTypeList), (Texts{"Character", "Integer", "Real", "Binary", "Boolean"}));
    EXPECT_EQ(page->GetDlgItemText(P::kDataTypeList), "Character");
    EXPECT_EQ(page->GetDlgItemText(P::kMaxLengthEdit), "32");
    EXPECT_EQ(static_cast<CButton*>(page->GetDlgItem(P::kSessionRadio))->GetCheck(), BST_CHECKED);
    EXPECT_TRUE(page->GetDlgItem(P::kKeyMarker)->IsWindowVisible());
    EXPECT_TRUE(Enabled(*page, P::kNameEdit));
    EXPECT_FALSE(page->GetDlgItem(P::kTrueRadio)->IsWindowVisible());
    Screenshot("map_global_variable_395");
    page->GetDlgItem(P::kDescriptionEdit)->SetWindowText("Output file");
    Save();
    EXPECT_EQ(Select("SELECT VARNAME, DISPNAME, DESCRIPT, DATATYPE, SCOPE, MAXLEN FROM " +
                     Qualified("EDIMAPGBLVAR")),
              (Table{{"MYVAR", "myVar", "Output file", "C", "S", "32"}}));
    // Stored, the key is fixed.
    EXPECT_FALSE(page->GetDlgItem(P::kKeyMarker)->IsWindowVisible());
    EXPECT_FALSE(Enabled(*page, P::kNameEdit));
}

// The name typed into a new variable is the one the save question names when the editor is closed unsaved.
TEST_P(MapGlobalVariable, TheSaveQuestionOfANewVariableNamesWhatWasTyped) {
    P* page = OpenNew<P>(kGlobalVariableKind);
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    ui::TypeText(*page->GetDlgItem(P::kNameEdit), "myVar");
    m_messages->Answer(IDCANCEL);
    m_view->GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
    const std::vector<std::string> boxes = m_messages->BoxTexts();
    ASSERT_EQ(boxes.size(), 1u) << m_messages->AllTexts();
    EXPECT_EQ(boxes[0],
              "Do you want to save this new object?  Object name: MYVAR.  Object type: Global Variable.  "
              "System: SYSA.");
    m_manager->SetModifiedFlag(FALSE);
}

// A stored variable shows its values with its key fixed (an unknown scope as Session); a type chosen makes it
// modified; held by another user, nothing can be changed.
TEST_P(MapGlobalVariable, AStoredVariableShowsItsValuesAndFollowsItsLock) {
    Insert("EDIMAPGBLVAR", "VARNAME, DISPNAME, DESCRIPT, DATATYPE, SCOPE, MAXLEN, INITVAL, LOGLOCK",
           "'MYVAR', 'myVar', 'Flags', 'X', 'D', 4, '', ''");
    Insert("EDIMAPGBLVAR", "VARNAME, DISPNAME, DESCRIPT, DATATYPE, SCOPE, MAXLEN, INITVAL, LOGLOCK",
           "'HELD', 'Held', '', 'B', 'I', 1, '0', 'SOMEONE ELSE'");
    P* page = Open<P>(kGlobalVariableKind, {"MYVAR"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    const std::pair<int, const char*> shown[] = {{P::kNameEdit, "myVar"},
                                                 {P::kDescriptionEdit, "Flags"},
                                                 {P::kDataTypeList, "Binary"},
                                                 {P::kMaxLengthEdit, "4"},
                                                 {P::kInitialValueEdit, ""}};
    for (const auto& [id, text] : shown)
        EXPECT_EQ(page->GetDlgItemText(id), text) << id;
    EXPECT_EQ(static_cast<CButton*>(page->GetDlgItem(P::kSessionRadio))->GetCheck(), BST_CHECKED);
    EXPECT_FALSE(page->GetDlgItem(P::kKeyMarker)->IsWindowVisible());
    EXPECT_FALSE(Enabled(*page, P::kNameEdit));
    EXPECT_TRUE(Enabled(*page, P::kMaxLengthEdit));
    EXPECT_FALSE(m_manager->IsModified());
    // Nothing the page shows changes with the type, yet the variable is to be saved.
    Choose(*page, P::kDataTypeList, "Character");
    EXPECT_TRUE(m_manager->IsModified());
    m_manager->SetModifiedFlag(FALSE);

    page = Open<P>(kGlobalVariableKind, {"HELD"});
    ASSERT_NE(page, nullptr) << m_messages->AllTexts();
    EXPECT_EQ(static_cast<CButton*>(page->GetDlgItem(P::kFalseRadio))->GetCheck(), BST_CHECKED);
    for (int id : {P::kNameEdit, P::kDescriptionEdit, P::kGroupRadio, P::kInterchangeRadio, P::kSessionRadio,
                   P::kDataTypeList, P::kMaxLengthEdit, P::kTrueRadio, P::kFalseRadio})
        EXPECT_FALSE(Enabled(*page, id)) << id;
}

// Each data type's initial value: what is refused with which message, and what is stored.
TEST_P(MapGlobalVariable, EachDataTypeChecksAndStoresItsInitialValue) {
    struct Case {
        const char* type;
        const char* maxLength; // typed, or nullptr where the type has none
        const char* value;     // typed, or "False" / "True" for a Boolean's radio
        const char* refused;   // a part of the message, or nullptr when stored
        Table stored;          // DATATYPE, MAXLEN, INITVAL
    };
    const Case cases[] = {
        {"Binary", "2", "0A1B", nullptr, {{"X", "2", "0A1B"}}},
        {"Binary", "2", "0a1b", nullptr, {{"X", "2", "0A1B"}}},
        {"Binary", "2", "0A1B2", "The length of the Initial Value field can not exceed 4.", {}},
        {"Character", "3", "ABCD", "The length of the Initial Value field can not exceed 3.", {}},
        // Three characters of two bytes each.
        {"Character", "3", "\xC3\xA4\xC3\xB6\xC3\xBC", nullptr, {{"C", "3", "\xC3\xA4\xC3\xB6\xC3\xBC"}}},
        {"Integer", nullptr, "+12", nullptr, {{"N", "1", "+12"}}},
        {"Integer", nullptr, "1.5", "An invalid character was specified in the \"Initial Value\" field.", {}},
        {"Real", nullptr, "1.5e3", nullptr, {{"R", "1", "1.5E3"}}},
        {"Boolean", nullptr, "False", nullptr, {{"B", "1", "0"}}},
        {"Boolean", nullptr, "True", nullptr, {{"B", "1", "1"}}},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string key = "V" + std::to_string(++number);
        SCOPED_TRACE(key + " " + c.type + " " + c.value);
        P* page = OpenNewVariable(key);
        ASSERT_NE(page, nullptr) << m_messages->AllTexts();
        Choose(*page, P::kDataTypeList, c.type);
        const bool boolean = std::string(c.type) == "Boolean";
        EXPECT_EQ(page->GetDlgItem(P::kInitialValueEdit)->IsWindowVisible() == FALSE, boolean);
        EXPECT_EQ(page->GetDlgItem(P::kFalseRadio)->IsWindowVisible() != FALSE, boolean);
        EXPECT_EQ(Enabled(*page, P::kMaxLengthEdit), c.maxLength != nullptr);
        if (c.maxLength != nullptr)
            page->GetDlgItem(P::kMaxLengthEdit)->SetWindowText(c.maxLength);
        if (boolean) {
            const bool isFalse = std::string(c.value) == "False";
            static_cast<CButton*>(page->GetDlgItem(P::kFalseRadio))
                ->SetCheck(isFalse ? BST_CHECKED : BST_UNCHECKED);
            static_cast<CButton*>(page->GetDlgItem(P::kTrueRadio))
                ->SetCheck(isFalse ? BST_UNCHECKED : BST_CHECKED);
            if (isFalse)
                Screenshot("map_global_variable_395_boolean");
        } else {
            page->GetDlgItem(P::kInitialValueEdit)->SetWindowText(c.value);
        }
        const int before = c.refused ? CountMessages(c.refused) : 0;
        const BOOL saved = m_manager->SaveObject(FALSE, FALSE);
        if (c.refused != nullptr) {
            EXPECT_FALSE(saved);
            EXPECT_EQ(CountMessages(c.refused), before + 1) << m_messages->AllTexts();
            EXPECT_TRUE(Variable(key).empty());
            m_manager->SetModifiedFlag(FALSE);
            continue;
        }
        ASSERT_TRUE(saved) << m_messages->AllTexts();
        EXPECT_EQ(Select("SELECT DATATYPE, MAXLEN, INITVAL FROM " + Qualified("EDIMAPGBLVAR") +
                         " WHERE VARNAME = " + SqlText(key)),
                  c.stored);
    }
}

// The rename and copy dialog: only the case changed renames the display name at once, without a look-up,
// and counts as no new name for a copy; a name already stored is refused by the look-up.
TEST_P(MapGlobalVariable, RenameAndCopyTakeOrRefuseTheNewName) {
    StoreVariable("MYVAR", "myVar");
    StoreVariable("OTHER", "Other");
    struct Case {
        CMapGlbDlgRenCpy::Mode mode;
        const char* typed;
        const char* refused; // a part of the message, or nullptr when the dialog closes
        bool looksUp;        // whether OK asks the database
    };
    const Case cases[] = {
        {CMapGlbDlgRenCpy::modeCopy, "MyVar", "11902 - You must specify a new name when copying an object.",
         false},
        {CMapGlbDlgRenCpy::modeRename, "myVar",
         "11901 - You must specify a new name when renaming an object.", false},
        {CMapGlbDlgRenCpy::modeRename, "other", "already exists in the system.", true},
        {CMapGlbDlgRenCpy::modeRename, "", "\"Global Variable Name\" field is required", false},
        {CMapGlbDlgRenCpy::modeRename, "MyVar", nullptr, false},
        {CMapGlbDlgRenCpy::modeCopy, "newVar", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ScriptedDialogs scripts;
        scripts.On(CMapGlbDlgRenCpy::kTemplateId, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetWindowText(),
                      c.mode == CMapGlbDlgRenCpy::modeCopy ? "Copy Object" : "Rename Object");
            EXPECT_EQ(dialog.GetDlgItemText(CMapGlbDlgRenCpy::kNameEdit),
                      c.mode == CMapGlbDlgRenCpy::modeCopy && c.refused == nullptr ? "MyVar" : "myVar");
            if (c.refused == nullptr && c.mode == CMapGlbDlgRenCpy::modeRename)
                guitest::Screenshot(dialog, "map_global_variable_rename_397");
            dialog.GetDlgItem(CMapGlbDlgRenCpy::kNameEdit)->SetWindowText(c.typed);
            const int before = c.refused ? CountMessages(c.refused) : 0;
            const std::size_t statements = m_statements.size();
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            EXPECT_EQ(static_cast<CDialog&>(dialog).IsDialogEnded() != FALSE, c.refused == nullptr);
            EXPECT_EQ(m_statements.size() > statements, c.looksUp);
            if (c.refused == nullptr)
                return;
            EXPECT_EQ(CountMessages(c.refused), before + 1) << m_messages->AllTexts();
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        CEDIObManager list;
        list.m_bAutoDelete = FALSE;
        ASSERT_TRUE(list.Init(m_system.get(), kGlobalVariableKind, nullptr));
        ASSERT_TRUE(list.InitSelectionKeys(nullptr, nullptr, FALSE));
        const std::string key = "MYVAR";
        ASSERT_TRUE(list.AddSelection({&key}));
        if (c.mode == CMapGlbDlgRenCpy::modeCopy)
            list.CopySelected();
        else
            list.RenameSelected();
        EXPECT_TRUE(scripts.unscripted.empty());
    }
    EXPECT_EQ(Select("SELECT VARNAME, DISPNAME FROM " + Qualified("EDIMAPGBLVAR") + " ORDER BY 1"),
              (Table{{"MYVAR", "MyVar"}, {"NEWVAR", "newVar"}, {"OTHER", "Other"}}));
}

INSTANTIATE_TEST_SUITE_P(Qualifier, MapGlobalVariable, ::testing::Values("", "qual1"), [](const auto& info) {
    return info.param.empty() ? std::string("none") : info.param;
});

} // namespace
