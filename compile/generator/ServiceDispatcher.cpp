/*
 * Answers a service request in two steps: the name in the entry picks the service, then the
 * function code and the kind of argument in the variant must both suit that service. Results go
 * through the pointers in the request, and the outcome is left in the environment's codes, which
 * are cleared at the start of every call. DATABASE requests take a further step, through a route
 * table and a handler picked by record group. Whichever branch ran, the codes are examined once at
 * the end, so failures are reported in a single place.
 */
#include "compile/generator/ServiceDispatcher.h"

#include "compile/generator/DatabaseRouteTable.h"
#include "compile/generator/HostMemory.h"
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/MessageServiceSink.h"
#include "compile/generator/ServiceNameTable.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace csgen {

namespace {

constexpr std::string_view kSource = "Fxxzc";
// Handed to the message sink together with kSource. They are fixed values, so edits to this file
// do not shift them.
constexpr int kNotRecognisedLine = 1385;
constexpr int kNotLoadedLine = 1398;
constexpr int kNotRecognisedRow = 90; // SD0001
constexpr int kNotLoadedRow = 91;     // SD0002

constexpr std::string_view kEnvServ = kServiceNameTable[kEntryEnvServ].name;
constexpr std::string_view kEdits = kServiceNameTable[kEntryEdits].name;
constexpr std::string_view kErrors = kServiceNameTable[kEntryErrors].name;
constexpr std::string_view kDatabase = kServiceNameTable[kEntryDatabase].name;

// AnswerEnvServ lets only functions 10 and 11 through, so the last branch can take anything but
// kFxxGetm as a release. The request holds the address of the caller's pointer: a new area is
// stored there, and an area to free is read from there.
void AnswerMemory(ServiceEnvironment& environment, std::int16_t function, const MemoryRequest& request) {
    if (!request.area || !request.size) {
        environment.returnCode = kRcNotRecognised;
    } else if (function == kFxxGetm) {
        *request.area = FxxGetm(environment, *request.size);
    } else {
        FxxFrem(*request.area, *request.size);
    }
}

void AnswerLocalTime(ServiceEnvironment& environment, const TimeRequest& request) {
    if (!request.time) {
        environment.returnCode = kRcNotRecognised;
        return;
    }
    // localtime_r fills the local tm instead of the buffer that localtime shares between calls.
    // The fields keep tm's conventions, so 5 March 2024 is stored with month 2 and year 124, and
    // GetHostDateTime adds the offsets back.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    *request.time = HostTimeRecord{local.tm_sec,  local.tm_min,  local.tm_hour, local.tm_mday, local.tm_mon,
                                   local.tm_year, local.tm_wday, local.tm_yday, local.tm_isdst};
}

void AnswerEnvServ(ServiceEnvironment& environment, std::int16_t function,
                   const ServiceArguments& arguments) {
    // get_if gives null unless the variant holds that kind, so function 110 sent with a
    // MemoryRequest ends in the last branch instead of being misread.
    const auto* memory = std::get_if<MemoryRequest>(&arguments);
    const auto* time = std::get_if<TimeRequest>(&arguments);
    if ((function == kFxxGetm || function == kFxxFrem) && memory) {
        AnswerMemory(environment, function, *memory);
    } else if (function == kLocalTime && time) {
        AnswerLocalTime(environment, *time);
    } else {
        environment.returnCode = kRcNotRecognised;
    }
}

void AnswerErrors(ServiceEnvironment& environment, std::int16_t function, const ServiceArguments& arguments) {
    const auto* request = std::get_if<ErrorRequest>(&arguments);
    // The request is judged before the log, so a wrong function answers -2 even when no message
    // log is set.
    if (function != kReportHostMessage || !request || !request->block) {
        environment.returnCode = kRcNotRecognised;
    } else if (!environment.hostMessageLog) {
        environment.returnCode = kRcNotLoaded;
    } else {
        environment.hostMessageLog->ediceml(*request->block);
    }
}

// The data-format loader that answers a group-32 request: the environment's own when the key names its data
// format, otherwise the one the map loader holds.
CDataFormatRecordHandler* ChooseDataFormatLoader(const ServiceEnvironment& environment, const RSCB& control) {
    // The name ends at the first blank or zero byte. One that fills all 16 bytes has no
    // terminator, and the search then stops at the end of the field.
    const char* keyEnd =
        std::find_if(control.key, control.key + 16, [](char c) { return c == ' ' || c == '\0'; });
    const std::string_view name(control.key, keyEnd - control.key);
    if (environment.dataFormatLoader && environment.dataFormatLoader->GetAdfName() == name) {
        return environment.dataFormatLoader;
    }
    // The name is not compared here; the caller gets whatever the map loader holds, or null.
    return environment.mapLoader ? environment.mapLoader->GetAdf() : nullptr;
}

// Null stands both for a group outside the four cases and for a handler the environment was set up
// without. AnswerDatabase has turned away unrouted requests before it calls this, so it treats
// null as an absent handler.
CRecordHandler* HandlerOfGroup(const ServiceEnvironment& environment, const RSCB& control) {
    switch (control.recordGroup) {
    case kGroupStandard:
        return environment.standardLoader;
    case kGroupDataFormat:
        return ChooseDataFormatLoader(environment, control);
    case kGroupMap:
        return environment.mapLoader;
    case kGroupControlString:
        return environment.controlStringWriter;
    default:
        return nullptr;
    }
}

void AnswerDatabase(ServiceEnvironment& environment, std::int16_t function,
                    const ServiceArguments& arguments) {
    const auto* request = std::get_if<DatabaseRequest>(&arguments);
    if (!request || !request->control || !request->data) {
        environment.returnCode = kRcNotRecognised;
        return;
    }
    RSCB& control = *request->control;
    // Group and function must match in the same row, so a function known to one group is still
    // refused for another that lacks it.
    const auto route =
        std::find_if(kDatabaseRouteTable.begin(), kDatabaseRouteTable.end(), [&](const DatabaseRoute& r) {
            return r.group == control.recordGroup && r.function == function;
        });
    if (route == kDatabaseRouteTable.end()) {
        environment.returnCode = kRcNotRecognised;
        return;
    }
    CRecordHandler* handler = HandlerOfGroup(environment, control);
    if (handler) {
        // The group that selected the route also selected the handler. Changing a case in
        // HandlerOfGroup without the route table would give a route another kind of handler.
        route->answer(*handler, environment, control, *request->data);
    } else if (control.recordGroup == kGroupDataFormat && function == 2) {
        // A data-format header that no loader holds is simply not there.
        environment.returnCode = kRcRecordError;
        // Return code 8 is one that ReportDispatchFailure passes over, so a caller can probe for a
        // data format without causing a message; -3 would cause one.
        environment.reasonCode = kReasonNotFound;
    } else {
        environment.returnCode = kRcNotLoaded;
    }
}

void ReportDispatchFailure(const ServiceEntry& entry, const ServiceEnvironment& environment,
                           std::int16_t function) {
    // The test looks at the codes, not at the branch taken, so a -2 set by AnswerEdits or by a
    // route is reported too. Other codes are left to the caller.
    if (environment.returnCode != kRcNotRecognised && environment.returnCode != kRcNotLoaded) {
        return;
    }
    const bool notRecognised = environment.returnCode == kRcNotRecognised;
    const std::array<MessageArgument, 2> arguments{std::string(entry.name, sizeof entry.name), int{function}};
    GetMessageServiceSink().ReportMessage(kSource, notRecognised ? kNotRecognisedLine : kNotLoadedLine,
                                          GetHostMessageId(notRecognised ? kNotRecognisedRow : kNotLoadedRow),
                                          arguments);
}

} // namespace

ServiceEnvironment& fxxzc(const ServiceEntry& entry, ServiceEnvironment& environment,
                          const FunctionBlock& function, const ServiceArguments& arguments) {
    // Several answers set codes only on failure, AnswerLocalTime among them. Without this reset, a
    // -2 from an earlier request would survive a successful one and be reported again.
    environment.returnCode = kRcOk;
    environment.reasonCode = 0;
    // All eight bytes are compared, so the name must be blank padded as in kServiceNameTable;
    // EDITS followed by zero bytes matches nothing.
    const std::string_view name(entry.name, sizeof entry.name);
    if (name == kEnvServ) {
        AnswerEnvServ(environment, function.function, arguments);
    } else if (name == kEdits) {
        const auto* request = std::get_if<EditsRequest>(&arguments);
        if (request) {
            AnswerEdits(environment, function.function, *request);
        } else {
            environment.returnCode = kRcNotRecognised;
        }
    } else if (name == kErrors) {
        AnswerErrors(environment, function.function, arguments);
    } else if (name == kDatabase) {
        AnswerDatabase(environment, function.function, arguments);
    } else {
        environment.returnCode = kRcNotRecognised;
    }
    ReportDispatchFailure(entry, environment, function.function);
    return environment;
}

} // namespace csgen
