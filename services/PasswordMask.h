// Keeps passwords out of the message log and the status lines: driver diagnostics and connection
// failures may echo a connection string with its password.
#pragma once

#include <string>

// text with the value of every "PWD=" and "PASSWORD=" key (any case) up to the next ";" replaced by "****".
std::string MaskConnectPasswords(const std::string& text);
