// The element qualification dialogs' move buttons after each event, as one table: which of ">>", ">", "<<",
// "<" and Next (or Finish) are enabled, judged on the lists as they are after the event, and which button
// then takes the focus and becomes the default. The update dialog uses the value rows without Finish.
#pragma once

#include <array>
#include <optional>

namespace qualelement {

enum class Event {
    selectLeft,      // selection changed in "Select Elements"
    selectRight,     // selection changed in "Qualified Elements"
    elementRight,    // element ">"
    elementLeft,     // element "<"
    elementAllRight, // element ">>"
    elementAllLeft,  // element "<<"
    comboDropDown,
    comboEdit,
    comboSelect,
    selectValues, // selection changed in the value list
    valueRight,
    valueAllRight,
    valueLeft,
    valueAllLeft,
};

// The lists after the event.
struct ListsState {
    int leftCount = 0;
    int leftSelected = 0;
    int rightCount = 0;
    int rightSelected = 0;
    bool textEmpty = true;
    int dropCount = 0;
    bool comboSelected = false;
    int valueCount = 0;
    int valueSelected = 0;
};

enum class Button { allRight, right, allLeft, left, nextOrFinish };
inline constexpr int kButtonCount = 5;

struct ButtonStates {
    // No value: the button stays as it was.
    std::array<std::optional<bool>, kButtonCount> enabled;
    // The button that gets the focus and becomes the default, if any.
    std::optional<Button> focus;
};

ButtonStates StatesAfter(Event event, const ListsState& lists);

} // namespace qualelement
