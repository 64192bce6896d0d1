/*
 * Builds the queries of a Where Used list. Each entry of kUsers gives one query that joins the
 * info table to the user's table on RECIDINFONAME, with the info name bound to its parameter.
 * Finished queries gather in a local list and reach the caller's list only when all are ready;
 * running them is left to the caller.
 */
#include "dataformat/ADFRecordIDInfoUsage.h"

#include "dataformat/ADFMemberUsageTable.h"
#include "objmgr/ActionQuery.h"
#include "platform/base/StrUtil.h"

#include <numeric>

namespace {
struct RecordIDInfoUser {
    int kind;
    const char* table;
    const char* selectList; // the table's columns in table order, as A
    // Must equal the number of columns in selectList, since the result columns are numbered from
    // it.
    int columns;
};

constexpr const char* kFormatColumns =
    "A.DICTIONARYNAME, A.ADFNAME, A.RECIDINFONAME, A.DESCRIPT, A.DDNAME, A.FILETYPE, A.TRADPARTIDFLD, "
    "A.BEGRECID, A.ENDRECID, A.GENRTCDE, A.LOGLOCK, A.LASTUID, A.LASTUDT, A.CMTTEXT, A.INTSNDQ, A.INTSNDID, "
    "A.INTRCVQ, A.INTRCVID, A.APPLTPID, A.EDITPID, A.CMDELIM, A.RECDELIM, A.UNICODE, A.TXTDELIM, A.TXTQUAL";

constexpr RecordIDInfoUser kUsers[] = {
    {402, "EDIADFHEADER", kFormatColumns, 25},
    {403, "EDIADFLOOP", kLoopSelectList, 8},
    {404, "EDIADFRECORD", kRecordSelectList, 9},
};
} // namespace

bool QueryRecordIDInfoUsages(CEDILogicalDB* system, const std::string& recordIdInfo,
                             std::vector<std::unique_ptr<CQuery>>& queries) {
    if (system == nullptr || recordIdInfo.empty())
        return false;
    std::vector<std::unique_ptr<CQuery>> built;
    for (const RecordIDInfoUser& user : kUsers) {
        auto query = std::make_unique<CActionQuery>(user.kind);
        const std::string text =
            str::Format("SELECT %s FROM &HLQ.EDIADFRECIDINFO T1, &HLQ.%s A WHERE T1.RECIDINFONAME=A.RECIDINFONAME "
                        "AND T1.RECIDINFONAME = ?",
                        user.selectList, user.table);
        if (!query->Open(system) || !query->SetSQL(text))
            return false;
        std::vector<int> columns(std::size_t(user.columns));
        // Result column i goes to field i, which relies on the select lists keeping table order:
        // the 8 loop columns become 0 to 7.
        std::iota(columns.begin(), columns.end(), 0);
        query->SetResultColumns(columns);
        query->SetValues({recordIdInfo});
        built.push_back(std::move(query));
    }
    for (auto& query : built)
        queries.push_back(std::move(query));
    return true;
}
