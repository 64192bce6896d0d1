#include "platform/ui/RunningCommand.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

namespace {
int& Depth() {
    static int depth = 0;
    return depth;
}

// Kept by weak pointers: a parent that goes meanwhile (the main window at exit) takes them with it.
std::vector<QPointer<QObject>>& Kept() {
    static std::vector<QPointer<QObject>> kept;
    return kept;
}
} // namespace

RunningCommand::RunningCommand() {
    ++Depth();
}

RunningCommand::~RunningCommand() {
    if (--Depth() > 0)
        return;
    // Still inside the handler of the widget that gave the command: the deferred delete runs once that
    // handler has returned to the loop.
    const std::vector<QPointer<QObject>> kept = std::exchange(Kept(), {});
    for (const QPointer<QObject>& object : kept)
        if (object)
            object->deleteLater();
}

void FreeOnceNoCommandRuns(QObject* object) {
    if (object == nullptr)
        return;
    if (Depth() > 0)
        Kept().emplace_back(object);
    else
        object->deleteLater();
}
