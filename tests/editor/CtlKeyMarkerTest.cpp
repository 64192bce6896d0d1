// The key-field marker: an owner-drawn "BITBUT" item of a page takes its pictures; any other item is refused
// with message 15040.
#include "editor/CtlKeyMarker.h"

#include "platform/base/Seams.h"
#include "platform/ui/Dialog.h"
#include "resources/dialogs/ClientDialogs.h"
#include "tests/platform/ui/GuiTestEnvironment.h"

#include <gtest/gtest.h>

namespace {
constexpr UINT kCodeListPage = 141;
constexpr UINT kNameMarker = 1648;
constexpr UINT kNameEdit = 1649;

// Both outcomes run on one page, with the message boxes scripted so that the refusal can be read
// instead of waiting for a user.
TEST(CtlKeyMarker, TakesAMarkerItemsPicturesAndRefusesAnyOtherItem) {
    InstallClientDialogs();
    ScriptedMessageBoxes boxes;
    CDialog page;
    ASSERT_TRUE(page.Create(kCodeListPage));
    CCtlKeyMarker marker;
    ASSERT_TRUE(marker.Load(kNameMarker, &page));
    // Loading puts the marker object itself in the item's place, so the dialog finds it by id.
    EXPECT_EQ(page.GetDlgItem(kNameMarker), &marker);
    EXPECT_TRUE(boxes.shown.empty());
    marker.Show(FALSE);
    EXPECT_FALSE(marker.IsWindowVisible());

    CCtlKeyMarker notAMarker;
    // An edit field of the same page exists but is no marker, so Load fails and reports it in
    // exactly one box.
    EXPECT_FALSE(notAMarker.Load(kNameEdit, &page));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].text.find("field markers of this page could not be loaded"), std::string::npos)
        << boxes.shown[0].text;
    page.DestroyWindow();
}
} // namespace
