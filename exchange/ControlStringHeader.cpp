/*
 * Finds or creates the header row of one control string and stamps it with its generation date and
 * time, leaving the saving to the caller.
 */
#include "exchange/ControlStringHeader.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"

#include <vector>

namespace {
// The order matters: these values are the field numbers passed to Open and SetValue.
enum HeaderField { kMapId, kGenDate, kGenTime };
} // namespace

std::unique_ptr<CEDIObject> PrepareControlStringHeader(EDIObjectContext& context, int kind,
                                                       const std::string& name, const std::string& genDate,
                                                       const std::string& genTime) {
    auto header = std::make_unique<CEDIObject>();
    if (!header->Create(&context, kind, nullptr, nullptr, FALSE))
        return nullptr;
    // The three lists run in parallel: value, field and type at one index form one condition, here
    // the name.
    const std::vector<const void*> values{&name};
    const std::vector<int> fields{kMapId};
    const std::vector<int> types{tcText};
    std::vector<CEDIObRow*> rows;
    if (!header->Open(&values, &fields, &types, nullptr, nullptr, nullptr, TRUE, FALSE, FALSE, TRUE) ||
        !header->ReadAllRows(rows))
        return nullptr;
    CEDIObRow* stored = rows.empty() ? nullptr : rows.front();
    // The name is set only on a new row, as a row that was found already carries it.
    if (stored == nullptr && (!header->CreateNewRow(stored, TRUE) || stored == nullptr ||
                              !stored->SetValue(kMapId, tcText, &name, FALSE, TRUE)))
        return nullptr;
    if (!stored->SetValue(kGenDate, tcText, &genDate, FALSE, TRUE) ||
        !stored->SetValue(kGenTime, tcText, &genTime, FALSE, TRUE))
        return nullptr;
    return header;
}
