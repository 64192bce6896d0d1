// The fields of the three partner option dialogs, by control.
#include "editor/CtlMessages.h"
#include "partner/PartnerOptionDlg.h"

namespace {
constexpr DWORD kUpper = kCtlUpperCase;
// The network lists take typed values outside their entries too, in capitals; Delete clears them.
constexpr DWORD kList = kCtlUpperCase | kCtlDeleteClears;

constexpr const char* kCharges[] = {"1", "2", "3", "4", "5", "6", nullptr};
constexpr const char* kStorageFormats[] = {"C", "L", "N", "U", nullptr};
constexpr const char* kVerifications[] = {"C", "F", "G", "N", "Y", nullptr};
constexpr const char* kAcknowledgments[] = {"A", "B", "C", "D", "E", "F", "R", nullptr};
constexpr const char* kYesNo[] = {"Y", "N", nullptr};
constexpr const char* kCompressions[] = {"Y", "N", "T", nullptr};

constexpr PartnerOptionControl kDialGateway[] = {
    {1396, 31, kUpper}, // NETCMDS
    {1048, 32, kUpper}, // TPDATALINE
    {1394, 33, 0},      // TIMEOUT
};

constexpr PartnerOptionControl kNetAddress[] = {
    {1398, 2, kUpper},                   // SYSQUAL
    {1397, 3, kUpper},                   // SYSID
    {1469, 48, kUpper},                  // NETCLS
    {1052, 49, kList, kCharges},         // NETCHG
    {1470, 56, kUpper},                  // MACHTYPE
    {1330, 57, kList, kStorageFormats},  // STGFMT
    {1425, 58, kUpper, nullptr, true},   // EOTID
    {1421, 51, kList, kVerifications},   // NETVCHK
    {1422, 52, 0},                       // NETRETN
    {1336, 50, kList, kAcknowledgments}, // NETACK
    {1468, 55, kList, kYesNo},           // STGFMTOV
    {2117, 59, kList, kCompressions},    // TPCMPRES
    {1420, 53, kList, kYesNo},           // NETEDIO
    {1416, 54, kList, kYesNo},           // NETEDIP
};

constexpr PartnerOptionControl kControlNumbers[] = {
    {1673, 61, 0}, // interchange
    {1672, 62, 0}, // group
    {1700, 63, 0}, // transaction
};
} // namespace

const PartnerOptionForm CDialGatewayDlg::kForm = {153, kDialGateway, false};
const PartnerOptionForm CNetAddressDlg::kForm = {155, kNetAddress, false};
const PartnerOptionForm CEditCntlNumDlg::kForm = {206, kControlNumbers, true};
