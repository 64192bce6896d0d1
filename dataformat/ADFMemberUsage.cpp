/*
 * Joins owner, member and own table of the entry the usage picks into one SQL text and returns a
 * query that is opened and filled but not yet run. Failures come back as nullptr, with a report
 * only where an exception was caught.
 */
#include "dataformat/ADFMemberUsage.h"

#include "dataformat/ADFMemberUsageTable.h"
#include "objmgr/ActionQuery.h"
#include "platform/base/StrUtil.h"
#include "services/RetryLoop.h"

#include <numeric>
#include <vector>

namespace {
constexpr const char* kSourceName = "Adfobj";
} // namespace

std::unique_ptr<CActionQuery> QueryADFMemberUsage(ADFMemberUsage usage, CEDILogicalDB* system,
                                                  const std::string& dictionary,
                                                  const std::string& memberName) {
    if (!system || dictionary.empty() || memberName.empty())
        return nullptr;
    const ADFMemberUsageEntry& entry = kADFMemberUsages.at(std::size_t(usage));
    try {
        auto query = std::make_unique<CActionQuery>(entry.ownerKind);
        // MEMBERNAME alone does not tell a loop from a record; joining C keeps only names found in
        // the member's own table. LoopInFormats, for example, gives B.MEMBERNAME = C.LOOPNAME and
        // A.ADFNAME = B.ADFNAME.
        const std::string text = str::Format(
            "SELECT %s FROM &HLQ.%s A, &HLQ.%s B, &HLQ.%s C WHERE B.MEMBERNAME = C.%s AND B.DICTIONARYNAME = "
            "C.DICTIONARYNAME AND A.%s = B.%s AND A.DICTIONARYNAME=B.DICTIONARYNAME AND "
            "((A.DICTIONARYNAME=?) "
            "AND (C.%s=?)) ",
            entry.selectList, entry.ownerTable, entry.memberTable, entry.memberOwnTable, entry.memberColumn,
            entry.ownerColumn, entry.ownerColumn, entry.memberColumn);
        if (!query->Open(system) || !query->SetSQL(text))
            return nullptr;
        // Result columns are numbered from 0 in select list order, so a format's 20 names fill
        // columns 0 to 19.
        std::vector<int> columns(std::size_t(entry.selectedColumns));
        std::iota(columns.begin(), columns.end(), 0);
        query->SetResultColumns(columns);
        query->SetValues({dictionary, memberName});
        return query;
    } catch (...) {
        ReportCurrentException(kSourceName, __LINE__);
        return nullptr;
    }
}
