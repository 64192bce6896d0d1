// The text of a window as the class library sees it, whatever Qt widget shows it: the caption of a
// window, the contents of an edit, the label of a button or static text (with its '&' mnemonics), the
// edit part of a combo box. Multi-line texts use CR LF line ends on this side.
#pragma once

#include <string>

class QWidget;

std::string WidgetText(const QWidget* widget);
void SetWidgetText(QWidget* widget, const std::string& text);
// A label text with the mnemonic '&' taken out ("&&" stays one '&').
std::string StripMnemonics(const std::string& text);
