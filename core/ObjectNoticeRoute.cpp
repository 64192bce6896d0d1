#include "core/ObjectNoticeRoute.h"

#include "services/ObjectNotice.h"
#include "services/ObjectStateRegistry.h"

namespace {
ObjectNoticeListener& Listener() {
    static ObjectNoticeListener listener;
    return listener;
}
} // namespace

void SetObjectNoticeListener(ObjectNoticeListener listener) {
    Listener() = std::move(listener);
}

void SendObjectNotice(ObjectNotice& notice) {
    if (Listener()) {
        Listener()(notice);
        return;
    }
    // The application state is the installed registry of open objects while the program runs.
    if (IObjectStateRegistry* registry = GetObjectStateRegistry())
        registry->NotifyObjects(&notice, TRUE);
}
