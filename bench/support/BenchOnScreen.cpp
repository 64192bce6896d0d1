/*
 * Starts the headless platform and installs the images before BenchSystem's constructor runs.
 */
#include "bench/support/BenchOnScreen.h"

#include "platform/ui/UiTestDriver.h"
#include "resources/images/ClientImages.h"

BenchSystem BenchSystemOnScreen(BenchDriver driver) {
    ui::StartHeadless();
    InstallClientImages();
    return BenchSystem(driver);
}
