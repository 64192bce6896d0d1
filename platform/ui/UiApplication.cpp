#include "platform/ui/UiApplication.h"

#include "platform/base/Seams.h"
#include "platform/ui/MessageBoxWindow.h"

#include <QApplication>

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
} // namespace

void EnsureApplication(int argc, char** argv) {
    if (QApplication::instance())
        return;
    KeepHeapForLargeLists();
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
