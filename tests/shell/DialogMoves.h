// The user's moves in a dialog a script is running: a click on a button, and choosing the entry of a list
// or combo box with exactly that text, each with the notification the control sends its dialog.
#pragma once

#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dialogmoves {
inline void Click(CWnd& dialog, int id) {
    CWnd* control = dialog.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    control->SendMessage(BM_CLICK);
}

inline void Choose(CWnd& dialog, int id, const std::string& text) {
    CWnd* control = dialog.GetDlgItem(id);
    ASSERT_NE(control, nullptr) << id;
    if (auto* combo = dynamic_cast<CComboBox*>(control)) {
        ASSERT_GE(combo->SetCurSel(combo->FindStringExact(-1, text)), 0) << text;
        combo->NotifyParent(CBN_SELCHANGE);
        return;
    }
    auto& list = dynamic_cast<CListBox&>(*control);
    ASSERT_GE(list.SetCurSel(list.FindStringExact(-1, text)), 0) << text;
    list.NotifyParent(LBN_SELCHANGE);
}

inline CListBox& ListOf(CWnd& dialog, int id) {
    return dynamic_cast<CListBox&>(*dialog.GetDlgItem(id));
}

inline std::vector<std::string> Entries(CWnd& dialog, int id) {
    CListBox& list = ListOf(dialog, id);
    std::vector<std::string> entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetText(i));
    return entries;
}
} // namespace dialogmoves
