/*
 * Decides from a filled DocDefDrop alone whether a drop is taken, and from that answer and the
 * keys which effect it has. AcceptsDocDefDrop chooses the rule by drag kind and sorts element
 * types with the two type tests. DocDefDropEffect then turns its answer into a drop effect.
 */
#include "editor/DocDefDropRules.h"

#include "core/Element.h"
#include "editor/DocDefMessages.h"
#include "platform/ui/WindowMessages.h"

BOOL IsCompoundElementType(int type) {
    switch (type) {
    case etLoop:
    case etRecord:
    case etStructure:
    case etDtdCompound:
    case etDtdAttributeList:
    case etDtdSequence:
    case etDtdChoice:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL IsSimpleElementType(int type) {
    return type == etField || type == etDtdAttribute || type == etDtdSimple;
}

BOOL AcceptsDocDefDrop(const DocDefDrop& drop) {
    switch (drop.kind) {
    case dkMapSource:
    case dkMapTarget:
        if (!drop.sameOwner || drop.samePane || !drop.mapEditor)
            return FALSE;
        // A compound item is settled here and cannot fall through to the simple rule. A type in
        // neither group, such as the root's 1, fails both tests and is refused.
        if (IsCompoundElementType(drop.itemType))
            return IsCompoundElementType(drop.targetType) && drop.targetRepeats;
        return IsSimpleElementType(drop.itemType) && IsSimpleElementType(drop.targetType);
    case dkGlobalVariable:
    case dkLocalVariable:
    case dkSpecialVariable:
        // Variables need neither a map editor nor a different pane, only the same owner and a
        // simple target.
        return drop.sameOwner && IsSimpleElementType(drop.targetType);
    default:
        return FALSE;
    }
}

DROPEFFECT DocDefDropEffect(BOOL accepted, DWORD keyState, BOOL mapEditor) {
    if (!accepted)
        return DROPEFFECT_NONE;
    return (keyState & MK_SHIFT) && !mapEditor ? DROPEFFECT_MOVE : DROPEFFECT_COPY;
}
