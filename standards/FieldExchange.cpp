#include "standards/FieldExchange.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlDataExchange.h"
#include "editor/CtlText.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"

namespace {
constexpr const char* kModule = "Fieldexc";
constexpr UINT kValueNotValid = 16091;

template <class Exchange>
void ExchangeField(CDataExchange* exchange, int controlId, CEDIObRow* row, int field,
                   Exchange&& exchangeText) {
    if (row == nullptr)
        return;
    std::string text = CtlFieldText(row, field);
    const std::string stored = text;
    exchangeText(exchange, controlId, text);
    if (!exchange->m_bSaveAndValidate || text == stored || row->SetValue(field, tcText, &text, FALSE, TRUE))
        return;
    // The row did not take the value: its rule says why where it has one, else the value is named. The
    // page stays open with the typed text, so nothing is dropped without a word.
    CEDIObject* owner = row->GetObject();
    if (owner == nullptr || owner->ValidateField(row, field, tcText, &text))
        GetMessageLog().ReportMessage(kModule, __LINE__, kValueNotValid, text, row->GetFieldCaption(field));
    exchange->Fail();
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
