/*
 * Marks the bound column modified, provided the binding is active.
 */
#include "editor/CtlColumnBinding.h"

#include "core/EDIObRow.h"

void CtlColumnBinding::MarkColumnModified() const {
    if (active && HasColumn())
        row->SetColumnModified(column, TRUE);
}
