// The table descriptors and the ordered registry entries, shared by the registry's data files and
// the code that reads them.
#pragma once

#include "core/ColumnExits.h"
#include "core/TableRegistry.h"

// The columns that most tables share, always together and in this order.
inline constexpr ColumnDesc kLogLockColumn{
    33, COLUMN_LOCK | COLUMN_DISPLAY_TEXT, 17, "LOGLOCK", "Lock", ExitLockColumn};
// The shared columns are constexpr so that the constexpr column lists can copy them in as
// elements; a const object known through its declaration alone could not be used that way. An edit
// to one of them reaches each list that names it.
inline constexpr ColumnDesc kLastUidColumn{34, COLUMN_LAST_UPDATE_USER, 17, "LASTUID", "Updated User ID"};
// Two flags are or-ed together, so the column is both marked as the update time and flagged for
// display text; LASTUID carries its marker alone.
inline constexpr ColumnDesc kLastUdtColumn{31, COLUMN_LAST_UPDATE_TIME | COLUMN_DISPLAY_TEXT, 4, "LASTUDT",
                                           "Updated Date/Time"};

// These are declarations, so a file that includes this header can refer to a descriptor or take
// its address but cannot read its contents at compile time. They also decide linkage: a constexpr
// object at namespace scope is internal by default, and the extern declaration seen first is what
// lets the defining file export it.
extern const TableDesc kTLogicalDB;
extern const TableDesc kTListDoc;
extern const TableDesc kTAppState;
extern const TableDesc kTMsgLog;
extern const TableDesc kTQuery;
extern const TableDesc kTReport;
extern const TableDesc kEDISCRN;
extern const TableDesc kEDIPSRQ;
extern const TableDesc kEDIPSNP;
extern const TableDesc kEDIPSSP;
extern const TableDesc kEDIPSNO;
extern const TableDesc kEDIPSAP;
extern const TableDesc kEDIPSCR;
extern const TableDesc kEDIPSSY;
extern const TableDesc kEDIPSAD;
extern const TableDesc kEDIPSAC;
extern const TableDesc kEDIPSLP;
extern const TableDesc kEDIPSRZ;
// The number keeps apart descriptors that share a table name. This one and kEDIPSTP_221 use the
// same table and the same columns, and differ in a row condition.
extern const TableDesc kEDIPSTP_200;
extern const TableDesc kEDIPSTP_221;
extern const TableDesc kEDITPCT;
extern const TableDesc kEDITPCN;
extern const TableDesc kEDITPST;
extern const TableDesc kEDITPRT;
extern const TableDesc kEDIRULE;
extern const TableDesc kEDIPROF;
extern const TableDesc kEDIPSEE;
extern const TableDesc kEDIPSIE;
extern const TableDesc kEDIPSTE;
extern const TableDesc kEDIPSUE;
extern const TableDesc kEDIPSXE;
extern const TableDesc kEDISTDSTH_311;
extern const TableDesc kEDISTDSTH_300;
extern const TableDesc kEDISTDENV;
extern const TableDesc kEDISTDSTH_305;
extern const TableDesc kEDISTDTXH;
extern const TableDesc kEDISTDTXD;
extern const TableDesc kEDISTDSGH;
extern const TableDesc kEDISTDSGD;
extern const TableDesc kEDISTDDEH;
extern const TableDesc kEDISTDDED;
extern const TableDesc kEDISTDTXN;
extern const TableDesc kEDISTDSGN;
extern const TableDesc kEDISTDCDN;
extern const TableDesc kEDISTDSTHTXHQ;
extern const TableDesc kEDISTDTXDSGHQ;
extern const TableDesc kEDISTDSGDDEHQ;
extern const TableDesc kEDISTDDEDDEHQ;
extern const TableDesc kEDISTDFULLSEGDET;
extern const TableDesc kEDIADFDICT;
extern const TableDesc kEDIADFRECIDINFO;
extern const TableDesc kEDIADFHEADER;
extern const TableDesc kEDIADFLOOP;
extern const TableDesc kEDIADFRECORD;
extern const TableDesc kEDIADFSTRUCT;
extern const TableDesc kEDIADFFIELD;
extern const TableDesc kEDIADFHDRMEM;
extern const TableDesc kEDIADFLOOPMEM;
extern const TableDesc kEDIADFRECMEM;
extern const TableDesc kEDIADFSTRUCTMEM;
extern const TableDesc kEDIADFHMEMLOOPV;
extern const TableDesc kEDIADFHMEMRECV;
extern const TableDesc kEDIADFLMEMLOOPV;
extern const TableDesc kEDIADFLMEMRECV;
extern const TableDesc kEDIADFRMEMSTRUCTV;
extern const TableDesc kEDIADFRMEMFIELDV;
extern const TableDesc kEDIADFSMEMSTRUCTV;
extern const TableDesc kEDIADFSMEMFIELDV;
extern const TableDesc kEDIPSTD_450;
extern const TableDesc kEDIMAPHEAD;
extern const TableDesc kEDIMAPAPPLCNTL;
extern const TableDesc kEDIMAPSEG;
extern const TableDesc kEDIMAPELE;
extern const TableDesc kEDIMAPSYNTAX;
extern const TableDesc kEDIMAPLCLVAR;
extern const TableDesc kEDIMAPREF;
extern const TableDesc kEDIMAPNODES;
extern const TableDesc kEDIMAPCMDS;
extern const TableDesc kEDIMAPGBLVAR;
extern const TableDesc kEDIMAPCSTHDR;
extern const TableDesc kEDIMAPCSTDET;
extern const TableDesc kEDIADFCSTDET;
extern const TableDesc kEDICSTX;
extern const TableDesc kEDIENVCSTHDR;
extern const TableDesc kEDIENVCSTDET;
extern const TableDesc kEDIVTSTH;
extern const TableDesc kEDIVTSIS;
extern const TableDesc kEDIPSEI;
extern const TableDesc kEDIPSVL_800;
extern const TableDesc kEDIPSVL_801;
extern const TableDesc kEDITPCM_5001;
extern const TableDesc kEDITPCM_5002;
extern const TableDesc kEDIPSTD_304;
extern const TableDesc kEDIPSTD_508;
extern const TableDesc kEDIPSTD_509;
extern const TableDesc kEDIPSTV;
// Both EDIPSTT descriptors list the same columns in the same order; what differs is the labels,
// which swap the local and the standard value.
extern const TableDesc kEDIPSTT_5402;
extern const TableDesc kEDIPSTT_5401;
extern const TableDesc kEDIELOG;
extern const TableDesc kEDIXMLDICT;
extern const TableDesc kEDIDTDHDR;
extern const TableDesc kEDIDTD;

// The bound belongs to the entry array, not to the declarations above: there are 102 descriptors
// here and 127 entries, so a new descriptor does not by itself call for a new size, while a new
// entry does.
inline constexpr int kTableRegistrySize = 127;
// With the bound spelled out, too many initialisers in the definition are a compile error, but too
// few are accepted and leave the tail value-initialised, so the size and the list have to change
// together.
extern const TableRegistryEntry kTableRegistryEntries[kTableRegistrySize];
