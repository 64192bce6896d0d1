// The bound edit on a displayed-label page: typing through the field's key check with upper-casing,
// write-through into the row, paste cut to the field's length, and read-only edits refusing input.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/rules/Validate.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/CustomObject.h"
#include "platform/base/Seams.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiTestDriver.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/editor/FakeRuleHost.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
constexpr UINT kLabelPage = 236;
constexpr int kLabelEdit = 1405;
constexpr int kDisplayedLabel = 7;

// Labels of two characters (unless a test says otherwise), so a paste can run past the field's end; a test
// may give the label's key check the length rule.
class ShortLabels : public CCustomObject {
public:
    ShortLabels() { lengthRule.AddRules(std::vector<RuleDesc>{{6}}); }
    int GetFieldLength(int field, CEDIObRow* row) override {
        return field == kLabelField ? host.maximumLength : CCustomObject::GetFieldLength(field, row);
    }
    BOOL ValidateFieldEdit(CEDIObRow* row, int field, std::string& text, int& key, int selectionStart,
                           int selectionEnd) override {
        return field != kLabelField || !checkLength ||
               lengthRule.ValidateKey(row, field, &text, &key, selectionStart, selectionEnd);
    }
    bool checkLength = false;
    FakeRuleHost host;
    CValidate lengthRule;
};

// A page dialog that counts the family's notifications.
class OwnerDialog : public CDialog {
public:
    OwnerDialog() {
        MapMessage(kCtlValueChanged, [this](WPARAM, LPARAM) { return LRESULT(++changes); });
        MapMessage(kCtlStoreRefused, [this](WPARAM, LPARAM) { return LRESULT(++refusals); });
    }
    int changes = 0;
    int refusals = 0;
};

class BoundEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        object.host.maximumLength = 2;
        InstallClientDialogs();
        ASSERT_TRUE(dialog.Create(kLabelPage));
        ASSERT_TRUE(object.Init(kDisplayedLabel));
        ASSERT_TRUE(object.Reset());
        ASSERT_TRUE(object.CreateNewRow(row, TRUE));
    }
    void Bind(DWORD flags) {
        ASSERT_TRUE(edit.Attach(kLabelEdit, &dialog, flags));
        edit.AddBinding(nullptr, &object, row, CCustomObject::kLabelField, TRUE, TRUE);
    }
    std::string Stored() const { return CtlFieldText(row, CCustomObject::kLabelField); }

    OwnerDialog dialog;
    ShortLabels object;
    CEDIObRow* row = nullptr;
    CCtlBoundEdit edit;
    ScriptedMessageBoxes boxes;
};

TEST_F(BoundEditTest, UpperCaseStyleStoresTheCapitalAtOnceWithWriteThrough) {
    Bind(kCtlUpperCase | kCtlWriteThrough);
    ui::PressKey(edit, 'a');
    EXPECT_EQ(edit.GetWindowText(), "A");
    EXPECT_EQ(Stored(), "A");
    EXPECT_TRUE(row->IsColumnModified(CCustomObject::kLabelField));
    EXPECT_EQ(dialog.changes, 1);
    EXPECT_TRUE(edit.IsChanged());
    guitest::Screenshot(dialog, "bound-edit-uppercase");
}

TEST_F(BoundEditTest, WithoutWriteThroughTheColumnIsOnlyMarked) {
    Bind(kCtlUpperCase);
    row->ClearColumnModified(CCustomObject::kLabelField);
    ui::PressKey(edit, 'b');
    EXPECT_EQ(edit.GetWindowText(), "B");
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(row->IsColumnModified(CCustomObject::kLabelField));
}

TEST_F(BoundEditTest, PasteIsCutToTheFieldLength) {
    Bind(kCtlWriteThrough);
    // Three accepted letters pasted into the empty edit of a two-character field.
    const std::string letters = "ABC";
    edit.SetWindowText(letters);
    edit.SetSel(0, -1);
    edit.SendMessage(WM_COPY);
    edit.SetWindowText("");
    row->ClearColumnModified(CCustomObject::kLabelField);
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(edit.GetWindowText(), letters.substr(0, 2));
    EXPECT_EQ(Stored(), letters.substr(0, 2));
    EXPECT_TRUE(row->IsColumnModified(CCustomObject::kLabelField));
}

TEST_F(BoundEditTest, TypingAndPastingCountCharactersWhateverTheirBytes) {
    struct Case {
        DWORD flags;
        int length;
        bool checkLength;
        std::string pasted; // empty: nothing pasted
        std::string typed;
        std::string shown;
        int caret;
    };
    const Case cases[] = {
        // Upper-cased, checked and stored as characters; the key after the umlaut goes in after it.
        {kCtlUpperCase | kCtlWriteThrough, 4, true, "", "ab\u00FCc", "AB\u00DCC", 4},
        // The field's length counts characters: two umlauts fit two places, the third is refused.
        {kCtlWriteThrough, 2, true, "", "\u00FC\u00FC\u00FC", "\u00FC\u00FC", 2},
        // A paste is cut after the field's last character, not inside one.
        {kCtlWriteThrough, 2, false, "\u00E4\u00F6\u00FC", "", "\u00E4\u00F6", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pasted + c.typed);
        object.host.maximumLength = c.length;
        object.checkLength = c.checkLength;
        OwnerDialog page;
        ASSERT_TRUE(page.Create(kLabelPage));
        CCtlBoundEdit typedInto;
        ASSERT_TRUE(typedInto.Attach(kLabelEdit, &page, c.flags));
        typedInto.AddBinding(nullptr, &object, row, CCustomObject::kLabelField, TRUE, TRUE);
        if (!c.pasted.empty()) {
            typedInto.SetWindowText(c.pasted);
            typedInto.SetSel(0, -1);
            typedInto.SendMessage(WM_COPY);
            typedInto.SetWindowText("");
            typedInto.SendMessage(WM_PASTE);
        }
        ui::TypeText(typedInto, c.typed);
        EXPECT_EQ(typedInto.GetWindowText(), c.shown);
        EXPECT_EQ(Stored(), c.shown);
        int start = 0, end = 0;
        typedInto.GetSel(start, end);
        EXPECT_EQ(start, c.caret);
    }
}

TEST_F(BoundEditTest, ReadOnlyEditTakesNeitherKeysNorPaste) {
    Bind(kCtlWriteThrough);
    edit.SetWindowText("XY");
    edit.SetSel(0, -1);
    edit.SendMessage(WM_COPY);
    ASSERT_TRUE(edit.SetReadOnly(TRUE));
    EXPECT_TRUE(edit.IsReadOnly());
    EXPECT_FALSE(edit.IsWindowEnabled());
    edit.SendMessage(WM_CHAR, 'z');
    edit.SendMessage(WM_PASTE);
    EXPECT_EQ(edit.GetWindowText(), "XY");
    EXPECT_TRUE(boxes.shown.empty());
}
} // namespace
