/*
 * Maps the button styles of a dialog template onto Qt buttons and carries check state and clicks
 * between the two. CreateWidget picks the widget class from the style's type bits and turns its
 * clicked signal into BN_CLICKED, so a user's click and BM_CLICK take the same path. The check
 * methods read and write the widget itself; without one, GetCheck reports unchecked and SetCheck
 * does nothing.
 */
#include "platform/ui/Button.h"

#include "platform/ui/BitmapButton.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WndQt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

IMPLEMENT_DYNAMIC(CButton, CWnd)

QWidget* CButton::CreateWidget(const DialogControl& control, QWidget* parent) {
    QAbstractButton* button = nullptr;
    switch (control.style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        button = new QCheckBox(parent);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new QRadioButton(parent);
        // Radio groups follow the template's WS_GROUP marks, set up by the dialog builder.
        radio->setAutoExclusive(false);
        button = radio;
        break;
    }
    case BS_OWNERDRAW:
        button = CBitmapButton::CreateFaceWidget(parent);
        break;
    default: {
        auto* push = new QPushButton(parent);
        // Qt would otherwise let a push button in a dialog become the default when it gets the
        // focus; here only BS_DEFPUSHBUTTON makes one.
        push->setAutoDefault(false);
        push->setDefault((control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        button = push;
        break;
    }
    }
    button->setText(QString::fromUtf8(control.text ? control.text : ""));
    // Qt emits clicked for presses and click(), not for setChecked, so SetCheck sends no
    // BN_CLICKED.
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button] { NotifyFromWidget(button, BN_CLICKED); });
    return button;
}

int CButton::GetCheck() const {
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    // The partial state is tested first because isChecked() is also true for a partially checked
    // box.
    if (auto* box = qobject_cast<QCheckBox*>(button))
        return box->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                         : (box->isChecked() ? BST_CHECKED : BST_UNCHECKED);
    return button && button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    auto* button = qobject_cast<QAbstractButton*>(GetWidget());
    if (auto* box = qobject_cast<QCheckBox*>(button)) {
        // The third state is switched on when first needed and then stays on, so a later
        // SetCheck(BST_CHECKED) does not take it from the user.
        box->setTristate(check == BST_INDETERMINATE || box->isTristate());
        box->setCheckState(check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                      : (check ? Qt::Checked : Qt::Unchecked));
    } else if (button && button->isCheckable()) {
        // An exclusive group refuses to clear its checked button; the program may clear it.
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive)
            group->setExclusive(false);
        button->setChecked(check == BST_CHECKED);
        if (exclusive)
            group->setExclusive(true);
    }
}

UINT CButton::GetButtonStyle() const {
    return GetStyle() & BS_TYPEMASK;
}

BOOL CButton::IsDefault() const {
    auto* push = qobject_cast<QPushButton*>(GetWidget());
    return push && push->isDefault();
}

LRESULT CButton::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == BM_CLICK) {
        // Goes through Qt's own click, which does nothing on a disabled button.
        if (auto* button = qobject_cast<QAbstractButton*>(GetWidget()))
            button->click();
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
