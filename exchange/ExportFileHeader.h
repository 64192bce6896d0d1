// The header record of an export/import file: layout code, user ID, creation time, language and release
// in 38 fixed columns followed by CR LF.
#pragma once

#include "platform/base/Time.h"

#include <string>
#include <string_view>

// The 40 bytes of a header: the user ID upper-cased and cut to 8 characters, "ADMIN" when empty; the time
// as local "%y%m%d%H%M%S".
std::string FormatExportHeader(int layout, std::string_view userId, const CTime& created);
// The layout whose code occurs in the line, "0C2" before "0C1" before "0C3"; 0 when none does.
int LayoutOfHeader(std::string_view line);
// TRUE when the line carries a release the layout accepts.
bool HasAcceptedRelease(int layout, std::string_view line);
// TRUE when the line carries the release this program writes.
bool HasCurrentRelease(std::string_view line);
