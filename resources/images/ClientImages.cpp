// The client's bitmaps and icons by resource id: the start-up picture and the application icon.
#include "resources/images/ClientImages.h"

namespace {
const BitmapResource kSplashBitmap{219, kSplashPng};
const IconResource kApplicationIcon{2, kAppIconPng};

const BitmapResource* const kClientBitmaps[] = {&kSplashBitmap};
const IconResource* const kClientIcons[] = {&kApplicationIcon};
} // namespace

void InstallClientImages() {
    BitmapResources::Install(kClientBitmaps);
    IconResources::Install(kClientIcons);
}
