/*
 * Supplies the message texts for system profile pages, receive and send usages, trading partners
 * and map rules as one constant table, reached through Partner(). The texts have the same shape
 * throughout: four comma-separated numbers, then the wording, some of it with a placeholder. The
 * code holds wording only; the checks that lead to these messages, the lookup by number and the
 * formatting belong to its users. One text is kept as a separate constant and used by two entries,
 * so both numbers give identical wording.
 */
#include "resources/strings/StringTables.h"

#include <array>

namespace {
// A rule's map is chosen on the rule's page and in its copy dialog; both report a map without base alike.
constexpr const char* kMapWithoutBase =
    "0,1,2,0,Unable to select map \"%s\" because the map does not have a base document defined.  Edit the "
    "map to indicate the base map, then save the updated map.  A map rule for that map can be added after "
    "the save ";

// The element type and count are deduced from the initialisers, which is why each entry spells out
// StringEntry: a bare braced pair would give std::array nothing to deduce from. Entries 16801 and
// 16811 both point at kMapWithoutBase, so editing it changes both; to make one differ, give it a
// literal of its own. Limits such as 35 characters in 15302, or 8 in 15306, are plain words, not
// placeholders, and do not follow a change in the check. The wording itself contains commas, as in
// 15304, so a parser must stop splitting after the fourth one.
constexpr std::array kPartnerStrings = {
    // System profile pages
    StringEntry{14501, "0,3,2,0,Unable to load combo box.  Control Id is \"%d\"."},
    // Receive and send usages
    StringEntry{15301, "0,3,0,0,Enter either an application routing sender or receiver."},
    StringEntry{15302,
                "0,3,0,0,Receive usage key value (application routing) , has more than 35 characters."},
    StringEntry{15303,
                "0,3,0,0,The generic envelope profile name following the ampersand (&) must be from 1 to 6 "
                "characters."},
    StringEntry{15304,
                "0,3,0,0,The Internal Trading Partner ID is not valid.  For a send map, a generic usage is "
                "defined in the internal trading partner ID by an ampersand (&) in position 1 followed by "
                "a 3 character routing code."},
    StringEntry{15305,
                "0,3,0,0,The TP Nickname is not valid.  For a receive map, a generic usage is defined in "
                "the TP Nickname by an ampersand (&) in position 1."},
    StringEntry{15306,
                "0,3,0,0,The Data Format ID is too long for a generic send usage.  The data format ID must "
                "be 8 characters or less in order to define a generic usage."},
    StringEntry{15307,
                "0,3,0,0,Unable to save.  You have specified that this usage is to be the active usage for "
                "this TP Nickname, transaction ID, and sender/receiver combination.  There currently is "
                "another active usage that cannot be deactivated because that usage is locked."},
    StringEntry{15308,
                "0,3,0,0,Unable to save.  You have specified that this usage is to be the active usage for "
                "this Internal Trading Partner ID and data format combination.  There currently is "
                "another active usage that cannot be deactivated because that usage is locked."},
    StringEntry{15309,
                "0,3,0,0,The \"Receiving Trading Partner TP Nickname\" field is required and must be at "
                "least 1 character long."},
    StringEntry{15310,
                "0,3,2,0,Unable to add every validation table to the list.  The tables listed so far can be "
                "chosen; close the editor and open it again to list the others.  Control Id is \"%d\"."},
    // Trading partners
    StringEntry{15340,
                "0,3,0,0,If entered, the combination of Network Account and Network User ID must be unique "
                "for each Trading Partner.  The \"%s\" trading partner uses this combination of Account/User "
                "ID."},
    StringEntry{15341,
                "0,3,0,0,If entered, the combination of Interchange Qualifier and Interchange ID must be "
                "unique for each Trading Partner.  The \"%s\" trading partner uses this combination of "
                "Qualifier/ID."},
    // Map rules
    StringEntry{16801, kMapWithoutBase},
    StringEntry{16811, kMapWithoutBase},
    StringEntry{16821,
                "0,1,0,0,Either the process field or the receiving and sending trading partner fields are "
                "required.  The process field can not be specified if the receiving and sending trading "
                "partner fields are specified.  If either the receiving or sending trading partner field is "
                "specified, the other must be specified also."},
    StringEntry{16822,
                "0,3,0,0,Unable to save this map rule.  You have indicated that this map rule is to be the "
                "active rule for this combination of syntax type, dictionary, document Id, process, sending "
                "trading partner Id, receiving trading partner Id and usage indicator.  There currently is "
                "another active map rule meeting this criteria that cannot be deactivated because it is "
                "locked. "},
    StringEntry{16901,
                "0,3,0,0,An invalid Group Control Number mask value was entered. Please enter a valid mask "
                "value."},
    StringEntry{16902,
                "0,3,0,0,An invalid Transaction Control Number mask value was entered. Please enter a valid "
                "mask value."},
};
} // namespace

// The constant std::array converts to a span over its own elements, with the length taken from the
// array type, so adding or removing an entry needs no change here. Callers get a pointer and a
// count, not a copy, and both remain good until the program ends. The view starts at 14501 and
// ends at 16902, and its numbers currently ascend, but nothing enforces that. Code that treats all
// the string tables alike must not count on the order, since the object manager and shell tables
// do not keep it.
std::span<const StringEntry> strings::Partner() {
    return kPartnerStrings;
}
