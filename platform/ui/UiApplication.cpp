#include "platform/ui/UiApplication.h"

#include "platform/base/Seams.h"
#include "platform/ui/MessageBoxWindow.h"

#include <QApplication>

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace ui {
namespace {
// Lists of many thousands of rows are read, shown and freed again and again. Left to its defaults, the heap
// gives its freed top back to the system after each of them and grows again page by page for the next, each
// new page a fault: keep up to 64 MB of freed heap for reuse and grow it 16 MB at a time.
void KeepHeapForLargeLists() {
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
#endif
}

// Building a dialog posts a few events for each of its controls. The GLib event loop wakes itself with a
// system call for every event posted; Qt's own loop wakes once until it has run them: take Qt's, unless the
// user chose otherwise.
void WakeTheEventLoopOncePerTurn() {
    setenv("QT_NO_GLIB", "1", 0);
}
} // namespace

void EnsureApplication(int argc, char** argv) {
    if (QApplication::instance())
        return;
    KeepHeapForLargeLists();
    WakeTheEventLoopOncePerTurn();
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
