// The owner and member combinations of the where-used statement, indexed by ADFMemberUsage: the owners'
// kind, the owner table (A), the member table (B), the member's own table (C), the member's name column in
// C, the owner's name column in A and B, and the select list (the owner table's columns in table order).
#pragma once

#include "dataformat/ADFMemberUsage.h"

#include <array>

struct ADFMemberUsageEntry {
    int ownerKind;
    const char* ownerTable;
    const char* memberTable;
    const char* memberOwnTable;
    const char* memberColumn;
    const char* ownerColumn;
    const char* selectList;
    int selectedColumns; // how many leading columns of the owner table the select list names
};

inline constexpr const char* kFormatSelectList =
    "A.DICTIONARYNAME, A.ADFNAME, A.RECIDINFONAME, A.DESCRIPT, A.DDNAME, A.FILETYPE, A.TRADPARTIDFLD, "
    "A.BEGRECID, A.ENDRECID, A.GENRTCDE, A.LOGLOCK, A.LASTUID, A.LASTUDT, A.CMTTEXT, A.INTSNDQ, A.INTSNDID, "
    "A.INTRCVQ, A.INTRCVID, A.APPLTPID, A.EDITPID";
inline constexpr const char* kLoopSelectList =
    "A.DICTIONARYNAME, A.LOOPNAME, A.RECIDINFONAME, A.DESCRIPT, A.LOGLOCK, A.LASTUID, A.LASTUDT, A.CMTTEXT";
inline constexpr const char* kRecordSelectList =
    "A.DICTIONARYNAME, A.RECORDNAME, A.RECIDINFONAME, A.DESCRIPT, "
    "A.RECORDID, A.LOGLOCK, A.LASTUID, A.LASTUDT, A.CMTTEXT";
inline constexpr const char* kStructureSelectList =
    "A.DICTIONARYNAME, A.STRUCTNAME, A.DESCRIPT, A.LOGLOCK, A.LASTUID, A.LASTUDT, A.CMTTEXT";

inline constexpr std::array<ADFMemberUsageEntry, 8> kADFMemberUsages = {{
    {402, "EDIADFHEADER", "EDIADFHDRMEM", "EDIADFLOOP", "LOOPNAME", "ADFNAME", kFormatSelectList, 20},
    {403, "EDIADFLOOP", "EDIADFLOOPMEM", "EDIADFLOOP", "LOOPNAME", "LOOPNAME", kLoopSelectList, 8},
    {402, "EDIADFHEADER", "EDIADFHDRMEM", "EDIADFRECORD", "RECORDNAME", "ADFNAME", kFormatSelectList, 20},
    {403, "EDIADFLOOP", "EDIADFLOOPMEM", "EDIADFRECORD", "RECORDNAME", "LOOPNAME", kLoopSelectList, 8},
    {404, "EDIADFRECORD", "EDIADFRECMEM", "EDIADFSTRUCT", "STRUCTNAME", "RECORDNAME", kRecordSelectList, 9},
    {405, "EDIADFSTRUCT", "EDIADFSTRUCTMEM", "EDIADFSTRUCT", "STRUCTNAME", "STRUCTNAME", kStructureSelectList,
     7},
    {404, "EDIADFRECORD", "EDIADFRECMEM", "EDIADFFIELD", "FIELDNAME", "RECORDNAME", kRecordSelectList, 9},
    {405, "EDIADFSTRUCT", "EDIADFSTRUCTMEM", "EDIADFFIELD", "FIELDNAME", "STRUCTNAME", kStructureSelectList,
     7},
}};
