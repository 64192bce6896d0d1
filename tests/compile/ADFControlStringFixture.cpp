/*
 * Stores the sample format ORD and compiles a stored format into its EDICSTX rows. CompileFormat
 * loads the format, hands it to the generator as records and gives it a driver whose stored set
 * collects the string. The set is opened before the generator runs and saved after it, only on
 * status 0. WriteOrdFormat has to run first when ORD is the format compiled.
 */
#include "tests/compile/ADFControlStringFixture.h"

#include "compile/StoredControlStringSet.h"
#include "compile/generator/ADFControlString.h"
#include "compile/generator/DataFormatRecords.h"
#include "compile/generator/HostMsgLog.h"
#include "core/EDIObject.h"
#include "dataformat/DTADF.h"
#include "platform/odbc/Database.h"
#include "tests/support/DataFormatFixture.h"

#include <algorithm>
#include <cstring>

namespace dfcs {
namespace {

constexpr int kDataFormatControlString = 706;

// The compile driver's part: every "DF  " key goes to the one stored set.
class StoredDriver : public csgen::CCtrlString {
public:
    // All four characters count, the two blanks included; another record type gets null. The set
    // belongs to the driver, so the pointer is good only while the driver lives.
    csgen::CControlStringSet* GetCtrlStrSet(const csgen::ControlStringKey& key) override {
        return std::memcmp(key.recordType, "DF  ", 4) == 0 ? &set : nullptr;
    }
    CStoredControlStringSet set;
};

} // namespace

// The golden text, the stored length and the conditions in the tests rest on these names, lengths
// and counts, so a change here has to be carried into them.
void WriteOrdFormat(DataFormatFixture& w, CDatabase& db, const std::string& headerTable) {
    const std::string d = DataFormatFixture::kSampleDictionary;
    w.Field(d, "RTYPE", "CH", 2);
    w.Field(d, "ORDNUM", "N2", 8);
    w.Field(d, "PNAME", "AN", 20);
    w.Structure(d, "PTY");
    w.Member(5204, d, "PTY", 1, "PNAME", "FIELD");
    w.Record(d, "HDR", DataFormatFixture::kRawIds, "01");
    w.Member(5203, d, "HDR", 1, "RTYPE", "FIELD");
    w.Member(5203, d, "HDR", 2, "ORDNUM", "FIELD");
    w.Member(5203, d, "HDR", 3, "PTY", "STRUCT", 3);
    w.Format(d, kFormat, DataFormatFixture::kRawIds);
    w.Member(5201, d, kFormat, 1, "HDR", "REC", 1);
    // Comes after Format, since an UPDATE changes nothing until the header row exists.
    db.ExecuteSQL("UPDATE " + headerTable +
                  " SET TRADPARTIDFLD = 'ORDNUM', BEGRECID = 'HDR', INTSNDQ = 'PNAME', CMDELIM = '|', "
                  "RECDELIM = '!', UNICODE = 'IBM-1047' WHERE ADFNAME = 'ORD'");
}

int CompileFormat(CEDILogicalDB& system, const std::string& dictionary, const std::string& format,
                  const std::string& platform) {
    EDIObjectContext context{nullptr, &system};
    CDTADF loader;
    if (!loader.LoadADF(&context, dictionary, format, 1))
        return -1;
    csgen::CDataFormatRecords records(loader);
    StoredDriver driver;
    if (!driver.set.Open(system, kDataFormatControlString, format, "DF  "))
        return -2;
    csgen::CHostMsgLog log;
    csgen::ServiceEnvironment environment;
    csgen::ServiceTable table;
    csgen::InitCbs(environment, table, &records, nullptr, nullptr, &driver, &log);
    csgen::CSGCB control;
    // The blank fill covers the whole block, so it has to come before the assignments. The name
    // and platform are copied without a terminator and cut at their field's size: "ORD" is
    // followed by blanks.
    std::memset(&control, ' ', sizeof control);
    control.length = sizeof control;
    std::memcpy(control.name, format.data(), std::min(format.size(), sizeof control.name));
    char textArea[csgen::CSGCB::kTextAreaLength];
    // The buffer is local, so the control block must not be used after this function returns.
    control.textArea = textArea;
    control.textValueCount = 0;
    std::memcpy(control.platform, platform.data(), std::min(platform.size(), sizeof control.platform));
    const int status = csgen::CompileADFControlString(environment, nullptr, control);
    CStoredControlStringSet* sets[] = {&driver.set};
    if (status == 0 && !CStoredControlStringSet::SaveAll(system, sets))
        return -3;
    return status;
}

} // namespace dfcs
