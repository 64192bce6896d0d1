// The client string table, one part per subsystem folder so that each folder keeps its own ids.
#pragma once

#include "platform/base/StringTable.h"

#include <span>

namespace strings {
std::span<const StringEntry> Core();
// The display names and texts of the table and object registries, kept apart from the rest of core/.
std::span<const StringEntry> CoreRegistry();
std::span<const StringEntry> Shell();
std::span<const StringEntry> Objmgr();
std::span<const StringEntry> Editor();
std::span<const StringEntry> Standards();
std::span<const StringEntry> Dataformat();
std::span<const StringEntry> Partner();
std::span<const StringEntry> Mapedit();
std::span<const StringEntry> Compile();
std::span<const StringEntry> Exchange();
// The copybook parser's messages, taken from the parser's own list of texts.
std::span<const StringEntry> Copybook();
} // namespace strings

// Installs every part of the client string table; throws when two parts define one id.
void InstallClientStrings();
