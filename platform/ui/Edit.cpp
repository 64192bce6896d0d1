#include "platform/ui/Edit.h"

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WndQt.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextCursor>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {
constexpr int kDefaultLimit = 30000;
constexpr const char* kLimit = "vlEditLimit";

} // namespace

QWidget* CEdit::CreateWidget(const DialogControl& control, QWidget* parent) {
    if (control.style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(control.style & ES_READONLY);
        edit->setHorizontalScrollBarPolicy((control.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy((control.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
        if (!(control.style & WS_HSCROLL))
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         [edit] { NotifyFromWidget(edit, EN_CHANGE); });
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setMaxLength(kDefaultLimit);
    edit->setReadOnly(control.style & ES_READONLY);
    if (control.style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    if (control.style & ES_NUMBER)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    if (control.style & (ES_CENTER | ES_RIGHT))
        edit->setAlignment((control.style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignHCenter);
    if (control.style & ES_UPPERCASE) {
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const int cursor = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(cursor);
        });
    }
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { NotifyFromWidget(edit, EN_CHANGE); });
    return edit;
}

void CEdit::LimitText(int maxChars) {
    QWidget* widget = GetWidget();
    const int limit = maxChars > 0 ? maxChars : kDefaultLimit;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setMaxLength(limit);
    else if (widget)
        widget->setProperty(kLimit, limit);
}

UINT CEdit::GetLimitText() const {
    QWidget* widget = GetWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return UINT(edit->maxLength());
    return widget && widget->property(kLimit).isValid() ? widget->property(kLimit).toUInt() : kDefaultLimit;
}

void CEdit::SetSel(int start, int end, BOOL) {
    QWidget* widget = GetWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (start < 0) {
            edit->deselect();
            return;
        }
        const int last = end < 0 ? int(edit->text().size()) : end;
        edit->setSelection(start, last - start);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = edit->textCursor();
        if (start < 0) {
            cursor.clearSelection();
        } else {
            cursor.setPosition(start);
            cursor.movePosition(end < 0 ? QTextCursor::End : QTextCursor::Start, QTextCursor::KeepAnchor);
            if (end >= 0)
                cursor.setPosition(end, QTextCursor::KeepAnchor);
        }
        edit->setTextCursor(cursor);
    }
}

void CEdit::GetSel(int& start, int& end) const {
    start = end = 0;
    QWidget* widget = GetWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        const QTextCursor cursor = edit->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    }
}

void CEdit::ReplaceSel(const std::string& text, BOOL) {
    QWidget* widget = GetWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->insert(QString::fromStdString(text));
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->insertPlainText(QString::fromStdString(text));
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    QWidget* widget = GetWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setReadOnly(readOnly);
    else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
        edit->setReadOnly(readOnly);
    else
        return FALSE;
    return ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
}

void CEdit::Clear() {
    ReplaceSel(std::string());
}

void CEdit::OnFocusChange(BOOL gained) {
    NotifyParent(gained ? EN_SETFOCUS : EN_KILLFOCUS);
}
