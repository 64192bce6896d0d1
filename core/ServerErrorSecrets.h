// A database server's error about a row may carry the row's values in its detail (PostgreSQL: "Failing row
// contains (...)", "Key (...)=(...)"): for a table with a secret column those values are masked before the
// error reaches a message, so that no password shows in clear.
#pragma once

#include <string>
#include <string_view>

std::string MaskServerErrorSecrets(std::string_view tableName, const std::string& error);
