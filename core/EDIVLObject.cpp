/*
 * Extends the base row fetch with a step that pads one text field with blanks and overwrites both
 * its value and its original.
 */
#include "core/EDIVLObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "platform/base/Utf8Text.h"
#include "services/RetryLoop.h"

#include <string>

IMPLEMENT_DYNCREATE(CEDIVLObject, CEDIObject)

namespace {
constexpr const char* kModule = "Ediobmak";
} // namespace

BOOL CEDIVLObject::FetchRowValues(CEDIObRow* row) {
    return RunWithRetry(kModule, __LINE__, [&] {
        if (!CEDIObject::FetchRowValues(row))
            return FALSE;
        const void* value = row->GetValue(kPaddedField);
        std::string text = value ? *static_cast<const std::string*>(value) : std::string();
        // Characters, not bytes: a UTF-8 sequence counts once.
        const std::size_t length = utf8::CharCount(text);
        // A text of 57 characters gains three blanks, a null value becomes 60, and a longer text
        // is kept uncut.
        if (length < kPaddedLength)
            text.append(kPaddedLength - length, ' ');
        return row->SetValueAndOriginal(kPaddedField, tcText, &text);
    });
}
