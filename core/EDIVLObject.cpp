#include "core/EDIVLObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <string>

IMPLEMENT_DYNCREATE(CEDIVLObject, CEDIObject)

namespace {
constexpr const char* kModule = "Ediobmak";

// Characters, not bytes: a UTF-8 sequence counts once.
std::size_t CharacterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}
} // namespace

BOOL CEDIVLObject::FetchRowValues(CEDIObRow* row) {
    return RunWithRetry(kModule, __LINE__, [&] {
        if (!CEDIObject::FetchRowValues(row))
            return FALSE;
        const void* value = row->GetValue(kPaddedField);
        std::string text = value ? *static_cast<const std::string*>(value) : std::string();
        const std::size_t length = CharacterCount(text);
        if (length < kPaddedLength)
            text.append(kPaddedLength - length, ' ');
        return row->SetValueAndOriginal(kPaddedField, tcText, &text);
    });
}
