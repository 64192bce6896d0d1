// The environment that a compile or a literal check hands to the generator modules: the return and reason
// codes of the last request, the service table and the handler objects that answer record and message
// requests. InitCbs prepares it; fxxzc (ServiceDispatcher.h) answers the requests.
#pragma once

#include "compile/generator/EditsService.h"
#include "compile/generator/ServiceBlocks.h"

#include <cstdint>
#include <string_view>
#include <variant>

namespace csgen {

class CDataFormatRecordHandler;
class CMapRecordHandler;
class CStandardRecordHandler;
class CCtrlString;
class CHostMsgLog;

// Return codes.
inline constexpr std::int32_t kRcOk = 0;
inline constexpr std::int32_t kRcNoMemory = 4;
inline constexpr std::int32_t kRcRecordError = 8;
inline constexpr std::int32_t kRcSevereError = 12;
inline constexpr std::int32_t kRcNotRecognised = -2;
inline constexpr std::int32_t kRcNotLoaded = -3;

// Reason codes that go with return code 8 (and 12).
inline constexpr std::int32_t kReasonNotFound = 4;
inline constexpr std::int32_t kReasonRecordError = 8;
inline constexpr std::int32_t kReasonTooManyRecords = 12;
inline constexpr std::int32_t kReasonSevere = -1;

// Function codes of ENVSERV and ERRORS.
inline constexpr std::int16_t kFxxGetm = 10;
inline constexpr std::int16_t kFxxFrem = 11;
inline constexpr std::int16_t kLocalTime = 110;
inline constexpr std::int16_t kReportHostMessage = 2;

// DATABASE record groups.
inline constexpr std::int16_t kGroupStandard = 16;
inline constexpr std::int16_t kGroupDataFormat = 32;
inline constexpr std::int16_t kGroupMap = 48;
inline constexpr std::int16_t kGroupControlString = 64;

// Positions of the served entries in the service table.
inline constexpr int kEntryEnvServ = 0;
inline constexpr int kEntryEdits = 1;
inline constexpr int kEntryErrors = 3;
inline constexpr int kEntryDatabase = 7;

// The further arguments of a request, one kind per service.
struct MemoryRequest { // ENVSERV 10 and 11
    void** area;
    const std::int32_t* size;
};
struct TimeRequest { // ENVSERV 110
    HostTimeRecord* time;
};
struct ErrorRequest { // ERRORS 2
    ERRORICB* block;
};
struct DatabaseRequest { // DATABASE
    RSCB* control;
    RSDB* data;
};
using ServiceArguments =
    std::variant<MemoryRequest, TimeRequest, ErrorRequest, DatabaseRequest, EditsRequest>;

struct ServiceEnvironment;
using ServiceDispatch = ServiceEnvironment& (*)(const ServiceEntry&, ServiceEnvironment&,
                                                const FunctionBlock&, const ServiceArguments&);

inline constexpr int kServiceEntryCount = 22;

struct ServiceTable {
    ServiceEntry entries[kServiceEntryCount];
    ServiceDispatch dispatcher; // fxxzc, for modules that only hold the table
};

struct ServiceEnvironment {
    std::int32_t returnCode;
    std::int32_t reasonCode;
    ServiceTable* table;
    CDataFormatRecordHandler* dataFormatLoader;
    CMapRecordHandler* mapLoader;
    CStandardRecordHandler* standardLoader;
    CCtrlString* controlStringWriter;
    CHostMsgLog* hostMessageLog;
};

// Zero-fills both blocks, stores the table and the handlers (any may be null), names the 22 entries and
// stores the dispatcher's address. Returns 1.
int InitCbs(ServiceEnvironment& environment, ServiceTable& table, CDataFormatRecordHandler* dataFormatLoader,
            CMapRecordHandler* mapLoader, CStandardRecordHandler* standardLoader,
            CCtrlString* controlStringWriter, CHostMsgLog* hostMessageLog);

// A service entry of the module's own (length 32) for the 8-character name and argument count.
ServiceEntry MakeServiceEntry(std::string_view name, std::int16_t argumentCount);

// A function block for the code.
constexpr FunctionBlock MakeFunctionBlock(std::int16_t function) {
    return FunctionBlock{4, function};
}

} // namespace csgen
