// What the usage export of a map's kinds (the map header, the map's control string) is told: the "Map EI"
// query that lists the usages of the map's own direction, its title and the map's name as the key; the
// query's own first condition restricts the list, so the key index is -1.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDIObRow;

// enabled stays FALSE (and nothing else is set) unless the map type offers usages of the kind.
void DescribeMapUsages(int mapType, int kind, const CEDIObRow* row, int mapNameField, BOOL& enabled,
                       std::string& queryName, std::string& keyText, std::string& title, int& keyIndex);
