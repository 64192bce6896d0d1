/*
 * Turns Enter, Escape and QDialog's accept and reject into WM_COMMAND messages for the CWnd behind
 * the widget, so that its handlers decide whether the dialog ends.
 */
#include "platform/ui/DialogWidget.h"

#include "platform/ui/WndQt.h"

#include <QKeyEvent>
#include <QPushButton>

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    // An ignored key event goes on to the parent widget, which is how a page's keys reach the
    // dialog around it.
    if (!isWindow()) {
        event->ignore();
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        Command(IDCANCEL);
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // A disabled default button uses up Enter without effect; IDOK is sent only when there is
        // no visible default button.
        QPushButton* button = DefaultButton();
        if (!button)
            Command(IDOK);
        else if (button->isEnabled())
            button->click();
    } else {
        QDialog::keyPressEvent(event);
    }
}

// QDialog's close event calls this too, so closing the window also arrives as IDCANCEL.
void DialogWidget::reject() {
    Command(IDCANCEL);
}

void DialogWidget::accept() {
    Command(IDOK);
}

void DialogWidget::Command(int id) {
    if (CWnd* wnd = CWnd::FromWidget(this))
        RunGuarded([&] { wnd->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), 0); });
}

QPushButton* DialogWidget::DefaultButton() const {
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible())
            return button;
    return nullptr;
}
