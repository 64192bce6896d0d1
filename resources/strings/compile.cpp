#include "resources/strings/StringTables.h"

#include <array>

namespace {
constexpr std::array<StringEntry, 20> kCompileStrings{{
    // Host messages of the generators, reported through the host message log.
    {16108, "0,3,2,0,An internal error occurred.  Error 10108.  Contact Support."},
    {16110, "0,3,2,0,A database services error occurred.  Error 10110.  Contact Support."},
    {16701, "0,1,2,0,Error reading Mapping Record.  Map name is \"%s\"."},
    {16708, "0,1,2,0,Error writing Control String.  Map name is \"%s\"."},
    {16709, "0,1,2,0,Error deleting Control String.  Map name is \"%s\"."},
    {16710, "0,1,2,2,Insufficient Storage to continue.  Compile stopped.  Map name is \"%s\"."},
    {16711, "0,1,2,0,Error reading EDI standard \"%s\" that is associated with map name is \"%s\"."},
    {16712,
     "0,1,2,0,Error reading EDI standard transaction \"%s\" which is defined in EDI standard \"%s\" that "
     "is associated with map name is \"%s\"."},
    {16713, "0,1,2,0,Error reading EDI standard segment description \"%s\" which is defined in EDI standard "
            "\"%s\" that is associated with map name is \"%s\"."},
    {16714, "0,1,2,0,Error reading EDI standard data element description \"%s\" which is defined in EDI "
            "standard \"%s\" that is associated with map name is \"%s\"."},
    {16719, "0,1,2,0,Structure \"%s\" used to qualify loop \"%s\" is not defined."},
    {16748, "0,1,2,0,This transaction has not been mapped."},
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
    // Messages of the control-string objects.
    {16881, "0,1,2,0,Control Strings can only be exported using tagged format."},
    {16882, "0,3,2,0,Warning: The map type can not be determined.  Therefore, you will not be able to select "
            "usages for export with the control string."},
}};
} // namespace

std::span<const StringEntry> strings::Compile() {
    return kCompileStrings;
}
