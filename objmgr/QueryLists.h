// The stored queries of a query type listed in a list box or a combo box, for the dialogs where a user
// picks a query.
#pragma once

#include "platform/base/Types.h"

class CComboBox;
class CListBox;

// Which queries a list offers, by their QryFlags.
enum QueryListMask {
    queryListEditable = 1, // flags 0
    queryListBuiltIn = 2,  // flags 1: read-only, offered in the lists
    queryListHidden = 4,   // flags 2: read-only, offered in no list
};

// Each empties the control, adds the names of the matching queries (the list box with the query type as
// item data) and selects the first; TRUE only when every stored row was read.
BOOL FillQueryListBox(int queryType, CListBox* listBox, int mask);
BOOL FillQueryCombo(int queryType, CComboBox* comboBox, int mask);
