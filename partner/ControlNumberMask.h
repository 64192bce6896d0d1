// The masks of a partner's group and transaction control numbers: letters name the parts of the number
// (I interchange, G group, C counter, V version), digits and other characters between them are widths.
// The drop-down values carry lower-case "n" and "m" as placeholders the user must replace.
#pragma once

#include <span>
#include <string_view>

// How a mask letter lets the mask go on after it.
enum class MaskFollow {
    Last,           // the letter ends the mask
    NonLettersOnly, // only widths may follow
    Separated,      // widths may follow, then one of the letter's successors (never a letter directly)
};

struct MaskLetter {
    char letter;
    MaskFollow follow;
    std::string_view successors; // the letters allowed after the widths (Separated only)
};

struct MaskGrammar {
    std::string_view first; // the letters a mask may start with
    std::span<const MaskLetter> letters;
};

// TRUE when the mask is empty, has no letters at all, or reads as the grammar allows.
bool IsValidControlNumberMask(std::string_view mask, const MaskGrammar& grammar);

const MaskGrammar& GroupMaskGrammar();
const MaskGrammar& TransactionMaskGrammar();
