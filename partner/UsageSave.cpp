#include "partner/UsageSave.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"

#include <cstring>
#include <ctime>
#include <string>

namespace {
constexpr int kSystemDataField = 1;
constexpr std::size_t kStampLength = 14;
} // namespace

BOOL IsUsageEditAction(int action) {
    return action == CEDIObject::opCopy || action == CEDIObject::opOpen || action == CEDIObject::opNew ||
           action == CEDIObject::opImport;
}

BOOL StampUsageChange(CEDIObject& usage, int relation, std::size_t position) {
    // New, copied and imported usages, and usages saved with a parent object, are written without a stamp.
    const int action = usage.GetAction();
    if (usage.GetRoot() != &usage ||
        (action != CEDIObject::opRename && action != CEDIObject::opOpen && action != CEDIObject::opDelete))
        return TRUE;
    CEDIObRow* row = usage.GetCurrentRow();
    CEDIObject* system = nullptr;
    CEDIObRow* stampRow = nullptr;
    if (row == nullptr || !row->OpenChildFirstRow(relation, system, stampRow, FALSE, CEDIObject::opOpen, TRUE,
                                                  nullptr, nullptr))
        return FALSE;
    if (stampRow == nullptr)
        return TRUE;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[kStampLength + 1] = {};
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &local);
    const void* value = stampRow->GetValue(kSystemDataField);
    std::string text = value ? *static_cast<const std::string*>(value) : std::string();
    // The row's other writers own the rest of the text; a short one is padded so the stamp has its place.
    if (text.size() < position + kStampLength)
        text.append(position + kStampLength - text.size(), ' ');
    std::memcpy(text.data() + position, stamp, std::strlen(stamp));
    return stampRow->SetValue(kSystemDataField, tcText, &text, FALSE, TRUE);
}
