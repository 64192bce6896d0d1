/*
 * Passes a non-empty address to the replaceable handler held in one function-local static or,
 * while that is empty, to the desktop through Qt, and maps the outcome to a shell code.
 */
#include "platform/ui/DesktopUrl.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
UrlHandler& Handler() {
    static UrlHandler handler;
    return handler;
}
} // namespace

LONG ShellOpenUrl(const std::string& url) {
    if (url.empty())
        return SE_ERR_NOASSOC;
    const bool opened = Handler()
                            ? Handler()(url)
                            : QDesktopServices::openUrl(QUrl::fromUserInput(QString::fromStdString(url)));
    return opened ? SHELL_OPEN_DONE : SE_ERR_NOASSOC;
}

void SetUrlHandler(UrlHandler handler) {
    Handler() = std::move(handler);
}
