// Reading one stored control string back and printing it field by field, so that what the generators
// wrote can be compared with layouts worked out by hand: the rows' chain is checked, the records' data
// joined and decoded in the byte order and character set of the platform it was compiled for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CEDILogicalDB;

struct StoredControlStringRow {
    std::int32_t csLinum = 0;
    std::string csCont;
    std::int32_t csBytes = 0;
    std::vector<std::byte> strings;
};

// The rows of the detail table (EDIMAPCSTDET, EDIADFCSTDET, EDIENVCSTDET or EDICSTX) with the MAPID and
// CSTYPE (blank padded to 4), by line number. False with `error` for another table or a failed read.
bool ReadControlStringRows(CEDILogicalDB& system, const std::string& table, const std::string& mapId,
                           const std::string& csType, std::vector<StoredControlStringRow>& rows,
                           std::string& error);

// The text of the control string of the rows (in line order), decoded for the platform. False with
// `error` when the chain is broken (line numbers from 1 without gaps, "1" on every row but the last, CSBYTES
// the data length + 44) or the string's own offsets do not fit its length.
bool DumpControlString(const std::string& csType, const std::vector<StoredControlStringRow>& rows,
                       const std::string& platform, std::string& text, std::string& error);
