// The data format ORD that the data-format control-string tests compile, and the compile itself as the
// data transformation compile runs it for one format: the long loader, the environment, the stored set of
// EDICSTX (kind 706) and its save.
#pragma once

#include <string>

class CDatabase;
class CEDILogicalDB;
class DataFormatFixture;

namespace dfcs {

inline constexpr const char* kFormat = "ORD";
// The text of the stored string through the decoder, worked out by hand from the layouts.
inline constexpr const char* kGoldenFile = "/controlstrings/df-ord.txt";

// ORD in the sample dictionary: record HDR (id "01") of RTYPE (CH 2), ORDNUM (N2 8) and the structure PTY
// (3 times PNAME, AN 20); ORDNUM the first special field, PNAME the third, HDR the beginning structure.
// `headerTable` is the format header table as the statements name it (with its qualifier).
void WriteOrdFormat(DataFormatFixture& writer, CDatabase& db, const std::string& headerTable);

// Compiles the format of the dictionary for the platform and saves its rows in one transaction: the
// generator's status, or -1 when the format cannot be loaded, -2 when its stored set cannot be opened, -3
// when the save fails.
int CompileFormat(CEDILogicalDB& system, const std::string& dictionary, const std::string& format,
                  const std::string& platform);

} // namespace dfcs
