// Keeps passwords out of the message log, the status lines and the traces: driver diagnostics and
// connection failures may echo a connection string with its password.
#pragma once

#include <string>

// text with the value of every password key replaced by "****": any key that ends in "PWD" or "PASSWORD",
// in any case, with or without blanks around its '=', its value up to the next ';' or line end, or a
// braced value ("{...}", "}}" standing for a brace inside) up to its closing brace.
std::string MaskConnectPasswords(const std::string& text);
