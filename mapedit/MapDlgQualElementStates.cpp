/*
 * Works out the move buttons' states from a constant table instead of code per event. StatesAfter
 * finds the event's row, lets Judge turn each of its five rules into on, off or unchanged, and
 * lets FocusOf pick the button to focus. Nothing is stored between calls and no control is
 * touched: the caller fills ListsState after the move is done and applies the answer itself.
 */
#include "mapedit/MapDlgQualElementStates.h"

namespace qualelement {

namespace {
// What decides a button; each is judged on the lists after the event.
enum class Rule {
    same,
    on,
    off,
    leftNotEmpty,
    leftSelected,
    leftUnselected,
    rightNotEmpty,
    rightSelected,
    rightUnselected,
    // For ">>", which moves the typed text as well as the drop-down, so either one is enough to
    // enable it.
    textOrDropDown,
    textTyped,
    // For "<<" while the combo is in use: typed text turns it off even if the value list has
    // entries.
    noTextAndValues,
    comboSelectedOrDropDown,
    comboSelected,
    noComboSelectionAndValues,
    valuesUnselectedAndDropDown,
    valuesSelected,
    valuesUnselected,
    valuesNotEmpty,
    dropDownNotEmpty,
};
enum class Focus {
    none,
    allLeft,
    allLeftWhenLeftEmpty,
    allRight,
    allRightWhenRightEmpty,
    allRightWhenNoValues
};

struct Row {
    Event event;
    // The positions follow the order of the Button enumerators, because StatesAfter uses one index
    // for both the rule and the button.
    std::array<Rule, kButtonCount> rules; // ">>", ">", "<<", "<", Next or Finish
    Focus focus;
};

using enum Rule;
// Each event has one row, and the order of rows does not matter. Example: elementRight with 3
// elements left over and 1 of them selected gives ">>" on, ">" on, "<<" off, "<" off and Next on,
// with no focus change. Had the move emptied the left list, only "<<" and Next would be on and
// "<<" would take the focus.
constexpr Row kRows[] = {
    {Event::selectLeft, {on, leftSelected, leftUnselected, off, same}, Focus::none},
    {Event::selectRight, {rightUnselected, off, on, rightSelected, same}, Focus::none},
    {Event::elementRight, {leftNotEmpty, leftSelected, leftUnselected, off, on}, Focus::allLeftWhenLeftEmpty},
    {Event::elementLeft,
     {rightUnselected, off, rightNotEmpty, rightSelected, rightNotEmpty},
     Focus::allRightWhenRightEmpty},
    {Event::elementAllRight, {off, off, on, off, on}, Focus::allLeft},
    {Event::elementAllLeft, {on, off, off, off, off}, Focus::allRight},
    {Event::comboDropDown, {same, same, same, off, same}, Focus::none},
    {Event::comboEdit, {textOrDropDown, textTyped, noTextAndValues, off, same}, Focus::none},
    {Event::comboSelect,
     {comboSelectedOrDropDown, comboSelected, noComboSelectionAndValues, off, same},
     Focus::none},
    {Event::selectValues, {valuesUnselectedAndDropDown, off, on, valuesSelected, same}, Focus::none},
    {Event::valueRight, {dropDownNotEmpty, off, on, off, on}, Focus::allLeft},
    {Event::valueAllRight, {off, off, on, off, on}, Focus::allLeft},
    {Event::valueLeft,
     {valuesUnselected, off, valuesNotEmpty, valuesSelected, valuesNotEmpty},
     Focus::allRightWhenNoValues},
    {Event::valueAllLeft, {on, off, off, off, off}, Focus::allRight},
};

// No value means the button is left alone, which differs from false, which disables it.
std::optional<bool> Judge(Rule rule, const ListsState& s) {
    switch (rule) {
    case same:
        return std::nullopt;
    case on:
        return true;
    case off:
        return false;
    case leftNotEmpty:
        return s.leftCount > 0;
    case leftSelected:
        return s.leftSelected > 0;
    case leftUnselected:
        return s.leftSelected == 0;
    case rightNotEmpty:
        return s.rightCount > 0;
    case rightSelected:
        return s.rightSelected > 0;
    case rightUnselected:
        return s.rightSelected == 0;
    case textOrDropDown:
        return !s.textEmpty || s.dropCount > 0;
    case textTyped:
        return !s.textEmpty;
    case noTextAndValues:
        return s.textEmpty && s.valueCount > 0;
    case comboSelectedOrDropDown:
        return s.comboSelected || s.dropCount > 0;
    case comboSelected:
        return s.comboSelected;
    case noComboSelectionAndValues:
        return !s.comboSelected && s.valueCount > 0;
    case valuesUnselectedAndDropDown:
        return s.valueSelected == 0 && s.dropCount > 0;
    case valuesSelected:
        return s.valueSelected > 0;
    case valuesUnselected:
        return s.valueSelected == 0;
    case valuesNotEmpty:
        return s.valueCount > 0;
    case dropDownNotEmpty:
        return s.dropCount > 0;
    }
    // Reached only by a value without a case above; the button then stays as it was.
    return std::nullopt;
}

// The conditional cases move the focus only when the list that was moved from is now empty, since
// its own move buttons have just been turned off. Otherwise the focus stays, so the same move can
// be repeated.
std::optional<Button> FocusOf(Focus focus, const ListsState& s) {
    switch (focus) {
    case Focus::none:
        return std::nullopt;
    case Focus::allLeft:
        return Button::allLeft;
    case Focus::allLeftWhenLeftEmpty:
        return s.leftCount == 0 ? std::optional(Button::allLeft) : std::nullopt;
    case Focus::allRight:
        return Button::allRight;
    case Focus::allRightWhenRightEmpty:
        return s.rightCount == 0 ? std::optional(Button::allRight) : std::nullopt;
    case Focus::allRightWhenNoValues:
        return s.valueCount == 0 ? std::optional(Button::allRight) : std::nullopt;
    }
    return std::nullopt;
}
} // namespace

// An event without a row would return the default states: every button unchanged and no focus.
ButtonStates StatesAfter(Event event, const ListsState& lists) {
    ButtonStates states;
    for (const Row& row : kRows) {
        if (row.event != event)
            continue;
        for (int b = 0; b < kButtonCount; ++b)
            states.enabled[std::size_t(b)] = Judge(row.rules[std::size_t(b)], lists);
        states.focus = FocusOf(row.focus, lists);
        break;
    }
    return states;
}

} // namespace qualelement
