// The window of dialogs and property sheets: keys that end a dialog become the commands its handlers
// decide on (Enter the default button or IDOK, Escape IDCANCEL); child dialogs (pages) leave those keys
// to the window around them.
#pragma once

#include <QDialog>

class QKeyEvent;
class QPushButton;

class DialogWidget : public QDialog {
public:
    // Qt::Widget makes a child window (QDialog alone would always make a window of its own).
    DialogWidget(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {
        if (flags == Qt::Widget)
            setWindowFlags(Qt::Widget);
    }

    // Ends a modal loop without passing through the key handling again.
    void Finish(int result) { QDialog::done(result); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    void accept() override;

private:
    void Command(int id);
    QPushButton* DefaultButton() const;
};
