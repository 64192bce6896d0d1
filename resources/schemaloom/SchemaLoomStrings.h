// The converter program's string table part. It stands apart from the dialog templates so that the
// converter's engine, which has no window, and its tests reach its texts.
#pragma once

#include "platform/base/StringTable.h"

#include <span>

std::span<const StringEntry> SchemaLoomStrings();

// Installs the converter's strings (once; later calls do nothing).
void InstallSchemaLoomStrings();
