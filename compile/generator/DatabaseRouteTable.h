// Which handler operation answers each DATABASE record group and function. The group also names the
// handler: 16 the standard loader, 32 a data-format loader, 48 the map loader, 64 the control-string store.
#pragma once

#include "compile/generator/CtrlString.h"
#include "compile/generator/RecordHandlers.h"

#include <array>
#include <cstdint>

namespace csgen {

using RecordAnswer = BOOL (*)(CRecordHandler& handler, ServiceEnvironment& environment, RSCB& control,
                              RSDB& data);

// One line of the route table. A function number has meaning only together with its group:
// function 5 is rscrasu in group 16 but rtprasu in group 48.
struct DatabaseRoute {
    std::int16_t group;
    std::int16_t function;
    RecordAnswer answer;
};

// Each instantiation is an ordinary function with the one signature RecordAnswer, which lets
// operations of unrelated handler classes share a table. Virtual operations still reach the
// override of the actual object, such as CDataFormatRecords::rtdrsfd.
template <class Handler, BOOL (Handler::*Operation)(ServiceEnvironment&, RSCB&, RSDB&)>
BOOL CallRecordHandler(CRecordHandler& handler, ServiceEnvironment& environment, RSCB& control, RSDB& data) {
    // The downcast is not checked at run time: the caller must pass the handler that belongs to
    // the route's group, or the behaviour is undefined.
    return (static_cast<Handler&>(handler).*Operation)(environment, control, data);
}

// Each used row of kDatabaseRequestTable needs its group and function here; row 27 (16, 17), for
// example, leads to rscraduComposite. Keep the array size equal to the number of entries, as a
// larger size would leave zeroed routes with a null `answer`.
inline constexpr std::array<DatabaseRoute, 17> kDatabaseRouteTable{{
    {kGroupStandard, 1, &CallRecordHandler<CStandardRecordHandler, &CStandardRecordHandler::rscrstd>},
    {kGroupStandard, 2, &CallRecordHandler<CStandardRecordHandler, &CStandardRecordHandler::rscrtrd>},
    {kGroupStandard, 3, &CallRecordHandler<CStandardRecordHandler, &CStandardRecordHandler::rscrsgd>},
    {kGroupStandard, 4, &CallRecordHandler<CStandardRecordHandler, &CStandardRecordHandler::rscrded>},
    {kGroupStandard, 5, &CallRecordHandler<CStandardRecordHandler, &CStandardRecordHandler::rscrasu>},
    {kGroupStandard, 7, &CallRecordHandler<CStandardRecordHandler, &CStandardRecordHandler::rscradu>},
    {kGroupStandard, 17,
     &CallRecordHandler<CStandardRecordHandler, &CStandardRecordHandler::rscraduComposite>},
    {kGroupDataFormat, 2, &CallRecordHandler<CDataFormatRecordHandler, &CDataFormatRecordHandler::rtdrsfd>},
    {kGroupDataFormat, 6, &CallRecordHandler<CDataFormatRecordHandler, &CDataFormatRecordHandler::rtdrsse>},
    {kGroupMap, 3, &CallRecordHandler<CMapRecordHandler, &CMapRecordHandler::rtprstp>},
    {kGroupMap, 5, &CallRecordHandler<CMapRecordHandler, &CMapRecordHandler::rtprasu>},
    {kGroupMap, 6, &CallRecordHandler<CMapRecordHandler, &CMapRecordHandler::rtpradu>},
    {kGroupMap, 7, &CallRecordHandler<CMapRecordHandler, &CMapRecordHandler::rtprssu>},
    {kGroupMap, 9, &CallRecordHandler<CMapRecordHandler, &CMapRecordHandler::rtprsdd>},
    {kGroupMap, 29, &CallRecordHandler<CMapRecordHandler, &CMapRecordHandler::rtprrul>},
    {kGroupControlString, 20, &CallRecordHandler<CCtrlString, &CCtrlString::rcsisrt>},
    {kGroupControlString, 40, &CallRecordHandler<CCtrlString, &CCtrlString::rcsdlet>},
}};

} // namespace csgen
