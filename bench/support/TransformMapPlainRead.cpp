/*
 * Adds up the seconds of two or three groups of plain fetches, each group keyed by its own column.
 */
#include "bench/support/TransformMapPlainRead.h"

#include "bench/support/BenchSystem.h"

double ReadTransformMapPlain(CDatabase& plain, const std::string& qualifier, const std::string& map,
                             const std::string& dictionary, const std::string& xmlDictionary) {
    double seconds = FetchTablesPlainTimed(
        plain, qualifier,
        {"EDIMAPHEAD", "EDIMAPSYNTAX", "EDIMAPREF", "EDIMAPNODES", "EDIMAPCMDS", "EDIMAPLCLVAR"}, "MAPID",
        map);
    // The key is the dictionary alone, so a dictionary with several formats has the rows of all of
    // them read.
    seconds += FetchTablesPlainTimed(
        plain, qualifier, {"EDIADFHEADER", "EDIADFHDRMEM", "EDIADFRECORD", "EDIADFRECMEM", "EDIADFFIELD"},
        "DICTIONARYNAME", dictionary);
    if (!xmlDictionary.empty())
        seconds += FetchTablesPlainTimed(plain, qualifier, {"EDIDTD"}, "DICT", xmlDictionary);
    return seconds;
}
