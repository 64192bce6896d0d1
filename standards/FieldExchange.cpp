#include "standards/FieldExchange.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlText.h"
#include "platform/ui/DataExchange.h"

namespace {
template <class Exchange>
void ExchangeField(CDataExchange* exchange, int controlId, CEDIObRow* row, int field,
                   Exchange&& exchangeText) {
    if (row == nullptr)
        return;
    std::string text = CtlFieldText(row, field);
    const std::string stored = text;
    exchangeText(exchange, controlId, text);
    if (exchange->m_bSaveAndValidate && text != stored)
        row->SetValue(field, tcText, &text, FALSE, TRUE);
}
} // namespace

void ExchangeFieldText(CDataExchange* exchange, int controlId, CEDIObRow* row, int field) {
    ExchangeField(exchange, controlId, row, field,
                  [](CDataExchange* dx, int id, std::string& text) { DDX_Text(dx, id, text); });
}

void ExchangeFieldCombo(CDataExchange* exchange, int controlId, CEDIObRow* row, int field) {
    ExchangeField(exchange, controlId, row, field,
                  [](CDataExchange* dx, int id, std::string& text) { DDX_CtlCBString(dx, id, text); });
}
