/*
 * Builds command buttons on a QToolBar and keeps a list beside it in which entry i describes the
 * bar's i-th item. The bar must be created before buttons are set. LoadToolBar then fixes the
 * image size, loads the strip and adds the buttons, in that order, because AddButton cuts each
 * picture with the size and strip it finds. A triggered button sends WM_COMMAND to the docking
 * frame, and OnUpdateCmdUI carries the enabled and checked states back to the buttons.
 */
#include "platform/ui/ToolBar.h"

#include "platform/base/StringTable.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/RunningCommand.h"
#include "platform/ui/ToolBarTemplate.h"
#include "platform/ui/WndQt.h"

#include <QAction>
#include <QPixmap>
#include <QToolBar>

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

struct CToolBar::Button {
    // A separator has an action as well, so positions in m_buttons and in the bar agree.
    UINT id;
    UINT style;
    QAction* action;
};

namespace {
// A button's update applied to its action.
class ToolCmdUI : public CCmdUI {
public:
    explicit ToolCmdUI(QAction* action) : m_action(action) {}
    void Enable(BOOL on) override {
        m_action->setEnabled(on != FALSE);
        m_bEnableChanged = true;
    }
    // Qt ignores setChecked on an action that is not checkable, so that is switched on first. Each
    // non-zero value shows as checked.
    void SetCheck(int check) override {
        m_action->setCheckable(true);
        m_action->setChecked(check != 0);
    }

private:
    QAction* m_action;
};

// "Open a file\nOpen" gives the prompt "Open a file" and the tool tip "Open". Without a newline
// the whole text is the prompt and the tool tip is empty.
std::string PromptPart(UINT id, bool toolTip) {
    const std::string text = LoadString(id);
    const size_t newline = text.find('\n');
    if (toolTip)
        return newline == std::string::npos ? std::string() : text.substr(newline + 1);
    return text.substr(0, newline);
}

// The picture at `image` in a strip of pictures of the size; a null icon when the strip has none there.
QIcon StripPicture(const CBitmap* strip, int image, CSize size) {
    // With pictures 16 wide, picture 2 covers x 32 to 47, so the strip must be at least 48 wide.
    // Pictures lie in one row from the top edge.
    const QImage* pictures = strip ? strip->GetImage() : nullptr;
    if (!pictures || image < 0 || (image + 1) * size.cx > pictures->width() || size.cy > pictures->height())
        return QIcon();
    return QIcon(QPixmap::fromImage(pictures->copy(image * int(size.cx), 0, int(size.cx), int(size.cy))));
}

QToolBar* BarOf(const CToolBar& bar) {
    return qobject_cast<QToolBar*>(bar.GetWidget());
}
} // namespace

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* parent, DWORD style, UINT id) {
    return CreateBar(parent, style, id);
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD, DWORD style, UINT id) {
    return CreateBar(parent, style, id);
}

BOOL CToolBar::CreateBar(CWnd* parent, DWORD style, UINT id) {
    auto* bar = new QToolBar;
    bar->setMovable(false);
    bar->setFloatable(false);
    // SetSizes may have been called before there was a bar; the size it stored takes effect here.
    bar->setIconSize(QSize(int(m_imageSize.cx), int(m_imageSize.cy)));
    return AttachToFrame(parent, bar, style, id);
}

BOOL CToolBar::LoadToolBar(UINT resourceId) {
    const ToolBarTemplate* resource = ToolBarTemplates::Find(resourceId);
    if (!resource || !BarOf(*this))
        return FALSE;
    SetSizes({resource->buttonWidth + 7, resource->buttonHeight + 7},
             {resource->buttonWidth, resource->buttonHeight});
    auto pictures = std::make_unique<CBitmap>();
    // Without a bitmap the old strip is dropped too, so the new buttons show text rather than
    // pictures of an earlier resource.
    m_pictures = pictures->LoadBitmap(resourceId) ? std::move(pictures) : nullptr;
    return SetButtons(resource->buttons.data(), int(resource->buttons.size()));
}

void CToolBar::SetSizes(CSize, CSize image) {
    m_imageSize = image;
    if (QToolBar* bar = BarOf(*this))
        bar->setIconSize(QSize(int(image.cx), int(image.cy)));
}

BOOL CToolBar::SetButtons(const UINT* ids, int count) {
    if (!BarOf(*this))
        return FALSE;
    // Removing from the end spares shifting the remaining entries.
    while (!m_buttons.empty())
        RemoveButton(GetCount() - 1);
    // The pictures of the strip go to the buttons in order; separators take none.
    int image = 0;
    // A command, a separator and a command get pictures 0, none and 1.
    for (int i = 0; i < count; ++i)
        AddButton(ids[i], ids[i] == ID_SEPARATOR ? TBBS_SEPARATOR : TBBS_BUTTON,
                  ids[i] == ID_SEPARATOR ? 0 : image++, GetCount());
    return TRUE;
}

void CToolBar::AddButton(UINT id, UINT style, int image, int position) {
    QToolBar* bar = BarOf(*this);
    // A null `before` makes Qt append. The position must not exceed GetCount(), since the same
    // number places the entry in m_buttons below.
    QAction* before = position < GetCount() ? m_buttons[size_t(position)]->action : nullptr;
    QAction* action = nullptr;
    if (style & TBBS_SEPARATOR) {
        // For a separator `image` is a width in pixels, not a picture: above 0 an empty widget of
        // that width holds the room, at 0 a plain separator is drawn.
        if (image > 0) {
            auto* space = new QWidget;
            space->setFixedSize(image, int(m_imageSize.cy));
            action = bar->insertWidget(before, space);
        } else {
            action = bar->insertSeparator(before);
        }
    } else {
        action = new QAction(bar);
        const QIcon picture = StripPicture(m_pictures.get(), image, m_imageSize);
        action->setIcon(picture);
        if (picture.isNull())
            action->setText(QString::fromStdString(PromptPart(id, true)));
        action->setStatusTip(QString::fromStdString(PromptPart(id, false)));
        if (m_dwStyle & CBRS_TOOLTIPS)
            action->setToolTip(QString::fromStdString(PromptPart(id, true)));
        // The id is captured by value, so the command does not depend on the button's position,
        // which shifts as others come and go. The frame is looked up at the click because it is
        // needed only then.
        QObject::connect(action, &QAction::triggered, action, [this, id] {
            if (CFrameWnd* frame = GetDockingFrame())
                RunGuarded([&] { frame->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), 0), 0); });
        });
        bar->insertAction(before, action);
        // A button is as large as the bar's pictures, with a picture or without.
        if (QWidget* button = bar->widgetForAction(action))
            button->setMinimumSize(int(m_imageSize.cx), int(m_imageSize.cy));
    }
    m_buttons.insert(m_buttons.begin() + position, std::make_unique<Button>(Button{id, style, action}));
}

void CToolBar::RemoveButton(int index) {
    // The action is fetched before the entry that holds it is erased. The index must be valid;
    // callers check it.
    QAction* action = m_buttons[size_t(index)]->action;
    if (QToolBar* bar = BarOf(*this))
        bar->removeAction(action);
    // The button may have given a command that is still running.
    FreeOnceNoCommandRuns(action);
    m_buttons.erase(m_buttons.begin() + index);
}

void CToolBar::SetBarStyle(DWORD style) {
    CControlBar::SetBarStyle(style);
    // AddButton decides on the tool tip just for the button it adds, so a change of style has to
    // visit the buttons already there.
    for (const auto& button : m_buttons)
        if (!(button->style & TBBS_SEPARATOR))
            button->action->setToolTip(
                (style & CBRS_TOOLTIPS) ? QString::fromStdString(PromptPart(button->id, true)) : QString());
}

UINT CToolBar::GetItemID(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[size_t(index)]->id : 0;
}

// The first match wins, and separators are compared too, so a separator carrying the id is found
// as well.
int CToolBar::CommandToIndex(UINT id) const {
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[size_t(i)]->id == id)
            return i;
    return -1;
}

UINT CToolBar::GetButtonStyle(int index) const {
    if (index < 0 || index >= GetCount())
        return 0;
    const Button& button = *m_buttons[size_t(index)];
    // The stored style holds what the button was made with; the disabled and checked bits are read
    // from the action at each call.
    UINT style = button.style;
    if (!button.action->isEnabled())
        style |= TBBS_DISABLED;
    if (button.action->isChecked())
        style |= TBBS_CHECKED;
    return style;
}

void CToolBar::SetButtonInfo(int index, UINT id, UINT style, int image) {
    if (index < 0 || index >= GetCount() || !BarOf(*this))
        return;
    // The button is replaced by a new one at the same index, so it starts enabled and unchecked
    // until the next OnUpdateCmdUI.
    RemoveButton(index);
    AddButton(id, style, image, index);
}

void CToolBar::GetItemRect(int index, CRect* rect) const {
    *rect = {};
    QToolBar* bar = BarOf(*this);
    if (!bar || index < 0 || index >= GetCount())
        return;
    // The bar lays its items out when asked, so the rectangles are right before it first shows.
    bar->adjustSize();
    if (QWidget* item = bar->widgetForAction(m_buttons[size_t(index)]->action)) {
        // QRect::right() is one less than left plus width, while a CRect's right edge lies outside
        // it; hence the sums below.
        const QRect r = item->geometry();
        *rect = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
}

std::string CToolBar::GetButtonToolTip(int index) const {
    return index >= 0 && index < GetCount() ? m_buttons[size_t(index)]->action->toolTip().toStdString()
                                            : std::string();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) {
    for (int i = 0; i < GetCount(); ++i) {
        const Button& button = *m_buttons[size_t(i)];
        if (button.style & TBBS_SEPARATOR)
            continue;
        // The update handler acts on the action through this short-lived object, with the button's
        // id and index to tell it which button is meant.
        ToolCmdUI ui(button.action);
        ui.m_nID = button.id;
        ui.m_nIndex = UINT(i);
        ui.m_pOther = this;
        ui.DoUpdate(target, disableIfNoHandler);
    }
}
