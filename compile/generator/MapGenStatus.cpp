/*
 * Keeps the first status of a compile and lays out its message values as fixed-width columns in
 * the control block's text area.
 */
#include "compile/generator/MapGenStatus.h"

#include <algorithm>
#include <cstring>

namespace csgen {
namespace {

constexpr int kMaxValues = 5;

std::size_t ValueWidth(int status, int position) {
    const bool longField = status == 451 || status == 452;
    return longField && position == 0 ? kLongFieldValueWidth : kStatusValueWidth;
}

} // namespace

void SetGenStatus(MapGenContext& context, int status, std::initializer_list<std::string_view> values) {
    // Because 321 leaves the status at 0, a later call still passes this check and replaces the
    // warning's values.
    if (context.status != 0)
        return;
    CSGCB& control = *context.control;
    int count = 0;
    if (control.textArea) {
        std::memset(control.textArea, ' ', CSGCB::kTextAreaLength);
        std::size_t at = 0;
        for (const std::string_view value : values) {
            if (count == kMaxValues)
                break;
            const std::size_t width = ValueWidth(status, count);
            // A longer value is cut to its column and a shorter one keeps the blanks set above.
            // For 451 the columns start at 0, 30 and 48, for most other statuses at 0, 18 and 36.
            std::memcpy(control.textArea + at, value.data(), std::min(value.size(), width));
            at += width;
            ++count;
        }
    }
    control.textValueCount = std::int16_t(count);
    if (status == kMapGenMissingQualifiedMapping)
        context.warning = true;
    else
        context.status = status;
}

} // namespace csgen
