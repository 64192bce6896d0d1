// The bound edit on a displayed-label page: typing through the field's key check with upper-casing,
// write-through into the row, paste cut to the field's length, and read-only edits refusing input.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlBoundEdit.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "editor/CustomObject.h"
#include "platform/base/Seams.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/UiTestDriver.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr UINT kLabelPage = 236;
constexpr int kLabelEdit = 1405;
constexpr int kDisplayedLabel = 7;

// Labels of two characters, so a paste can run past the field's end.
class ShortLabels : public CCustomObject {
public:
    int GetFieldLength(int field, CEDIObRow* row) override {
        return field == kLabelField ? 2 : CCustomObject::GetFieldLength(field, row);
    }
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
