/*
 * Decides by comment type whether a row is kept: "LOGDATA" clears keepRow, other types leave it
 * unchanged.
 */
#include "editor/CommentObject.h"

#include "core/EDIObRow.h"
#include "editor/CtlText.h"

IMPLEMENT_DYNCREATE(CCommentObject, CEDIObject)

namespace {
constexpr int kCommentTypeField = 0;
} // namespace

BOOL CCommentObject::DeleteMemberRows(BOOL, BOOL& keepRow) {
    if (CtlFieldText(GetCurrentRow(), kCommentTypeField) == "LOGDATA")
        keepRow = FALSE;
    return TRUE;
}
