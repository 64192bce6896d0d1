// What the map loader's database tests read: the standards MS and MF (MF of envelope type "F", whose second
// data format is the sample ORDERS) with the transactions
//   T05: ST EL1 EL4 REF SE - EL1 holds E1, the composite C3 (K1 K2 K3), E3 and the composite C2 (K4 K5)
//        with a note over positions 1-4; EL4 four simple elements E1-E4 (E4 of an empty requirement) and two
//        notes; REF (max use 5) E1 E2;
//   T15: ST, REF at 2-9, the loop LP at 10 (repeat 5) over N1 N3 N4 PER at 11-14, and SE at 15;
// and send maps over them saved through the map objects, as the map editor saves them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class CDatabase;
class CEDILogicalDB;

namespace maploader {

inline constexpr const char* kStandard = "MS";
inline constexpr const char* kEnvelopeF = "MF";

void WriteStandards(CDatabase& db, const std::string& qualifier);
// Of those, MF alone with its T05.
void WriteEnvelopeFStandard(CDatabase& db, const std::string& qualifier);
// The segment and data element descriptions of MF that name structures and fields of its second data format
// ORDERS: every segment of T05 ORDHDR; EL4 of E1 (N0 of 8, the field ORDNO) and E2 (DT of 8, the field
// given).
void WriteSecondFormatRows(CDatabase& db, const std::string& qualifier, const std::string& secondField);
// The transaction TBG of MS: ST and BIG (max use 2), whose one member CBIG is a composite of 9,999
// components, the last of element sequence 10,000.
void WriteWideComposite(CDatabase& db, const std::string& qualifier);

struct SegmentMapping {
    int table;
    int position;
    int occurrence;
    int parentTable = 0;
    int parentPosition = 0;
    int parentOccurrence = 0;
    int qualifyingOccurrence = 0;
    int qualifyingPosition = 0;
    int qualifyingSubPosition = 0;
    std::string path = "";
    std::string qualifier = "";
    std::string node = "";
    std::string parentNode = "";
    std::string hl03 = "";
    std::string parentHl03 = "";
    std::string hlField = "";
    std::string hlParentField = "";
};

struct ElementMapping {
    int table;
    int position;
    int occurrence;
    int elementPosition;
    int subPosition = 0;
    int mappingOccurrence = 1;
    std::string path = "";
    std::string field = "";
    int qualifyingPosition = 0;
    int qualifyingSubPosition = 0;
    std::string qualifier = "";
    std::string translationTable = "";
    std::string snippet = "";
};

struct ApplControl {
    std::string path;
    std::string field;
    int length;
};

struct MapDefinition {
    std::string name;
    std::string standard = kStandard;
    std::string transaction = "T05";
    std::string mapType = "S";
    std::string description = "Map";
    std::vector<ApplControl> applControls = {};
    std::vector<SegmentMapping> segments = {};
    std::vector<ElementMapping> elements = {};
};

// Saves the map through a map object manager; FALSE when the save fails.
bool SaveMap(CEDILogicalDB& system, const MapDefinition& map);

} // namespace maploader

class COldMap;

namespace maploader {

struct MapAnswer {
    std::int32_t returnCode = 0;
    std::int32_t reasonCode = 0;
    std::int32_t count = 0;
    std::string records; // the records, one after another
};

// Sends the group-48 request of the function through the dispatcher (the key names the map and segment): the
// many-record functions 5 and 6 into a work buffer, the others into a block that holds one record.
MapAnswer Ask(COldMap& loader, std::int16_t function, std::int32_t segmentSequence,
              std::int32_t elementSequence = 0, const std::string& segment = "", const std::string& map = "");

template <class Record> Record RecordAt(const std::string& records, std::size_t index = 0) {
    Record record;
    std::memcpy(&record, records.data() + index * sizeof record, sizeof record);
    return record;
}

} // namespace maploader
