/*
 * Derives the name, count and tag of a host entry from a node of the format tree, choosing by the
 * node's kind. The kind alone decides each static_cast, so GetKind must agree with the node's real
 * class. HeaderEntryCount asks OccursDepName before it settles a structure's count.
 */
#include "dataformat/ADFHostRecordFill.h"

#include "dataformat/DataFormatKinds.h"

std::string HeaderEntryName(const CADFTreeNode& node) {
    if (node.GetKind() == adf::kRecordKind)
        return static_cast<const CADFTreeRecordNode&>(node).m_szRecordId;
    if (node.GetKind() == adf::kLoopKind)
        if (const CADFTreeRecordNode* record = static_cast<const CADFTreeLoopNode&>(node).GetStandInRecord())
            return record->m_szRecordId;
    return {};
}

long HeaderEntryCount(const CADFTreeNode& node, bool longForm) {
    switch (node.GetKind()) {
    case adf::kLoopKind:
        return static_cast<const CADFTreeLoopNode&>(node).m_lMaxUse;
    case adf::kRecordKind:
        return static_cast<const CADFTreeRecordNode&>(node).m_lMaxUse;
    case adf::kStructureKind:
        // A structure with Max Use 5 and a depending-on name counts 1 in the long form and 5 in
        // the short form.
        return longForm && !OccursDepName(node).empty()
                   ? 1
                   : static_cast<const CADFTreeStructNode&>(node).m_lMaxUse;
    default:
        return 1;
    }
}

std::string OccursDepName(const CADFTreeNode& node) {
    if (node.GetKind() != adf::kStructureKind)
        return {};
    const std::string name = static_cast<const CADFTreeStructNode&>(node).m_szOccursDepName;
    // A name starting with a blank counts as no name, so a blank-filled field does not turn the
    // long-form count into 1.
    return name.empty() || name[0] == ' ' ? std::string() : name;
}

DetailValues DetailEntryValues(const CADFTreeNode& member) {
    switch (member.GetKind()) {
    case adf::kFieldKind: {
        const auto& field = static_cast<const CADFTreeFieldNode&>(member);
        return {field.m_szDataType, field.m_lFieldLen};
    }
    case adf::kStructureKind:
        return {"ST", 1};
    default:
        return {"ST", 0};
    }
}
