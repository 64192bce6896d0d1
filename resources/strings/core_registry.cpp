/*
 * Supplies an empty message table, so code that walks it simply finds no entries.
 */
#include "resources/strings/StringTables.h"

// The empty braces make a span of size zero with a null data pointer; test its size before reading
// a first element.
std::span<const StringEntry> strings::CoreRegistry() { return {}; }
