// Data exchange between a page's controls and the fields of its row: loading shows the field's text,
// saving stores a changed text into the field (the object's save validates it); a text the row refuses is
// reported and fails the exchange, the page keeping what was typed.
#pragma once

class CDataExchange;
class CEDIObRow;

void ExchangeFieldText(CDataExchange* exchange, int controlId, CEDIObRow* row, int field);
// The same for a combo box, by its string.
void ExchangeFieldCombo(CDataExchange* exchange, int controlId, CEDIObRow* row, int field);
