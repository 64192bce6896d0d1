// The stored definition of one send or receive map, read in one statement per table (EDIMAPHEAD,
// EDIMAPAPPLCNTL, EDIMAPSEG, EDIMAPELE) and grouped the way the map loader walks it: the segment rows of one
// child below one parent occurrence in OCCURNO order, and the element rows of one element position of one
// occurrence in key order (ELEREPEATNO, ELEOCCURNO, QUALPATH, UNIQUEID).
#pragma once

#include "platform/base/Types.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class CEDILogicalDB;

struct MapHeaderRow {
    std::string description, standard, transaction, dictionary, dataFormat, mapType, compileRequired,
        fullCheck;
};

struct MapApplControlRow {
    std::string path, field;
    std::int16_t length = 0;
};

struct MapSegmentRow {
    long occurrence = 0;
    // The host reads a qualifying occurrence back into 16 bits.
    std::int16_t qualifyingOccurrence = 0;
    long qualifyingPosition = 0;
    long qualifyingSubPosition = 0;
    std::string path, qualifier;
    std::int16_t node = -1, parentNode = -1; // -1: empty
    std::string hl03, parentHl03, hlFieldHl03, hlFieldParentHl03;
};

struct MapElementRow {
    std::string path, field;
    long qualifyingPosition = 0, qualifyingSubPosition = 0;
    std::string qualifier;
    std::string translationTable, userExit, codeList;
    std::int16_t dateEdit = 0, substringPosition = 0, substringLength = 0; // as the rule record holds them
    std::array<std::string, 8> accumulators;                               // ACCUM1, ACTION1, ... ACTION4
    std::string snippet;
};

class MapDefinitionRows {
public:
    // Error type 3 when a read fails or a stored number does not fit its host field (after a message naming
    // it), 1 when the map has no header row; 0 after success.
    int Read(CEDILogicalDB& system, const std::string& map);

    const MapHeaderRow& Header() const { return m_header; }
    const std::vector<MapApplControlRow>& ApplControls() const { return m_applControls; }
    // The rows of the child (table, position) below the parent occurrence.
    const std::vector<MapSegmentRow>& Segments(long table, long position, long parentTable,
                                               long parentPosition, long parentOccurrence) const;
    bool HasElements(long table, long position, long occurrence) const;
    const std::vector<MapElementRow>& Elements(long table, long position, long occurrence,
                                               long elementPosition, long subPosition) const;

private:
    using SegmentKey = std::array<long, 5>;
    using ElementKey = std::array<long, 5>;
    BOOL ReadHeader(CEDILogicalDB& system, bool& found);
    BOOL ReadApplControls(CEDILogicalDB& system);
    BOOL ReadSegments(CEDILogicalDB& system);
    BOOL ReadElements(CEDILogicalDB& system);

    std::string m_map;
    MapHeaderRow m_header;
    std::vector<MapApplControlRow> m_applControls;
    std::map<SegmentKey, std::vector<MapSegmentRow>> m_segments;
    std::set<std::array<long, 3>> m_mappedOccurrences;
    std::map<ElementKey, std::vector<MapElementRow>> m_elements;
};
