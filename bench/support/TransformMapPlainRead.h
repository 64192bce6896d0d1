// The baseline read of a data transformation map's compile: the map's and its source format's rows, one plain
// SELECT per table, on a connection that has met the tables before.
#pragma once

#include <string>

class CDatabase;

// The map's header, syntax, reference, node, command and local-variable rows, the format dictionary's
// header, member, record and field rows, and the DTD rows of the XML dictionary when one is named; seconds.
double ReadTransformMapPlain(CDatabase& plain, const std::string& qualifier, const std::string& map,
                             const std::string& dictionary, const std::string& xmlDictionary = {});
