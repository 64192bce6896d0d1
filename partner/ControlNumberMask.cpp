/*
 * Checks a control number mask by walking it from letter to letter, with the grammar deciding at
 * each one what may come next. Placeholders, empty masks and masks that start with a non-letter
 * are settled before the walk. The two grammars differ only in their starting letters and letter
 * tables, so one walker serves both.
 */
#include "partner/ControlNumberMask.h"

#include "partner/GroupMaskGrammar.h"
#include "partner/TransactionMaskGrammar.h"

#include <algorithm>
#include <cctype>

namespace {
bool IsLetter(char c) {
    // The cast is needed because isalpha is undefined for negative char values.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsLetter);
}

const MaskLetter* FindLetter(const MaskGrammar& grammar, std::string_view allowed, char c) {
    // A letter must be allowed at this place and also have a table entry; lacking either makes the
    // mask invalid.
    if (allowed.find(c) == std::string_view::npos)
        return nullptr;
    const auto found = std::find_if(grammar.letters.begin(), grammar.letters.end(),
                                    [c](const MaskLetter& letter) { return letter.letter == c; });
    return found == grammar.letters.end() ? nullptr : &*found;
}
} // namespace

bool IsValidControlNumberMask(std::string_view mask, const MaskGrammar& grammar) {
    if (mask.find_first_of("nm") != std::string_view::npos)
        return false;
    if (mask.empty())
        return true;
    // A mask that starts with a non-letter may hold no letter later: "123" passes and "1C" fails.
    if (!IsLetter(mask.front()))
        return !HasLetter(mask);
    std::string_view allowed = grammar.first;
    std::size_t at = 0;
    for (;;) {
        const MaskLetter* letter = FindLetter(grammar, allowed, mask[at]);
        if (letter == nullptr)
            return false;
        const std::string_view rest = mask.substr(at + 1);
        switch (letter->follow) {
        case MaskFollow::Last:
            return rest.empty();
        case MaskFollow::NonLettersOnly:
            return !HasLetter(rest);
        case MaskFollow::Separated:
            break;
        }
        if (rest.empty())
            return true;
        // Two letters in a row are refused here, even if the second is a permitted successor.
        if (IsLetter(rest.front()))
            return false;
        const auto next = std::find_if(rest.begin(), rest.end(), IsLetter);
        if (next == rest.end())
            return true;
        // Both views end at the same place, so counting back from the end gives the index in the
        // full mask. For "I3C5" with a Separated I, two characters remain from C, and 4 - 2 = 2.
        at = mask.size() - static_cast<std::size_t>(rest.end() - next);
        allowed = letter->successors;
    }
}

const MaskGrammar& GroupMaskGrammar() {
    static constexpr MaskGrammar grammar{"ICV", kGroupMaskLetters};
    return grammar;
}

const MaskGrammar& TransactionMaskGrammar() {
    static constexpr MaskGrammar grammar{"IGCV", kTransactionMaskLetters};
    return grammar;
}
