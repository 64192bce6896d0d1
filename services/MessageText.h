// A string-table message: the four numbers "a,b,c,d," in front of its printf format.
#pragma once

#include "platform/base/Types.h"

#include <string>

struct MessageText {
    int buttons = 0; // a: the message-box button set (0: no box of its own)
    int icon = 0;    // b: icon class; 1 and 3 put the message id in front of the text
    int route = 1;   // c + 1: bit 1 shows, bit 2 logs
    int help = 0;    // d: help context; > 0 adds the F1 hint
    std::string format;

    UINT Style() const { return static_cast<UINT>(icon * 16 + buttons); }
    bool ShowsId() const { return icon == 1 || icon == 3; }
};

// Splits a loaded text. Numbers that cannot be read stay 0. Only the first 20 characters are searched for
// the fourth comma, so commas in the message itself never move its start; a text without the prefix is
// its own format.
MessageText ParseMessageText(const std::string& loaded);
