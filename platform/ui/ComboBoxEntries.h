// What a stored value's exchange asks of a combo box: whether the user may type into it, and which entry
// is the value itself, case and all (the box's own searches ignore case and match beginnings).
#pragma once

#include <string>

class CComboBox;

// TRUE for a simple or drop-down combo box, whose edit part takes any text.
bool HasEditPart(const CComboBox& combo);
// The first entry whose text is the text itself; -1 when none is.
int FindEntryMatchingCase(const CComboBox& combo, const std::string& text);
