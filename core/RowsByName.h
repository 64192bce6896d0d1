// Stored records read by their names in lists: one statement for up to kNamesPerStatement names instead of
// one per name, each name bound to a marker of its own ("IN (?,?,...)"), never written into the text.
#pragma once

#include "core/ObjectRegistry.h"
#include "platform/base/Types.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class CEDIObject;
class CEDIObRow;
struct EDIObjectContext;

// The names bound in one statement: far below the parameter limits of the databases served.
inline constexpr std::size_t kNamesPerStatement = 1000;

// "?,?,...,?)" for `count` names: the end of a condition written up to "IN (".
std::string NameMarkers(std::size_t count);

// The records of the kind whose `nameField` holds one of the names and whose `equalFields` hold the
// `equalValues`, with the selected fields (all for none), read for browsing in the order of the sort keys
// (the database's own for none). Each statement's reader is appended to `readers`, which keep the rows;
// onRow sees each row read. FALSE when a statement failed (its recordset has reported why); the other
// statements still run.
BOOL ReadRowsByName(EDIObjectContext* context, int kind, const std::vector<int>& equalFields,
                    const std::vector<std::string>& equalValues, int nameField,
                    const std::vector<std::string>& names, const std::vector<int>& selectFields,
                    std::vector<std::unique_ptr<CEDIObject>>& readers,
                    const std::function<void(CEDIObRow&)>& onRow, std::span<const SortKey> sort = {});
