// The client's bitmaps and icons by resource id: the start-up picture, the application icon, the tree
// control's images and the tool bars' picture strips; and the named bitmaps of the key-field marker.
#include "resources/images/ClientImages.h"

namespace {
const BitmapResource kSplashBitmap{219, kSplashPng};
const IconResource kApplicationIcon{2, kAppIconPng};
// The tree control's image table.
const BitmapResource kTreeBitmap151{151, kTreeBitmap151Png};
const BitmapResource kTreeBitmap215{215, kTreeBitmap215Png};
const BitmapResource kTreeBitmap145{145, kTreeBitmap145Png};
const BitmapResource kTreeBitmap154{154, kTreeBitmap154Png};
const BitmapResource kTreeBitmap214{214, kTreeBitmap214Png};
const BitmapResource kTreeBitmap26574{26574, kTreeBitmap26574Png};
const BitmapResource kTreeBitmap192{192, kTreeBitmap192Png};
const BitmapResource kTreeBitmap156{156, kTreeBitmap156Png};
const BitmapResource kTreeBitmap190{190, kTreeBitmap190Png};
const BitmapResource kTreeBitmap191{191, kTreeBitmap191Png};
const BitmapResource kTreeBitmap187{187, kTreeBitmap187Png};
const BitmapResource kTreeBitmap186{186, kTreeBitmap186Png};
const BitmapResource kTreeBitmap189{189, kTreeBitmap189Png};
const BitmapResource kTreeBitmap193{193, kTreeBitmap193Png};
const BitmapResource kTreeBitmap194{194, kTreeBitmap194Png};
const BitmapResource kTreeBitmap195{195, kTreeBitmap195Png};
const BitmapResource kTreeBitmap26568{26568, kTreeBitmap26568Png};
const BitmapResource kTreeBitmap26573{26573, kTreeBitmap26573Png};

// One picture per button of the tool bar of the same id, in button order.
const BitmapResource kNavigatorBarPictures{2, kToolBar2Png};
const BitmapResource kListWindowBarPictures{4, kToolBar4Png};
const BitmapResource kEditorBarPictures{6, kToolBar6Png};
const BitmapResource kTreeWindowBarPictures{7, kToolBar7Png};
// The picture on the left of every page of the release-migration wizard.
const BitmapResource kMigRelWizardPicture{239, kMigRelWizardPng};

const BitmapResource* const kClientBitmaps[] = {
    &kSplashBitmap,          &kTreeBitmap151,     &kTreeBitmap215,        &kTreeBitmap145,
    &kTreeBitmap154,         &kTreeBitmap214,     &kTreeBitmap26574,      &kTreeBitmap192,
    &kTreeBitmap156,         &kTreeBitmap190,     &kTreeBitmap191,        &kTreeBitmap187,
    &kTreeBitmap186,         &kTreeBitmap189,     &kTreeBitmap193,        &kTreeBitmap194,
    &kTreeBitmap195,         &kTreeBitmap26568,   &kTreeBitmap26573,      &kNavigatorBarPictures,
    &kListWindowBarPictures, &kEditorBarPictures, &kTreeWindowBarPictures};
const BitmapResource* const kWizardBitmaps[] = {&kMigRelWizardPicture};
const IconResource* const kClientIcons[] = {&kApplicationIcon};

// The key-field marker of the editor pages: a bitmap button captioned "BITBUT" loads these four.
const NamedBitmapResource kMarkerUp{"BITBUTU", kBITBUTUPng};
const NamedBitmapResource kMarkerDown{"BITBUTD", kBITBUTDPng};
const NamedBitmapResource kMarkerFocus{"BITBUTF", kBITBUTFPng};
const NamedBitmapResource kMarkerDisabled{"BITBUTX", kBITBUTXPng};
const NamedBitmapResource* const kClientNamedBitmaps[] = {&kMarkerUp, &kMarkerDown, &kMarkerFocus,
                                                          &kMarkerDisabled};
} // namespace

void InstallClientImages() {
    BitmapResources::Install(kClientBitmaps);
    BitmapResources::Install(kWizardBitmaps);
    NamedBitmaps::Install(kClientNamedBitmaps);
    IconResources::Install(kClientIcons);
    InstallDataFormatIcons();
    InstallStandardIcons();
    InstallMapIcons();
    InstallDragCursors();
}
