/*
 * Passes a help request to the installed sink or, without one, to a local page or a status text.
 * The sink and the text hook are shared by the whole program. The sink is not owned, so it must be
 * replaced or reset before it is destroyed.
 */
#include "platform/ui/HelpRequests.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
IHelpSink* g_sink = nullptr;

std::function<void(const std::string&)>& StatusText() {
    static std::function<void(const std::string&)> show;
    return show;
}

void ShowDefault(UINT command, DWORD_PTR data) {
    // The popup position request carries a point, not a topic.
    if (command == HELP_SETPOPUP_POS)
        return;
    // Topic 120 looks for help/120.html in the program's directory.
    const QString page =
        QCoreApplication::applicationDirPath() + QStringLiteral("/help/%1.html").arg(qulonglong(data));
    if (QFileInfo::exists(page)) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(page));
        return;
    }
    if (StatusText())
        StatusText()("Help topic " + std::to_string(data));
}
} // namespace

void SetHelpSink(IHelpSink* sink) {
    g_sink = sink;
}

void RequestHelp(UINT command, DWORD_PTR data) {
    if (g_sink)
        g_sink->ShowHelp(command, data);
    else
        ShowDefault(command, data);
}

void SetHelpStatusText(std::function<void(const std::string&)> show) {
    StatusText() = std::move(show);
}
