/*
 * Passes record group 32 requests to the data-format loader and translates its status into the
 * environment's codes. Each operation views the control block and the data area as plain bytes,
 * lets the loader write its answer straight into the caller's area, and hands the status to
 * Answer.
 */
#include "compile/generator/DataFormatRecords.h"

#include "compile/generator/HostMsgLog.h"
#include "dataformat/OldADF.h"

#include <span>

namespace csgen {
namespace {

std::span<const char> Parameters(const RSCB& control) {
    return {reinterpret_cast<const char*>(&control), sizeof control};
}

// The caller's area as long as its first word says, never past the block it handed over.
std::span<char> Area(RSDB& data) {
    // A zero or negative length gives an empty span, so the negative value never becomes a huge
    // unsigned size.
    const std::size_t length = data.length > 0 ? std::size_t(data.length) : 0;
    return {reinterpret_cast<char*>(&data), length};
}

BOOL Answer(ServiceEnvironment& environment, ADFRecordStatus status) {
    // Only `found` returns from inside the switch; the other statuses set their codes, break and
    // share the FALSE at the end.
    switch (status) {
    case ADFRecordStatus::found:
        return TRUE;
    case ADFRecordStatus::endOfList:
        CHostMsgLog::edirser(environment, kErrorNotFound);
        break;
    case ADFRecordStatus::listNotFound:
        CHostMsgLog::edirser(environment, 0);
        break;
    case ADFRecordStatus::badArea:
        CHostMsgLog::edirser(environment, kErrorRecord);
        break;
    }
    return FALSE;
}

} // namespace

BOOL CDataFormatRecords::rtdrsfd(ServiceEnvironment& environment, RSCB& control, RSDB& data) {
    return Answer(environment, m_loader.rtdrsfd(Parameters(control), Area(data)));
}

BOOL CDataFormatRecords::rtdrsse(ServiceEnvironment& environment, RSCB& control, RSDB& data) {
    return Answer(environment, m_loader.rtdrsse(Parameters(control), Area(data)));
}

std::string CDataFormatRecords::GetAdfName() const {
    return m_loader.GetAdfName();
}

} // namespace csgen
