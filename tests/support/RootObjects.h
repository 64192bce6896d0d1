// A stored object reached by the value of its first key field: opened as a list window opens it, or written
// by the core export walk into an export file. The tests and the benchmarks that export objects share it.
#pragma once

#include <string>
#include <vector>

class CEDILogicalDB;
class CEDIObject;
class CEIFile;

// Opens the object on the records whose first field holds the text, as a list window's Open does; TRUE when
// the open found records.
bool OpenOnFirstField(CEDIObject& object, const std::string& text);

// Writes the root object of the type whose first field holds the key, with the related kinds an export
// dialog would include, then the trailer; false after a report.
bool ExportRoot(CEDILogicalDB& system, int rootType, const std::string& key, const std::vector<int>& included,
                CEIFile& file);
