/*
 * Moves single column values of a map row in and out as numbers or texts. A null row is accepted
 * throughout: reads then give the fallback, an empty text or nullptr, and writes give FALSE
 * without touching anything.
 */
#include "mapedit/MapRowValues.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"

LONG RowInteger(const CEDIObRow* row, int field, LONG fallback) {
    const void* value = row ? row->GetValue(field) : nullptr;
    if (value == nullptr)
        return fallback;
    // Whole-number columns hold the number itself: long loops read it for every mapping.
    const int type = row->GetColumnType(field);
    if (type == tcInteger || type == tcSmallInt)
        return *static_cast<const LONG*>(value);
    LONG number = fallback;
    // Returns the fallback itself and not number, so the result does not depend on what a failed
    // conversion left there.
    if (!ConvertTypedValue(tcInteger, &number, type, value))
        return fallback;
    return number;
}

std::string RowText(const CEDIObRow* row, int field) {
    const void* value = row ? row->GetValue(field) : nullptr;
    std::string text;
    if (value && !ConvertTypedValue(tcText, &text, row->GetColumnType(field), value))
        text.clear();
    return text;
}

const std::string* RowTextInPlace(const CEDIObRow* row, int field) {
    const void* value = row ? row->GetValue(field) : nullptr;
    const int type = value ? row->GetColumnType(field) : -1;
    // A character column's value is the string it reads as.
    if (value && IsCharacterType(type) && GetStorageClass(type) == tcText)
        return static_cast<const std::string*>(value);
    return nullptr;
}

// A character column is compared where it lies; other columns go through a converted copy. A
// missing row or value reads as empty text, so it matches an empty text and nothing else.
BOOL RowTextIs(const CEDIObRow* row, int field, std::string_view text) {
    if (const std::string* held = RowTextInPlace(row, field))
        return *held == text;
    return RowText(row, field) == text;
}

BOOL WriteRowInteger(CEDIObRow* row, int field, LONG value, BOOL markOwner) {
    return row && row->SetValue(field, tcInteger, &value, FALSE, markOwner);
}

BOOL WriteRowText(CEDIObRow* row, int field, const std::string& text, BOOL markOwner) {
    return row && row->SetValue(field, tcText, &text, FALSE, markOwner);
}
