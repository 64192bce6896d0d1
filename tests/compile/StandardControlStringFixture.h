// The standards the standard and envelope control-string tests read: the envelope dictionary X (with its
// envelope values and six envelope segments), the dictionary XA of the same letters, and the transaction 850
// of XA, ST BEG N1(N3) PO1(PID) CTT SE, whose segments carry simple elements, a composite and a note; the
// transaction 856 whose string the golden files hold, ST BIN N1(N3) REF SE with a composite of four in REF;
// and the requests of record group 16 as the generators send them.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CDatabase;
class CEDILogicalDB;
namespace csgen {
class CStandardRecordHandler;
}

namespace stdcs {

inline constexpr const char* kEnvelope = "X";
inline constexpr const char* kDictionary = "XA";
inline constexpr const char* kTransaction = "850";
inline constexpr const char* kGoldenTransaction = "856";
// A DESCRIPT of 80 characters: the records carry the first 50.
std::string LongDescription();

// The tables with the qualifier in front (none when empty); the delimiters are binary columns, written as
// the server's literal form wants them.
void WriteStandards(CDatabase& db, const std::string& qualifier, bool postgres);

struct Answer {
    std::int32_t returnCode = 0;
    std::int32_t reasonCode = 0;
    std::int32_t count = 0;
    std::string records; // the bytes after the 16-byte head
};

// Sends the group-16 request of the function through the dispatcher with the key's four 8-character
// fields and a data block of `areaLength` bytes (head included).
Answer Ask(csgen::CStandardRecordHandler& loader, std::int16_t function, const std::string& dictionary,
           const std::string& transaction, const std::string& segment, const std::string& element,
           std::int16_t areaLength = 4016);

// Compiles the transaction as the data transformation compile does (the standard loaded as kind 301, the
// rows stored in EDICSTX) and saves its rows: the generator's status, or -1 when the standard cannot be
// loaded, -2 when the stored set cannot be opened, -3 when the save fails. `afterLoad` runs between the
// load and the generator.
int CompileTransaction(CEDILogicalDB& system, const std::string& dictionary, const std::string& transaction,
                       const std::string& platform, const std::function<void()>& afterLoad = {});

} // namespace stdcs
