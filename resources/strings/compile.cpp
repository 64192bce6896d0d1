#include "resources/strings/StringTables.h"

#include <array>

namespace {
constexpr std::array<StringEntry, 6> kCompileStrings{{
    // Messages of the generator service layer.
    {16717, "0,1,2,0,No text found for message \"%s\" in the message database."},
    {16746,
     "0,1,2,0,The service name \"%s\" and function code '%d' are not recognized by the service director. "
     "The action in progress will be aborted. Please report this internal error to the support center."},
    {16747,
     "0,1,2,0,The service \"%s\" has not been loaded, but a request has been submitted to it. The function "
     "requested was '%d'. The action in progress will be aborted. Please report this internal error to the "
     "support center."},
    // Messages of the mapping command language.
    {16754, "0,1,2,0,Mapping database error: %s."},
    {16755, "0,1,2,0,Map command error: %s."},
    {16756, "0,1,2,0,Detected in command: %s."},
}};
} // namespace

std::span<const StringEntry> strings::Compile() {
    return kCompileStrings;
}
