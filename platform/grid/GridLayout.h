// Grid layouts: the column definitions a detail grid loads by the name in its control's window text
// (headings, widths, cell kinds, fixed choices, lengths, and value ranges with the message that refuses
// input outside them). Resource tables define them; GridLayouts finds them by name.
#pragma once

#include "platform/grid/GXStyle.h"

#include <span>
#include <string>

struct GridColumnLayout {
    const char* heading;
    GridControl control;
    int width;           // pixels
    int maxLength;       // characters; 0 for no limit
    const char* choices; // fixed choice list, entries each followed by "\n"; nullptr for none
    bool hasRange;       // the typed text must be a whole number from minimum to maximum
    long minimum;
    long maximum;
    const char* rangeMessage;
};

struct GridLayout {
    const char* name;
    std::span<const GridColumnLayout> columns;
};

namespace GridLayouts {
// Adds layouts; a name defined twice throws std::logic_error.
void Install(std::span<const GridLayout* const> layouts);
// The layout of that name, or nullptr.
const GridLayout* Find(const std::string& name);
} // namespace GridLayouts
