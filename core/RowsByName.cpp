/*
 * Reads records by name in batches, with a reader object and a statement for each batch.
 * ReadRowsByName cuts the names into runs of kNamesPerStatement and hands each to ReadNames, which
 * adds an IN condition to the reader's recordset, loads the rows and passes them to onRow. A
 * failed batch turns the result to FALSE, but the loop goes on.
 */
#include "core/RowsByName.h"

#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <algorithm>

namespace {
constexpr const char* kModule = "rowsbyname";

// One statement: the names from `first` on, `count` of them.
BOOL ReadNames(CEDIObject& reader, const std::vector<int>& equalFields,
               const std::vector<std::string>& equalValues, int nameField,
               const std::vector<std::string>& names, std::size_t first, std::size_t count,
               const std::vector<int>& selectFields, std::span<const SortKey> sort,
               const std::function<void(CEDIObRow&)>& onRow) {
    CEDIObSet& set = *reader.GetObSet();
    std::vector<std::string> columns;
    if (!set.GetColumnNames(columns))
        return FALSE;
    // Only markers reach the text: the column name is the schema's.
    const std::string condition =
        columns[std::size_t(reader.GetFieldColumn(nameField))] + " IN (" + NameMarkers(count);
    // The pointers refer to the caller's strings and must follow the order of the markers: the
    // equal values first, then the names.
    std::vector<const void*> values;
    for (const std::string& value : equalValues)
        values.push_back(&value);
    // Copied before the names are added, because the first Open takes the equal values only: with
    // one of them and two names, equal holds 1 pointer and values 3.
    const std::vector<const void*> equal = values;
    for (std::size_t i = first; i < first + count; ++i)
        values.push_back(&names[i]);
    const std::vector<int> equalTypes(equalFields.size(), tcText);
    const BOOL filterEqual = !equalFields.empty();
    std::vector<int> sortFields;
    std::vector<int> sortDirections;
    for (const SortKey& key : sort) {
        sortFields.push_back(key.field);
        sortDirections.push_back(key.direction);
    }
    const BOOL sorted = !sort.empty();
    // This Open hands over the equal fields, sort keys and selection; the IN condition is added
    // next, and the second Open, given none of these, precedes the read.
    if (!reader.Open(filterEqual ? &equal : nullptr, filterEqual ? &equalFields : nullptr,
                     filterEqual ? &equalTypes : nullptr, sorted ? &sortFields : nullptr,
                     sorted ? &sortDirections : nullptr, &selectFields, TRUE, TRUE, TRUE, FALSE))
        return FALSE;
    const BOOL filtered = RunWithRetry(kModule, __LINE__, [&] {
        return set.AddFilterText(condition, std::vector<int>(count, tcText), FALSE) &&
               set.SetParameterValues(values);
    });
    std::vector<CEDIObRow*> rows;
    const BOOL read =
        filtered &&
        reader.Open(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, TRUE, FALSE, FALSE, TRUE) &&
        reader.ReadAllRows(rows);
    reader.CloseSet();
    // Runs after CloseSet, and also after a failed read for whatever rows were collected.
    for (CEDIObRow* row : rows)
        onRow(*row);
    return read;
}
} // namespace

std::string NameMarkers(std::size_t count) {
    std::string markers;
    markers.reserve(count * 2 + 1);
    for (std::size_t i = 0; i < count; ++i)
        markers += i == 0 ? "?" : ",?";
    return markers + ")";
}

BOOL ReadRowsByName(EDIObjectContext* context, int kind, const std::vector<int>& equalFields,
                    const std::vector<std::string>& equalValues, int nameField,
                    const std::vector<std::string>& names, const std::vector<int>& selectFields,
                    std::vector<std::unique_ptr<CEDIObject>>& readers,
                    const std::function<void(CEDIObRow&)>& onRow, std::span<const SortKey> sort) {
    BOOL read = TRUE;
    // With 2500 names the batches hold 1000, 1000 and 500. The sort keys order rows within a batch
    // only, and a name that occurs in two batches brings its rows twice.
    for (std::size_t first = 0; first < names.size(); first += kNamesPerStatement) {
        // The entry is added before the tests, so a failed creation leaves a null pointer in
        // readers.
        std::unique_ptr<CEDIObject>& reader = readers.emplace_back(CreateEDIObject(kind));
        if (!reader || !reader->Create(context, kind, nullptr, nullptr, FALSE)) {
            read = FALSE;
            continue;
        }
        reader->SetOperation(CEDIObject::opBrowse);
        if (!ReadNames(*reader, equalFields, equalValues, nameField, names, first,
                       std::min(kNamesPerStatement, names.size() - first), selectFields, sort, onRow))
            read = FALSE;
    }
    return read;
}
