// CSeparatorComboBox: a drop-down list of the 256 one-byte separator values bound to a one-byte column. Entry
// n stands for the byte n and is named from the separator-name table of the system's platform. The entries
// are added once, at the first load, so moving between rows keeps exactly 256 entries and only changes the
// choice.
#pragma once

#include "editor/CtlBoundComboBox.h"
#include "editor/SeparatorNames.h"

class CDataExchange;
class CEDIObRow;

class CSeparatorComboBox : public CCtlBoundComboBox {
public:
    // Adds the 256 names of the table unless the list holds entries already. An entry the list refuses ends
    // the filling without a message; the list stays as far as it got.
    void FillOnce(const SeparatorNameTable& names);
    // Loading selects the entry of the field's first byte, or none for an empty field. Saving writes the
    // selected entry's index (0 with nothing selected) as the field's one byte; a byte equal to the stored
    // value is not written again, so an untouched value stays exactly as stored.
    void Exchange(CDataExchange* exchange, CEDIObRow* row, int field);
};
