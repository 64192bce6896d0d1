#include "resources/strings/StringTables.h"

namespace {
constexpr StringEntry kObjmgrStrings[] = {
    {13502, "4,2,0,0,Are you sure you want to delete this query?"},
    {13503, "0,1,0,0,This query is read-only."},
    {13504, "0,1,0,0,The query \"%s\" of type \"%s\" does not exist."},
    {13505,
     "0,3,0,0,The value %s of the condition on \"%s\" in the query \"%s\" is not a valid value for that "
     "column."},
    {13506, "0,3,0,0,The query \"%s\" holds SQL text that is not a single statement and cannot be run."},
};
} // namespace

std::span<const StringEntry> strings::Objmgr() {
    return kObjmgrStrings;
}
