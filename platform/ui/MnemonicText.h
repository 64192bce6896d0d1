// The underlined letter of a label or menu text, shared by dialog mnemonics and menu letters.
#pragma once

#include <QChar>
#include <QString>

// The letter after the first single '&' ("&&" shows one '&'), upper-cased; null for a text without one.
inline QChar MnemonicOfText(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toUpper();
        ++i;
    }
    return {};
}
