// The names of the secret columns (passwords the host needs as stored) and of the tables that hold them,
// from the table registry's flags: what a free SELECT text may name or expand.
#pragma once

#include <string_view>

// Whether a column of that name (in any case) is secret in some table.
bool IsSecretColumnName(std::string_view name);
// Whether the table of that name (unqualified, any case) has a secret column.
bool TableHasSecretColumn(std::string_view tableName);
