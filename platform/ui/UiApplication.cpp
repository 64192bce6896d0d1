#include "platform/ui/UiApplication.h"

#include "platform/base/Seams.h"
#include "platform/ui/MessageBoxWindow.h"

#include <QApplication>

namespace ui {
void EnsureApplication(int argc, char** argv) {
    if (QApplication::instance())
        return;
    // Qt keeps references to argc and argv for the life of the application.
    static int s_argc = argc;
    static char s_name[] = "vlclient";
    static char* s_default[] = {s_name, nullptr};
    static char** s_argv = argv ? argv : s_default;
    if (!argv)
        s_argc = 1;
    new QApplication(s_argc, s_argv);
}

void InstallWindowSeams() {
    static MessageBoxWindow boxes;
    SetMessageBoxSink(&boxes);
    SetMessagePump(&ProcessPendingEvents);
}

void ProcessPendingEvents() {
    QApplication::processEvents(QEventLoop::AllEvents);
}
} // namespace ui
