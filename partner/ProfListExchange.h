// The exchange of a list control with its field's text, shared by the profile pages and the partner's
// option dialogs.
#pragma once

#include <string>

class CCtlBoundComboBox;
class CDataExchange;

// A list shows its field's value by exact match, never by prefix: an empty value selects nothing (a prefix
// match would pick the first entry and the next save would store it), and a value the list does not offer
// stays as it is: typed into a list with an edit part, added to one without, so that saving keeps it.
// Saving reads the control's text into text.
void ExchangeListText(CDataExchange* exchange, CCtlBoundComboBox& list, std::string& text);
