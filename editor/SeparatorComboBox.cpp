/*
 * Fills a drop-down with separator names and ties its selected index to a one-byte field of a row.
 * The index is the byte value itself, so the entries must stand in table order and be there before
 * Exchange loads a selection.
 */
#include "editor/SeparatorComboBox.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "platform/ui/DataExchange.h"

namespace {
// The stored bytes of a one-byte column; nullptr for a field without a value.
const TypedBytes* StoredBytes(const CEDIObRow* row, int field) {
    return static_cast<const TypedBytes*>(row->GetValue(field));
}
} // namespace

void CSeparatorComboBox::FillOnce(const SeparatorNameTable& names) {
    if (GetCount() > 0)
        return;
    for (const char* name : names)
        if (AddString(name) < 0)
            return;
}

void CSeparatorComboBox::Exchange(CDataExchange* exchange, CEDIObRow* row, int field) {
    const TypedBytes* stored = StoredBytes(row, field);
    if (!exchange->m_bSaveAndValidate) {
        // A stored byte 0x2A selects entry 42.
        SetCurSel(stored != nullptr && !stored->empty() ? int(stored->front()) : -1);
        return;
    }
    const int selected = GetCurSel();
    const TypedBytes chosen{BYTE(selected > 0 ? selected : 0)};
    // A field without a value has no bytes to compare, so it is written too.
    if (stored == nullptr || *stored != chosen)
        row->SetValue(field, tcBinary, &chosen, FALSE, TRUE);
}
