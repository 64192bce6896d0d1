/*
 * Counts each requested beep, and sounds it only when an application object exists.
 */
#include "platform/ui/Edit.h"
#include "platform/ui/UiTestDriver.h"

#include <QApplication>

namespace {
int g_beeps = 0;
} // namespace

void MessageBeep(UINT) {
    ++g_beeps;
    if (QCoreApplication::instance() != nullptr)
        QApplication::beep();
}

namespace ui {
int BeepsHeard() {
    return g_beeps;
}
} // namespace ui
