// Data exchange of the pages' combo boxes and radio groups, used in place of the layer's.
#pragma once

#include <string>

class CDataExchange;

// The combo-box string exchange of the pages: loading shows the stored text itself. A box with an edit part
// shows it as it is; a drop-down list selects the entry that equals it, nothing for a blank, and otherwise
// adds the text as an item and selects it (15102, 15108 when that fails).
void DDX_CtlCBString(CDataExchange* dx, int id, std::string& value);
// The radio group that starts at `id`, up to the next control with WS_GROUP: loading checks the button at
// that position (none for -1), saving gives the position of the checked one (-1 for none).
void DDX_CtlRadio(CDataExchange* dx, int id, int& value);
