// A stored number put into a fixed-width field of a host record. A plain cast would hand the control string
// another number than the one stored, without a word; PutHostNumber reports a number its field cannot hold,
// naming the object, the field and the value, and the compile that asked for it stops.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace csgen {

// Where a stored number comes from, as the message names it: the kind and key of its object and its field.
struct HostNumberPlace {
    std::string kind;
    std::string key;
    std::string field;
};

// The place of a number stored in the column (its index in the table registry) of a row of the object type:
// the type's display name, the key given and the column's name.
HostNumberPlace StoredNumberPlace(int objectType, int column, std::string key);

void ReportHostNumberTooWide(const HostNumberPlace& place, std::int64_t value, std::int64_t low,
                             std::int64_t high);

// The value into the field; false, after the report, when the field cannot hold it. `describe` gives the
// HostNumberPlace, asked for only then.
template <std::integral Field, std::invocable Describe>
bool PutHostNumber(Field& target, std::int64_t value, Describe&& describe) {
    if (!std::in_range<Field>(value)) {
        ReportHostNumberTooWide(describe(), value, std::int64_t{std::numeric_limits<Field>::min()},
                                std::int64_t{std::numeric_limits<Field>::max()});
        return false;
    }
    target = static_cast<Field>(value);
    return true;
}

} // namespace csgen
