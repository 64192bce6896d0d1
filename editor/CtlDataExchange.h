// Data exchange of the pages' combo boxes and radio groups, used in place of the layer's.
#pragma once

#include <string>

class CDataExchange;

// The combo-box string exchange; loading a non-empty text that the list does not hold (a drop-down list
// then shows nothing) adds the text as an item and selects it (15102, 15108 when that fails).
void DDX_CtlCBString(CDataExchange* dx, int id, std::string& value);
// The radio group that starts at `id`, up to the next control with WS_GROUP: loading checks the button at
// that position (none for -1), saving gives the position of the checked one (-1 for none).
void DDX_CtlRadio(CDataExchange* dx, int id, int& value);
