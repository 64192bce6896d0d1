/*
 * Puts one handler class over two Qt widgets, QLineEdit for a single line and QPlainTextEdit for
 * several, and the methods choose between them by casting the widget. A key press meets
 * EditKeyFilter first, which sends it to the CEdit as messages; DefWindowProc then does the
 * inserting, and the filter keeps the press from the widget so that nothing is entered twice.
 * Callers give positions in characters, which are converted to and from Qt's UTF-16 units at the
 * edge. Text changes return to the parent as EN_CHANGE through the widgets' signals.
 */
#include "platform/ui/Edit.h"

#include "platform/base/Utf8Text.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/TypingLimit.h"
#include "platform/ui/VirtualKey.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WndQt.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

namespace {
// Used for a new single-line edit, for a limit of 0 or less, and as the answer when no limit is
// recorded.
constexpr int kDefaultLimit = 30000;
// Name of the widget property in which LimitText keeps a multi-line edit's limit for GetLimitText.
constexpr const char* kLimit = "vlEditLimit";

// The character a key press types, 0 for none (moving and editing keys, Ctrl and Alt combinations). The
// character is a Unicode code point: typing is in characters, whatever bytes the stored text gives them.
char32_t TypedCharacter(const QKeyEvent& key) {
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    // Decoding to code points makes a surrogate pair one entry, so a character beyond 16 bits
    // still counts as a single typed character. A text of several characters gives 0.
    const QList<uint> typed = key.text().toUcs4();
    // A synthesized press without text: printable key codes are their characters.
    const char32_t ch = typed.isEmpty() ? char32_t(key.key()) : typed.size() == 1 ? char32_t(typed[0]) : 0;
    // Backspace, Tab and Enter give codes below 0x20 and Delete gives 0x7F, so they are not typed
    // characters. Qt's codes for keys such as the arrows start at 0x01000000, above the last code
    // point, so these are refused as well.
    return ch >= 0x20 && ch != 0x7F && ch <= 0x10FFFF && QChar::isPrint(ch) ? ch : 0;
}

// Edit positions count characters; the widgets count UTF-16 units, two for a character beyond 16 bits.
int CharacterPosition(const QString& text, int unitIndex) {
    // Skipping low surrogates counts a pair once. In "a", a two-unit character and "b", unit index
    // 3 (before "b") is position 2.
    int position = 0;
    for (int i = 0; i < unitIndex && i < text.size(); ++i)
        if (!text[i].isLowSurrogate())
            ++position;
    return position;
}

int UnitIndex(const QString& text, int position) {
    // The reverse of CharacterPosition: position 2 in the same text steps over 1 and then 2 units
    // and gives 3. A position past the end stops at the text's length.
    int index = 0;
    for (int counted = 0; counted < position && index < text.size(); ++counted)
        index += text[index].isHighSurrogate() && index + 1 < text.size() ? 2 : 1;
    return index;
}

// Line breaks come back as one unit each, so indexes into this text agree with the positions of a
// QTextCursor.
QString WidgetText(QWidget* widget) {
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->toPlainText();
    return QString();
}

// Offers each key press to the edit's handler as messages before the edit sees it: WM_KEYDOWN, then the
// paste key as WM_PASTE and a typed character as WM_CHAR, whose default handling inserts it.
class EditKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(object);
        // Only edit handlers know these messages; any other handler leaves typing to the edit itself.
        auto* wnd = widget ? dynamic_cast<CEdit*>(CWnd::FromWidget(widget)) : nullptr;
        if (!wnd)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        bool consumed = false;
        RunGuarded([&] {
            // The result is not looked at, so a handler cannot stop the character or paste message
            // by its answer to WM_KEYDOWN.
            wnd->SendMessage(WM_KEYDOWN, WPARAM(VirtualKeyOfQtKey(key.key())), 0);
            if (key.matches(QKeySequence::Paste)) {
                wnd->SendMessage(WM_PASTE);
                // The press is consumed even if the handler drops the message; otherwise the
                // widget would paste on its own.
                consumed = true;
            } else if (const char32_t ch = TypedCharacter(key)) {
                wnd->SendMessage(WM_CHAR, WPARAM(ch), 0);
                consumed = true;
            }
        });
        // Keys that became neither message, such as arrows, Backspace or the cut and copy keys, go
        // on to the widget, which handles them itself.
        return consumed;
    }
};

constexpr int kTabStopCharacters = 8;

// The edit is the filter's parent and deletes it.
void FilterKeys(QWidget* edit) {
    edit->installEventFilter(new EditKeyFilter(edit));
}
} // namespace

QWidget* CEdit::CreateWidget(const DialogControl& control, QWidget* parent) {
    // The multi-line branch returns on its own, so the password, number, alignment and upper-case
    // styles below affect single-line edits only.
    if (control.style & ES_MULTILINE) {
        auto* edit = new QPlainTextEdit(parent);
        edit->setReadOnly(control.style & ES_READONLY);
        edit->setHorizontalScrollBarPolicy((control.style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy((control.style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
        if (!(control.style & WS_HSCROLL))
            edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Texts laid out with tabs (summaries, reports) assume the system's stops every eight average
        // characters; Qt's fixed 80 pixels would break their columns apart.
        edit->setTabStopDistance(kTabStopCharacters * edit->fontMetrics().averageCharWidth());
        FilterKeys(edit);
        // textChanged also fires when the program sets the text, so EN_CHANGE is not limited to
        // the user's typing.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                         [edit] { NotifyFromWidget(edit, EN_CHANGE); });
        return edit;
    }
    QLineEdit* edit = ui::NewLimitedLineEdit(parent);
    ui::SetTypingLimit(edit, kDefaultLimit);
    edit->setReadOnly(control.style & ES_READONLY);
    if (control.style & ES_PASSWORD)
        edit->setEchoMode(QLineEdit::Password);
    if (control.style & ES_NUMBER)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    // ES_RIGHT wins when both alignment styles are set.
    if (control.style & (ES_CENTER | ES_RIGHT))
        edit->setAlignment((control.style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignHCenter);
    if (control.style & ES_UPPERCASE) {
        // textEdited is not emitted by setText, so the handler does not call itself. setText moves
        // the cursor to the end, which is why the position is saved and put back.
        QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
            const int cursor = edit->cursorPosition();
            edit->setText(text.toUpper());
            edit->setCursorPosition(cursor);
        });
    }
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { NotifyFromWidget(edit, EN_CHANGE); });
    FilterKeys(edit);
    return edit;
}

void CEdit::LimitText(int maxChars) {
    QWidget* widget = GetWidget();
    // Negative values restore the default as 0 does, including a UINT from SetLimitText that is
    // too large for int.
    const int limit = maxChars > 0 ? maxChars : kDefaultLimit;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        ui::SetTypingLimit(edit, limit);
    else if (widget)
        widget->setProperty(kLimit, limit);
}

// Reads the limit from where LimitText put it: the typing limit of a single-line edit, or the
// property of a multi-line one. Without a widget the answer is the default.
UINT CEdit::GetLimitText() const {
    QWidget* widget = GetWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return ui::TypingLimit(edit) > 0 ? UINT(ui::TypingLimit(edit)) : kDefaultLimit;
    return widget && widget->property(kLimit).isValid() ? widget->property(kLimit).toUInt() : kDefaultLimit;
}

void CEdit::SetSel(int start, int end, BOOL) {
    QWidget* widget = GetWidget();
    const QString text = WidgetText(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        if (start < 0) {
            edit->deselect();
            return;
        }
        const int first = UnitIndex(text, start);
        // An end before the start gives a negative length, which Qt takes as a selection running
        // backwards: for plain text, SetSel(5, 2) selects from 5 with length -3.
        const int last = end < 0 ? int(text.size()) : UnitIndex(text, end);
        edit->setSelection(first, last - first);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        QTextCursor cursor = edit->textCursor();
        if (start < 0) {
            cursor.clearSelection();
        } else {
            // This places both anchor and cursor at the start; the moves that follow keep the
            // anchor and so stretch the selection.
            cursor.setPosition(UnitIndex(text, start));
            // For an end of 0 or more, the move to the start is only a passing step, and
            // setPosition below decides where the selection ends.
            cursor.movePosition(end < 0 ? QTextCursor::End : QTextCursor::Start, QTextCursor::KeepAnchor);
            if (end >= 0)
                cursor.setPosition(UnitIndex(text, end), QTextCursor::KeepAnchor);
        }
        // textCursor returned a copy, so the change takes effect only when it is set back.
        edit->setTextCursor(cursor);
    }
}

void CEdit::GetSel(int& start, int& end) const {
    // Without a widget both results stay 0.
    start = end = 0;
    QWidget* widget = GetWidget();
    const QString text = WidgetText(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // With nothing selected, selectionStart would be -1, so both ends report the cursor's
        // position instead.
        start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        end = edit->hasSelectedText() ? edit->selectionEnd() : start;
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        const QTextCursor cursor = edit->textCursor();
        start = cursor.selectionStart();
        end = cursor.selectionEnd();
    }
    // Both branches deliver UTF-16 units, which are converted here in one place.
    start = CharacterPosition(text, start);
    end = CharacterPosition(text, end);
}

// With no selection the text goes in at the cursor. Read-only is not checked here, so
// DefWindowProc tests it before calling.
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
    // The style bit is kept in step with the widget's own flag, so code that reads the style sees
    // the same state.
    return ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
}

BOOL CEdit::SetTabStops(const std::vector<int>& dialogUnits) {
    auto* edit = qobject_cast<QPlainTextEdit*>(GetWidget());
    if (!edit)
        return FALSE;
    // With an average character 8 pixels wide, a unit is 2 pixels and a stop at 32 units lies at
    // 64 pixels, eight characters in.
    const qreal unit = edit->fontMetrics().averageCharWidth() / 4.0;
    QList<QTextOption::Tab> tabs;
    for (const int stop : dialogUnits)
        tabs.append(QTextOption::Tab(stop * unit, QTextOption::LeftTab));
    // Starting from the document's present option keeps its other settings, among them the tab
    // distance from CreateWidget that applies past the last stop.
    QTextOption option = edit->document()->defaultTextOption();
    option.setTabs(tabs);
    edit->document()->setDefaultTextOption(option);
    return TRUE;
}

// Removes the selected text, not the whole content; with no selection nothing changes.
void CEdit::Clear() {
    ReplaceSel(std::string());
}

void CEdit::OnFocusChange(BOOL gained) {
    NotifyParent(gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

// A widget other than a QLineEdit is ignored. CreateWidget did not make this edit, so the change
// signal and the key filter are connected here.
void CEdit::AdoptEditPart(QWidget* edit, int id) {
    auto* line = qobject_cast<QLineEdit*>(edit);
    if (!line)
        return;
    auto* handler = new CEdit;
    handler->AttachWidget(line, false);
    handler->SetDlgCtrlID(id);
    QObject::connect(line, &QLineEdit::textChanged, line, [line] { NotifyFromWidget(line, EN_CHANGE); });
    // This connection is what deletes the handler, so nothing else may delete it while the edit
    // lives.
    QObject::connect(line, &QObject::destroyed, [handler] { delete handler; });
    FilterKeys(line);
}

// On FALSE, text keeps its former value; on TRUE it receives the clipboard text as UTF-8.
BOOL CEdit::GetClipboardText(std::string& text) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return FALSE;
    text = data->text().toStdString();
    return TRUE;
}

LRESULT CEdit::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* widget = GetWidget();
    auto* line = qobject_cast<QLineEdit*>(widget);
    auto* plain = qobject_cast<QPlainTextEdit*>(widget);
    // Without one of the two edit widgets there is nothing to edit, so the base class handles the
    // message.
    if (!line && !plain)
        return CWnd::DefWindowProc(message, wParam, lParam);
    const bool readOnly = line ? line->isReadOnly() : plain->isReadOnly();
    switch (message) {
    case WM_CHAR:
        if (!readOnly) {
            const char32_t ch = char32_t(wParam);
            // Upper case is applied to the code point before encoding, so the character is
            // inserted already converted.
            const std::string typed = utf8::Encode((GetStyle() & ES_UPPERCASE) ? utf8::Upper(ch) : ch);
            // The single-line edit inserts through its typing limit, while a multi-line edit goes
            // through ReplaceSel.
            if (line)
                ui::InsertWithinLimit(line, QString::fromStdString(typed));
            else
                ReplaceSel(typed);
        }
        return 0;
    case WM_PASTE:
        // A single-line paste is held to the typing limit just as typed characters are.
        if (!readOnly)
            line ? ui::InsertWithinLimit(line, QGuiApplication::clipboard()->text()) : plain->paste();
        return 0;
    case WM_CUT:
        if (!readOnly)
            line ? line->cut() : plain->cut();
        return 0;
    case WM_COPY:
        // Copying changes nothing, so it is allowed in a read-only edit. QLineEdit copies only in
        // its normal echo mode, so a password edit puts nothing on the clipboard.
        line ? line->copy() : plain->copy();
        return 0;
    case WM_CLEAR:
        if (!readOnly)
            Clear();
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
