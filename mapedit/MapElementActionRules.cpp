/*
 * Turns data types into two rights, adding and mapping, and filters AccumulatorActionTable by
 * them. The results are pointers into that table, so callers must not delete them.
 */
#include "mapedit/MapElementActionRules.h"

#include "core/DataType.h"

ElementActionRights ActionRightsFor(int mapType, const std::optional<std::string>& fieldType,
                                    const std::string& elementType) {
    ElementActionRights rights;
    const bool elementNumeric = IsNumericEdiType(elementType) != FALSE;
    const bool elementText = IsAlphanumericOrIdType(elementType) != FALSE;
    // For type 0 the field decides adding and the element mapping; otherwise the roles swap.
    // Without a field, type 0 still allows adding, while the other branch refuses mapping.
    if (mapType == 0) {
        rights.addAllowed = !fieldType.has_value() || IsNumericEdiType(*fieldType);
        rights.mapAllowed = elementNumeric || elementText;
    } else {
        rights.mapAllowed =
            fieldType.has_value() && (IsNumericEdiType(*fieldType) || IsAlphanumericOrIdType(*fieldType));
        rights.addAllowed = elementNumeric;
    }
    return rights;
}

const AccumulatorAction* FindAccumulatorAction(std::string_view code) {
    // The stored code is at most two characters; a third one does not tell codes apart.
    const std::string_view key = code.substr(0, 2);
    for (const AccumulatorAction& action : AccumulatorActionTable)
        if (key == action.code)
            return &action;
    return nullptr;
}

std::vector<const AccumulatorAction*> ActionsOffered(const ElementActionRights& rights, int slot,
                                                     int mapSlot) {
    std::vector<const AccumulatorAction*> offered;
    for (const AccumulatorAction& action : AccumulatorActionTable) {
        // With mapSlot 2, slot 2 is still offered the mapping actions and slots 1, 3 and 4 are
        // not. An action that both maps and adds must pass both tests.
        if (action.maps && (!rights.mapAllowed || (mapSlot != 0 && mapSlot != slot)))
            continue;
        if (action.adds && !rights.addAllowed)
            continue;
        offered.push_back(&action);
    }
    return offered;
}
