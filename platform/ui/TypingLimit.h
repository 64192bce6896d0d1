// The typing limit of a one-line edit: it bounds what the user enters (typed keys, paste, the context
// menu's Paste, a drop, an input method), never a text the program sets. A stored value longer than the
// limit is shown whole; the user may shorten it or replace part of it, but not make it longer.
#pragma once

class QLineEdit;
class QString;
class QWidget;

namespace ui {

// A line edit whose own input handling keeps its typing limit.
QLineEdit* NewLimitedLineEdit(QWidget* parent);
// maxChars counts characters; 0 or less lifts the limit.
void SetTypingLimit(QLineEdit* edit, int maxChars);
// The limit set, 0 for none.
int TypingLimit(const QLineEdit* edit);
// How many characters the user may put in place of the edit's selection.
int TypingRoom(const QLineEdit* edit);
// Puts in place of the selection as much of the user's text as the limit leaves room for.
void InsertWithinLimit(QLineEdit* edit, const QString& text);

} // namespace ui
