// The Copy Object and Rename Object dialogs over a stored code list: an unchanged key and the key of a
// stored object keep the dialog open with their messages, a new key closes it and stands in the row, and
// typed letters become upper case. A stored object asks its own questions through the dialogs the program
// installs.
#include "editor/ObjectNameDlg.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "editor/Question.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/objmgr/ObManagerFixture.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <functional>

namespace {

// A code list that asks for new names with the two dialogs.
class NamedCodeList : public CEDIObject {
public:
    // The dialog's answer goes back unchanged, so IDOK means that the row now holds the new key
    // and IDCANCEL that the user gave up.
    int AskCopyName(CEDIObRow* row) override { return CCopyObjectDlg::Ask(*this, *row); }
    int AskRenameName(CEDIObRow* row) override { return CRenameObjectDlg::Ask(*this, *row); }
};

// Both templates, 125 and 126, use the same control id for the first key field, so one set of
// helpers serves both dialogs.
constexpr int kFirstKeyEdit = 1491;
// A code list has a one-field key, so the tests expect this label to be hidden.
constexpr int kSecondKeyLabel = 1485;

// Each test starts with CL1 and CL2 stored and a manager over CL1 alone. The dialogs write into
// m_named, while m_current keeps the row as it was read.
class ObjectNameDialogs : public ObManagerTest {
protected:
    // The class is registered before a manager is built, so that the managers work with a
    // NamedCodeList. CL2 is stored but left out of m_manager: it is the key of another object that
    // the dialogs have to refuse.
    void SetUp() override {
        ObManagerTest::SetUp();
        InstallClientDialogs();
        RegisterObjectClass(GetObjectClassName(kCodeList), []() -> CEDIObject* { return new NamedCodeList; });
        StoreCodeList("CL1");
        StoreCodeList("CL2");
        m_manager = ManagerOver({"CL1"});
        ASSERT_TRUE(m_manager->LoadFirst(FALSE));
        CEDIObject* object = m_manager->GetObject();
        ASSERT_TRUE(object->ReadRow(m_current, FALSE, TRUE));
        // A second row is needed because the dialogs change the row they are given; m_current
        // stays at CL1 and can reset m_named.
        m_named = object->NewRow();
        ASSERT_TRUE(m_named && m_named->CopyFrom(*m_current));
    }

    void TearDown() override {
        // As a member of this class the manager would otherwise live until the destructor, after
        // the base class has already torn down what the manager works on.
        m_manager.reset();
        ObManagerTest::TearDown();
    }

    // Presses OK and tells whether the dialog closed.
    static bool PressOk(CWnd& dialog) {
        // SendMessage returns after the handler has run, so the next line already sees whether OK
        // was accepted. The cast there is unchecked: the window passed in has to be a CDialog.
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return static_cast<CDialog&>(dialog).IsDialogEnded();
    }

    // Clears the field and then sends one key stroke per char, so the text passes the check made
    // on each key, which is where the letters become upper case. It goes byte by byte and
    // therefore suits ASCII texts.
    static void Type(CWnd& dialog, const std::string& text) {
        CWnd& edit = *dialog.GetDlgItem(kFirstKeyEdit);
        edit.SetWindowText("");
        for (char c : text)
            ui::PressKey(edit, c);
    }

    // Reads the key from the row and not from the edit field, which shows that the dialog has
    // passed it on. Value 0 must be a text column for the cast to hold.
    std::string NamedKey() const { return *static_cast<const std::string*>(m_named->GetValue(0)); }

    std::unique_ptr<CEDIObManager> m_manager;
    CEDIObRow* m_current = nullptr;
    CEDIObRow* m_named = nullptr;
};

// Walks both dialogs through the same three attempts in one opening: OK with the old key, OK with
// the stored key CL2, and OK with the free key CL9.
TEST_P(ObjectNameDialogs, RefuseTheOldAndAStoredKeyAndTakeANewOne) {
    struct Case {
        UINT templateId;
        const char* caption;
        const char* unchanged;
        int (*ask)(CEDIObject&, CEDIObRow&);
    };
    const Case cases[] = {
        {125, "Copy Object", "11902 - You must specify a new name when copying an object.",
         CCopyObjectDlg::Ask},
        {126, "Rename Object", "11901 - You must specify a new name when renaming an object.",
         CRenameObjectDlg::Ask},
    };
    // The end of the message, the same for both dialogs; it starts in the middle of a sentence.
    constexpr const char* kStored =
        "already exists in the system.  Please select an alternate name and try again.  Object name: CL2.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Messages add up over both passes. The second pass starts with one kStored message
        // already there, so only the increase is checked, while the unchanged text differs per
        // dialog and can be compared with 1.
        const int storedBefore = CountMessages(kStored);
        // The first pass leaves CL9 in the row; without this reset the second dialog would not
        // open with CL1.
        m_named->CopyFrom(*m_current);
        ScriptedDialogs scripts;
        // The script runs while ask is still inside the modal dialog, so it has to end the dialog
        // itself for ask to return.
        scripts.On(c.templateId, [&](CWnd& dialog) {
            EXPECT_EQ(dialog.GetWindowText(), c.caption);
            EXPECT_EQ(dialog.GetDlgItemText(kFirstKeyEdit), "CL1");
            EXPECT_TRUE(dialog.GetDlgItem(kFirstKeyEdit)->IsWindowVisible());
            // One key field: one row shows and the dialog ends at the buttons.
            EXPECT_FALSE(dialog.GetDlgItem(kSecondKeyLabel)->IsWindowVisible());
            EXPECT_FALSE(guitest::Screenshot(dialog, std::string("objmgr-") + c.caption).empty());

            EXPECT_FALSE(PressOk(dialog));
            EXPECT_EQ(CountMessages(c.unchanged), 1);

            Type(dialog, "cl2");
            // The row has the key before OK is pressed: typing alone carries it over.
            EXPECT_EQ(NamedKey(), "CL2");
            EXPECT_FALSE(PressOk(dialog));
            EXPECT_EQ(CountMessages(kStored), storedBefore + 1);

            Type(dialog, "cl9");
            EXPECT_TRUE(PressOk(dialog));
        });
        EXPECT_EQ(c.ask(*m_manager->GetObject(), *m_named), IDOK) << m_messages->AllTexts();
        EXPECT_TRUE(scripts.unscripted.empty());
        EXPECT_EQ(NamedKey(), "CL9");
    }
}

// Nothing is typed here, so the key in the row has to be the CL1 that SetUp copied.
TEST_P(ObjectNameDialogs, CancelLeavesTheKeyAsItWas) {
    ScriptedDialogs scripts;
    scripts.On(125,
               [](CWnd& dialog) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); });
    EXPECT_EQ(CCopyObjectDlg::Ask(*m_manager->GetObject(), *m_named), IDCANCEL);
    EXPECT_EQ(NamedKey(), "CL1");
}

// Copies two selected objects, the second of them cancelled, and then renames the copy. CL1
// becomes CL5 after two refusals, CL2 gets no copy, and CL5 ends as CL8.
TEST_P(ObjectNameDialogs, CopyAndRenameSelectedAskNewNamesUntilOneIsCancelled) {
    using Names = std::vector<std::vector<std::string>>;
    ScriptedDialogs scripts;
    scripts.On(125, [](CWnd& dialog) {
        EXPECT_FALSE(PressOk(dialog));
        Type(dialog, "cl2");
        EXPECT_FALSE(PressOk(dialog));
        Type(dialog, "cl5");
        EXPECT_TRUE(PressOk(dialog));
    });
    // Scripts for the same template are used in the order they were added, so this one meets the
    // second object; the CL2 in the edit field proves it.
    scripts.On(125, [](CWnd& dialog) {
        EXPECT_EQ(dialog.GetDlgItemText(kFirstKeyEdit), "CL2");
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    auto copier = ManagerOver({"CL1", "CL2"});
    // Cancelling the second name does not make the whole call fail, and the copy of the first
    // object stays stored.
    EXPECT_TRUE(copier->CopySelected()) << m_messages->AllTexts();
    EXPECT_EQ(Rows("TBLID, TBLDSC", " ORDER BY TBLID"),
              (Names{{"CL1", "List CL1"}, {"CL2", "List CL2"}, {"CL5", "List CL1"}}));

    scripts.On(126, [](CWnd& dialog) {
        Type(dialog, "cl8");
        EXPECT_TRUE(PressOk(dialog));
    });
    auto renamer = ManagerOver({"CL5"});
    EXPECT_TRUE(renamer->RenameSelected()) << m_messages->AllTexts();
    // CL5 is gone and CL8 stands in its place, with LOGLOCK blank in all three rows.
    EXPECT_EQ(Rows("TBLID, LOGLOCK", " ORDER BY TBLID"), (Names{{"CL1", ""}, {"CL2", ""}, {"CL8", ""}}));
    EXPECT_TRUE(scripts.unscripted.empty());
    EXPECT_EQ(renamer->GetAction(), CEDIObManager::actionRename);
}

// An object's own asking (the base class's, not the subclass's) goes to the dialogs the program installs:
// the name dialogs, and the question whose first two buttons read Replace and Retry.
TEST_P(ObjectNameDialogs, AStoredObjectAsksThroughTheProgramsDialogs) {
    // The object is a NamedCodeList, so the cases name CEDIObject explicitly; a plain virtual call
    // would end in the overrides above.
    CEDIObject& object = *m_manager->GetObject();
    const struct {
        UINT templateId;
        int button;
        std::function<int()> ask;
    } cases[] = {
        {CCopyObjectDlg::kTemplateId, IDCANCEL, [&] { return object.CEDIObject::AskCopyName(m_named); }},
        {CRenameObjectDlg::kTemplateId, IDCANCEL, [&] { return object.CEDIObject::AskRenameName(m_named); }},
        {CQuestion::kGenericTemplate, IDNO,
         [&] { return object.CEDIObject::AskReplaceExisting(nullptr, m_current); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        ScriptedDialogs scripts;
        scripts.On(c.templateId, [&](CWnd& dialog) {
            if (c.templateId == CQuestion::kGenericTemplate) {
                EXPECT_EQ(dialog.GetDlgItemText(IDYES), "Replace");
                EXPECT_EQ(dialog.GetDlgItemText(IDNO), "Retry");
            }
            dialog.SendMessage(WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0);
        });
        // The base class must hand back the id of the pressed button, here IDCANCEL for the names
        // and IDNO, captioned Retry, for the question.
        EXPECT_EQ(c.ask(), c.button);
        EXPECT_TRUE(scripts.unscripted.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Qualifier, ObjectNameDialogs, ::testing::Values(""),
                         [](const auto&) { return std::string("none"); });

} // namespace
