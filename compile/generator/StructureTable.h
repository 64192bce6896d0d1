// Flattening a data format's structure tree into a table of fixed records (StructureRecord.h), read from
// the data-format loader through DATABASE group 32: the header, then every structure's own definition
// (member "000") and members in order. Record 1 is the base structure.
#pragma once

#include "compile/generator/ServiceEnvironment.h"
#include "compile/generator/WorkBuf.h"

#include <cstdint>
#include <string_view>

namespace csgen {

// Status of a load.
inline constexpr int kLoadComplete = 0;
inline constexpr int kLoadSizeOverflow = 1; // a size became kSizeOverflow; the table is complete otherwise
inline constexpr int kLoadReadFailed = 2;
inline constexpr int kLoadNotFound = 3;

inline constexpr std::size_t kShortHeaderLength = 352;
inline constexpr std::size_t kLongHeaderLength = 508;

// The short form: 16-character names, a 352-byte header into `header` when given. `records` receives the
// records (initialised here as a fixed-record buffer; the caller frees it). `recordLength` is the length
// of the records written (108). Returns the number of records.
std::int32_t LoadStructureTable(ServiceEnvironment& environment, std::string_view adfName, WorkBuf& records,
                                char* header, int* status, std::int32_t* structureCount,
                                std::int32_t* recordLength, std::int32_t* greatestDepth);
// The long form: 30-character names, a 508-byte header, records of 152 bytes.
std::int32_t LoadStructureTableLong(ServiceEnvironment& environment, std::string_view adfName,
                                    WorkBuf& records, char* header, int* status, std::int32_t* structureCount,
                                    std::int32_t* recordLength);

} // namespace csgen
