// CRule: one validation rule of a field. A validator (CValidate) runs its rules on every key stroke and on
// every value stored with validation; a rule that refuses remembers the message that explains why, and
// reports it when asked. Subclasses are created by rule number from a field's rule list.
#pragma once

#include "core/rules/RuleHost.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"
#include "services/MessageLog.h"

#include <string>

class CEDIObRow;

class CRule : public CObject {
    DECLARE_DYNCREATE(CRule)

public:
    static constexpr LONG kNoMessage = -1;

    CRule() = default;

    // The key check: `text` is the field's text after the key stroke, `ch` the typed character (a rule may
    // rewrite both), selStart and selEnd the selection the key replaces. The base asks CheckChar.
    virtual BOOL CheckKey(CEDIObRow* row, int field, std::string* text, int* ch, int selStart, int selEnd);
    virtual BOOL CheckChar(CEDIObRow* row, int field, std::string* text, int* ch);
    // The value check of a typed value of type code valueType (a rule may rewrite the value).
    virtual BOOL CheckValue(CEDIObRow* row, int field, int valueType, void* value);
    // Reports the message of the last refusal; nothing when it had none.
    virtual void ReportError(CEDIObRow* row, int field);

    // The id of the message that explains the last refusal; kNoMessage before any refusal or when the last
    // refusal had no message of its own.
    LONG GetMessageId() const { return m_nMessageId; }

protected:
    // Remembers the refusal's message and answers FALSE.
    BOOL Refuse(LONG messageId) {
        m_nMessageId = messageId;
        return FALSE;
    }
    // The value as text; FALSE (a refusal without message) when it cannot be converted.
    BOOL GetValueText(int valueType, const void* value, std::string& text);
    // Reports the message of the last refusal with the field's caption first and the further arguments.
    template <class... Args> void ReportWithCaption(CEDIObRow* row, int field, const Args&... args) {
        if (m_nMessageId != kNoMessage)
            GetMessageLog().ReportMessage(__FILE__, __LINE__, static_cast<UINT>(m_nMessageId),
                                          GetRuleHost().GetFieldCaption(row, field), args...);
    }

    LONG m_nMessageId = kNoMessage;
};
