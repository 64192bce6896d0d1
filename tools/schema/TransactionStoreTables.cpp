// The tables of a system's transaction store, at the fix-pack level (the document id in every key). The
// columns are those the transaction-store views and the printed transaction list read; the segment images of
// headers and trailers are long texts.
#include "tools/schema/TransactionStoreTables.h"

namespace {

// One row per stored transaction, keyed by its interchange, group and document.
constexpr ColumnDesc kTransactions[] = {
    {33, COLUMN_KEY, 16, "TPNICKNM", ""},
    {33, COLUMN_KEY, 1, "DIREC", ""},
    {33, COLUMN_KEY, 14, "INTCTLNO", ""},
    {33, COLUMN_KEY, 35, "RECVERID", ""},
    {33, COLUMN_KEY, 14, "GRPCTLNO", ""},
    {33, COLUMN_KEY, 14, "TRNCTLNO", ""},
    {33, COLUMN_KEY, 8, "DOCID", ""},
    {33, 0, 26, "THANDLE", ""},
    {7, 0, 8, "USGEDATE", ""},
    {8, 0, 6, "USGETIME", ""},
    {33, 0, 1, "FASTAT", ""},
    {33, 0, 26, "TAHANDLE", ""},
    {14, 0, 1024, "HDRIMAGE", ""},
    {14, 0, 1024, "TRLIMAGE", ""},
    {7, 0, 8, "TRACKDT", ""},
    {8, 0, 6, "TRACKTM", ""},
    {33, 0, 1, "TRACKRCV", ""},
    {33, 0, 1, "TRACKEXP", ""},
    {7, 0, 8, "FAACKDT", ""},
    {8, 0, 6, "FAACKTM", ""},
};

// One row per functional group.
constexpr ColumnDesc kGroups[] = {
    {33, COLUMN_KEY, 16, "TPNICKNM", ""},
    {33, COLUMN_KEY, 1, "DIREC", ""},
    {33, COLUMN_KEY, 14, "INTCTLNO", ""},
    {33, COLUMN_KEY, 35, "RECVERID", ""},
    {33, COLUMN_KEY, 14, "GRPCTLNO", ""},
    {33, COLUMN_KEY, 8, "DOCID", ""},
    {33, 0, 35, "GRPSENDR", ""},
    {33, 0, 35, "GRPRECVR", ""},
    {33, 0, 1, "FAEXPECT", ""},
    {33, 0, 1, "FASTAT", ""},
    {33, 0, 26, "FAHANDLE", ""},
    {14, 0, 1024, "HDRIMAGE", ""},
    {14, 0, 1024, "TRLIMAGE", ""},
    {7, 0, 8, "FAACKDT", ""},
    {8, 0, 6, "FAACKTM", ""},
    {11, 0, 4, "GRPTRANS", ""},
    {11, 0, 4, "GRPSEGS", ""},
    {11, 0, 4, "GRPSIZE", ""},
};

// One row per interchange envelope.
constexpr ColumnDesc kInterchanges[] = {
    {33, COLUMN_KEY, 16, "TPNICKNM", ""},
    {33, COLUMN_KEY, 1, "DIREC", ""},
    {33, COLUMN_KEY, 14, "INTCTLNO", ""},
    {33, COLUMN_KEY, 35, "RECVERID", ""},
    {33, COLUMN_KEY, 8, "DOCID", ""},
    {7, 0, 8, "ENVPDATE", ""},
    {8, 0, 6, "ENVPTIME", ""},
    {7, 0, 8, "ENVSNDAT", ""},
    {8, 0, 6, "ENVSNTIM", ""},
    {33, 0, 2, "NETSTAT", ""},
    {33, 0, 1, "NACKEXP", ""},
    {33, 0, 1, "NACKSTAT", ""},
    {33, 0, 8, "MSGCLASS", ""},
    {33, 0, 8, "MSGNAME", ""},
    {33, 0, 5, "MSGSEQ", ""},
    {33, 0, 56, "DSNNAME", ""},
    {33, 0, 35, "SENDERID", ""},
    {33, 0, 1, "INTDUP", ""},
    {33, 0, 1, "ENVQUIND", ""},
    {33, 0, 1, "TA1STAT", ""},
    {14, 0, 1024, "HDRIMAGE", ""},
    {14, 0, 1024, "TRLIMAGE", ""},
    {33, 0, 32, "MSGID", ""},
    {33, 0, 1, "ENVSDIND", ""},
    {33, 0, 1, "INTTEST", ""},
    {11, 0, 4, "INTGRPS", ""},
    {11, 0, 4, "INTTRANS", ""},
    {11, 0, 4, "INTSEGS", ""},
    {11, 0, 4, "INTSIZE", ""},
    {7, 0, 8, "ENVACKDT", ""},
    {8, 0, 6, "ENVACKTM", ""},
    {7, 0, 8, "TA1DATE", ""},
    {8, 0, 6, "TA1TIME", ""},
};

// The header of each stored transaction, keyed by its handle.
constexpr ColumnDesc kHeaders[] = {
    {33, COLUMN_KEY, 26, "THANDLE", ""},
    {7, 0, 8, "TRANDATE", ""},
    {8, 0, 6, "TRANTIME", ""},
    {33, 0, 1, "TRANDIRC", ""},
    {33, 0, 16, "ATFID", ""},
    {33, 0, 16, "TPNICKNM", ""},
    {33, 0, 8, "STDTRNID", ""},
    {33, 0, 6, "FUNGPID", ""},
    {33, 0, 8, "ENVPPRFM", ""},
    {33, 0, 1, "ENVPTYPE", ""},
    {33, 0, 8, "NETID", ""},
    {33, 0, 8, "STDID", ""},
    {33, 0, 2, "STDVR", ""},
    {33, 0, 2, "STDLV", ""},
    {33, 0, 35, "INTPID", ""},
    {33, 0, 35, "ACVALUE", ""},
    {11, 0, 4, "REFCNT", ""},
    {7, 0, 8, "LSTDLVDT", ""},
    {8, 0, 6, "LSTDLVTM", ""},
    {7, 0, 8, "SENDDATE", ""},
    {7, 0, 8, "PURGDATE", ""},
    {33, 0, 1, "ERRLEVEL", ""},
    {33, 0, 1, "TRANSTAT", ""},
    {7, 0, 8, "UPDTDATE", ""},
    {33, 0, 1, "STORSTAT", ""},
    {33, 0, 1, "USEROVER", ""},
    {33, 0, 1, "HOLDSTAT", ""},
    {33, 0, 1, "TESTMODE", ""},
    {33, 0, 1, "PURGSTAT", ""},
    {33, 0, 1, "TRNLSTAT", ""},
    {33, 0, 1, "POSSORPH", ""},
    {33, 0, 26, "OHANDLE", ""},
    {33, 0, 8, "GRPSECPR", ""},
    {33, 0, 16, "GRPENCKY", ""},
    {33, 0, 16, "GRPAUTKY", ""},
    {33, 0, 1, "INTDUP", ""},
    {11, 0, 4, "TRANSEGS", ""},
    {11, 0, 4, "TRANSIZE", ""},
    {33, 0, 14, "AATCTLNO", ""},
    {33, 0, 1, "ELEMDEL", ""},
    {33, 0, 1, "SUBELDEL", ""},
    {33, 0, 1, "TERMINAT", ""},
    {33, 0, 1, "DECNOT", ""},
    {33, 0, 1, "RELCHAR", ""},
    {33, 0, 1, "SEGDEL", ""},
};

// Each entry pairs a table name with a span over one of the arrays above. The span takes its
// length from the array bound, so a column added to an array is picked up here with no count to
// change. The first three keys nest: EDITSTU has seven key columns, EDITSGP has the same ones
// without TRNCTLNO, and EDITSEV drops GRPCTLNO as well, so a transaction's own key values also
// identify its group and its envelope. EDITSTH is keyed by THANDLE alone, which EDITSTU carries as
// an ordinary column. Keep the type and length of a shared column equal in these arrays.
constexpr StoreTableDefinition kTables[] = {
    {"EDITSTU", kTransactions},
    {"EDITSGP", kGroups},
    {"EDITSEV", kInterchanges},
    {"EDITSTH", kHeaders},
};

} // namespace

// The result is a view, not a copy: the caller owns nothing and must not free anything. The
// entries, the column arrays they point to and the name literals all have static storage, so the
// span and anything reached through it stay valid for the whole run. Because the data is
// constexpr, it is set before any dynamic initialization, and a static initializer in another
// source file may call this too.
std::span<const StoreTableDefinition> TransactionStoreTables() {
    // The array converts to a span whose size is its number of entries, four at present, in the
    // order written above. A table added to kTables therefore reaches callers without a change
    // here, while an array of columns that is not listed there stays out of reach, since it is
    // local to this source file.
    return kTables;
}
