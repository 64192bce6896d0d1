// The definition tables of standards, data formats and maps.
#include "core/TableRegistryTables.h"

#include "core/ColumnExits.h"

namespace {

// Describes the tables that hold EDI standards, application data formats and the maps between
// them, all as constant data. The private ColumnDesc arrays come first, because the TableDesc
// objects at the end take them as initializers. Three families follow each other: standards keyed
// by STDID, data formats keyed mainly by DICTIONARYNAME, and maps keyed by MAPID; two small tables
// close the list. Within a family, a detail table repeats its header's key columns and adds a
// position or sequence number. The database does not see these lists, so a column's name, code and
// size here must agree with the real table.
constexpr ColumnDesc kEDISTDSTH_311Columns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, 0, 8, "STDAC", "Agency"},
    {33, 0, 8, "STDVER", "Version"},
    {33, 0, 8, "STDREL", "Release"},
    {33, 0, 8, "STDIND", "Industry"},
    {33, 0, 30, "ENVNAME", "Envelope Type"},
    {33, COLUMN_DISPLAY_TEXT, 1, "DICTENVFLAG", "Envelope Type", ExitEnvelopeTypeText},
    {33, 0, 80, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {13, 0, 512, "PURPOSE", "Purpose"},
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// STDID is the whole key, so a dictionary has at most one envelope row. The delimiter columns use
// type code 0, which no other array in this file does, while DECNOT uses 4, so they should not be
// merged into one kind of column. Mind the names: TERMINAT is labelled as the segment delimiter,
// whereas SEGDEL is labelled as the delimiter after a segment ID. The header and trailer columns
// are 8 wide, the same as SEGID in the segment tables.
constexpr ColumnDesc kEDISTDENVColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {36, COLUMN_DISPLAY_TEXT, 1, "GROUPOPT", "Group Optional Flag"},
    {0, 0, 1, "ELEMDEL", "Element Delimiter"},
    {0, 0, 1, "SUBELDEL", "Sub-Element Delimiter"},
    {0, 0, 1, "TERMINAT", "Segment Delimiter"},
    {4, 0, 1, "DECNOT", "Decimal Notation"},
    {0, 0, 1, "RELCHAR", "Release Character"},
    {0, 0, 1, "SEGDEL", "Segment ID Delimiter"},
    {0, 0, 1, "REPEATDEL", ""},
    {4, 0, 8, "DELIMSEG", "Delimiter Segment ID"},
    {33, 0, 8, "INTERHDR", "Int Header"},
    {33, 0, 8, "GROUPHDR", "Grp Header"},
    {33, 0, 8, "TRANSHDR", "Trans Header"},
    {33, 0, 8, "TRANSTRL", "Trans Trailer"},
    {33, 0, 8, "GROUPTRL", "Grp Trailer"},
    {33, 0, 8, "INTERTRL", "Int Trailer"},
};

// A transaction is identified only within its dictionary, so the same TRNID under two STDID values
// makes two rows. CMTTEXT is limited to 1800 here against 2048 in EDISTDSTH, so a comment of size
// 1900 fits there but not here; PURPOSE goes the other way, 2048 here against 512.
constexpr ColumnDesc kEDISTDTXHColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "TRNID", "Transaction"},
    {33, 0, 8, "FNGRPID", "Func Grp"},
    {33, 0, 80, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {13, 0, 2048, "PURPOSE", "Purpose"},
    {14, 0, 1800, "CMTTEXT", "Comments"},
};

// Four columns make the key: within one transaction, a row is found by table and position, so
// position 20 in table 1 and position 20 in table 2 are different rows. SEGID is not in the key,
// which lets one segment appear at several positions. Limits are split into a number and a
// separate unlimited column, for both use and loop repeat, so code reading MAXUSE or LOOPREP must
// look at its partner too. Log columns are kept in EDISTDTXH and not repeated here.
constexpr ColumnDesc kEDISTDTXDColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "TRNID", "Transaction"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "TABLENO", "Table"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, 0, 8, "SEGID", "Segment"},
    {33, 0, 1, "REQUIRED", "Req Des"},
    {11, COLUMN_DISPLAY_TEXT, 0, "MAXUSE", "Max Use"},
    {10, COLUMN_DISPLAY_TEXT, 0, "UNLIMMAXUSE", "Unlimited Loop Repeat"},
    {33, 0, 6, "LOOPID", "Loop ID"},
    {11, COLUMN_DISPLAY_TEXT, 0, "LOOPREP", "Loop Repeat"},
    {10, COLUMN_DISPLAY_TEXT, 0, "UNLIMLOOPREP", "Unlimited Loop Repeat"},
    {10, COLUMN_DISPLAY_TEXT, 0, "LOOPLVL", "Loop Level"},
};

// SEGID has the same code and size as the SEGID that EDISTDTXD stores at each position, and with
// STDID it forms the key needed to look that segment up. A lookup by SEGID alone could match
// several dictionaries.
constexpr ColumnDesc kEDISTDSGHColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "SEGID", "Segment"},
    {33, 0, 80, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {13, 0, 2048, "PURPOSE", "Purpose"},
    {14, 0, 1800, "CMTTEXT", "Comments"},
};

// One row per position in a segment. DEID is outside the key, so an element used at positions 2
// and 4 gives two rows with the same DEID. REQUIRED and MAXUSE therefore belong to the use of the
// element at that position, not to the element itself.
constexpr ColumnDesc kEDISTDSGDColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "SEGID", "Segment"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, 0, 8, "DEID", "Data Element"},
    {33, 0, 1, "REQUIRED", "Req Des"},
    {10, COLUMN_DISPLAY_TEXT, 0, "MAXUSE", "Max Use"},
};

// Holds what is true of an element wherever it is used: its type, its length range and its code
// list. Position-specific facts are in EDISTDSGD and EDISTDDED, so a change to MINLEN or MAXLEN
// here affects each segment and composite in the dictionary that refers to this DEID.
constexpr ColumnDesc kEDISTDDEHColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "DEID", "Data Element"},
    {33, 0, 2, "DATATYPE", "Data Type"},
    {11, COLUMN_DISPLAY_TEXT, 0, "MINLEN", "Minimum Length"},
    {11, COLUMN_DISPLAY_TEXT, 0, "MAXLEN", "Maximum Length"},
    {33, 0, 8, "CODELIST", "Code List"},
    {33, 0, 80, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {13, 0, 2048, "PURPOSE", "Purpose"},
    {14, 0, 1800, "CMTTEXT", "Comments"},
};

// Same layout as kEDISTDSGDColumns with COMPID in place of SEGID, so a composite is a list of
// elements by position just as a segment is. The two arrays are separate copies; a column added to
// one does not appear in the other.
constexpr ColumnDesc kEDISTDDEDColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "COMPID", "Composite"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, 0, 8, "DEID", "Data Element"},
    {33, 0, 1, "REQUIRED", "Req Des"},
    {10, COLUMN_DISPLAY_TEXT, 0, "MAXUSE", "Max Use"},
};

// The first four key columns are those of EDISTDTXD, which ties a note to one position of a
// transaction. NOTETYPE and PARAGRAPHNO complete the key, so paragraph 1 may exist once for each
// note type at the same position. RELCODE with RELN01 to RELN05 describes a relation between
// positions, with room for five of them.
constexpr ColumnDesc kEDISTDTXNColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "TRNID", "Transaction"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "TABLENO", "Table"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, COLUMN_KEY, 1, "NOTETYPE", "Type"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "PARAGRAPHNO", "Paragraph"},
    {33, 0, 2, "RELCODE", "Relation"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN01", "Pos 1"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN02", "Pos 2"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN03", "Pos 3"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN04", "Pos 4"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN05", "Pos 5"},
    {14, 0, 1024, "NOTEDESC", "Note"},
};

// Segments have no TABLENO, so the key has five columns where EDISTDTXN has six. There are ten
// RELN columns here instead of five; code shared between the note tables must not assume a fixed
// number of them.
constexpr ColumnDesc kEDISTDSGNColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "SEGID", "Segment"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, COLUMN_KEY, 1, "NOTETYPE", "Type"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "PARAGRAPHNO", "Paragraph"},
    {33, 0, 2, "RELCODE", "Relation"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN01", "Pos 1"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN02", "Pos 2"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN03", "Pos 3"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN04", "Pos 4"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN05", "Pos 5"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN06", "Pos 6"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN07", "Pos 7"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN08", "Pos 8"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN09", "Pos 9"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN10", "Pos 10"},
    {14, 0, 1024, "NOTEDESC", "Note"},
};

// Follows kEDISTDSGNColumns with COMPID for SEGID, but stops at RELN05. A relation over seven
// positions can be stored for a segment and has no room here.
constexpr ColumnDesc kEDISTDCDNColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "COMPID", "Composite"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, COLUMN_KEY, 1, "NOTETYPE", "Type"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "PARAGRAPHNO", "Paragraph"},
    {33, 0, 2, "RELCODE", "Relation"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN01", "Pos 1"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN02", "Pos 2"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN03", "Pos 3"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN04", "Pos 4"},
    {10, COLUMN_DISPLAY_TEXT, 0, "RELN05", "Pos 5"},
    {14, 0, 1024, "NOTEDESC", "Note"},
};

// Puts columns of the dictionary header beside those of its transactions. The key columns stand in
// sixth and seventh place, so the key has to be found through COLUMN_KEY and not by taking the
// leading columns. DESCRIPT and PURPOSE exist in both source tables under the same names; the size
// of 2048 for PURPOSE agrees with EDISTDTXH, since EDISTDSTH allows only 512.
constexpr ColumnDesc kEDISTDSTHTXHQColumns[] = {
    {33, 0, 8, "STDAC", "Agency"},
    {33, 0, 8, "STDVER", "Version"},
    {33, 0, 8, "STDREL", "Release"},
    {33, 0, 8, "STDIND", "Industry"},
    {33, 0, 30, "ENVNAME", "Envelope Type"},
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "TRNID", "Transaction"},
    {33, 0, 8, "FNGRPID", "Func Grp"},
    {33, 0, 80, "DESCRIPT", "Description"},
    {13, 0, 2048, "PURPOSE", "Purpose"},
};

// Repeats the columns of EDISTDTXD in the same order and then adds DESCRIPT and PURPOSE, sized as
// in EDISTDSGH, so a position can be listed with its segment's text in one read. The list is a
// copy: a change to a column of EDISTDTXD has to be made here as well.
constexpr ColumnDesc kEDISTDTXDSGHQColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "TRNID", "Transaction"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "TABLENO", "Table"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, 0, 8, "SEGID", "Segment"},
    {33, 0, 1, "REQUIRED", "Req Des"},
    {11, COLUMN_DISPLAY_TEXT, 0, "MAXUSE", "Max Use"},
    {10, COLUMN_DISPLAY_TEXT, 0, "UNLIMMAXUSE", "Unlimited Loop Repeat"},
    {33, 0, 6, "LOOPID", "Loop ID"},
    {11, COLUMN_DISPLAY_TEXT, 0, "LOOPREP", "Loop Repeat"},
    {10, COLUMN_DISPLAY_TEXT, 0, "UNLIMLOOPREP", "Unlimited Loop Repeat"},
    {10, COLUMN_DISPLAY_TEXT, 0, "LOOPLVL", "Loop Level"},
    {33, 0, 80, "DESCRIPT", "Description"},
    {13, 0, 2048, "PURPOSE", "Purpose"},
};

// Combines the use of an element in a segment with the element's own definition. REQUIRED comes
// before DEID here but after it in kEDISTDSGDColumns, so a column index taken from one list is
// wrong for the other. DESCRIPT and PURPOSE have the sizes used in EDISTDDEH.
constexpr ColumnDesc kEDISTDSGDDEHQColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "SEGID", "Segment"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, 0, 1, "REQUIRED", "Req Des"},
    {33, 0, 8, "DEID", "Data Element"},
    {33, 0, 2, "DATATYPE", "Data Type"},
    {10, COLUMN_DISPLAY_TEXT, 0, "MAXUSE", "Max Use"},
    {11, COLUMN_DISPLAY_TEXT, 0, "MINLEN", "Minimum Length"},
    {11, COLUMN_DISPLAY_TEXT, 0, "MAXLEN", "Maximum Length"},
    {33, 0, 8, "CODELIST", "Code List"},
    {33, 0, 80, "DESCRIPT", "Description"},
    {13, 0, 2048, "PURPOSE", "Purpose"},
};

// The composite counterpart of kEDISTDSGDDEHQColumns, but without MAXUSE, although EDISTDDED has
// that column. From MINLEN on, each column is therefore one place earlier than in the segment
// list.
constexpr ColumnDesc kEDISTDDEDDEHQColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "COMPID", "Composite"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {33, 0, 1, "REQUIRED", "Req Des"},
    {33, 0, 8, "DEID", "Data Element"},
    {33, 0, 2, "DATATYPE", "Data Type"},
    {11, COLUMN_DISPLAY_TEXT, 0, "MINLEN", "Minimum Length"},
    {11, COLUMN_DISPLAY_TEXT, 0, "MAXLEN", "Maximum Length"},
    {33, 0, 8, "CODELIST", "Code List"},
    {33, 0, 80, "DESCRIPT", "Description"},
    {13, 0, 2048, "PURPOSE", "Purpose"},
};

// Consists of key columns only, so a row carries no data beyond its own existence. SUBPOSNO adds a
// level below POSNO: position 3 with sub-positions 1 and 2 makes two rows.
constexpr ColumnDesc kEDISTDFULLSEGDETColumns[] = {
    {33, COLUMN_KEY, 30, "STDID", "Dictionary Name"},
    {33, COLUMN_KEY, 8, "SEGID", "Segment"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "POSNO", "Pos"},
    {10, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 0, "SUBPOSNO", "Sub Pos No"},
};

// Root of the data format family: DICTIONARYNAME is the whole key here and the first key column of
// the other EDIADF tables, apart from EDIADFRECIDINFO. Renaming a dictionary thus means changing
// key values in those tables too. DESCRIPT is 50 wide in this family, against 80 in the standards
// tables.
constexpr ColumnDesc kEDIADFDICTColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// The key is RECIDINFONAME alone, without DICTIONARYNAME, so one entry can serve formats from
// several dictionaries and its name must be unique across them. EDIADFHEADER, EDIADFLOOP and
// EDIADFRECORD carry the same column outside their keys. RECIDPOS and RECIDLEN describe where the
// record ID lies and how long it is, so they only make sense as a pair.
constexpr ColumnDesc kEDIADFRECIDINFOColumns[] = {
    {33, COLUMN_KEY, 30, "RECIDINFONAME", "RecordID Info Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    {1, COLUMN_DISPLAY_TEXT, 1, "ADFTYPE", "C&D Records", ExitCDRecordsText},
    {11, COLUMN_DISPLAY_TEXT, 10, "RECIDPOS", "Position"},
    {11, COLUMN_DISPLAY_TEXT, 10, "RECIDLEN", "Length"},
    {33, 0, 2, "RECIDTYPE", "Data Type"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// ADFNAME is 16 wide, while loop, record, structure and field names are 30, so a name that is
// valid for a record may be too long for a format. Eleven columns follow CMTTEXT, which means that
// the comments are not the last column as they are in the sibling tables. UNICODE is a text column
// of size 16 labelled as a code page, not a yes/no flag.
constexpr ColumnDesc kEDIADFHEADERColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 16, "ADFNAME", "Data Format Name"},
    {33, 0, 30, "RECIDINFONAME", "RecordID Info Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    {33, 0, 8, "DDNAME", "File/Queue Name"},
    {33, 0, 2, "FILETYPE", "File/Queue Type"},
    {33, 0, 30, "TRADPARTIDFLD", "Trading Partner Field"},
    {33, 0, 30, "BEGRECID", "Beginning Record"},
    {33, 0, 30, "ENDRECID", "Ending Record"},
    {33, 0, 30, "GENRTCDE", "Generic Routing Code Field"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {14, 0, 2048, "CMTTEXT", "Comments"},
    {33, 0, 30, "INTSNDQ", "Interchange Sender Qualifier"},
    {33, 0, 30, "INTSNDID", "Interchange Sender ID"},
    {33, 0, 30, "INTRCVQ", "Interchange Receiver Qualifier"},
    {33, 0, 30, "INTRCVID", "Interchange Receiver ID"},
    {33, 0, 30, "APPLTPID", "EDI TP Nickname"},
    {33, 0, 30, "EDITPID", "Application TP Nickname"},
    {33, 0, 1, "CMDELIM", "Comma Delimited"},
    {33, 0, 2, "RECDELIM", "Record Delimiter"},
    {33, 0, 16, "UNICODE", "Code Page"},
    {33, 0, 2, "TXTDELIM", "Text delimiter"},
    {33, 0, 30, "TXTQUAL", "Text qualifier"},
};

// A loop has no member list of its own here; the members are rows of EDIADFLOOPMEM that share this
// two-column key. Deleting or renaming a loop leaves those rows pointing at the old name unless
// they are handled as well.
constexpr ColumnDesc kEDIADFLOOPColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "LOOPNAME", "Loop Name"},
    {33, 0, 30, "RECIDINFONAME", "RecordID Info Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// RECORDNAME identifies the record inside the dictionary, while RECORDID is a separate value of
// size 16 outside the key, so two records may carry the same RECORDID. Code must not use one in
// place of the other.
constexpr ColumnDesc kEDIADFRECORDColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "RECORDNAME", "Record Name"},
    {33, 0, 30, "RECIDINFONAME", "RecordID Info Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    {33, 0, 16, "RECORDID", "Record ID"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// Unlike loops and records, a structure has no RECIDINFONAME. Its contents are held in
// EDIADFSTRUCTMEM under the same two key columns.
constexpr ColumnDesc kEDIADFSTRUCTColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "STRUCTNAME", "Structure Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// A field is defined once per dictionary and then placed into records and structures by name, so a
// change to DATATYPE or FIELDLEN applies at each place that uses it. SENDMAP and RECEIVEMAP are
// two separate columns, one for each direction.
constexpr ColumnDesc kEDIADFFIELDColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "FIELDNAME", "Field Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    {33, 0, 2, "DATATYPE", "Data Type"},
    {11, COLUMN_DISPLAY_TEXT, 5, "FIELDLEN", "Field Length"},
    {33, 0, 80, "MAPCMDS", "Mapping Command Literal"},
    {1, COLUMN_DISPLAY_TEXT, 1, "SENDMAP", "Send Map"},
    {1, COLUMN_DISPLAY_TEXT, 1, "RECEIVEMAP", "Receive Map"},
    {33, 0, 8, "VALTBLNAME", "User Code List"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

// SEQNUM, not MEMBERNAME, completes the key, so the same loop or record may occur twice in one
// format, at sequence numbers 1 and 5 for example. MEMBERNAME can name either a loop or a record,
// and MEMBERTYPE is needed to know which table to look in. For INFLOOP, nullptr fills the place of
// the text exit so that ExitZeroOneStore lands in the store place; leaving it out would shift the
// exit by one.
constexpr ColumnDesc kEDIADFHDRMEMColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 16, "ADFNAME", "Data Format Name"},
    {11, COLUMN_KEY, 10, "SEQNUM", "Sequence Number"},
    {33, 0, 30, "MEMBERNAME", "Loop / Record Name"},
    {33, 0, 8, "MEMBERTYPE", "Type"},
    {33, 0, 16, "AREA", "Area"},
    {11, 0, 5, "MAXUSE", "Max Use"},
    {10, 0, 1, "INFLOOP", "Infinite", nullptr, ExitZeroOneStore},
};

// Since a member may itself be a loop, loops can be nested, and code that walks them has to follow
// MEMBERNAME back into this table. There is no AREA column as in kEDIADFHDRMEMColumns, and the
// numeric columns carry COLUMN_DISPLAY_TEXT here while there they do not.
constexpr ColumnDesc kEDIADFLOOPMEMColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "LOOPNAME", "Loop Name"},
    {11, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 10, "SEQNUM", "Sequence Number"},
    {33, 0, 30, "MEMBERNAME", "Loop / Record Name"},
    {33, 0, 8, "MEMBERTYPE", "Type"},
    {11, COLUMN_DISPLAY_TEXT, 5, "MAXUSE", "Max Use"},
    {10, COLUMN_DISPLAY_TEXT, 1, "INFLOOP", "Infinite", nullptr, ExitZeroOneStore},
};

// MAXUSE is labelled as a number of occurrences, and OCCURSDEPNAME adds a name of field width for
// a count that depends on other data. There is no INFLOOP column, unlike the member tables for
// formats and loops.
constexpr ColumnDesc kEDIADFRECMEMColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "RECORDNAME", "Record Name"},
    {11, COLUMN_KEY, 10, "SEQNUM", "Sequence Number"},
    {33, 0, 30, "MEMBERNAME", "Structure / Field Name"},
    {33, 0, 8, "MEMBERTYPE", "Type"},
    {11, 0, 5, "MAXUSE", "Occurs"},
    {33, 0, 30, "OCCURSDEPNAME", "Occurs Depending On"},
};

// Members can again be structures, so expanding one may take several steps through this table. It
// differs from kEDIADFRECMEMColumns in STRUCTNAME for RECORDNAME and in COLUMN_DISPLAY_TEXT on
// SEQNUM and MAXUSE.
constexpr ColumnDesc kEDIADFSTRUCTMEMColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "STRUCTNAME", "Structure Name"},
    {11, COLUMN_KEY | COLUMN_DISPLAY_TEXT, 10, "SEQNUM", "Sequence Number"},
    {33, 0, 30, "MEMBERNAME", "Structure / Field Name"},
    {33, 0, 8, "MEMBERTYPE", "Type"},
    {11, COLUMN_DISPLAY_TEXT, 5, "MAXUSE", "Occurs"},
    {33, 0, 30, "OCCURSDEPNAME", "Occurs Depending On"},
};

// Lists a format's member loops together with each loop's RECIDINFONAME and DESCRIPT. SEQNUM is
// absent, so the flagged columns select the whole group of a format and not a single row: three
// member loops give three rows with equal key values. Code that expects one row per key must use
// EDIADFHDRMEM instead.
constexpr ColumnDesc kEDIADFHMEMLOOPVColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 16, "ADFNAME", "Data Format Name"},
    {33, 0, 30, "MEMBERNAME", "Loop / Record Name"},
    {33, 0, 16, "AREA", "Area"},
    {11, 0, 5, "MAXUSE", "Max Use"},
    {10, 0, 1, "INFLOOP", "Infinite", nullptr, ExitZeroOneStore},
    {33, 0, 30, "RECIDINFONAME", "RecordID Info Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
};

// The record counterpart of the list above, with RECORDID added before DESCRIPT. That shifts
// DESCRIPT by one place, so the two lists cannot share column indexes.
constexpr ColumnDesc kEDIADFHMEMRECVColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 16, "ADFNAME", "Data Format Name"},
    {33, 0, 30, "MEMBERNAME", "Loop / Record Name"},
    {33, 0, 16, "AREA", "Area"},
    {11, 0, 5, "MAXUSE", "Max Use"},
    {10, 0, 1, "INFLOOP", "Infinite", nullptr, ExitZeroOneStore},
    {33, 0, 30, "RECIDINFONAME", "RecordID Info Name"},
    {33, 0, 16, "RECORDID", "Record ID"},
    {33, 0, 50, "DESCRIPT", "Description"},
};

// Same idea one level down, for loops inside a loop: LOOPNAME is the containing loop and
// MEMBERNAME the contained one. AREA is missing because EDIADFLOOPMEM has no such column.
constexpr ColumnDesc kEDIADFLMEMLOOPVColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "LOOPNAME", "Loop Name"},
    {33, 0, 30, "MEMBERNAME", "Loop / Record Name"},
    {11, COLUMN_DISPLAY_TEXT, 5, "MAXUSE", "Max Use"},
    {10, COLUMN_DISPLAY_TEXT, 1, "INFLOOP", "Infinite", nullptr, ExitZeroOneStore},
    {33, 0, 30, "RECIDINFONAME", "RecordID Info Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
};

// Records inside a loop. RECORDID comes from the record's definition, whereas MAXUSE and INFLOOP
// belong to its membership, so the same record can show different limits in two loops.
constexpr ColumnDesc kEDIADFLMEMRECVColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "LOOPNAME", "Loop Name"},
    {33, 0, 30, "MEMBERNAME", "Loop / Record Name"},
    {11, COLUMN_DISPLAY_TEXT, 5, "MAXUSE", "Max Use"},
    {10, COLUMN_DISPLAY_TEXT, 1, "INFLOOP", "Infinite", nullptr, ExitZeroOneStore},
    {33, 0, 30, "RECIDINFONAME", "RecordID Info Name"},
    {33, 0, 16, "RECORDID", "Record ID"},
    {33, 0, 50, "DESCRIPT", "Description"},
};

// Structures inside a record, with the structure's description. OCCURSDEPNAME is not carried over
// from EDIADFRECMEM, so a dependent count has to be read from that table.
constexpr ColumnDesc kEDIADFRMEMSTRUCTVColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "RECORDNAME", "Record Name"},
    {33, 0, 30, "MEMBERNAME", "Structure / Field Name"},
    {11, 0, 5, "MAXUSE", "Occurs"},
    {33, 0, 50, "DESCRIPT", "Description"},
};

// Fields inside a record. DATATYPE and FIELDLEN are the attributes that EDIADFFIELD holds and a
// structure lacks, which is why this list is longer than the one for structures.
constexpr ColumnDesc kEDIADFRMEMFIELDVColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "RECORDNAME", "Record Name"},
    {33, 0, 30, "MEMBERNAME", "Structure / Field Name"},
    {11, 0, 5, "MAXUSE", "Occurs"},
    {33, 0, 2, "DATATYPE", "Data Type"},
    {11, COLUMN_DISPLAY_TEXT, 5, "FIELDLEN", "Field Length"},
    {33, 0, 50, "DESCRIPT", "Description"},
};

// Structures inside a structure: STRUCTNAME is the outer one and MEMBERNAME the inner one. Only
// one level is described per row, so deeper nesting needs a further read with MEMBERNAME as the
// new STRUCTNAME.
constexpr ColumnDesc kEDIADFSMEMSTRUCTVColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "STRUCTNAME", "Structure Name"},
    {33, 0, 30, "MEMBERNAME", "Structure / Field Name"},
    {11, COLUMN_DISPLAY_TEXT, 5, "MAXUSE", "Occurs"},
    {33, 0, 50, "DESCRIPT", "Description"},
};

// Fields directly inside a structure; fields of a nested structure are found under that
// structure's own name.
constexpr ColumnDesc kEDIADFSMEMFIELDVColumns[] = {
    {33, COLUMN_KEY, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, COLUMN_KEY, 30, "STRUCTNAME", "Structure Name"},
    {33, 0, 30, "MEMBERNAME", "Structure / Field Name"},
    {11, COLUMN_DISPLAY_TEXT, 5, "MAXUSE", "Occurs"},
    {33, 0, 2, "DATATYPE", "Data Type"},
    {11, COLUMN_DISPLAY_TEXT, 5, "FIELDLEN", "Field Length"},
    {33, 0, 50, "DESCRIPT", "Description"},
};

// A map joins two sides: STDID with TRNID has the form of EDISTDTXH's key, and DICTIONARYNAME with
// ADFID that of EDIADFHEADER's. STDID and DICTIONARYNAME share one label, so they must be told
// apart by column name. MAPTYPE and MAPBASE have both a text and a store exit, which must stay
// inverse to each other if a displayed value is to be saved back unchanged.
constexpr ColumnDesc kEDIMAPHEADColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    kLogLockColumn,
    kLastUidColumn,
    kLastUdtColumn,
    {33, 0, 50, "DESCRIPT", "Description"},
    {33, 0, 30, "STDID", "Dictionary Name"},
    {33, 0, 8, "TRNID", "Transaction"},
    {33, 0, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, 0, 16, "ADFID", "Data Format Name"},
    {4, COLUMN_DISPLAY_TEXT, 1, "MAPTYPE", "Map Type", ExitMapTypeText, ExitMapTypeStore},
    {35, COLUMN_DISPLAY_TEXT, 1, "COMPREQD", "Compile Required"},
    {35, COLUMN_DISPLAY_TEXT, 1, "CMPCHK", "Full Comp Check"},
    {4, COLUMN_DISPLAY_TEXT, 1, "MAPBASE", "Source/Target Based", ExitSourceTargetText,
     ExitSourceTargetStore},
};

// UNIQUEID completes the key and SEQNO stays outside it, so entries can be put in another order
// without changing their keys.
constexpr ColumnDesc kEDIMAPAPPLCNTLColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"}, {10, COLUMN_KEY, 2, "UNIQUEID", "Unique ID"},
    {10, 0, 2, "SEQNO", "Sequence Number"},    {33, 0, 255, "PATH", "Path"},
    {33, 0, 30, "FIELD", "Field Name"},        {10, 0, 2, "LENGTH", "Field Length"},
};

// TABLENO and POSNO take up the position numbering of EDISTDTXD, and OCCURNO lets one position be
// mapped several times, so 2/10/1 and 2/10/2 are two rows of the same segment. The parent is given
// by the same three numbers without a MAPID, hence it lies in the same map; renumbering a row
// means updating the children that name it. The qualifying columns go from element to repeat to
// sub-element, and SEGLOOPQUAL holds the value. The HL columns keep a second parent link, by node
// number, beside the positional one.
constexpr ColumnDesc kEDIMAPSEGColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {10, COLUMN_KEY, 2, "TABLENO", "Table"},
    {10, COLUMN_KEY, 2, "POSNO", "Position"},
    {10, COLUMN_KEY, 2, "OCCURNO", "Occurrence"},
    {10, 0, 2, "PARTABLENO", "Parent's Table"},
    {10, 0, 2, "PARPOSNO", "Parent's Position"},
    {10, 0, 2, "PAROCCURNO", "Parent's Occurrence"},
    {10, 0, 2, "DEEPSEQNO", "Depth Sequence"},
    {11, 0, 2, "QUALOCCURNO", "Qualifying Occurrence"},
    {10, 0, 2, "QUALELEPOS", "Qualifying Element Position"},
    {10, 0, 2, "QUALELEREPEATNO", "Qualifying Repeating Element Number"},
    {10, 0, 2, "QUALSUBELEPOS", "Qualifying Subelement Position"},
    {33, 0, 255, "PATH", "Path"},
    {33, 0, 45, "SEGLOOPQUAL", "Qualifying Value"},
    {11, 0, 4, "HLNODENO", "Node Number"},
    {11, 0, 4, "HLPARENTNODENO", "Base Node Number"},
    {33, 0, 2, "HL03CODE", "Hierarchical Level Code (HL03)"},
    {33, 0, 2, "HLPARENTHL03", "Parent's HL03 Code"},
    {33, 0, 30, "HLFIELDHL03", "Field Containing HL03 Code"},
    {33, 0, 30, "HLFIELDPARENTHL03", "Field Containing Parent's HL03 Code"},
    {35, COLUMN_DISPLAY_TEXT, 1, "COMPILE", "Compile Required"},
    {33, 0, 1, "ALWAYSFLAG", "Do Code Snippet"},
    {33, 0, 80, "BSNIPET", "Before Code Snippet"},
    {33, 0, 80, "ASNIPET", "After Code Snippet"},
    {14, 0, 2048, "COMMENTS", "Comments"},
};

// The key has ten columns: the first four are the key of EDIMAPSEG, four more narrow the row down
// to element, repeat, sub-element and mapping occurrence, and QUALPATH and UNIQUEID complete it.
// Those last two stand after non-key columns, so the key is not one unbroken run. Leaving either
// out of an update or delete could touch more than one row. Accumulators are four numbered pairs,
// and ACTION2, for instance, applies to ACCUM2.
constexpr ColumnDesc kEDIMAPELEColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {10, COLUMN_KEY, 2, "TABLENO", "Table"},
    {10, COLUMN_KEY, 2, "POSNO", "Position"},
    {10, COLUMN_KEY, 2, "OCCURNO", "Occurrence"},
    {10, COLUMN_KEY, 2, "ELEPOSNO", "Element Position Number"},
    {10, COLUMN_KEY, 2, "ELEREPEATNO", "Element Occurrence Number"},
    {10, COLUMN_KEY, 2, "SUBELEPOSNO", "Sub-Element Position Number"},
    {10, COLUMN_KEY, 2, "ELEOCCURNO", "Mapping Occurrence Number"},
    {33, 0, 255, "PATH", "Path"},
    {33, 0, 30, "FIELD", "Field Name"},
    {10, 0, 2, "QUALELEPOSNO", "Qualifying Element's Position Number"},
    {10, 0, 2, "QUALELEOCCUR", "Qualifying Element's Occurrence Number"},
    {10, 0, 2, "QUALSUBELEPOSNO", "Qualifying Sub-Element's Position number"},
    {33, COLUMN_KEY, 255, "QUALPATH", "Qualifying Path"},
    {10, COLUMN_KEY, 4, "UNIQUEID", "Unique ID"},
    {33, 0, 45, "ELEMENTQUAL", "Mapping Element Qualifier"},
    {33, 0, 8, "TRANTABLE", "Translation Table"},
    {33, 0, 8, "USEREXIT", "Field Exit"},
    {33, 0, 8, "CODELIST", "Code List"},
    {10, 0, 2, "DATEEDIT", "Date Edit"},
    {10, 0, 2, "SUBCATPOS", "Position"},
    {10, 0, 2, "SUBCATLENGTH", "Length"},
    {33, 0, 2, "ACCUM1", "Accumulator 1"},
    {33, 0, 2, "ACTION1", "Accumulator Action 1"},
    {33, 0, 2, "ACCUM2", "Accumulator 2"},
    {33, 0, 2, "ACTION2", "Accumulator Action 2"},
    {33, 0, 2, "ACCUM3", "Accumulator 3"},
    {33, 0, 2, "ACTION3", "Accumulator Action 3"},
    {33, 0, 2, "ACCUM4", "Accumulator 4"},
    {33, 0, 2, "ACTION4", "Accumulator Action 4"},
    {33, 0, 80, "SNIPET", "Code Snipet"},
    {14, 0, 2048, "COMMENTS", "Comments"},
};

// TYPE tells the source row from the target row, but it is not in the key; UNIQUEID is. TYPE has
// both exits without COLUMN_DISPLAY_TEXT, while MAPBASE in EDIMAPHEAD has the same exits with it,
// so the flag and the exits are set independently.
constexpr ColumnDesc kEDIMAPSYNTAXColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {10, COLUMN_KEY, 2, "UNIQUEID", "Unique ID"},
    {33, 0, 1, "TYPE", "Source/Target", ExitSourceTargetText, ExitSourceTargetStore},
    {10, 0, 2, "SEQNO", "Sequence Number"},
    {33, 0, 1, "SYNTAX", "Syntax Type Flag", ExitSyntaxTypeText},
    {33, 0, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, 0, 30, "DOCNAME", "Document Definition Name"},
};

// VARNAME is the key and the only column in this file with COLUMN_NO_DISPLAY_TEXT; DISPNAME bears
// the same label and is not a key. A new DISPNAME therefore leaves the row's identity as it was,
// and lookups have to go by VARNAME.
constexpr ColumnDesc kEDIMAPLCLVARColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {33, COLUMN_KEY | COLUMN_NO_DISPLAY_TEXT, 30, "VARNAME", "Local Variable Name"},
    {33, 0, 30, "DISPNAME", "Local Variable Name"},
    {33, 0, 50, "DESCRIPT", "Description"},
    {33, COLUMN_DISPLAY_TEXT, 1, "DATATYPE", "Data Type", ExitDataTypeText},
    {33, COLUMN_DISPLAY_TEXT, 1, "SCOPE", "Scope", ExitScopeText},
    {10, COLUMN_DISPLAY_TEXT, 0, "MAXLEN", "Maximum Length"},
    {33, 0, 32, "INITVAL", "Initial Value"},
};

// PARENTID holds the UNIQUEID of another row and has the same code and size, so references can
// form a tree within a map. UNIQUEID is code 11 with size 4 here, but code 10 with size 2 in
// EDIMAPSYNTAX; the two should not share a buffer layout.
constexpr ColumnDesc kEDIMAPREFColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {11, COLUMN_KEY, 4, "UNIQUEID", "Unique ID"},
    {33, 0, 1, "TYPE", "Reference Type"},
    {11, 0, 4, "PARENTID", "Parent's Unique ID"},
    {33, 0, 1, "SYNTAX", "Syntax Type Flag", ExitSyntaxTypeText},
    {33, 0, 30, "DICTIONARYNAME", "Dictionary Name"},
    {33, 0, 30, "DOCNAME", "Document Definition Name"},
    {14, 0, 255, "PATH", "Path"},
};

// Stores the map as a tree: PARENTID leads to the parent and SEQNO orders the children. Nodes 7
// and 8 with PARENTID 3 and SEQNO 1 and 2 are the first and second child of node 3. ASSOCFWD and
// ASSOCBCK link nodes across the tree, so removing a node means checking those two columns as well
// as PARENTID. REFID has the code and size of UNIQUEID in EDIMAPREF.
constexpr ColumnDesc kEDIMAPNODESColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {11, COLUMN_KEY, 4, "UNIQUEID", "Unique ID"},
    {11, 0, 4, "PARENTID", "Parent's Unique ID"},
    {11, 0, 4, "SEQNO", "Sequence Number"},
    {33, 0, 1, "TYPE", "Node Type"},
    {33, 0, 1, "SUBTYPE", "Node Subtype"},
    {11, 0, 4, "ASSOCFWD", "Forward Associated Node"},
    {11, 0, 4, "ASSOCBCK", "Backward Associated Node"},
    {11, 0, 0, "POSNO", "Pos"},
    {33, 0, 1, "EDIT", "Parent Edit Flag"},
    {11, 0, 4, "REFID", "Reference Id"},
    {33, 0, 1, "REPEATS", "Repeats Flag"},
    {33, 0, 1, "QUALIFIED", "Qualified Type Flag"},
    {14, 0, 2048, "COMMENTS", "Comments"},
};

// A command hangs on a parent through PARENTID and is ordered by SEQNO, as nodes are. SEQNO is not
// a key, so the database key does not stop two commands from having the same number under one
// parent.
constexpr ColumnDesc kEDIMAPCMDSColumns[] = {
    {33, COLUMN_KEY, 16, "MAPID", "Map Name"},
    {11, COLUMN_KEY, 4, "UNIQUEID", "Unique ID"},
    {11, 0, 4, "PARENTID", "Parent's Unique ID"},
    {11, 0, 4, "SEQNO", "Sequence Number"},
    {33, 0, 6, "VERSION", "Version"},
    {14, 0, 2048, "COMMAND", "Mapping Command"},
};

// The text column is DESCRIPTION, spelled in full, unlike the DESCRIPT of the other tables here,
// so a shared column name does not work for this table.
constexpr ColumnDesc kEDIPSEIColumns[] = {
    {4, COLUMN_KEY, 8, "PROFILETYPE", ""},
    {33, 0, 50, "DESCRIPTION", ""},
};

// One table for comments on many kinds of object: CMTTYPE gives the kind and CMTKEY the object, so
// equal CMTKEY values under two types stay separate rows.
constexpr ColumnDesc kEDITPCM_5002Columns[] = {
    {33, COLUMN_KEY, 8, "CMTTYPE", "Object Type"},
    {33, COLUMN_KEY, 65, "CMTKEY", "Comments Key"},
    {14, 0, 2048, "CMTTEXT", "Comments"},
};

} // namespace

// From here on the descriptors are outside the unnamed namespace. A constexpr object still has
// internal linkage unless an earlier declaration makes it extern, so each needs such a declaration
// to be usable from other source files.
constexpr TableDesc kEDISTDSTH_311{TABLE_KIND_DEFINITIONS, kEDISTDSTH_311Columns, {}, "EDISTDSTH", nullptr};
// Uses the 311 column array and the same table name; only the constant differs. A column changed
// in kEDISTDSTH_311Columns changes for the 300, 305 and 311 descriptors together, so a difference
// between them needs an array of its own.
constexpr TableDesc kEDISTDSTH_300{TABLE_KIND_DEFINITIONS, kEDISTDSTH_311Columns, {}, "EDISTDSTH", nullptr};
constexpr TableDesc kEDISTDENV{TABLE_KIND_DEFINITIONS, kEDISTDENVColumns, {}, "EDISTDENV", nullptr};
constexpr TableDesc kEDISTDSTH_305{TABLE_KIND_DEFINITIONS, kEDISTDSTH_311Columns, {}, "EDISTDSTH", nullptr};
constexpr TableDesc kEDISTDTXH{TABLE_KIND_DEFINITIONS, kEDISTDTXHColumns, {}, "EDISTDTXH", nullptr};
constexpr TableDesc kEDISTDTXD{TABLE_KIND_DEFINITIONS, kEDISTDTXDColumns, {}, "EDISTDTXD", nullptr};
constexpr TableDesc kEDISTDSGH{TABLE_KIND_DEFINITIONS, kEDISTDSGHColumns, {}, "EDISTDSGH", nullptr};
constexpr TableDesc kEDISTDSGD{TABLE_KIND_DEFINITIONS, kEDISTDSGDColumns, {}, "EDISTDSGD", nullptr};
constexpr TableDesc kEDISTDDEH{TABLE_KIND_DEFINITIONS, kEDISTDDEHColumns, {}, "EDISTDDEH", nullptr};
constexpr TableDesc kEDISTDDED{TABLE_KIND_DEFINITIONS, kEDISTDDEDColumns, {}, "EDISTDDED", nullptr};
constexpr TableDesc kEDISTDTXN{TABLE_KIND_DEFINITIONS, kEDISTDTXNColumns, {}, "EDISTDTXN", nullptr};
constexpr TableDesc kEDISTDSGN{TABLE_KIND_DEFINITIONS, kEDISTDSGNColumns, {}, "EDISTDSGN", nullptr};
constexpr TableDesc kEDISTDCDN{TABLE_KIND_DEFINITIONS, kEDISTDCDNColumns, {}, "EDISTDCDN", nullptr};
// This and the next three descriptors cover the combined column lists, each under a table name of
// its own, so a read through them does not go to the header or detail table by name.
constexpr TableDesc kEDISTDSTHTXHQ{
    TABLE_KIND_DEFINITIONS, kEDISTDSTHTXHQColumns, {}, "EDISTDSTHTXHQ", nullptr};
constexpr TableDesc kEDISTDTXDSGHQ{
    TABLE_KIND_DEFINITIONS, kEDISTDTXDSGHQColumns, {}, "EDISTDTXDSGHQ", nullptr};
constexpr TableDesc kEDISTDSGDDEHQ{
    TABLE_KIND_DEFINITIONS, kEDISTDSGDDEHQColumns, {}, "EDISTDSGDDEHQ", nullptr};
constexpr TableDesc kEDISTDDEDDEHQ{
    TABLE_KIND_DEFINITIONS, kEDISTDDEDDEHQColumns, {}, "EDISTDDEDDEHQ", nullptr};
constexpr TableDesc kEDISTDFULLSEGDET{
    TABLE_KIND_DEFINITIONS, kEDISTDFULLSEGDETColumns, {}, "EDISTDFULLSEGDET", nullptr};
constexpr TableDesc kEDIADFDICT{TABLE_KIND_DEFINITIONS, kEDIADFDICTColumns, {}, "EDIADFDICT", nullptr};
constexpr TableDesc kEDIADFRECIDINFO{
    TABLE_KIND_DEFINITIONS, kEDIADFRECIDINFOColumns, {}, "EDIADFRECIDINFO", nullptr};
constexpr TableDesc kEDIADFHEADER{TABLE_KIND_DEFINITIONS, kEDIADFHEADERColumns, {}, "EDIADFHEADER", nullptr};
constexpr TableDesc kEDIADFLOOP{TABLE_KIND_DEFINITIONS, kEDIADFLOOPColumns, {}, "EDIADFLOOP", nullptr};
constexpr TableDesc kEDIADFRECORD{TABLE_KIND_DEFINITIONS, kEDIADFRECORDColumns, {}, "EDIADFRECORD", nullptr};
constexpr TableDesc kEDIADFSTRUCT{TABLE_KIND_DEFINITIONS, kEDIADFSTRUCTColumns, {}, "EDIADFSTRUCT", nullptr};
constexpr TableDesc kEDIADFFIELD{TABLE_KIND_DEFINITIONS, kEDIADFFIELDColumns, {}, "EDIADFFIELD", nullptr};
constexpr TableDesc kEDIADFHDRMEM{TABLE_KIND_DEFINITIONS, kEDIADFHDRMEMColumns, {}, "EDIADFHDRMEM", nullptr};
constexpr TableDesc kEDIADFLOOPMEM{
    TABLE_KIND_DEFINITIONS, kEDIADFLOOPMEMColumns, {}, "EDIADFLOOPMEM", nullptr};
constexpr TableDesc kEDIADFRECMEM{TABLE_KIND_DEFINITIONS, kEDIADFRECMEMColumns, {}, "EDIADFRECMEM", nullptr};
constexpr TableDesc kEDIADFSTRUCTMEM{
    TABLE_KIND_DEFINITIONS, kEDIADFSTRUCTMEMColumns, {}, "EDIADFSTRUCTMEM", nullptr};
// The eight descriptors from here to kEDIADFSMEMFIELDV pair a member table with a member's
// definition. They come in twos, loops and records or structures and fields, and the array must
// match the kind in the name.
constexpr TableDesc kEDIADFHMEMLOOPV{
    TABLE_KIND_DEFINITIONS, kEDIADFHMEMLOOPVColumns, {}, "EDIADFHMEMLOOPV", nullptr};
constexpr TableDesc kEDIADFHMEMRECV{
    TABLE_KIND_DEFINITIONS, kEDIADFHMEMRECVColumns, {}, "EDIADFHMEMRECV", nullptr};
constexpr TableDesc kEDIADFLMEMLOOPV{
    TABLE_KIND_DEFINITIONS, kEDIADFLMEMLOOPVColumns, {}, "EDIADFLMEMLOOPV", nullptr};
constexpr TableDesc kEDIADFLMEMRECV{
    TABLE_KIND_DEFINITIONS, kEDIADFLMEMRECVColumns, {}, "EDIADFLMEMRECV", nullptr};
constexpr TableDesc kEDIADFRMEMSTRUCTV{
    TABLE_KIND_DEFINITIONS, kEDIADFRMEMSTRUCTVColumns, {}, "EDIADFRMEMSTRUCTV", nullptr};
constexpr TableDesc kEDIADFRMEMFIELDV{
    TABLE_KIND_DEFINITIONS, kEDIADFRMEMFIELDVColumns, {}, "EDIADFRMEMFIELDV", nullptr};
constexpr TableDesc kEDIADFSMEMSTRUCTV{
    TABLE_KIND_DEFINITIONS, kEDIADFSMEMSTRUCTVColumns, {}, "EDIADFSMEMSTRUCTV", nullptr};
constexpr TableDesc kEDIADFSMEMFIELDV{
    TABLE_KIND_DEFINITIONS, kEDIADFSMEMFIELDVColumns, {}, "EDIADFSMEMFIELDV", nullptr};
constexpr TableDesc kEDIMAPHEAD{TABLE_KIND_DEFINITIONS, kEDIMAPHEADColumns, {}, "EDIMAPHEAD", nullptr};
constexpr TableDesc kEDIMAPAPPLCNTL{
    TABLE_KIND_DEFINITIONS, kEDIMAPAPPLCNTLColumns, {}, "EDIMAPAPPLCNTL", nullptr};
constexpr TableDesc kEDIMAPSEG{TABLE_KIND_DEFINITIONS, kEDIMAPSEGColumns, {}, "EDIMAPSEG", nullptr};
constexpr TableDesc kEDIMAPELE{TABLE_KIND_DEFINITIONS, kEDIMAPELEColumns, {}, "EDIMAPELE", nullptr};
constexpr TableDesc kEDIMAPSYNTAX{TABLE_KIND_DEFINITIONS, kEDIMAPSYNTAXColumns, {}, "EDIMAPSYNTAX", nullptr};
constexpr TableDesc kEDIMAPLCLVAR{TABLE_KIND_DEFINITIONS, kEDIMAPLCLVARColumns, {}, "EDIMAPLCLVAR", nullptr};
constexpr TableDesc kEDIMAPREF{TABLE_KIND_DEFINITIONS, kEDIMAPREFColumns, {}, "EDIMAPREF", nullptr};
constexpr TableDesc kEDIMAPNODES{TABLE_KIND_DEFINITIONS, kEDIMAPNODESColumns, {}, "EDIMAPNODES", nullptr};
constexpr TableDesc kEDIMAPCMDS{TABLE_KIND_DEFINITIONS, kEDIMAPCMDSColumns, {}, "EDIMAPCMDS", nullptr};
constexpr TableDesc kEDIPSEI{TABLE_KIND_DEFINITIONS, kEDIPSEIColumns, {}, "EDIPSEI", nullptr};
// The suffix belongs to the constant only; the database name is EDITPCM, so a search by table name
// must not include it.
constexpr TableDesc kEDITPCM_5002{TABLE_KIND_DEFINITIONS, kEDITPCM_5002Columns, {}, "EDITPCM", nullptr};
