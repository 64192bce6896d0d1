// Which accumulator actions an element mapping offers: the map's direction and the data types of the
// mapped field and of the element decide whether values may be added to accumulators and whether an
// accumulator may be mapped into the element; of the actions that map, one slot at a time may hold one.
#pragma once

#include "mapedit/AccumulatorActionTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ElementActionRights {
    bool addAllowed = false;
    bool mapAllowed = false;
};

// mapType 0 send, 1 receive; fieldType none when no field is mapped.
ElementActionRights ActionRightsFor(int mapType, const std::optional<std::string>& fieldType,
                                    const std::string& elementType);

// The table entry of a stored code; the codes compare on their first two characters, so "M" and "MI"
// differ. None for a code the table does not know.
const AccumulatorAction* FindAccumulatorAction(std::string_view code);

// The actions slot `slot` (1-4) offers, in table order, while `mapSlot` (1-4, or 0 for none) holds the
// one action that maps.
std::vector<const AccumulatorAction*> ActionsOffered(const ElementActionRights& rights, int slot,
                                                     int mapSlot);
