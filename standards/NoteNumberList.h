// FillNoteNumberList: the number lists of the note pages (positions, related positions, a transaction's
// tables): the integer field of every row that a relation of the note's row reads, in the relation's
// order, each once. Without reset a list that holds entries already skips the first row equal to the
// note's own value, which the list shows already.
#pragma once

#include "platform/base/Types.h"

class CCtlComboBox;
class CEDIObRow;

// FALSE when the rows cannot be read or an entry cannot be added (15405 reported).
BOOL FillNoteNumberList(CEDIObRow& note, CCtlComboBox& combo, int relation, int field, int compareField,
                        BOOL reset);
