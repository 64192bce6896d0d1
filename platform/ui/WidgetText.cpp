/*
 * Reads and writes a widget's text by testing for each control kind in turn, with the window title
 * as the fallback for windows and unknown widgets. Line ends are converted at the multi-line edit,
 * both ways. A label shows its text without mnemonics, so the full text travels in a property that
 * SetWidgetText writes and WidgetText reads.
 */
#include "platform/ui/WidgetText.h"

#include "platform/base/StrUtil.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
// Labels show their text without mnemonics; the text as set is kept for GetWindowText.
constexpr const char* kLabelText = "vlLabelText";
// The text of a control kind that shows it in its own way; false for any other widget.
bool SetControlText(QWidget* widget, const std::string& text) {
    const QString qtext = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(qtext);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // Qt separates lines with a bare LF; WidgetText puts the CR back.
        edit->setPlainText(QString::fromStdString(str::ReplaceAll(text, "\r\n", "\n")));
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(qtext);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Without an edit part nothing is set, yet the widget still counts as handled and gets no
        // window title.
        if (combo->isEditable())
            combo->setEditText(qtext);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(qtext);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setProperty(kLabelText, qtext);
        label->setText(QString::fromStdString(StripMnemonics(text)));
    } else {
        return false;
    }
    return true;
}
} // namespace

std::string StripMnemonics(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The character after '&' is copied unseen, so "&File" gives "File" and "R&&D" gives
        // "R&D"; a lone '&' at the end stays.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

std::string WidgetText(const QWidget* widget) {
    if (!widget)
        return {};
    // Comes before the control kinds, as in SetWidgetText, so a control that is itself a window
    // uses its caption.
    if (widget->isWindow())
        return widget->windowTitle().toStdString();
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text().toStdString();
    if (auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return str::ReplaceAll(edit->toPlainText().toStdString(), "\n", "\r\n");
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText().toStdString();
    if (auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title().toStdString();
    // A label whose text was not set through SetWidgetText lacks the property and reads as empty.
    if (qobject_cast<const QLabel*>(widget))
        return widget->property(kLabelText).toString().toStdString();
    return widget->windowTitle().toStdString();
}

void SetWidgetText(QWidget* widget, const std::string& text) {
    if (!widget)
        return;
    if (!widget->isWindow() && SetControlText(widget, text))
        return;
    widget->setWindowTitle(QString::fromStdString(text));
}
