// The translator's run-time and profile tables.
#include "core/TableRegistryTables.h"

#include "core/ColumnExits.h"

namespace {

// A row gives a type code, flags, a length, the column name and its label, then up to two exits.
// The description belongs to the table and not to the column name: NETCHG, NETACK and NETVCHK have
// type code 4 here but 33 in kEDIPSTP_200Columns, so a row copied between lists has to be checked
// against its new table. NETPASS carries COLUMN_SECRET, as the password columns of the other lists
// do.
constexpr ColumnDesc kEDIPSRQColumns[] = {
    {33, COLUMN_KEY, 16, "REQID", "Mailbox ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, 0, 8, "NETID", "Net ID"},
    {33, 0, 32, "ACCTID", "Acct ID"},
    {33, 0, 32, "USERID", "User ID"},
    {33, COLUMN_SECRET, 16, "NETPASS", "Password"},
    {33, 0, 8, "MSGCLS", "Msg User Class"},
    {33, 0, 8, "FILEID", "Recv File"},
    {33, 0, 1, "NETCLS", "Net Msg Class"},
    {4, 0, 1, "NETCHG", "Charges"},
    {4, 0, 1, "NETACK", "Acknowledgmts"},
    {4, 0, 1, "NETVCHK", "Dest Verific"},
    {33, 0, 3, "NETRETN", "Retent Per"},
    {4, 0, 1, "NETEDIO", "EDI Option"},
    {4, 0, 1, "NETEDIP", "Proc Ovrride"},
    {4, 0, 1, "STGFMTOV", "Format Ovrride"},
    {4, 0, 1, "STGFMT", "Storage"},
    {33, 0, 8, "NETCMDS", "Cmds File"},
    {33, 0, 4, "TIMEOUT", "Data Timeout"},
    {33, 0, 8, "NETACKPG", "Remote Stat Prog"},
    {33, 0, 32, "ALTNETPH", "Alt Dial #"},
    {4, 0, 1, "COMPRESS", "Compress"},
    {33, COLUMN_DISPLAY_TEXT, 1, "PRIORITY", "Priority"},
};

// The key NETID is 8 wide, the same as the NETID columns in the mailbox, network command and
// trading partner lists, so a network named there fits here; a change of width has to be made in
// those lists too. Type code 4 is not tied to one-character fields: COMMRTN and SYSTYPE use it
// with length 8.
constexpr ColumnDesc kEDIPSNPColumns[] = {
    {33, COLUMN_KEY, 8, "NETID", "Network ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, 0, 30, "NETNAME", "Network Name"},
    {4, 0, 8, "COMMRTN", "Comm Rtn"},
    {33, 0, 8, "NETPROG", "Net Prog"},
    {33, 0, 57, "NETPARM", "Net Parm"},
    {33, 0, 8, "CMDINDD", "In File"},
    {33, 0, 4, "CMDRECLN", "In Len"},
    {33, 0, 8, "QFILEDD", "Trans Data Q"},
    {33, 0, 4, "QRECLN", "Trans Rec Len"},
    {33, 0, 5, "TIMEZONE", "Time Z"},
    {4, 0, 8, "SYSTYPE", "System"},
    {33, 0, 4, "SYSLVL", "Sys Lvl"},
    {33, 0, 1, "MSGTXTH", "Msg Txt Head"},
    {33, 0, 8, "CMDOUTDD", "Out File"},
    {33, 0, 8, "MSGHNDLR", "Msg Hndlr"},
    {33, 0, 8, "NETAKFILE", "Acks File"},
    {33, 0, 32, "NETPHONE", "Dial #"},
    {33, 0, 5, "SEQNUM", "NetSeq"},
    {33, 0, 8, "SCRIPT", "Script Name"},
};

// Selector and program columns match by function: ENCTYPE goes with ENCPROG, FILTYPE with FILPROG,
// and AUTTYPE and AUTCODE with AUTPROG, while COMPROG has no selector. SECID is 8 wide, and so are
// the columns labelled as security profiles in other lists, such as SECPROF, GRPSECPR and
// TRNSECPR, which leaves room there for a whole SECID.
constexpr ColumnDesc kEDIPSSPColumns[] = {
    {33, COLUMN_KEY, 8, "SECID", "Security ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, 0, 16, "SECORIGN", "Originator"},
    {33, 0, 16, "SECRECIP", "Recipient"},
    {33, 0, 1, "AUTTYPE", "Auth Type"},
    {33, 0, 1, "AUTCODE", "Auth Code"},
    {33, 0, 1, "ENCTYPE", "Encrypt Type"},
    {33, 0, 1, "FILTYPE", "Filt Type"},
    {33, 0, 8, "ENCPROG", "Encrypt Prog"},
    {33, 0, 8, "AUTPROG", "Auth Prog"},
    {33, 0, 8, "COMPROG", "Compress Prog"},
    {33, 0, 8, "FILPROG", "Filter Prog"},
    {33, 0, 5, "BUFSIZE", "Buf Size"},
};

// Three columns make up the key, and they are not adjacent: NETID comes first, while NETOP and
// NETFS follow the shared columns and the description. Code that needs the key has to go by
// COLUMN_KEY and not take the leading columns. One network command can therefore span several rows
// that differ in NETFS, each with its own line, position and length.
constexpr ColumnDesc kEDIPSNOColumns[] = {
    {33, COLUMN_KEY, 8, "NETID", "Network ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, COLUMN_KEY, 8, "NETOP", "Network Command"},
    {33, COLUMN_KEY, 8, "NETFS", "Field Sequence"},
    {33, 0, 8, "BLKNM", "Block Name"},
    {33, 0, 4, "BLKPOS", "Block Position"},
    {33, 0, 4, "CMDSEQ", "Line"},
    {33, 0, 4, "CMDPOS", "Position"},
    {33, 0, 4, "CMDLEN", "Length"},
    {33, 0, 58, "CMDVAL", "Literal Value"},
};

// ELFLAG shows the full form of a row, with a text exit in the first exit slot and a store exit in
// the second. Rows that stop at the label leave both slots at their defaults. LOGENV has type code
// 4 and no flags here, while the column of the same name in kEDIPSTP_200Columns has code 35 and
// display text, so the two rows are not interchangeable.
constexpr ColumnDesc kEDIPSAPColumns[] = {
    {33, COLUMN_KEY, 8, "APPLICID", "Application"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, 0, 8, "MEMBER", "Act Log"},
    {35, COLUMN_DISPLAY_TEXT, 1, "MRFLAG", "Mgt Rpt"},
    {4, 0, 1, "TSFLAG", "Trx Str"},
    {4, 0, 1, "TIFLAG", "Trx Img"},
    {33, 0, 8, "MONITOR", "Monitor"},
    {35, COLUMN_DISPLAY_TEXT, 1, "USFLAG", "Production Usage"},
    {4, 0, 1, "LOGENV", "Log Std Data"},
    {4, 0, 1, "FAIFLAG", "FA Img"},
    {4, COLUMN_DISPLAY_TEXT, 1, "ELFLAG", "Act Log Active", ExitLogActiveText, ExitLogActiveStore},
    {33, 0, 8, "ALPHANUM", "ALPHANUM Table"},
    {33, 0, 8, "CHARSET", "CHARSET Table"},
    {33, 0, 2, "CTRLYY", "Century Control Year"},
    {33, COLUMN_NO_DISPLAY_TEXT, 32, "CNVPREFIX", "Conversion Table Prefix"},
};

// REQID and TPNICKN are 16 wide, like the keys of kEDIPSRQColumns and kEDIPSTP_200Columns, and
// NLSID is 6 wide like LANGID in kEDIPSLPColumns; keep these widths in step. The one-character
// switches use two type codes: DUPENVL and TRANSLATE have 36, the other switches 35. A new switch
// needs the code that fits it and not simply that of the row above.
constexpr ColumnDesc kEDIPSCRColumns[] = {
    {33, COLUMN_KEY, 16, "CONTRCV", "Cont Recv ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ACTIVE", "Active"},
    {33, 0, 16, "REQID", "Mailbox ID"},
    {33, 0, 16, "TPNICKN", "TP Nickname"},
    {33, 0, 8, "PRINTNM", "Print"},
    {33, 0, 2, "PRINTTYP", "Prt Type"},
    {33, 0, 8, "EXCPNM", "Exception"},
    {33, 0, 2, "EXCPTP", "Excpt Type"},
    {33, 0, 5, "ADDLRECS", "Addl Recs"},
    {35, COLUMN_DISPLAY_TEXT, 1, "DENVONLY", "DeEnv Only"},
    {35, COLUMN_DISPLAY_TEXT, 1, "DELAYFA", "Delay FA"},
    {33, 0, 8, "FATSQ", "FA TS Q"},
    {33, 0, 8, "RESPNM", "Response"},
    {33, 0, 2, "RESPTP", "Resp Type"},
    {33, 0, 16, "USERFLD", "User Field"},
    {33, 0, 8, "APPLID", "Appl ID"},
    {33, 0, 6, "NLSID", "Language"},
    {35, COLUMN_DISPLAY_TEXT, 1, "SYNCPTS", "Sync Points"},
    {36, COLUMN_DISPLAY_TEXT, 1, "DUPENVL", "Dup Env"},
    {35, COLUMN_DISPLAY_TEXT, 1, "NETAKONLY", "Net Ack Only"},
    {36, COLUMN_DISPLAY_TEXT, 1, "TRANSLATE", "Translate"},
    {35, COLUMN_DISPLAY_TEXT, 1, "RAWDATA", "Raw Data"},
    {33, 0, 8, "MSGCLS", "Msg User Cls"},
    {33, 0, 4, "PURGEINT", "Purge Int"},
    {35, COLUMN_DISPLAY_TEXT, 1, "SAPUPDT", "SAP Status Tracking"},
    {35, COLUMN_DISPLAY_TEXT, 1, "CRPAGE", "Pageable Translation"},
};

// SYSID is 8 wide here and in kEDIPSTP_200Columns, so a partner row can hold a whole key of this
// table. PERSIZE and PERSTHDS are quantities, yet they have type code 33 like the text columns,
// unlike the counts in kEDIVTSTHColumns, which use 11.
constexpr ColumnDesc kEDIPSSYColumns[] = {
    {33, COLUMN_KEY, 8, "SYSID", "System ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {35, COLUMN_DISPLAY_TEXT, 1, "PERSACTV", "Active"},
    {33, 0, 4, "PERSIZE", "Size"},
    {33, 0, 2, "PERSTHDS", "Threads"},
};

// The key is the logical exit name, and LOADMOD is an ordinary column, so two exit names can point
// to the same load module. The 22 ADUE columns are separate switches, one for each point at which
// the exit may be used, and one row can turn on several of them. ADUE01 to ADUE10 are numbered
// from 1, so a loop that builds the names needs the leading zero for the first nine.
constexpr ColumnDesc kEDIPSADColumns[] = {
    {33, COLUMN_KEY, 8, "LOGPGNM", "Exit Name"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, 0, 8, "LOADMOD", "Load Module"},
    {33, 0, 1, "LANG", "Language"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEFLD", "Field Exit"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEPST", "Post Translate"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEPRE", "Pre Translate"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEENC", "Encrypt"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEAUT", "Authenticate"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUECMP", "Compress"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEFLT", "Filter"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEMNT", "Monitor"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUECOM", "Comm"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEMSG", "Msg Process"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEPTP", "Point-To-Point"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUEENV", "Envelope"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE01", "User Exit 01"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE02", "User Exit 02"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE03", "User Exit 03"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE04", "User Exit 04"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE05", "User Exit 05"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE06", "User Exit 06"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE07", "User Exit 07"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE08", "User Exit 08"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE09", "User Exit 09"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ADUE10", "User Exit 10"},
};

// LOGFLAG has type code 0 and an exit on both sides. It shares ExitFlagByteText with the FLAGS
// columns of the EDIPSTD lists, but ExitLogFlagStore appears in this list alone, so a change to
// the text exit also affects those lists while a change to the store exit does not.
constexpr ColumnDesc kEDIPSACColumns[] = {
    {33, COLUMN_KEY, 8, "APPLID", "Application ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, COLUMN_NO_DISPLAY_TEXT, 8, "LOGFLNM", "Log File"},
    {33, 0, 8, "PRGNAME", "Handler Program Name"},
    {33, 0, 1, "LANG", "Handler Program Type"},
    {0, COLUMN_DISPLAY_TEXT, 1, "LOGFLAG", "Log Flag", ExitFlagByteText, ExitLogFlagStore},
};

// The description comes before the three shared columns here, where most profile lists put it
// after them, so no code should count on a fixed index for either. DECNOT has type code 33 in this
// list and 4 in kEDIPSTP_200Columns, although both are one character long.
constexpr ColumnDesc kEDIPSLPColumns[] = {
    {33, COLUMN_KEY, 6, "LANGID", "Language Id"},
    {33, 0, 30, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 5, "CPAGE", "Code Page"},
    {33, 0, 10, "DMASK", "Date Mask"},
    {33, 0, 8, "TMASK", "Time Mask"},
    {33, 0, 1, "DECNOT", "Decimal Notation"},
    {33, 0, 2, "SIGN", "Negative Sign"},
    {4, 0, 1, "FOLD", "Fold Character"},
};

// READFLAG and SYNCFLAG are both one-character columns with display text but have different type
// codes, 35 and 36. As in kEDIPSLPColumns, the description stands ahead of the shared columns.
constexpr ColumnDesc kEDIPSRZColumns[] = {
    {33, COLUMN_KEY, 8, "QUEUEID", "Queue Profile ID"},
    {33, 0, 30, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 48, "REALNAME", "Full Queue Name"},
    {33, 0, 48, "MGRNAME", "Queue Manager Name"},
    {35, COLUMN_DISPLAY_TEXT, 1, "READFLAG", "Destructive Reads"},
    {36, COLUMN_DISPLAY_TEXT, 1, "SYNCFLAG", "Syncpoint Control"},
    {33, 0, 8, "MAXMSGLN", "Maximum Message Length"},
};

// Two descriptors use this list, kEDIPSTP_200 and kEDIPSTP_221, so an edit shows up in both.
// TPTYPE must keep its name, because the row condition of kEDIPSTP_221 spells it out; its nullptr
// fills the text exit slot so that ExitPartnerTypeStore lands in the store slot. The separator
// columns, SEDLM to RLSCHAR and DESEP, have type code 0 instead of 33, and DESEP has an empty
// label. User fields 1 and 2 are stored as COMMENT1 and COMMENT2, while 3 to 10 are TPSUPU3 to
// TPSUPU10, so the names do not follow one pattern.
constexpr ColumnDesc kEDIPSTP_200Columns[] = {
    {33, COLUMN_KEY, 16, "TPNICKN", "TP Nickname"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, 0, 8, "NETID", "Network ID"},
    {33, 0, 1, "SYSQUAL", "System Qualifier"},
    {33, 0, 8, "SYSID", "System ID"},
    {33, 0, 32, "ACCTID", "Account"},
    {33, 0, 32, "USERID", "User ID"},
    {33, 0, 4, "INTQUAL", "Int Qual"},
    {33, 0, 35, "INTID", "Int ID"},
    {33, 0, 40, "CONAME", "Company"},
    {33, 0, 40, "ADDR1", "Address 1"},
    {33, 0, 40, "ADDR2", "Address 2"},
    {33, 0, 40, "TPSUPAD3", "Address 3"},
    {33, 0, 25, "PHONE", "Telephone"},
    {33, 0, 25, "TPSUPFAX", "FAX"},
    {33, 0, 30, "TPSUPCTY", "City"},
    {33, 0, 2, "TPSUPST", "State"},
    {33, 0, 15, "TPSUPPST", "Postal Code"},
    {33, 0, 30, "TPSUPCON", "Country"},
    {33, COLUMN_SECRET, 14, "SNDPASS", "Send Pwd"},
    {33, COLUMN_SECRET, 14, "RCVPASS", "Recv Pwd"},
    {33, 0, 8, "SECPROF", "Sec Prof"},
    {35, COLUMN_DISPLAY_TEXT, 1, "LOGENV", "Log EDI Standard Data"},
    {36, COLUMN_DISPLAY_TEXT, 1, "FNCGRP", "Func Grp"},
    {0, 0, 1, "SEDLM", "Sub Elm Dlm"},
    {0, 0, 1, "DEDLM", "Data Elm Dlm"},
    {0, 0, 1, "SEGDLM", "Seg Dlm"},
    {0, 0, 1, "SEGSEP", "Seg Sep"},
    {0, 0, 1, "RLSCHAR", "Rls Char"},
    {4, 0, 1, "DECNOT", "Dec Not"},
    {0, 0, 1, "DESEP", ""},
    {33, 0, 8, "NETCMDS", "Net Cmds"},
    {33, 0, 32, "TPDATALINE", "TP Data Line"},
    {33, 0, 4, "TIMEOUT", "Time Out"},
    {35, COLUMN_DISPLAY_TEXT, 1, "SEGMENTED", "Segmented"},
    {33, 0, 2, "SUFFIX", "Suffix"},
    {33, 0, 2, "TPENVSUF", "Env Suffix"},
    {35, COLUMN_DISPLAY_TEXT, 1, "TPGENRCV", "Generic Usage"},
    {33, 0, 40, "COMMENT1", "User Field 1"},
    {33, 0, 40, "COMMENT2", "User Field 2"},
    {33, 0, 40, "TPSUPU3", "User Field 3"},
    {33, 0, 40, "TPSUPU4", "User Field 4"},
    {33, 0, 40, "TPSUPU5", "User Field 5"},
    {33, 0, 40, "TPSUPU6", "User Field 6"},
    {33, 0, 40, "TPSUPU7", "User Field 7"},
    {33, 0, 40, "TPSUPU8", "User Field 8"},
    {33, 0, 40, "TPSUPU9", "User Field 9"},
    {33, 0, 40, "TPSUPU10", "User Field 10"},
    {33, 0, 9, "TPICTLNO", "Interchange Control Number"},
    {33, 0, 9, "TPGCTLNO", "Group Control Number"},
    {33, 0, 9, "TPTCTLNO", "Transaction Control Number"},
    {33, 0, 1, "TPTYPE", "Trading Partner Type", nullptr, ExitPartnerTypeStore},
    {33, 0, 1, "NETCLS", "Class"},
    {33, 0, 1, "NETCHG", "Charges"},
    {33, 0, 1, "NETACK", "Ack"},
    {33, 0, 1, "NETVCHK", "Destination Verification"},
    {33, 0, 3, "NETRETN", "Retention Period"},
    {4, 0, 1, "NETEDIO", "EDI Opt"},
    {4, 0, 1, "NETEDIP", "Proc Override"},
    {4, 0, 1, "STGFMTOV", "Storage Format Override"},
    {4, 0, 1, "MACHTYPE", "Machine Type"},
    {4, 0, 1, "STGFMT", "Storage"},
    {4, 0, 1, "EOTID", "End of Text"},
    {33, 0, 1, "TPCMPRES", "Compress"},
    {33, 0, 30, "CONTACT", "Contact"},
    {33, COLUMN_DISPLAY_TEXT, 1, "PRIORITY", "Priority"},
    {33, 0, 40, "PROCESS", "Process"},
};

// A contact is identified by its name alone, with no partner in the key; the tie to partners is
// made by kEDITPCNColumns. Renaming a contact therefore changes the value that the link rows refer
// to. CMTTEXT has type code 14 and length 2048, the same as in kEDITPCM_5001Columns.
constexpr ColumnDesc kEDITPCTColumns[] = {
    {33, COLUMN_KEY, 40, "TPCONNM", "Contact Name"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 40, "TPCONTLE", "Title"},
    {33, 0, 40, "TPCONAD1", "Address 1"},
    {33, 0, 40, "TPCONAD2", "Address 2"},
    {33, 0, 40, "TPCONAD3", "Address 3"},
    {33, 0, 30, "TPCONCTY", "City"},
    {33, 0, 2, "TPCONST", "State"},
    {33, 0, 15, "TPCONPST", "Postal"},
    {33, 0, 30, "TPCONCON", "Country"},
    {33, 0, 25, "TPCONPHN", "Phone"},
    {33, 0, 25, "TPCONFAX", "FAX"},
    {33, 0, 25, "TPCONOTH", "Other"},
    {33, 0, 40, "TPCONEML", "E-Mail"},
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// Both columns are keys, so a row is nothing but a pair of partner and contact: a partner can have
// several contacts, a contact several partners, and the same pair cannot occur twice. The widths
// 16 and 40 match TPNICKN in kEDIPSTP_200Columns and TPCONNM in kEDITPCTColumns. The shared lock
// and update columns are absent, so there is no update stamp to read for a link.
constexpr ColumnDesc kEDITPCNColumns[] = {
    {33, COLUMN_KEY, 16, "TPNICKN", ""},
    {33, COLUMN_KEY, 40, "TPCONNM", "Contact Name"},
};

// The key has five columns, and the fifth, APPLTPID, stands after the shared columns, far from the
// other four. In this list TPNICKNM is the receiving partner and APPLTPID the sending one;
// kEDITPRTColumns gives the same two names the opposite roles. Code that handles both tables has
// to choose by table, not by column name.
constexpr ColumnDesc kEDITPSTColumns[] = {
    {33, COLUMN_KEY, 35, "INTPID", "Internal Trading Partner ID"},
    {33, COLUMN_KEY, 16, "TPTID", "Map Name"},
    {33, COLUMN_KEY, 16, "ATFID", "Data Format Name"},
    {33, COLUMN_KEY, 16, "TPNICKNM", "Receiving TP Nickname"},
    {33, 0, 1, "STDENVID", "Envelope Standard Dictionary"},
    {33, 0, 8, "STDPROF", "Envelope Profile"},
    {33, 0, 35, "APSENDER", "Appl Sender"},
    {33, 0, 35, "APRECVER", "Appl Receiver"},
    {33, COLUMN_SECRET, 14, "APPASSWD", "Appl Password"},
    {33, 0, 8, "PSTTRXIT", "Post-Trans Exit"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ACTIVE", "Active"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ACKREQ", "Ack Expected"},
    {33, COLUMN_DISPLAY_TEXT, 1, "TESTIND", "Usage Indicator", ExitUsageIndicatorText,
     ExitUsageIndicatorStore},
    {35, COLUMN_DISPLAY_TEXT, 1, "LOGAPP", "Log Appl Data"},
    {0, COLUMN_DISPLAY_TEXT, 1, "VAL", "Validation Level", ExitValidationLevelText},
    {33, 0, 1, "ERRLVL", "Acceptable Error Level"},
    {33, 0, 8, "GRPSECPR", "Group Security Prof Member"},
    {33, 0, 16, "GRPENCKY", "Group Encryption Key Name"},
    {33, 0, 16, "GRPAUTKY", "Group Auth Key Name"},
    {33, 0, 8, "TRNSECPR", "Trans Security Profile Member"},
    {33, 0, 16, "TRNENCKY", "Trans Encrypt Key Name"},
    {33, 0, 16, "TRNAUTKY", "Trans Auth Key Name"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, COLUMN_KEY, 16, "APPLTPID", "Sending TP Nickname"},
    {33, 0, 8, "ALPHANUM", "ALPHANUM Table"},
    {33, 0, 8, "CHARSET", "CHARSET Table"},
    {35, COLUMN_DISPLAY_TEXT, 1, "CNTRX", "Control Numbers by Trans ID"},
};

// Six columns form the key, again with APPLTPID apart from the rest. TPNICKNM is the sender here
// and APPLTPID the receiver, the reverse of kEDITPSTColumns. INTPID is an ordinary column in this
// list but part of the key in that one, so a lookup by INTPID alone can match more than one row.
// SNDRCVFL belongs to the key as well, so one APSNDRCV value can occur once for each flag value.
constexpr ColumnDesc kEDITPRTColumns[] = {
    {33, COLUMN_KEY, 16, "TPNICKNM", "Sending TP Nickname"},
    {33, COLUMN_KEY, 16, "TPTID", "Map Name"},
    {33, COLUMN_KEY, 8, "TRNID", "Transaction"},
    {33, COLUMN_KEY, 35, "APSNDRCV", "Appl Send/Rec ID"},
    {33, COLUMN_KEY, 1, "SNDRCVFL", "Appl S/R Flag"},
    {33, 0, 35, "INTPID", "Internal Trading Partner ID"},
    {33, 0, 8, "STDPROF", "Envelope Profile"},
    {33, COLUMN_SECRET, 14, "APPASSWD", "Appl Password"},
    {33, 0, 8, "PRETRXIT", "Pre-Trans Exit"},
    {33, 0, 8, "DDNAME", "File/Queue Name"},
    {33, 0, 2, "FILETYPE", "File/Queue Type"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ACTIVE", "Active"},
    {33, 0, 8, "ACKTRN", "Ack Trans ID"},
    {33, COLUMN_DISPLAY_TEXT, 1, "TESTIND", "Usage Indicator", ExitUsageIndicatorText,
     ExitUsageIndicatorStore},
    {35, COLUMN_DISPLAY_TEXT, 1, "LOGAPP", "Log Appl Data"},
    {0, COLUMN_DISPLAY_TEXT, 1, "VAL", "Validation Level", ExitValidationLevelText},
    {33, 0, 1, "ERRLVL", "Acceptable Error Level"},
    {35, COLUMN_DISPLAY_TEXT, 1, "IEUFA", "In Envelope Used On FA"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, COLUMN_KEY, 16, "APPLTPID", "Receiving TP Nickname"},
    {33, 0, 8, "ALPHANUM", "ALPHANUM Table"},
    {33, 0, 8, "CHARSET", "CHARSET Table"},
    {35, COLUMN_DISPLAY_TEXT, 1, "CNTRX", "Control Numbers by Trans ID"},
};

// The first two columns are not keys; the key is MAPID, PROCESS, SENDTPID and RECVTPID. Ten pairs
// of columns differ by direction and share one label, for example LOGINBIMG and LOGOUTBIMG, or
// INBVAL and OUTBVAL, so a label does not identify a column here and code must use the name.
// INBVAL and OUTBVAL have type code 33 and no exit, whereas VAL in kEDITPSTColumns has type code 0
// and ExitValidationLevelText.
constexpr ColumnDesc kEDIRULEColumns[] = {
    {33, 0, 30, "DICTID", "Dictionary ID"},
    {33, 0, 30, "DOCID", "Document ID"},
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {33, COLUMN_KEY, 40, "PROCESS", "Process"},
    {33, COLUMN_KEY, 16, "SENDTPID", "Sending Trading Partner Nickname"},
    {33, COLUMN_KEY, 16, "RECVTPID", "Receiver Trading Partner Nickname"},
    {33, COLUMN_DISPLAY_TEXT, 1, "USGIND", "Usage Indicator", ExitUsageIndicatorText,
     ExitUsageIndicatorStore},
    {33, 0, 30, "DESCRIPT", "Description"},
    {33, 0, 1, "STDENVID", "Envelope Standard Dictionary"},
    {33, 0, 8, "STDPROF", "Envelope Profile"},
    {33, 0, 35, "APSENDER", "Appl Sender"},
    {33, 0, 35, "APRECVER", "Appl Receiver"},
    {33, COLUMN_SECRET, 14, "APPASSWD", "Appl Password"},
    {33, 0, 3, "SYNTAX", "Syntax"},
    {33, 0, 8, "PRETRANEXIT", "Pre-Trans Exit"},
    {33, 0, 8, "POSTTRANEXIT", "Post-Trans Exit"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ACTIVE", "Active"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ACKREQ", "Ack Expected"},
    {35, COLUMN_DISPLAY_TEXT, 1, "LOGINBIMG", "Log Appl Data"},
    {35, COLUMN_DISPLAY_TEXT, 1, "LOGOUTBIMG", "Log Appl Data"},
    {33, 0, 1, "INBVAL", "Validation Level"},
    {33, 0, 1, "OUTBVAL", "Validation Level"},
    {35, COLUMN_DISPLAY_TEXT, 1, "DATOVRCHK", "Data Overlay Check"},
    {35, COLUMN_DISPLAY_TEXT, 1, "UNEXPDECHK", "Unexpected Element Check"},
    {35, COLUMN_DISPLAY_TEXT, 1, "UNEXPSEGCHK", "Unexpected Segment Check"},
    {33, 0, 1, "FAENVTYPE", "FA Envelope Type"},
    {33, 0, 8, "FAENVPROF", "FA Envelope Profile"},
    {35, COLUMN_DISPLAY_TEXT, 1, "GRPLVLFA", "Group Level FA"},
    {35, COLUMN_DISPLAY_TEXT, 1, "ENFSTRHIER", "Enforce Structure Hierarchy"},
    {35, COLUMN_DISPLAY_TEXT, 1, "STRMUSTPRD", "Structure Produce Data Flag"},
    {33, 0, 1, "ERRLVL", "Acceptable Error Level"},
    {33, 0, 8, "INBGRPSECPR", "Group Security Prof Member"},
    {33, 0, 16, "INBGRPENCKY", "Group Encryption Key Name"},
    {33, 0, 16, "INBGRPAUTKY", "Group Auth Key Name"},
    {33, 0, 8, "INBTRNSECPR", "Trans Security Profile Member"},
    {33, 0, 16, "INBTRNENCKY", "Trans Encrypt Key Name"},
    {33, 0, 16, "INBTRNAUTKY", "Trans Auth Key Name"},
    {33, 0, 8, "INBALPHANUM", "ALPHANUM Table"},
    {33, 0, 8, "INBCHARSET", "CHARSET Table"},
    {33, 0, 8, "OUTBGRPSECPR", "Group Security Prof Member"},
    {33, 0, 16, "OUTBGRPENCKY", "Group Encryption Key Name"},
    {33, 0, 16, "OUTBGRPAUTKY", "Group Auth Key Name"},
    {33, 0, 8, "OUTBTRNSECPR", "Trans Security Profile Member"},
    {33, 0, 16, "OUTBTRNENCKY", "Trans Encrypt Key Name"},
    {33, 0, 16, "OUTBTRNAUTKY", "Trans Auth Key Name"},
    {33, 0, 8, "OUTBALPHANUM", "ALPHANUM Table"},
    {33, 0, 8, "OUTBCHARSET", "CHARSET Table"},
    {35, COLUMN_DISPLAY_TEXT, 1, "CNTRX", "Control Numbers by Trans ID"},
    {33, 0, 64, "FILENAME", "File/Queue Name"},
    {33, 0, 2, "FILETYPE", "File/Queue Type"},
    {33, 0, 30, "ACKDOCID", "Acknowledgement Document ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// The key is partner nickname, receiver qualifier and receiver ID together, so one nickname can
// keep a separate set of control numbers for each receiver. The three control numbers are 9 wide,
// the same as TPICTLNO, TPGCTLNO and TPTCTLNO in kEDIPSTP_200Columns.
constexpr ColumnDesc kEDIPROFColumns[] = {
    {33, COLUMN_KEY, 16, "RPTPNICK", "TP Nickname"},
    {33, COLUMN_KEY, 4, "RPRECQ", "Receiver Qualifier"},
    {33, COLUMN_KEY, 35, "RPRECID", "Receiver ID"},
    {33, 0, 8, "RPDOCID", "Transaction"},
    {33, 0, 9, "RPICTL", "Interchange Control Number"},
    {33, 0, 9, "RPGCTL", "Group Control Number"},
    {33, 0, 9, "RPTCTL", "Transaction Control Number"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// Columns are named after an EDIFACT segment and a position in this list's numbering, grouped as
// interchange, functional group and message, with each header ahead of its trailer. EDIFACT wants
// the reference in a trailer to repeat the one in its header, so UNB11 and UNZ02, UNG08 and UNE02,
// and UNH01 and UNT02 are kept at the same width, 14. The passwords UNB12 and UNG13 carry
// COLUMN_SECRET; the qualifier UNB13 does not.
constexpr ColumnDesc kEDIPSEEColumns[] = {
    {33, COLUMN_KEY, 8, "EDIFKEY", "Name"},
    {33, 0, 4, "UNB01", "UNB01 - Syntax ID"},
    {33, 0, 1, "UNB02", "UNB02 - Syntax Version"},
    {33, 0, 35, "UNB03", "UNB03 - Sender ID"},
    {33, 0, 4, "UNB04", "UNB04 - Sender ID Qual"},
    {33, 0, 14, "UNB05", "UNB05 - Reverse Routing Addr"},
    {33, 0, 35, "UNB06", "UNB06 - Recipient ID"},
    {33, 0, 4, "UNB07", "UNB07 - Recipient ID Qual"},
    {33, 0, 14, "UNB08", "UNB08 - Routing Address"},
    {33, 0, 6, "UNB09", "UNB09 - Date"},
    {33, 0, 4, "UNB10", "UNB10 - Time"},
    {33, 0, 14, "UNB11", "UNB11 - Interchg Ctrl Ref"},
    {33, COLUMN_SECRET, 14, "UNB12", "UNB12 - Password"},
    {33, 0, 2, "UNB13", "UNB13 - Pswd Qual"},
    {33, 0, 14, "UNB14", "UNB14 - Application Ref"},
    {33, 0, 1, "UNB15", "UNB15 - Proc Priority"},
    {33, 0, 1, "UNB16", "UNB16 - Ack Expected"},
    {33, 0, 35, "UNB17", "UNB17 - Communications Agreement ID"},
    {33, 0, 1, "UNB18", "UNB18 - Test"},
    {33, 0, 6, "UNZ01", "UNZ01 - Interchg Ctrl Count"},
    {33, 0, 14, "UNZ02", "UNZ02 - Interchg Ctrl Ref"},
    {33, 0, 6, "UNG01", "UNG01 - Func Grp ID"},
    {33, 0, 35, "UNG02", "UNG02 - Sender ID"},
    {33, 0, 4, "UNG03", "UNG03 - Sender ID Qual"},
    {33, 0, 35, "UNG04", "UNG04 - Recipient ID"},
    {33, 0, 4, "UNG05", "UNG05 - Recipient ID Qual"},
    {33, 0, 6, "UNG06", "UNG06 - Date"},
    {33, 0, 4, "UNG07", "UNG07 - Time"},
    {33, 0, 14, "UNG08", "UNG08 - Func Grp Ref"},
    {33, 0, 2, "UNG09", "UNG09 - Agency"},
    {33, 0, 3, "UNG10", "UNG10 - Version"},
    {33, 0, 3, "UNG11", "UNG11 - Release"},
    {33, 0, 6, "UNG12", "UNG12 - Association"},
    {33, COLUMN_SECRET, 14, "UNG13", "UNG13 - Appl Pswd"},
    {33, 0, 6, "UNE01", "UNE01 - Messages"},
    {33, 0, 14, "UNE02", "UNE02 - Func Grp Ref"},
    {33, 0, 14, "UNH01", "UNH01 - Msg Ref"},
    {33, 0, 6, "UNH02", "UNH02 - Msg Type"},
    {33, 0, 3, "UNH03", "UNH03 - Msg Version"},
    {33, 0, 3, "UNH04", "UNH04 - Msg Release"},
    {33, 0, 2, "UNH05", "UNH05 - Agency"},
    {33, 0, 6, "UNH06", "UNH06 - Association"},
    {33, 0, 35, "UNH07", "UNH07 - Common Access Ref"},
    {33, 0, 2, "UNH08", "UNH08 - Seq of Transfer"},
    {33, 0, 1, "UNH09", "UNH09 - First & Last"},
    {33, 0, 6, "UNT01", "UNT01 - Number of Segs"},
    {33, 0, 14, "UNT02", "UNT02 - Msg Ref"},
    {33, 0, 30, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// Header and trailer control numbers have equal widths: ICS10 and ICE02, GS06 and GE02, and ST02
// and SE02 are 9 wide. ICS01, a separator character, has type code 0 like the separators in
// kEDIPSTP_200Columns. The 14 rows from GS01 to SE02 are repeated word for word in kEDIPSUEColumns
// and kEDIPSXEColumns, so a change to the group or transaction set rows has to be made three
// times.
constexpr ColumnDesc kEDIPSIEColumns[] = {
    {33, COLUMN_KEY, 8, "ICSKEY", "Name"},
    {0, 0, 1, "ICS01", "ICS01 - Subelement Sep"},
    {33, 0, 4, "ICS02", "ICS02 - Ctrl Std ID"},
    {33, 0, 5, "ICS03", "ICS03 - Ctrl Version"},
    {33, 0, 2, "ICS04", "ICS04 - Sender ID Qual"},
    {33, 0, 15, "ICS05", "ICS05 - Information Sender ID"},
    {33, 0, 2, "ICS06", "ICS06 - Receiver ID Qual"},
    {33, 0, 15, "ICS07", "ICS07 - Information Receiver ID"},
    {33, 0, 6, "ICS08", "ICS08 - Date"},
    {33, 0, 4, "ICS09", "ICS09 - Time"},
    {33, 0, 9, "ICS10", "ICS10 - Interchg Ctrl Num"},
    {33, 0, 6, "ICE01", "ICE01 - Num of Grps"},
    {33, 0, 9, "ICE02", "ICE02 - Interchg Ctrl Num"},
    {33, 0, 2, "GS01", "GS01 - Func Grp ID"},
    {33, 0, 15, "GS02", "GS02 - Appl Sender's Code"},
    {33, 0, 15, "GS03", "GS03 - Appl Receiver's Code"},
    {33, 0, 6, "GS04", "GS04 - Date"},
    {33, 0, 8, "GS05", "GS05 - Time"},
    {33, 0, 9, "GS06", "GS06 - Func Grp Ctrl Num"},
    {33, 0, 2, "GS07", "GS07 - Agency"},
    {33, 0, 12, "GS08", "GS08 - Version"},
    {33, 0, 6, "GE01", "GE01 - Num of Sets"},
    {33, 0, 9, "GE02", "GE02 - Func Grp Ctrl Num"},
    {33, 0, 3, "ST01", "ST01 - Trans Set ID"},
    {33, 0, 9, "ST02", "ST02 - Trans Set Ctrl Num"},
    {33, 0, 10, "SE01", "SE01 - Num of Segs"},
    {33, 0, 9, "SE02", "SE02 - Trans Set Ctrl Num"},
    {33, 0, 30, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// Here the trailer repeats less than in the other envelope lists: END01 and MTR01 are counts, and
// no column holds a second copy of STX09 or MHD01. STX10 combines a recipient reference and a
// password in one column, so the COLUMN_SECRET flag covers the reference part too. STX08 gives the
// time 6 places, against 4 for UNB10 in kEDIPSEEColumns.
constexpr ColumnDesc kEDIPSTEColumns[] = {
    {33, COLUMN_KEY, 8, "TDIKEY", "Name"},
    {33, 0, 4, "STX01", "STX01 - Syntax ID"},
    {33, 0, 1, "STX02", "STX02 - Syntax Version"},
    {33, 0, 14, "STX03", "STX03 - Sender Code"},
    {33, 0, 35, "STX04", "STX04 - Sender Name"},
    {33, 0, 14, "STX05", "STX05 - Recipient Code"},
    {33, 0, 35, "STX06", "STX06 - Recipient Name"},
    {33, 0, 6, "STX07", "STX07 - Date"},
    {33, 0, 6, "STX08", "STX08 - Time"},
    {33, 0, 14, "STX09", "STX09 - Interchg Ctrl Ref"},
    {33, COLUMN_SECRET, 14, "STX10", "STX10 - Recipient's Ref/pswd"},
    {33, 0, 14, "STX11", "STX11 - Application Ref"},
    {33, 0, 1, "STX12", "STX12 - Priority"},
    {33, 0, 5, "END01", "END01 - Num of Msgs"},
    {33, 0, 12, "MHD01", "MHD01 - Msg Ref"},
    {33, 0, 6, "MHD02", "MHD02 - Msg Type"},
    {33, 0, 1, "MHD03", "MHD03 - Msg Version"},
    {33, 0, 35, "MHD04", "MHD04 - Common Access Ref"},
    {33, 0, 2, "MHD05", "MHD05 - Seq of Transfer"},
    {33, 0, 1, "MHD06", "MHD06 - First & Last"},
    {33, 0, 4, "MTR01", "MTR01 - Number of Segs"},
    {33, 0, 30, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// The interchange trailer starts with the control number, EG01, and the counts follow; in
// kEDIPSIEColumns and kEDIPSXEColumns the count comes first and the number second. EG01 and BG07
// are both 5 wide, so the trailer can repeat the header's number. The GS, GE, ST and SE rows are
// the same as in those two lists.
constexpr ColumnDesc kEDIPSUEColumns[] = {
    {33, COLUMN_KEY, 8, "UCSKEY", "Name"},
    {33, 0, 10, "BG01", "BG01 - Comm ID"},
    {33, COLUMN_SECRET, 10, "BG02", "BG02 - Comm Pswd"},
    {33, 0, 15, "BG03", "BG03 - Appl Sender ID"},
    {33, 0, 15, "BG04", "BG04 - Appl Receiver ID"},
    {33, 0, 6, "BG05", "BG05 - Date"},
    {33, 0, 6, "BG06", "BG06 - Time"},
    {33, 0, 5, "BG07", "BG07 - Control Num"},
    {33, 0, 5, "EG01", "EG01 - Control Num"},
    {33, 0, 5, "EG02", "EG02 - Num of Grps"},
    {33, 0, 6, "EG03", "EG03 - Num of Sets"},
    {33, 0, 10, "EG04", "EG04 - Num of Segs"},
    {33, 0, 2, "GS01", "GS01 - Func Grp ID"},
    {33, 0, 15, "GS02", "GS02 - Appl Sender's Code"},
    {33, 0, 15, "GS03", "GS03 - Appl Receiver's Code"},
    {33, 0, 6, "GS04", "GS04 - Date"},
    {33, 0, 8, "GS05", "GS05 - Time"},
    {33, 0, 9, "GS06", "GS06 - Func Grp Ctrl Num"},
    {33, 0, 2, "GS07", "GS07 - Agency"},
    {33, 0, 12, "GS08", "GS08 - Version"},
    {33, 0, 6, "GE01", "GE01 - Num of Sets"},
    {33, 0, 9, "GE02", "GE02 - Func Grp Ctrl Num"},
    {33, 0, 3, "ST01", "ST01 - Trans Set ID"},
    {33, 0, 9, "ST02", "ST02 - Trans Set Ctrl Num"},
    {33, 0, 10, "SE01", "SE01 - Num of Segs"},
    {33, 0, 9, "SE02", "SE02 - Trans Set Ctrl Num"},
    {33, 0, 30, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// The ISA segment of X12 has fixed-width elements, so these lengths are exact sizes and not upper
// limits. The 16 lengths from ISA01 to ISA16 add up to 86; with the three letters of the tag, 16
// element separators and one terminator that gives the 106 characters of a complete ISA. Widening
// a row would break that sum. ISA02 and ISA04 carry COLUMN_SECRET, while their qualifiers ISA01
// and ISA03 do not.
constexpr ColumnDesc kEDIPSXEColumns[] = {
    {33, COLUMN_KEY, 8, "X12KEY", "Name"},
    {33, 0, 2, "ISA01", "ISA01 - Auth Info Qual"},
    {33, COLUMN_SECRET, 10, "ISA02", "ISA02 - Auth Info"},
    {33, 0, 2, "ISA03", "ISA03 - Security Info Qual"},
    {33, COLUMN_SECRET, 10, "ISA04", "ISA04 - Security Info"},
    {33, 0, 2, "ISA05", "ISA05 - Sender ID Qual"},
    {33, 0, 15, "ISA06", "ISA06 - Sender ID"},
    {33, 0, 2, "ISA07", "ISA07 - Receiver ID Qual"},
    {33, 0, 15, "ISA08", "ISA08 - Receiver ID"},
    {33, 0, 6, "ISA09", "ISA09 - Date"},
    {33, 0, 4, "ISA10", "ISA10 - Time"},
    {33, 0, 1, "ISA11", "ISA11 - Std ID"},
    {33, 0, 5, "ISA12", "ISA12 - Version"},
    {33, 0, 9, "ISA13", "ISA13 - Interchg Ctrl Num"},
    {33, 0, 1, "ISA14", "ISA14 - Ack Expected"},
    {33, 0, 1, "ISA15", "ISA15 - Test"},
    {0, 0, 1, "ISA16", "ISA16 - Subelement Sep"},
    {33, 0, 5, "IEA01", "IEA01 - Num of Grps"},
    {33, 0, 9, "IEA02", "IEA02 - Interchg Ctrl Num"},
    {33, 0, 2, "GS01", "GS01 - Func Grp ID"},
    {33, 0, 15, "GS02", "GS02 - Appl Sender's Code"},
    {33, 0, 15, "GS03", "GS03 - Appl Receiver's Code"},
    {33, 0, 6, "GS04", "GS04 - Date"},
    {33, 0, 8, "GS05", "GS05 - Time"},
    {33, 0, 9, "GS06", "GS06 - Func Grp Ctrl Num"},
    {33, 0, 2, "GS07", "GS07 - Agency"},
    {33, 0, 12, "GS08", "GS08 - Version"},
    {33, 0, 6, "GE01", "GE01 - Num of Sets"},
    {33, 0, 9, "GE02", "GE02 - Func Grp Ctrl Num"},
    {33, 0, 3, "ST01", "ST01 - Trans Set ID"},
    {33, 0, 9, "ST02", "ST02 - Trans Set Ctrl Num"},
    {33, 0, 10, "SE01", "SE01 - Num of Segs"},
    {33, 0, 9, "SE02", "SE02 - Trans Set Ctrl Num"},
    {33, 0, 30, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// This is a two-column extract of EDIPSTD; the fuller view of the same code lists is
// kEDIPSTD_304Columns. TBLTYPE is left out here, which is why the fixed entry below has no place
// to point to.
constexpr ColumnDesc kEDIPSTD_450Columns[] = {
    {33, COLUMN_KEY, 8, "TBLID", "Code List"},
    {33, 0, 35, "TBLDSC", "Description"},
};

// The last number is the zero-based place of the fixed column in the column list, or -1 when the
// list does not contain it. TBLTYPE is missing from kEDIPSTD_450Columns, hence -1; in
// kEDIPSTD_304Columns it follows TBLID, TBLDSC, FLAGS, KEYLN, RECLN and NUMFLDS, hence 6 there.
// Adding or moving a column ahead of the fixed one means changing this number by hand.
constexpr FixedColumnDesc kEDIPSTD_450Fixed[] = {
    {33, 1, "TBLTYPE", 3, "V", -1},
};

// VARNAME and DISPNAME have the same label and the same length; VARNAME is the key and is marked
// COLUMN_NO_DISPLAY_TEXT, while DISPNAME is an unflagged column. DATATYPE and SCOPE have a text
// exit and no store exit. MAXLEN is given length 0, as are the CSBYTES and CSLINUM columns further
// down, so a length of 0 is a legal value that code reading the lists has to expect.
constexpr ColumnDesc kEDIMAPGBLVARColumns[] = {
    {33, COLUMN_KEY | COLUMN_NO_DISPLAY_TEXT, 30, "VARNAME", "Global Variable Name"},
    {33, 0, 30, "DISPNAME", "Global Variable Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    {33, COLUMN_DISPLAY_TEXT, 1, "DATATYPE", "Data Type", ExitDataTypeText},
    {33, COLUMN_DISPLAY_TEXT, 1, "SCOPE", "Scope", ExitScopeText},
    {10, COLUMN_DISPLAY_TEXT, 0, "MAXLEN", "Maximum Length"},
    {33, 0, 32, "INITVAL", "Initial Value"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// One row stands for one map, because MAPID is the whole key; the matching detail list adds two
// more key columns. GENDATE and GENTIME occur in both lists with the same type code and length, so
// the values of a header and its detail rows can be compared directly.
constexpr ColumnDesc kEDIMAPCSTHDRColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {33, 0, 8, "GENDATE", "Gen Date"},
    {33, 0, 4, "GENTIME", "Gen Time"},
};

// Three descriptors share this list: kEDIMAPCSTDET, kEDIADFCSTDET and kEDICSTX. The key is MAPID,
// CSLINUM and CSTYPE, so the data of one object can be spread over rows with rising sequence
// numbers, and different types can use the same number. For example, numbers 1 and 2 under two
// types make four distinct rows. Reading the data back in order means sorting by CSLINUM within
// one CSTYPE.
constexpr ColumnDesc kEDIMAPCSTDETColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {33, 0, 8, "GENDATE", "Gen Date"},
    {33, 0, 4, "GENTIME", "Gen Time"},
    {11, COLUMN_DISPLAY_TEXT, 0, "CSBYTES", "Length"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "CSLINUM", "Seq Nmbr"},
    {33, 0, 1, "CSCONT", "Cont?"},
    {33, COLUMN_KEY, 4, "CSTYPE", "Type"},
    {12, COLUMN_NO_DISPLAY_TEXT, 4002, "STRINGS", "Data"},
};

// Apart from the label of MAPID, this list is the same as kEDIMAPCSTHDRColumns. The column is
// still called MAPID although its label says envelope, so statements for this table have to use
// MAPID.
constexpr ColumnDesc kEDIENVCSTHDRColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Envelope ID"},
    {33, 0, 8, "GENDATE", "Gen Date"},
    {33, 0, 4, "GENTIME", "Gen Time"},
};

// The rows match kEDIMAPCSTDETColumns except for the label of MAPID, but they are a separate copy.
// A change to the detail layout that should hold for envelopes as well has to be made in both
// lists.
constexpr ColumnDesc kEDIENVCSTDETColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Envelope ID"},
    {33, 0, 8, "GENDATE", "Gen Date"},
    {33, 0, 4, "GENTIME", "Gen Time"},
    {11, COLUMN_DISPLAY_TEXT, 0, "CSBYTES", "Length"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "CSLINUM", "Seq Nmbr"},
    {33, 0, 1, "CSCONT", "Cont?"},
    {33, COLUMN_KEY, 4, "CSTYPE", "Type"},
    {12, COLUMN_NO_DISPLAY_TEXT, 4002, "STRINGS", "Data"},
};

// Dates have type code 7 with length 8 and times type code 8 with length 6, both with display
// text; they are not interchangeable with GENDATE or ELDATE, which are dates under type code 33.
// TESTMODE has the label of the usage indicator but none of the exits that TESTIND and USGIND
// have, so its value passes through neither of them. The list has its own UPDTDATE and does
// without the shared lock and update columns.
constexpr ColumnDesc kEDIVTSTHColumns[] = {
    {33, COLUMN_KEY, 26, "THANDLE", "Transaction Handle"},
    {7, COLUMN_DISPLAY_TEXT, 8, "TRANDATE", "Date Created"},
    {8, COLUMN_DISPLAY_TEXT, 6, "TRANTIME", "Time Created"},
    {33, 0, 1, "TRANDIRC", "Direction"},
    {33, 0, 16, "ATFID", "Map Name"},
    {33, 0, 16, "TPNICKNM", "TP Nickname"},
    {33, 0, 8, "STDTRNID", "EDI Standard Transaction"},
    {33, 0, 6, "FUNGPID", "Functional Group ID"},
    {33, 0, 8, "ENVPPRFM", "Envelope Profile Name"},
    {33, 0, 1, "ENVPTYPE", "Envelope Type"},
    {33, 0, 8, "NETID", "Network ID"},
    {33, 0, 8, "STDID", "EDI Standard Dictionary"},
    {33, 0, 2, "STDVR", "EDI Standard Version"},
    {33, 0, 2, "STDLV", "EDI Standard Version Level"},
    {33, 0, 35, "INTPID", "Internal Trading Partner ID"},
    {33, 0, 35, "ACVALUE", "Application Control Number"},
    {7, COLUMN_DISPLAY_TEXT, 8, "LSTDLVDT", "Last Date Delivered To App"},
    {8, COLUMN_DISPLAY_TEXT, 6, "LSTDLVTM", "Last Time Delivered To App"},
    {7, COLUMN_DISPLAY_TEXT, 8, "SENDDATE", "Earliest Send Date"},
    {7, COLUMN_DISPLAY_TEXT, 8, "PURGDATE", "Purge Date"},
    {33, 0, 1, "ERRLEVEL", "Max Error Level"},
    {7, COLUMN_DISPLAY_TEXT, 8, "UPDTDATE", "Last Update Date"},
    {33, 0, 1, "TESTMODE", "Usage Indicator"},
    {33, 0, 8, "GRPSECPR", "Group Level Security"},
    {33, 0, 16, "GRPENCKY", "Group Level Encryption Key"},
    {33, 0, 16, "GRPAUTKY", "Group Level Auth Key"},
    {33, 0, 1, "INTDUP", "Trans Duplicate"},
    {11, COLUMN_DISPLAY_TEXT, 4, "TRANSEGS", "Trans Segment Count"},
    {11, COLUMN_DISPLAY_TEXT, 4, "TRANSIZE", "Trans Byte Count"},
    {33, 0, 14, "AATCTLNO", "App assigned Trx Ctrl No"},
};

// Seven columns form the key, and the last of them, DOCID, is the final row of the list, more than
// fifty rows after the other six. Stopping at the first column without COLUMN_KEY would lose it.
// THANDLE is an ordinary column here but the key of kEDIVTSTHColumns, with the same length 26, so
// it can lead back to the transaction row. INTDUP occurs in both lists with different labels: a
// duplicate transaction there, a duplicate interchange here.
constexpr ColumnDesc kEDIVTSISColumns[] = {
    {33, COLUMN_KEY, 16, "TPNICKNM", "TP Nickname"},
    {33, COLUMN_KEY, 1, "DIREC", "Direction"},
    {33, COLUMN_KEY, 14, "INTCTLNO", "Interchange Control Number"},
    {33, COLUMN_KEY, 35, "RECVERID", "Interchange Receiver ID"},
    {33, COLUMN_KEY, 14, "GRPCTLNO", "Group Control Number"},
    {33, COLUMN_KEY, 14, "TRNCTLNO", "Transaction Control Number"},
    {33, 0, 26, "THANDLE", "Transaction Handle"},
    {7, COLUMN_DISPLAY_TEXT, 8, "USGEDATE", "Trans Usage Date"},
    {8, COLUMN_DISPLAY_TEXT, 6, "USGETIME", "Trans Usage Time"},
    {33, 0, 1, "TFASTAT", "Func Ack Status Code"},
    {8, COLUMN_DISPLAY_TEXT, 6, "TRACKTM", "Trans Ack Time"},
    {33, 0, 1, "TRACKRCV", "Trans Ack Received"},
    {11, COLUMN_DISPLAY_TEXT, 4, "TRANSEGS", "Trans Segment Count"},
    {11, COLUMN_DISPLAY_TEXT, 4, "TRANSIZE", "Trans Byte Count"},
    {33, 0, 1, "TRACKEXP", "Trans Ack Expected"},
    {7, COLUMN_DISPLAY_TEXT, 8, "TFAACKDT", "Func Ack Date"},
    {8, COLUMN_DISPLAY_TEXT, 6, "TFAACKTM", "Func Ack Time"},
    {33, 0, 35, "GRPSENDR", "Group Sender ID"},
    {33, 0, 35, "GRPRECVR", "Group Receiver ID"},
    {33, 0, 1, "FAEXPECT", "Group Ack Expected"},
    {33, 0, 1, "GFASTAT", "Group Ack Received"},
    {7, COLUMN_DISPLAY_TEXT, 8, "GFAACKDT", "Group Ack Date"},
    {8, COLUMN_DISPLAY_TEXT, 6, "GFAACKTM", "Group Ack Time"},
    {7, COLUMN_DISPLAY_TEXT, 8, "ENVPDATE", "Date Enveloped"},
    {8, COLUMN_DISPLAY_TEXT, 6, "ENVPTIME", "Time Enveloped"},
    {7, COLUMN_DISPLAY_TEXT, 8, "ENVSNDAT", "Date Sent"},
    {8, COLUMN_DISPLAY_TEXT, 6, "ENVSNTIM", "Time Sent"},
    {33, 0, 2, "NETSTAT", "Network Status Code"},
    {33, 0, 1, "NACKEXP", "Network Ack Expected"},
    {33, 0, 1, "NACKSTAT", "Network Ack Received"},
    {33, 0, 8, "MSGCLASS", "Message Class"},
    {33, 0, 8, "MSGNAME", "Message Name"},
    {33, 0, 5, "MSGSEQ", "Message Seq. Num"},
    {33, 0, 56, "DSNNAME", "Envp Dataset Name"},
    {33, 0, 35, "SENDERID", "Interchange Sender ID"},
    {33, 0, 1, "INTDUP", "Duplicate Interchange"},
    {33, 0, 1, "ENVQUIND", "Envp Queued Indicator"},
    {33, 0, 1, "ENVSDIND", "Envp Send Indicator"},
    {7, COLUMN_DISPLAY_TEXT, 8, "ENVACKDT", "Network Ack Date"},
    {8, COLUMN_DISPLAY_TEXT, 6, "ENVACKTM", "Network Ack Time"},
    {7, COLUMN_DISPLAY_TEXT, 8, "TRANDATE", "Date Created"},
    {8, COLUMN_DISPLAY_TEXT, 6, "TRANTIME", "Time Created"},
    {33, 0, 16, "ATFID", "Map Name"},
    {33, 0, 8, "STDTRNID", "EDI Standard Transaction"},
    {33, 0, 6, "FUNGPID", "Functional Group ID"},
    {33, 0, 8, "ENVPPRFM", "Envelope Profile Name"},
    {33, 0, 1, "ENVPTYPE", "Envelope Type"},
    {33, 0, 8, "NETID", "Network ID"},
    {33, 0, 8, "STDID", "EDI Standard Dictionary"},
    {33, 0, 2, "STDVR", "EDI Standard Version"},
    {33, 0, 2, "STDLV", "EDI Standard Version Level"},
    {33, 0, 35, "INTPID", "Internal Trading Partner ID"},
    {33, 0, 35, "ACVALUE", "Application Control Number"},
    {7, COLUMN_DISPLAY_TEXT, 8, "LSTDLVDT", "Last Date Delivered To App"},
    {8, COLUMN_DISPLAY_TEXT, 6, "LSTDLVTM", "Last Time Delivered To App"},
    {7, COLUMN_DISPLAY_TEXT, 8, "SENDDATE", "Earliest Send Date"},
    {7, COLUMN_DISPLAY_TEXT, 8, "PURGDATE", "Purge Date"},
    {33, 0, 1, "ERRLEVEL", "Max Error Level"},
    {7, COLUMN_DISPLAY_TEXT, 8, "UPDTDATE", "Last Update Date"},
    {33, 0, 1, "TESTMODE", "Usage Indicator"},
    {33, 0, 8, "GRPSECPR", "Group Level Security"},
    {33, 0, 16, "GRPENCKY", "Group Level Encryption Key"},
    {33, 0, 16, "GRPAUTKY", "Group Level Auth Key"},
    {33, 0, 14, "AATCTLNO", "App assigned Trx Ctrl No"},
    {33, COLUMN_KEY, 8, "DOCID", "Document ID"},
};

// Both EDIPSVL descriptors use this list. The labels are empty, so anything that prints headings
// has no text to show for these columns. SYSDATA has type code 14, as the comment text columns do,
// but with length 590.
constexpr ColumnDesc kEDIPSVL_800Columns[] = {
    {33, COLUMN_KEY, 1, "SYSKEY", ""},
    {14, 0, 590, "SYSDATA", ""},
};

// SYSKEY is the first column of kEDIPSVL_800Columns, so its place is 0, which is a valid position;
// the mark for a column outside the list is -1. A test for a listed column therefore has to
// compare with zero inclusive.
constexpr FixedColumnDesc kEDIPSVL_801Fixed[] = {
    {33, 1, "SYSKEY", 3, "V", 0},
};

// The key pairs an object type with a key of 65 characters, so the same key text can carry one
// comment for each type of object. There are no shared lock and update columns in this list.
constexpr ColumnDesc kEDITPCM_5001Columns[] = {
    {33, COLUMN_KEY, 8, "CMTTYPE", "Object Type"},
    {33, COLUMN_KEY, 65, "CMTKEY", "Comments Key"},
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// The label of TBLID is the one difference from kEDIPSTD_508Columns; names, order, type codes and
// lengths are equal. FLAGS has a text exit without a store exit. The order matters beyond display:
// the fixed entry that goes with this list refers to TBLTYPE by its position.
constexpr ColumnDesc kEDIPSTD_304Columns[] = {
    {33, COLUMN_KEY, 8, "TBLID", "Code List"},
    {33, 0, 35, "TBLDSC", "Description"},
    {0, COLUMN_DISPLAY_TEXT, 1, "FLAGS", "Flags", ExitFlagByteText},
    {10, COLUMN_DISPLAY_TEXT, 2, "KEYLN", "Key Length"},
    {10, COLUMN_DISPLAY_TEXT, 2, "RECLN", "Length"},
    {10, COLUMN_DISPLAY_TEXT, 1, "NUMFLDS", "Description Included"},
    {33, 0, 1, "TBLTYPE", "Table Type"},
    {33, 0, 3, "FLD1LEN", "Local Length"},
    {33, 0, 2, "FLD1TYP", "Local Type"},
    {33, 0, 3, "FLD2LEN", "Std or TP Length"},
    {33, 0, 2, "FLD2TYP", "Std or TP Type"},
    {33, 0, 8, "TAG", "Tag "},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// The value V separates code lists from the translation tables, which live in the same EDIPSTD
// table under T and R. Place 6 is the index of TBLTYPE in the list above and must follow if a
// column is put in before it.
constexpr FixedColumnDesc kEDIPSTD_304Fixed[] = {
    {33, 1, "TBLTYPE", 3, "V", 6},
};

// The FLD1 columns describe the local side and the FLD2 columns the standard or partner side.
// kEDIPSTT_5402Columns follows the same direction, with the local value in ENTRY and the other
// value in FIELD.
constexpr ColumnDesc kEDIPSTD_508Columns[] = {
    {33, COLUMN_KEY, 8, "TBLID", "Translation Table"},
    {33, 0, 35, "TBLDSC", "Description"},
    {0, COLUMN_DISPLAY_TEXT, 1, "FLAGS", "Flags", ExitFlagByteText},
    {10, COLUMN_DISPLAY_TEXT, 2, "KEYLN", "Key Length"},
    {10, COLUMN_DISPLAY_TEXT, 2, "RECLN", "Length"},
    {10, COLUMN_DISPLAY_TEXT, 1, "NUMFLDS", "Description Included"},
    {33, 0, 1, "TBLTYPE", "Table Type"},
    {33, 0, 3, "FLD1LEN", "Local Length"},
    {33, 0, 2, "FLD1TYP", "Local Type"},
    {33, 0, 3, "FLD2LEN", "Std or TP Length"},
    {33, 0, 2, "FLD2TYP", "Std or TP Type"},
    {33, 0, 8, "TAG", "Tag "},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// T selects the tables whose first field is the local one. The value and the labels of
// kEDIPSTD_508Columns belong together: with R in its place the lengths and types would be shown
// under the wrong side.
constexpr FixedColumnDesc kEDIPSTD_508Fixed[] = {
    {33, 1, "TBLTYPE", 3, "T", 6},
};

// Here FLD1 is the standard or partner side and FLD2 the local side, the reverse of
// kEDIPSTD_508Columns. The column names do not show the change, since only the labels are swapped;
// FLD1LEN, for instance, is the local length in a T row and the standard or partner length in an R
// row.
constexpr ColumnDesc kEDIPSTD_509Columns[] = {
    {33, COLUMN_KEY, 8, "TBLID", "Translation Table"},
    {33, 0, 35, "TBLDSC", "Description"},
    {0, COLUMN_DISPLAY_TEXT, 1, "FLAGS", "Flags", ExitFlagByteText},
    {10, COLUMN_DISPLAY_TEXT, 2, "KEYLN", "Key Length"},
    {10, COLUMN_DISPLAY_TEXT, 2, "RECLN", "Length"},
    {10, COLUMN_DISPLAY_TEXT, 1, "NUMFLDS", "Description Included"},
    {33, 0, 1, "TBLTYPE", "Table Type"},
    {33, 0, 3, "FLD1LEN", "Std or TP Length"},
    {33, 0, 2, "FLD1TYP", "Std or TP Type"},
    {33, 0, 3, "FLD2LEN", "Local Length"},
    {33, 0, 2, "FLD2TYP", "Local Type"},
    {33, 0, 8, "TAG", "Tag "},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// R marks the opposite direction to T, so a row of EDIPSTD falls under one of the two descriptors
// and not both.
constexpr FixedColumnDesc kEDIPSTD_509Fixed[] = {
    {33, 1, "TBLTYPE", 3, "R", 6},
};

// Entries hang on their code list through TBLID, which has length 8 here and in the EDIPSTD lists.
// ENTRY completes the key, so a code can occur once in a list but again in another.
constexpr ColumnDesc kEDIPSTVColumns[] = {
    {33, COLUMN_KEY, 8, "TBLID", "Code List"},
    {33, COLUMN_KEY, 35, "ENTRY", "Entry"},
    {33, 0, 63, "FIELD", "Entry Description"},
};

// The key includes ENTRY, the value to be looked up, so in this direction a local value has a
// single translation within one table. FIELD is not a key, and several local values can lead to
// the same standard value.
constexpr ColumnDesc kEDIPSTT_5402Columns[] = {
    {33, COLUMN_KEY, 8, "TBLID", "Translation Table"},
    {33, COLUMN_KEY, 35, "ENTRY", "Local Value"},
    {33, 0, 63, "FIELD", "EDI Standards Or Trading Partner Value"},
};

// Names, lengths and flags equal those of kEDIPSTT_5402Columns, with the two value labels
// exchanged. Both lists read the same EDIPSTT table, so the direction of a row cannot be told from
// its columns; it depends on which kind of table TBLID names.
constexpr ColumnDesc kEDIPSTT_5401Columns[] = {
    {33, COLUMN_KEY, 8, "TBLID", "Translation Table"},
    {33, COLUMN_KEY, 35, "ENTRY", "EDI Standards Or Trading Partner Value"},
    {33, 0, 63, "FIELD", "Local Value"},
};

// The application ID and the event ID form the key together, so an event ID need not be unique
// across applications. ELAEID is 64 wide like ELEID and can hold the ID of another entry, but no
// column holds an associated application. ELDATE and ELTIME have type code 33, unlike the dates
// and times of the transaction lists.
constexpr ColumnDesc kEDIELOGColumns[] = {
    {33, COLUMN_KEY, 8, "ELAPPLID", "Application ID"},
    {33, COLUMN_KEY, 64, "ELEID", "Event ID"},
    {33, 0, 8, "ELDATE", "Date"},
    {33, 0, 6, "ELTIME", "Time"},
    {33, 0, 64, "ELAEID", "Associated Entry ID"},
    {33, 0, 8, "ELUSERID", "User ID"},
    {33, 0, 8, "ELJOBID", "Job ID"},
    {33, 0, 16, "ELFMTID", "Format ID"},
    {33, 0, 3754, "ELDATA", "Message Data"},
};

// DICT is 30 wide here and in the two DTD lists, where it is part of the key, so the three widths
// have to change together.
constexpr ColumnDesc kEDIXMLDICTColumns[] = {
    {33, COLUMN_KEY, 30, "DICT", "Dictionary Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
};

// The key is DICT and then NAME, so a DTD name can be used again in another dictionary. LOCATION
// comes after the shared columns, which means that these do not mark the end of a list.
constexpr ColumnDesc kEDIDTDHDRColumns[] = {
    {33, COLUMN_KEY, 30, "DICT", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "NAME", "DTD Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    {33, 0, 64, "ROOTELEM", "Root Element"},
    {33, 0, 255, "SENDQUALELEM", "Sender Qualifier Element"},
    {33, 0, 255, "SENDIDELEM", "Sender ID Element"},
    {33, 0, 8, "SENDALIASTBL", "Sender Alias Table"},
    {33, 0, 255, "RECVQUALELEM", "Receiver Qualifier Element"},
    {33, 0, 255, "RECVIDELEM", "Receiver ID Element"},
    {33, 0, 8, "RECVALIASTBL", "Receiver Alias Table"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 150, "LOCATION", "Location"},
};

// The key columns NAME and DICT stand in the opposite order to kEDIDTDHDRColumns, so key values
// must be matched by column name and not by position when going from header to data. SEQNO
// completes the key and lets a DTD run over several rows of 255 characters: a text of 600 would
// need at least three, holding 255, 255 and 90. SEQNO has type code 11 without the display text
// flag that the other columns of that code have.
constexpr ColumnDesc kEDIDTDColumns[] = {
    {33, COLUMN_KEY, 30, "NAME", "DTD Name"}, {33, COLUMN_KEY, 30, "DICT", "Dictionary Name"},
    {11, COLUMN_KEY, 9, "SEQNO", "Sequence"}, {33, 0, 255, "DATA", "Data"},
    {33, 0, 1, "CONT", "Continuation"},
};

} // namespace

// The column lists above are in an unnamed namespace, so other files reach them through these
// descriptors. A descriptor holds the table kind, the columns, the fixed columns, the table name
// and an optional row condition; {} means no fixed columns and nullptr no condition. Being
// constexpr, the descriptors are set up before any dynamic initialisation runs, so start-up code
// in other files can use them whatever the order.
constexpr TableDesc kEDIPSRQ{TABLE_KIND_TRANSLATOR, kEDIPSRQColumns, {}, "EDIPSRQ", nullptr};
constexpr TableDesc kEDIPSNP{TABLE_KIND_TRANSLATOR, kEDIPSNPColumns, {}, "EDIPSNP", nullptr};
constexpr TableDesc kEDIPSSP{TABLE_KIND_TRANSLATOR, kEDIPSSPColumns, {}, "EDIPSSP", nullptr};
constexpr TableDesc kEDIPSNO{TABLE_KIND_TRANSLATOR, kEDIPSNOColumns, {}, "EDIPSNO", nullptr};
constexpr TableDesc kEDIPSAP{TABLE_KIND_TRANSLATOR, kEDIPSAPColumns, {}, "EDIPSAP", nullptr};
constexpr TableDesc kEDIPSCR{TABLE_KIND_TRANSLATOR, kEDIPSCRColumns, {}, "EDIPSCR", nullptr};
constexpr TableDesc kEDIPSSY{TABLE_KIND_TRANSLATOR, kEDIPSSYColumns, {}, "EDIPSSY", nullptr};
constexpr TableDesc kEDIPSAD{TABLE_KIND_TRANSLATOR, kEDIPSADColumns, {}, "EDIPSAD", nullptr};
constexpr TableDesc kEDIPSAC{TABLE_KIND_TRANSLATOR, kEDIPSACColumns, {}, "EDIPSAC", nullptr};
constexpr TableDesc kEDIPSLP{TABLE_KIND_TRANSLATOR, kEDIPSLPColumns, {}, "EDIPSLP", nullptr};
constexpr TableDesc kEDIPSRZ{TABLE_KIND_TRANSLATOR, kEDIPSRZColumns, {}, "EDIPSRZ", nullptr};
constexpr TableDesc kEDIPSTP_200{TABLE_KIND_TRANSLATOR, kEDIPSTP_200Columns, {}, "EDIPSTP", nullptr};
// The condition limits the rows to two partner types, so a row with another TPTYPE, or with a null
// one, is seen through kEDIPSTP_200 and not through this descriptor. The text is SQL with no outer
// parentheses, and AND binds tighter than OR, so it needs parentheses around it wherever it is
// joined to a further condition.
constexpr TableDesc kEDIPSTP_221{
    TABLE_KIND_TRANSLATOR, kEDIPSTP_200Columns, {}, "EDIPSTP", "TPTYPE='A' OR TPTYPE='B'"};
constexpr TableDesc kEDITPCT{TABLE_KIND_TRANSLATOR, kEDITPCTColumns, {}, "EDITPCT", nullptr};
constexpr TableDesc kEDITPCN{TABLE_KIND_TRANSLATOR, kEDITPCNColumns, {}, "EDITPCN", nullptr};
constexpr TableDesc kEDITPST{TABLE_KIND_TRANSLATOR, kEDITPSTColumns, {}, "EDITPST", nullptr};
constexpr TableDesc kEDITPRT{TABLE_KIND_TRANSLATOR, kEDITPRTColumns, {}, "EDITPRT", nullptr};
constexpr TableDesc kEDIRULE{TABLE_KIND_TRANSLATOR, kEDIRULEColumns, {}, "EDIRULE", nullptr};
constexpr TableDesc kEDIPROF{TABLE_KIND_TRANSLATOR, kEDIPROFColumns, {}, "EDIPROF", nullptr};
constexpr TableDesc kEDIPSEE{TABLE_KIND_TRANSLATOR, kEDIPSEEColumns, {}, "EDIPSEE", nullptr};
constexpr TableDesc kEDIPSIE{TABLE_KIND_TRANSLATOR, kEDIPSIEColumns, {}, "EDIPSIE", nullptr};
constexpr TableDesc kEDIPSTE{TABLE_KIND_TRANSLATOR, kEDIPSTEColumns, {}, "EDIPSTE", nullptr};
constexpr TableDesc kEDIPSUE{TABLE_KIND_TRANSLATOR, kEDIPSUEColumns, {}, "EDIPSUE", nullptr};
constexpr TableDesc kEDIPSXE{TABLE_KIND_TRANSLATOR, kEDIPSXEColumns, {}, "EDIPSXE", nullptr};
// Four descriptors name the table EDIPSTD, and the table name alone does not tell them apart. This
// one and kEDIPSTD_304 both fix TBLTYPE at V and differ in how many columns they list.
constexpr TableDesc kEDIPSTD_450{TABLE_KIND_TRANSLATOR, kEDIPSTD_450Columns, kEDIPSTD_450Fixed, "EDIPSTD",
                                 nullptr};
constexpr TableDesc kEDIMAPGBLVAR{TABLE_KIND_TRANSLATOR, kEDIMAPGBLVARColumns, {}, "EDIMAPGBLVAR", nullptr};
constexpr TableDesc kEDIMAPCSTHDR{TABLE_KIND_TRANSLATOR, kEDIMAPCSTHDRColumns, {}, "EDIMAPCSTHDR", nullptr};
constexpr TableDesc kEDIMAPCSTDET{TABLE_KIND_TRANSLATOR, kEDIMAPCSTDETColumns, {}, "EDIMAPCSTDET", nullptr};
// The column list is that of the map detail table, so MAPID keeps the label Map Name here and in
// kEDICSTX; just the table name changes.
constexpr TableDesc kEDIADFCSTDET{TABLE_KIND_TRANSLATOR, kEDIMAPCSTDETColumns, {}, "EDIADFCSTDET", nullptr};
constexpr TableDesc kEDICSTX{TABLE_KIND_TRANSLATOR, kEDIMAPCSTDETColumns, {}, "EDICSTX", nullptr};
constexpr TableDesc kEDIENVCSTHDR{TABLE_KIND_TRANSLATOR, kEDIENVCSTHDRColumns, {}, "EDIENVCSTHDR", nullptr};
constexpr TableDesc kEDIENVCSTDET{TABLE_KIND_TRANSLATOR, kEDIENVCSTDETColumns, {}, "EDIENVCSTDET", nullptr};
constexpr TableDesc kEDIVTSTH{TABLE_KIND_TRANSLATOR, kEDIVTSTHColumns, {}, "EDIVTSTH", nullptr};
constexpr TableDesc kEDIVTSIS{TABLE_KIND_TRANSLATOR, kEDIVTSISColumns, {}, "EDIVTSIS", nullptr};
constexpr TableDesc kEDIPSVL_800{TABLE_KIND_TRANSLATOR, kEDIPSVL_800Columns, {}, "EDIPSVL", nullptr};
// The columns are those of kEDIPSVL_800, and the fixed entry adds the value V for SYSKEY. Since
// SYSKEY is the whole key, this leaves at most one row, while kEDIPSVL_800 has no such limit.
constexpr TableDesc kEDIPSVL_801{TABLE_KIND_TRANSLATOR, kEDIPSVL_800Columns, kEDIPSVL_801Fixed, "EDIPSVL",
                                 nullptr};
constexpr TableDesc kEDITPCM_5001{TABLE_KIND_TRANSLATOR, kEDITPCM_5001Columns, {}, "EDITPCM", nullptr};
// Column list and fixed list have to be paired with care, because the place stored in the fixed
// entry is valid for its own columns. With kEDIPSTD_450Columns, which has two columns, place 6
// would lie beyond the end.
constexpr TableDesc kEDIPSTD_304{TABLE_KIND_TRANSLATOR, kEDIPSTD_304Columns, kEDIPSTD_304Fixed, "EDIPSTD",
                                 nullptr};
constexpr TableDesc kEDIPSTD_508{TABLE_KIND_TRANSLATOR, kEDIPSTD_508Columns, kEDIPSTD_508Fixed, "EDIPSTD",
                                 nullptr};
constexpr TableDesc kEDIPSTD_509{TABLE_KIND_TRANSLATOR, kEDIPSTD_509Columns, kEDIPSTD_509Fixed, "EDIPSTD",
                                 nullptr};
constexpr TableDesc kEDIPSTV{TABLE_KIND_TRANSLATOR, kEDIPSTVColumns, {}, "EDIPSTV", nullptr};
// The two EDIPSTT descriptors have no fixed column and no condition, so they do not filter by
// direction. The caller has to choose the one that suits the translation table, in line with
// kEDIPSTD_508 or kEDIPSTD_509.
constexpr TableDesc kEDIPSTT_5402{TABLE_KIND_TRANSLATOR, kEDIPSTT_5402Columns, {}, "EDIPSTT", nullptr};
constexpr TableDesc kEDIPSTT_5401{TABLE_KIND_TRANSLATOR, kEDIPSTT_5401Columns, {}, "EDIPSTT", nullptr};
constexpr TableDesc kEDIELOG{TABLE_KIND_TRANSLATOR, kEDIELOGColumns, {}, "EDIELOG", nullptr};
constexpr TableDesc kEDIXMLDICT{TABLE_KIND_TRANSLATOR, kEDIXMLDICTColumns, {}, "EDIXMLDICT", nullptr};
constexpr TableDesc kEDIDTDHDR{TABLE_KIND_TRANSLATOR, kEDIDTDHDRColumns, {}, "EDIDTDHDR", nullptr};
constexpr TableDesc kEDIDTD{TABLE_KIND_TRANSLATOR, kEDIDTDColumns, {}, "EDIDTD", nullptr};
