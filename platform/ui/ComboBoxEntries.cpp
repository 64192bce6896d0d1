/*
 * Tells whether a combo box takes typed text by looking for its edit child, and finds an entry by
 * exact comparison: among "Ab", "ab", "ab" the text "ab" gives 1.
 */
#include "platform/ui/ComboBoxEntries.h"

#include "platform/ui/ComboBox.h"

#include <algorithm>

bool HasEditPart(const CComboBox& combo) {
    return combo.GetDlgItem(CComboBox::kEditPartId) != nullptr;
}

int FindEntryMatchingCase(const CComboBox& combo, const std::string& text) {
    const std::vector<std::string> entries = combo.GetTexts();
    const auto found = std::find(entries.begin(), entries.end(), text);
    return found != entries.end() ? int(found - entries.begin()) : -1;
}
