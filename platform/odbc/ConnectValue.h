// Texts that become values of an ODBC connection string ("DSN=<value>;"). A value holding ';', '{', '}',
// '=' or a line break could end its own entry and add settings of its own (another database file, another
// server for the user's login), so such a text is never put into a connection string.
#pragma once

#include <string_view>

bool IsConnectValue(std::string_view text);
