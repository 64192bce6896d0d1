/*
 * Texts without any of the listed characters pass, the empty one too.
 */
#include "platform/odbc/ConnectValue.h"

bool IsConnectValue(std::string_view text) {
    return text.find_first_of(";{}=\r\n") == std::string_view::npos;
}
