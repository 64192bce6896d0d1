/*
 * Gathers the object, key and column names of a stored number and reports, through the message
 * log, a value outside the range its host field can hold.
 */
#include "compile/generator/HostNumber.h"

#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "services/MessageLog.h"

namespace csgen {

namespace {
constexpr const char* kSourceName = "Hostnum";
constexpr UINT kNumberTooWide = 15884;
} // namespace

HostNumberPlace StoredNumberPlace(int objectType, int column, std::string key) {
    const TableDesc* table = FindTableDesc(objectType);
    // An unknown object type or a column outside the registry's list still gives a usable place:
    // column 7 is then named "7".
    const bool listed = table != nullptr && column >= 0 && std::size_t(column) < table->columns.size();
    return {GetObjectDisplayName(objectType), std::move(key),
            listed ? std::string(table->columns[std::size_t(column)].name) : std::to_string(column)};
}

void ReportHostNumberTooWide(const HostNumberPlace& place, std::int64_t value, std::int64_t low,
                             std::int64_t high) {
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kNumberTooWide, value, place.field, place.kind,
                                  place.key, low, high);
}

} // namespace csgen
