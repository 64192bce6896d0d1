// The standard rows a map's element usages are built from, for the segments of the map's transaction only:
// their members (EDISTDSGD) and "N" notes (EDISTDSGN), the components of the composites among the members
// (EDISTDDED) and the data elements of both (EDISTDDEH). One statement per table (per thousand names), so
// that asking for every segment usage's elements sends no further query.
#pragma once

#include "compile/standard/StandardRowCache.h"
#include "platform/base/Types.h"

#include <string>
#include <vector>

class CEDILogicalDB;

class MapStandardRows {
public:
    // FALSE when a read fails (the rows are then empty).
    BOOL Load(CEDILogicalDB& system, const std::string& dictionary, const std::vector<std::string>& segments);

    const StandardRowLists& Rows() const { return m_rows; }

private:
    std::string m_dictionary;
    std::string m_noteType = "N";
    StandardRowLists m_rows;
};
