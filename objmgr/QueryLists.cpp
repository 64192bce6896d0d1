/*
 * Fills a list box or combo box with the names of stored queries of one type. Both fillers share
 * one walk over the stored rows, which filters by the caller's mask and hands each match to a
 * callback that adds it to the control. A walk that breaks off returns FALSE but leaves the names
 * added so far, and the first entry is selected either way.
 */
#include "objmgr/QueryLists.h"

#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "core/WaitCursor.h"
#include "objmgr/StoredQuerySet.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"

#include <functional>

namespace {

// Mask bits combine: 3 offers rows with flags 0 and 1. A row with any other flags value than 0, 1
// or 2 is not offered under any mask.
BOOL IsOffered(LONG flags, int mask) {
    return ((mask & queryListEditable) && flags == 0) || ((mask & queryListBuiltIn) && flags == 1) ||
           ((mask & queryListHidden) && flags == 2);
}

// Walks the stored queries of the type, handing each offered one to add (name, type). before runs once the
// set is open. FALSE when a row could not be read.
BOOL ListStoredQueries(int queryType, int mask, const std::function<void()>& before,
                       const std::function<void(const std::string&, LONG)>& add) {
    StoredQuerySet stored(queryType, "");
    CEDIObSet* set = stored.Get();
    // Runs ahead of the null check, so the combo box is emptied even when there is no set to read.
    before();
    if (set == nullptr)
        return FALSE;
    try {
        while (!set->IsEOF()) {
            const std::string* name = set->GetColumnString(colName, TRUE, TRUE);
            const void* flags = set->GetColumnValue(colFlags);
            const void* type = set->GetColumnValue(colType);
            if (name == nullptr || flags == nullptr || type == nullptr)
                return FALSE;
            if (IsOffered(tv::Long(flags), mask))
                add(*name, tv::Long(type));
            if (!set->MoveNext())
                return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL FillQueryListBox(int queryType, CListBox* listBox, int mask) {
    CCaptureWaitCursor wait;
    listBox->ResetContent();
    const BOOL result = ListStoredQueries(
        queryType, mask, [] {},
        [&](const std::string& name, LONG type) {
            // AddString returns where the name landed, so the type stays with its name even if the
            // control sorts.
            listBox->SetItemData(listBox->AddString(name), static_cast<DWORD_PTR>(type));
        });
    listBox->SetCurSel(0);
    return result;
}

BOOL FillQueryCombo(int queryType, CComboBox* comboBox, int mask) {
    CCaptureWaitCursor wait;
    const BOOL result = ListStoredQueries(
        queryType, mask, [&] { comboBox->ResetContent(); },
        [&](const std::string& name, LONG) { comboBox->AddString(name); });
    comboBox->SetCurSel(0);
    return result;
}
