// The objects that answer DATABASE requests of the generator modules: the loaders of standards, data
// formats and maps (the compile drivers provide them) and, through CCtrlString, the control-string store.
// Each answer fills the data block, or the work buffer its list form names, and reports a failure in the
// environment's return and reason codes (CHostMsgLog::edirser). The data block's length bounds what an
// answer may write into it.
#pragma once

#include "compile/generator/ServiceEnvironment.h"
#include "platform/base/Types.h"

#include <string>

namespace csgen {

class CRecordHandler {
public:
    virtual ~CRecordHandler() = default;
};

// Record group 16.
class CStandardRecordHandler : public CRecordHandler {
public:
    virtual BOOL rscrstd(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 1 standard
    virtual BOOL rscrtrd(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 2 transaction
    virtual BOOL rscrsgd(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 3 segment
    virtual BOOL rscrded(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 4 data element
    virtual BOOL rscrasu(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 5 segment usages
    // 7 data-element usages of a segment
    virtual BOOL rscradu(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0;
    // 17 component usages of a composite: the same service with the composite's key field; a handler that
    // does not tell them apart answers both alike.
    virtual BOOL rscraduComposite(ServiceEnvironment& environment, RSCB& control, RSDB& data) {
        return rscradu(environment, control, data);
    }
};

// Record group 32.
class CDataFormatRecordHandler : public CRecordHandler {
public:
    virtual BOOL rtdrsfd(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 2 header
    virtual BOOL rtdrsse(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 6 member
    // The name of the data format this loader holds.
    virtual std::string GetAdfName() const = 0;
};

// Record group 48.
class CMapRecordHandler : public CRecordHandler {
public:
    virtual BOOL rtprstp(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 3 map header
    virtual BOOL rtprasu(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 5 segment usages
    virtual BOOL rtpradu(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 6 element usages
    virtual BOOL rtprssu(ServiceEnvironment& environment, RSCB& control,
                         RSDB& data) = 0; // 7 one segment usage
    virtual BOOL rtprsdd(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 9 element mapping
    virtual BOOL rtprrul(ServiceEnvironment& environment, RSCB& control, RSDB& data) = 0; // 29 element rule
    // The loader of the map's own data format, or null.
    virtual CDataFormatRecordHandler* GetAdf() = 0;
};

} // namespace csgen
