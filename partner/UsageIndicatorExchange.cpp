/*
 * Moves the usage indicator between the row and its radio group, and stores only a first or
 * changed choice.
 */
#include "partner/UsageIndicatorExchange.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlText.h"
#include "partner/UsageFields.h"
#include "platform/ui/DataExchange.h"

void ExchangeUsageIndicator(CDataExchange* exchange, CEDIObRow* row, int field, int firstRadio) {
    const bool unset = CtlFieldText(row, field).empty();
    const int stored = int(UsageFieldNumber(row, field));
    int index = stored;
    DDX_CtlRadio(exchange, firstRadio, index);
    // An unset field also reads as 0, so choosing Test must still be written; -1 means no button
    // is selected.
    if (exchange->m_bSaveAndValidate && index >= 0 && (unset || index != stored)) {
        const LONG number = index;
        row->SetValue(field, tcSmallInt, &number, FALSE, TRUE);
    }
}
