// What the query list and the report list dialogs share: the user's last choice of area, type and stored
// item as the state record keeps it, and an area's types, which are the tabs of its list window.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CArchive;
class CEDIObSet;
class CListBox;

// The version word, then area, type and item name as archive strings. A record that cannot be read whole
// leaves all three empty.
void SerializeListChoice(CArchive& ar, LONG version, std::string& area, std::string& type, std::string& name);

// Adds each tab the set reads (the list window's documents of one area) to the list: its caption, with the
// object type of its query as item data. A failed move ends the listing with what it holds.
void AddListWindowTabs(CListBox& types, CEDIObSet& set);
