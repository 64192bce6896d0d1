/*
 * Fills the string table from the client's twelve parts, one Install call each, on the first call
 * only.
 */
#include "resources/strings/StringTables.h"

void InstallClientStrings() {
    // An exception from an Install call leaves this static uninitialised, so the next call would
    // run the list again from Core.
    static const bool installed = [] {
        StringTable::Install(strings::Core());
        StringTable::Install(strings::CoreRegistry());
        StringTable::Install(strings::Shell());
        StringTable::Install(strings::Objmgr());
        StringTable::Install(strings::Editor());
        StringTable::Install(strings::Standards());
        StringTable::Install(strings::Dataformat());
        StringTable::Install(strings::Partner());
        StringTable::Install(strings::Mapedit());
        StringTable::Install(strings::Compile());
        StringTable::Install(strings::Exchange());
        StringTable::Install(strings::Copybook());
        return true;
    }();
    (void)installed;
}
