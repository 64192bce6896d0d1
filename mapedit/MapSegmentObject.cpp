/*
 * Checks the hierarchical-level fields of a loop or segment mapping before its row is accepted.
 * ValidateRow decides whether a row needs the check, and ValidateHLFields applies the rules in a
 * fixed order, reports the first one broken with the field captions and returns FALSE. Some rules
 * depend on whether the map sends or receives, which is read from the root object's current row.
 */
#include "mapedit/MapSegmentObject.h"

#include "core/EDIObRow.h"
#include "mapedit/MapMessageIds.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNCREATE(CMapSegmentObject, CEDIObject)

namespace {
constexpr const char* kModule = "MapSegmentObject.cpp";
constexpr int kPathField = 12;
constexpr int kNodeField = 14;
constexpr int kBaseNodeField = 15;
constexpr int kCodeField = 16;
constexpr int kParentCodeField = 17;
constexpr int kCodeFieldNameField = 18;
constexpr int kParentCodeFieldNameField = 19;
constexpr int kMapHeaderKind = 500;

// True for an empty text as well as one of spaces only, since the search finds no other character
// in either.
bool IsBlank(const CEDIObRow* row, int field) {
    return RowText(row, field).find_first_not_of(' ') == std::string::npos;
}

bool InNodeRange(LONG number) {
    return number >= 1 && number <= CMapSegmentObject::kHighestNodeNumber;
}
} // namespace

BOOL CMapSegmentObject::ValidateRow(CEDIObRow* row) {
    // Unmodified rows pass unchecked, so values already stored do not block a save until someone
    // changes the row. A null row passes too.
    if (row == nullptr || !row->IsModified() || IsBlank(row, kCodeField))
        return TRUE;
    return ValidateHLFields(row);
}

BOOL CMapSegmentObject::ValidateHLFields(CEDIObRow* row) {
    const CEDIObject* root = GetRoot();
    const int mapType = root != nullptr && root->GetObjectType() == kMapHeaderKind
                            ? int(RowInteger(root->GetCurrentRow(), mapfield::headMapType))
                            : -1;
    const LONG baseNode = RowInteger(row, kBaseNodeField, kBlankNodeNumber);
    const LONG node = RowInteger(row, kNodeField, kBlankNodeNumber);
    // Two blank numbers also compare equal here (-1 and -1), but the range check on the node
    // refuses that row before isBaseNode is used.
    const bool isBaseNode = node == baseNode;
    const auto caption = [row](int field) { return row->GetFieldCaption(field); };
    const auto refuse = [](int line, UINT id, const auto&... args) {
        GetMessageLog().ReportMessage(kModule, line, id, args...);
        return FALSE;
    };
    // A blank base node is refused only on a send map whose parent code is not exactly "0"; a
    // blank parent code counts as different from "0".
    if (baseNode == kBlankNodeNumber) {
        if (mapType == mapfield::mapSend && RowText(row, kParentCodeField) != "0")
            return refuse(__LINE__, mapmsg::kBlankBaseNode, caption(kBaseNodeField),
                          caption(kParentCodeField));
    } else if (!InNodeRange(baseNode)) {
        return refuse(__LINE__, mapmsg::kBaseNodeRange, caption(kBaseNodeField), 1, kHighestNodeNumber);
    }
    if (!InNodeRange(node))
        return refuse(__LINE__, mapmsg::kNodeRange, caption(kNodeField), 1, kHighestNodeNumber);
    if (IsBlank(row, kCodeField))
        return refuse(__LINE__, mapmsg::kFieldBlank, caption(kCodeField));
    // Only the base node may lack a parent code: node 5 with base node 5 passes, node 5 with base
    // node 3 is refused.
    if (IsBlank(row, kParentCodeField) && !isBaseNode)
        return refuse(__LINE__, mapmsg::kBlankOnlyOnBaseNode, caption(kParentCodeField));
    // Without a code field name the parent's must be blank too, and the check ends here. The rules
    // below apply only to a row that names a code field.
    if (IsBlank(row, kCodeFieldNameField)) {
        if (!IsBlank(row, kParentCodeFieldNameField))
            return refuse(__LINE__, mapmsg::kBlankWhenOtherBlank, caption(kParentCodeFieldNameField),
                          caption(kCodeFieldNameField));
        return TRUE;
    }
    if (mapType > mapfield::mapSend)
        return refuse(__LINE__, mapmsg::kBlankOnReceiveMaps, caption(kCodeFieldNameField));
    if (IsBlank(row, kPathField))
        return refuse(__LINE__, mapmsg::kBlankWhenPathBlank, caption(kCodeFieldNameField),
                      caption(kPathField));
    if (!isBaseNode)
        return refuse(__LINE__, mapmsg::kOnlyOnBaseNode, caption(kCodeFieldNameField));
    return TRUE;
}
