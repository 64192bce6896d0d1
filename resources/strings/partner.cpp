#include "resources/strings/StringTables.h"

std::span<const StringEntry> strings::Partner() { return {}; }
