#include "platform/ui/MessageBoxWindow.h"

#include "platform/base/StringTable.h"
#include "platform/ui/HelpRequests.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <array>

namespace {
struct ButtonSet {
    std::array<int, 3> answers; // 0 ends the set
};

// The buttons of each MB_ button set, left to right.
constexpr std::array<ButtonSet, 6> kButtonSets = {{
    {{IDOK, 0, 0}},
    {{IDOK, IDCANCEL, 0}},
    {{IDABORT, IDRETRY, IDIGNORE}},
    {{IDYES, IDNO, IDCANCEL}},
    {{IDYES, IDNO, 0}},
    {{IDRETRY, IDCANCEL, 0}},
}};

QMessageBox::StandardButton QtButton(int answer) {
    switch (answer) {
    case IDOK:
        return QMessageBox::Ok;
    case IDCANCEL:
        return QMessageBox::Cancel;
    case IDABORT:
        return QMessageBox::Abort;
    case IDRETRY:
        return QMessageBox::Retry;
    case IDIGNORE:
        return QMessageBox::Ignore;
    case IDYES:
        return QMessageBox::Yes;
    default:
        return QMessageBox::No;
    }
}

QMessageBox::Icon QtIcon(UINT style) {
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONASTERISK:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

CWnd* g_keptClear = nullptr;

// Places the box beside the window kept clear, when that window is up; otherwise the box opens where the
// window system puts it.
void PlaceClearOfKeptWindow(QMessageBox& box) {
    QWidget* kept = g_keptClear ? g_keptClear->GetWidget() : nullptr;
    if (!kept || !kept->isVisible())
        return;
    constexpr int kGap = 8;
    box.adjustSize();
    const QSize size = box.frameGeometry().size();
    const QRect avoid = kept->frameGeometry();
    const QRect screen = kept->screen() ? kept->screen()->availableGeometry() : QRect();
    const int x = std::clamp(avoid.center().x() - size.width() / 2, screen.left(),
                             std::max(screen.left(), screen.right() - size.width()));
    if (avoid.bottom() + kGap + size.height() <= screen.bottom())
        box.move(x, avoid.bottom() + kGap);
    else if (avoid.top() - kGap - size.height() >= screen.top())
        box.move(x, avoid.top() - kGap - size.height());
}

// F1 in a box with a help id asks for that topic.
class HelpKey : public QObject {
public:
    explicit HelpKey(UINT helpId) : m_helpId(helpId) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        RequestHelp(HELP_CONTEXT, m_helpId);
        return true;
    }

private:
    UINT m_helpId;
};
} // namespace

void KeepClearOfMessageBoxes(CWnd* window, bool keep) {
    if (keep)
        g_keptClear = window;
    else if (g_keptClear == window)
        g_keptClear = nullptr;
}

int MessageBoxWindow::ShowMessageBox(const std::string& text, const std::string& caption, UINT style,
                                     UINT helpId) {
    UINT set = style & MB_TYPEMASK;
    if (set >= kButtonSets.size())
        set = 0;
    // A box without a caption of its own is titled with the application's title, as the class library's
    // boxes are; a program without an application object (the DTD converter) has its title string.
    const CWinApp* app = AfxGetApp();
    const std::string title = !caption.empty() ? caption
                              : app            ? app->GetAppName()
                                               : LoadString(AFX_IDS_APP_TITLE);
    QMessageBox box(QtIcon(style), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    std::array<QPushButton*, 3> buttons{};
    for (size_t i = 0; i < buttons.size() && kButtonSets[set].answers[i]; ++i)
        buttons[i] = box.addButton(QtButton(kButtonSets[set].answers[i]));
    const int answer = DefaultAnswer(style);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && kButtonSets[set].answers[i] == answer)
            box.setDefaultButton(buttons[i]);
    HelpKey help(helpId);
    if (helpId != 0)
        box.installEventFilter(&help);
    PlaceClearOfKeptWindow(box);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && box.clickedButton() == buttons[i])
            return kButtonSets[set].answers[i];
    // Closed without a button: the box's Cancel answer where it has one, else its only button.
    for (int candidate : kButtonSets[set].answers)
        if (candidate == IDCANCEL)
            return IDCANCEL;
    return kButtonSets[set].answers[0];
}
