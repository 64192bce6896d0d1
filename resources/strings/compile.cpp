/*
 * Supplies the texts that the literal checks, the generators, the map loader, the mapping commands
 * and the compiles report, each under a fixed number. strings::Compile lends the constant array
 * out as a span, and InstallClientStrings puts it into the one table that all subsystem parts
 * share. An id chosen here must therefore be free in the other parts too, or that installation
 * throws. Each text is a short numeric prefix followed by the sentence, and many sentences hold
 * placeholders for names and numbers known only when the message is reported.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// The size is written out and has to follow the list: a 99th entry does not compile until 98 is
// raised, while removing one without lowering it leaves an empty entry at the end. Entries are
// grouped by the stage that reports them and are not sorted by id: 16108 and 16110 come after
// 16147, and 16717 after 16748, so search the whole list before taking a number. The prefix is
// four numbers, each closed by a comma, and the words begin after the fourth; later commas belong
// to the sentence, as in the "A-Z, a-z, 0-9" of 16101.
constexpr std::array<StringEntry, 98> kCompileStrings{{
    // Host messages of the literal and mapping-value checks.
    {16101, "0,3,0,0,Only the characters A-Z, a-z, 0-9, '-' and '.' are allowed."},
    {16102, "0,3,0,0,A value must be entered in the field."},
    {16103, "0,3,0,0,You must enter either 'Y' or 'N'."},
    {16105, "0,3,0,0,Imbedded blanks are not allowed."},
    {16106, "0,3,0,0,Either an application field name, literal, or accumulator must be specified."},
    {16118, "0,3,0,0,Only one accumulator can have a 'map' action."},
    {16119, "0,3,0,0,Enter a valid accumulator name."},
    {16121, "0,3,0,0,You may not map an accumulator while a data format field is mapped or a literal is "
            "specified."},
    {16122, "0,3,0,0,An invalid literal keyword was specified."},
    {16123, "0,3,0,0,An application field should not be specified for this literal."},
    {16124, "0,3,0,0,Invalid syntax starting with \"%s\" in expression."},
    {16125, "0,3,0,0,\"%s\" is an invalid special literal."},
    {16126, "0,3,0,0,The '&IF' and '&ASSERTn' special literals must come before any other special literal."},
    {16127, "0,3,0,0,A variable name is too long.  The maximum length of a variable name is 16 characters."},
    {16128, "0,3,0,0,A variable name must follow the '&SAVE', '&LSAVE', '&SET', '&LSET' and '&USE' special "
            "literals."},
    {16129,
     "0,3,0,0,Only digits or '*' may follow a variable name, in at most two parts separated by commas."},
    {16130, "0,3,0,0,The '&DEFERRED' special literal is not valid in a receive map."},
    {16131, "0,3,0,0,The '&DEFERRED' special literal must come before '&USE'."},
    {16132, "0,3,0,0,The '&DEFERRED' special literal must be followed by '&USE' and by no other variable."},
    {16133, "0,3,0,0,Only one variable can be named in a literal."},
    {16134, "0,3,0,0,The '&IFNOVAR' special literal requires a variable to be named in the literal."},
    {16135, "0,3,0,0,A variable name cannot begin with the letter 'P'."},
    {16136, "0,3,0,0,A variable name cannot begin with the letters 'VL'."},
    {16137, "0,3,0,0,A variable name used with '&LSAVE' or '&LSET' cannot begin with the letter 'G'."},
    {16138, "0,3,0,0,Nothing may follow the closing parenthesis of '&ERR(...)'."},
    {16139, "0,3,0,0,The error level in '&ERR(X,...)' must be a 0, 1, 2 or 3."},
    {16140, "0,3,0,0,The error code in '&ERR(n,X,...)' must be numeric."},
    {16141, "0,3,0,0,The FA code in '&ERR(n,n,X,...)' must be numeric."},
    {16142, "0,3,0,0,The error text in '&ERR(n,n,n,X)' can not exceed 64 characters and must be followed by "
            "a closing parenthesis."},
    {16143, "0,3,0,0,A variable name cannot begin with a digit."},
    {16144, "0,3,0,0,A variable name cannot begin with the character '&'."},
    {16145, "0,3,0,0,A variable name cannot begin with the character '('."},
    {16146, "0,3,0,0,The '&IFDATA' and '&IFNODATA' special literals cannot be used with '&USE'."},
    {16147, "0,3,0,0,The '&LOOPBREAK' and '&LOOPCHECK' special literals are not valid outside of a loop."},
    // Host messages of the generators, reported through the host message log.
    {16108, "0,3,2,0,An internal error occurred.  Error 10108.  Contact Support."},
    {16110, "0,3,2,0,A database services error occurred.  Error 10110.  Contact Support."},
    {16701, "0,1,2,0,Error reading Mapping Record.  Map name is \"%s\"."},
    {16702, "0,1,2,0,Error reading Mapping List.  Map name is \"%s\"."},
    {16703, "0,1,2,0,Error reading Element Mapping.  Map name is \"%s\".  Segment is \"%s\"."},
    {16704, "0,1,2,0,Error reading Data Format Record.  Map name is \"%s\"."},
    {16705, "0,1,2,0,Error reading Data Format Field.  Map name is \"%s\"."},
    {16706, "0,1,2,0,Error reading Data Format Structure.  Map name is \"%s\"."},
    {16707, "0,1,2,0,Error reading Element Rule.  Map name is \"%s\".  Segment is \"%s\".  Element is "
            "\"%s\"."},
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
    {16718, "0,1,2,0,Mapped field name \"%s\" is not defined."},
    {16719, "0,1,2,0,Structure \"%s\" used to qualify loop \"%s\" is not defined."},
    {16720, "0,1,2,0,Structure \"%s\" used to qualify segment \"%s\" is not defined."},
    {16721, "0,1,2,0,Application control field \"%s\" is not defined."},
    {16722, "0,1,2,0,Beginning or ending structure name \"%s\" is not defined."},
    {16723, "0,1,2,0,Data format field name \"%s\" is not defined."},
    {16724, "0,1,2,0,Element \"%s\" used to qualify loop \"%s\" has no qualifying value."},
    {16725, "0,1,2,0,Element \"%s\" used to qualify segment \"%s\" has no qualifying value."},
    {16726, "0,1,2,0,Selected mandatory data elements in segment \"%s\" are not mapped."},
    {16727, "0,1,2,0,The first segment \"%s\" of loop \"%s\" is not mapped."},
    {16728, "0,1,2,0,Warning:  selected mandatory segment \"%s\" is not mapped."},
    {16729, "0,1,2,0,Mapping \"%s\" for loop \"%s\" was not found."},
    {16730, "0,1,2,0,Mapping \"%s\" for segment \"%s\" was not found."},
    {16731, "0,1,2,0,Mapping \"%s\" for data element \"%s\" was not found."},
    {16732, "0,1,2,0,Mapping \"%s\" for qualified data element \"%s\" was not found."},
    {16733, "0,1,2,0,Program error -- insufficient buffer to process the data format."},
    {16734, "0,1,2,0,Program error -- insufficient buffer to process the base structure in the data format."},
    {16735, "0,1,2,0,Program error -- insufficient buffer to process the literal table."},
    {16736, "0,1,2,0,No segments found for map."},
    {16737, "0,1,2,0,Data format \"%s\" is not defined."},
    {16738, "0,1,2,0,No mapping found for qualified mapping \"%s\" on segment \"%s\"."},
    {16739, "0,1,2,0,No mapping provided for base node in base map \"%s\"."},
    {16740, "0,1,2,0,Generic mapping in base \"%s\" map name \"%s\" does not exist."},
    {16741, "0,1,2,0,Structure \"%s\" associated with segment \"%s\" in EDI standard \"%s\" is not "
            "defined in target data format \"%s\"."},
    {16742, "0,1,2,0,Field \"%s\" associated with data element \"%s\" in segment \"%s\" in EDI standard "
            "\"%s\" is not defined in target data format \"%s\"."},
    {16743, "0,1,2,0,Field \"%s\" associated with data element \"%s\" in segment \"%s\" in EDI standard "
            "\"%s\" does not have the same length or data type as the field in target data format \"%s\"."},
    {16744, "0,1,2,0,SAMEAS value of \"%s\" used in data element \"%s\" does not identify a data element "
            "in segment \"%s\"."},
    {16745, "0,1,2,0,Data element \"%s\" in segment \"%s\" mixes SAMEAS with other mappings."},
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
    // Messages of the send/receive map loader.
    {15881, "0,1,2,0,The structure \"%s\" used to qualify the \"%s\" segment in table %d at position %d does "
            "not exist."},
    {15882,
     "0,1,2,0,The data format name \"%s\", which is referred to in an element of the \"%s\" segment in "
     "table %d at position %d does not exist."},
    {15883, "0,1,2,0,The map \"%s\" qualifies the \"%s\" segment in table %d at position %d by a number too "
            "large for the control string."},
    {15884, "0,1,2,0,The value %ld of \"%s\" in %s \"%s\" does not fit its field of the control string, "
            "which holds %ld to %ld.  The compile was stopped."},
    // Messages of the mapping command language.
    {16749, "0,1,2,0,The data format contains one or more incomplete structures."},
    {16751, "0,1,2,0,Unexpected exception creating control string. "},
    {16752, "0,1,2,0,Exception text: %s."},
    {16753, "0,1,2,0,Unable to load document detail for: %s/%s."},
    {16754, "0,1,2,0,Mapping database error: %s."},
    {16755, "0,1,2,0,Map command error: %s."},
    {16756, "0,1,2,0,Detected in command: %s."},
    // Messages of the control-string objects.
    {16881, "0,1,2,0,Control Strings can only be exported using tagged format."},
    {16882, "0,3,2,0,Warning: The map type can not be determined.  Therefore, you will not be able to select "
            "usages for export with the control string."},
    // Messages of the envelope compile.
    {16883, "0,1,2,0,The envelope standard %s cannot be compiled: the system has no server platform."},
    {16890,
     "0,1,2,0,The envelope standard %s cannot be compiled: it or one of its envelope segments could not "
     "be read, or a segment holds more elements than a control string takes."},
    // Messages of the send/receive map compile.
    {16884, "0,1,2,0,The map %s cannot be compiled: the system has no server platform."},
}};
} // namespace

// The placeholders bind the code that reports a message: under printf rules its arguments must
// agree in count, order and type. 15881 takes two strings and then two ints, the table and the
// position. 15884 takes a long, three strings and two more longs, so a value of 40000 in a field
// that holds 0 to 32767 passes 40000 first and 0 and 32767 last. %ld and %d are not
// interchangeable, since a long can be wider than an int. Rewording a text so that two names swap
// places silently swaps them in the message, as both are %s.
std::span<const StringEntry> strings::Compile() {
    // The span covers the 98 entries without copying them. It stays valid after the return because
    // the array is a namespace constant that lives as long as the program; as an ordinary local
    // variable it would be gone by then. Being constexpr, the array is also complete before any
    // run-time initialisation starts. Two texts quote a number tied to their id, 6000 below it:
    // 16108 says "Error 10108" and 16110 says "Error 10110", so giving either a new id means
    // looking at its wording as well.
    return kCompileStrings;
}
