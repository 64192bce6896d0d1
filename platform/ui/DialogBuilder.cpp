#include "platform/ui/DialogBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Static.h"
#include "platform/ui/TabCtrl.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WidgetText.h"
#include "platform/ui/WindowStyles.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>

namespace {
constexpr const char* kDialogFace = "DejaVu Sans";

// A group box as dialog templates lay them out: its frame starts at the middle of its title, which sits on
// the frame's top line, so the controls placed inside the rectangle lie inside the frame.
QWidget* CreateGroupBox(const DialogControl& control, QWidget* parent) {
    auto* group = new QGroupBox(parent);
    group->setTitle(QString::fromUtf8(control.text ? control.text : ""));
    const int half = group->fontMetrics().height() / 2;
    group->setStyleSheet(
        QString("QGroupBox { border: 1px solid palette(mid); margin-top: %1px; }"
                "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
                " left: %2px; padding: 0 2px; }")
            .arg(half)
            .arg(group->fontMetrics().averageCharWidth()));
    return group;
}

struct Created {
    QWidget* widget;
    std::unique_ptr<CWnd> handler;
};

Created Create(const DialogControl& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::Edit:
        return {CEdit::CreateWidget(control, parent), std::make_unique<CEdit>()};
    case ControlKind::Button:
        return {CButton::CreateWidget(control, parent), std::make_unique<CButton>()};
    case ControlKind::GroupBox:
        return {CreateGroupBox(control, parent), std::make_unique<CButton>()};
    case ControlKind::Static:
        return {CStatic::CreateWidget(control, parent), std::make_unique<CStatic>()};
    case ControlKind::ComboBox:
        return {CComboBox::CreateWidget(control, parent), std::make_unique<CComboBox>()};
    case ControlKind::ListBox:
        return {CListBox::CreateWidget(control, parent), std::make_unique<CListBox>()};
    case ControlKind::TabControl:
        return {CTabCtrl::CreateWidget(control, parent), std::make_unique<CTabCtrl>()};
    case ControlKind::ListView:
        return {CListCtrl::CreateWidget(control, parent), std::make_unique<CListCtrl>()};
    case ControlKind::TreeView:
        return {CTreeCtrl::CreateWidget(control, parent), std::make_unique<CTreeCtrl>()};
    case ControlKind::Progress:
        return {CProgressCtrl::CreateWidget(control, parent), std::make_unique<CProgressCtrl>()};
    }
    return {nullptr, nullptr};
}

bool IsRadio(const DialogControl& control) {
    const DWORD type = control.style & BS_TYPEMASK;
    return control.kind == ControlKind::Button && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}
} // namespace

DialogUnits DialogUnits::Of(const QFont& font) {
    // Measuring the alphabet shapes text; the program's dialogs use a handful of fonts, so each is measured
    // once instead of for every dialog that opens. Looked up by the font itself: the dialogs' fonts share
    // one font object per size (DialogFont), and comparing fonts costs less than spelling one out as a key.
    // Never destroyed: a font must not outlive the application object's font cache in a static destructor.
    static auto& measured = *new std::vector<std::pair<QFont, DialogUnits>>;
    for (const auto& [known, units] : measured)
        if (known == font)
            return units;
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const DialogUnits units{(letters / 26 + 1) / 2, metrics.height()};
    measured.emplace_back(font, units);
    return units;
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    return QRect(X(x), Y(y), X(cx), Y(cy));
}

QFont DialogFont(const DialogTemplate& dialog) {
    // One font object per point size, shared by every dialog of that size (never destroyed, as above).
    static auto& fonts = *new std::vector<QFont>;
    const int pointSize = dialog.pointSize > 0 ? dialog.pointSize : 8;
    for (const QFont& font : fonts)
        if (font.pointSize() == pointSize)
            return font;
    QFont font(QString::fromLatin1(kDialogFace));
    font.setPointSize(pointSize);
    fonts.push_back(font);
    return font;
}

std::vector<std::unique_ptr<CWnd>> BuildControls(const DialogTemplate& dialog, QWidget* parent,
                                                 const DialogUnits& units) {
    std::vector<std::unique_ptr<CWnd>> handlers;
    handlers.reserve(dialog.controls.size());
    std::vector<QWidget*> groupBoxes;
    QButtonGroup* radioGroup = nullptr;
    bool previousWasRadio = false;
    for (const DialogControl& control : dialog.controls) {
        Created created = Create(control, parent);
        QWidget* widget = created.widget;
        QRect rect = units.ToPixels(control.x, control.y, control.cx, control.cy);
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && (control.style & 0x3) != CBS_SIMPLE)
            rect.setHeight(combo->sizeHint().height());
        widget->setGeometry(rect);
        created.handler->AttachWidget(widget, false);
        created.handler->SetDlgCtrlID(control.id);
        created.handler->ModifyStyle(0, control.style | WS_CHILD | WS_VISIBLE);
        if (control.style & WS_DISABLED)
            widget->setEnabled(false);
        widget->setFocusPolicy(control.kind == ControlKind::Static || control.kind == ControlKind::GroupBox
                                   ? Qt::NoFocus
                                   : widget->focusPolicy());
        if (IsRadio(control)) {
            if (!previousWasRadio || (control.style & WS_GROUP)) {
                radioGroup = new QButtonGroup(parent);
                radioGroup->setExclusive(true);
            }
            radioGroup->addButton(static_cast<QRadioButton*>(widget));
        }
        previousWasRadio = IsRadio(control);
        if (control.kind == ControlKind::GroupBox)
            groupBoxes.push_back(widget);
        handlers.push_back(std::move(created.handler));
    }
    // Group boxes are drawn around their members, so they lie beneath everything else.
    for (QWidget* group : groupBoxes)
        group->lower();
    return handlers;
}
