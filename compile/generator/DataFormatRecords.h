// CDataFormatRecords: answers record group 32 from a loaded data format. The loader works on plain bytes
// (dataformat/ knows nothing of the request blocks); this puts the request's control block and data area in
// front of it and turns how the request ended into the environment's codes: past the end of a list is
// return code 8, reason 4; an unknown list return code 8 with the reason left as it was; an area too small
// for the record return code 8, reason 8, with nothing written.
#pragma once

#include "compile/generator/RecordHandlers.h"

class COldADF;

namespace csgen {

class CDataFormatRecords : public CDataFormatRecordHandler {
public:
    explicit CDataFormatRecords(const COldADF& loader) : m_loader(loader) {}

    BOOL rtdrsfd(ServiceEnvironment& environment, RSCB& control, RSDB& data) override;
    BOOL rtdrsse(ServiceEnvironment& environment, RSCB& control, RSDB& data) override;
    std::string GetAdfName() const override;

private:
    const COldADF& m_loader;
};

} // namespace csgen
