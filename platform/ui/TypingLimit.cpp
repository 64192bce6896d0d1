#include "platform/ui/TypingLimit.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <climits>

namespace {
constexpr const char* kLimitProperty = "vlTypingLimit";
// The widget's own bound cuts every text set into it, the program's too: it stays at the most any text
// can hold, and the typing limit is kept here instead.
constexpr int kWholeText = 32767;

int CharacterCount(const QString& text) {
    return int(std::count_if(text.begin(), text.end(), [](QChar unit) { return !unit.isLowSurrogate(); }));
}

// The first `count` characters of the text, a character beyond 16 bits kept whole.
QString LeadingCharacters(const QString& text, int count) {
    int units = 0;
    for (int taken = 0; taken < count && units < text.size(); ++taken)
        units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return text.left(units);
}

// The most characters the user's input may leave: the limit, or the longer text the program had set.
int AllowedLength(int limit, const QString& before) {
    return std::max(limit, CharacterCount(before));
}

// An input the edit took in by itself (a drop, the context menu's Paste, an input method's text) cut back
// to what the limit leaves room for: the part it put in place of the old text is shortened.
void KeepWithinLimit(QLineEdit& edit, const QString& before) {
    const int limit = ui::TypingLimit(&edit);
    const QString after = edit.text();
    const int allowed = AllowedLength(limit, before);
    if (limit <= 0 || CharacterCount(after) <= allowed)
        return;
    const int shorter = int(std::min(before.size(), after.size()));
    int prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // Never split a character beyond 16 bits at either end.
    if (prefix > 0 && before[prefix - 1].isHighSurrogate())
        --prefix;
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate())
        --suffix;
    const QString kept = before.left(prefix) + before.right(suffix);
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    const QString fitting = LeadingCharacters(inserted, std::max(0, allowed - CharacterCount(kept)));
    edit.setText(before.left(prefix) + fitting + before.right(suffix));
    edit.setCursorPosition(int(prefix + fitting.size()));
}

bool TypesCharacter(const QKeyEvent& key) {
    return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !key.text().isEmpty() &&
           key.text()[0].isPrint();
}

class LimitedLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            // A character typed into a full edit is dropped before the edit sees it.
            if (TypesCharacter(static_cast<const QKeyEvent&>(*event)) && ui::TypingRoom(this) <= 0) {
                event->accept();
                return true;
            }
            [[fallthrough]];
        case QEvent::InputMethod:
        case QEvent::ContextMenu: // the menu's Paste runs while it is open
        case QEvent::Drop: {
            const QString before = text();
            const bool handled = QLineEdit::event(event);
            KeepWithinLimit(*this, before);
            return handled;
        }
        default:
            return QLineEdit::event(event);
        }
    }
};
} // namespace

namespace ui {

QLineEdit* NewLimitedLineEdit(QWidget* parent) {
    auto* edit = new LimitedLineEdit(parent);
    edit->setMaxLength(kWholeText);
    return edit;
}

void SetTypingLimit(QLineEdit* edit, int maxChars) {
    if (edit != nullptr)
        edit->setProperty(kLimitProperty, maxChars > 0 ? maxChars : 0);
}

int TypingLimit(const QLineEdit* edit) {
    return edit != nullptr ? edit->property(kLimitProperty).toInt() : 0;
}

int TypingRoom(const QLineEdit* edit) {
    const int limit = TypingLimit(edit);
    if (limit <= 0)
        return INT_MAX;
    const QString text = edit->text();
    const int left = CharacterCount(text) - CharacterCount(edit->selectedText());
    return AllowedLength(limit, text) - left;
}

void InsertWithinLimit(QLineEdit* edit, const QString& text) {
    const int room = TypingRoom(edit);
    const QString fitting = room == INT_MAX ? text : LeadingCharacters(text, std::max(0, room));
    if (!fitting.isEmpty() || edit->hasSelectedText())
        edit->insert(fitting);
}

} // namespace ui
