// The field lengths of a code list or translation table: a table's record (its two fields) has at most 68
// characters. A code list's entries are as long as chosen and their descriptions take the rest of the
// record; a translation table chooses both lengths and the second gives way when they do not fit.
#pragma once

#include "standards/XLationTableKinds.h"

struct XLationLengths {
    int first = 0;
    int second = 0;

    int RecordLength() const { return first + second; }
};

// The lengths that a choice of first and second length gives (a code list ignores the second).
XLationLengths ChooseXLationLengths(const XLationTableKind& kind, int first, int second);
