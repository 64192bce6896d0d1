// CQuery::ExecuteIntoTree: a run of the query that adds each result row as a child node of a tree node.
// Window messages are dispatched before the first row and then by time (see CFillPacer) so "Stop Loading"
// is heard; the run ends when the frame's loading flag is cleared or the frame or the query went while
// messages were dispatched.
#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/WaitCursor.h"
#include "objmgr/FillPacer.h"
#include "objmgr/Query.h"
#include "objmgr/QueryLoadingFrame.h"
#include "objmgr/QueryRunRules.h"
#include "objmgr/QueryServices.h"
#include "objmgr/QueryTreeTarget.h"
#include "platform/base/Exceptions.h"
#include "services/MessageLog.h"

#include <memory>

namespace {
constexpr const char* kModule = "query";
constexpr int kQueryRowNodeKind = 11;

// The node of a result row: its key texts, each followed by a TAB, the image of the query's object type,
// and the row's index as its data.
QueryRowNode MakeRowNode(const CQueryRow& row, std::size_t keyCount, int objectType, std::size_t index) {
    QueryRowNode node{{}, objectType, index, kQueryRowNodeKind};
    for (std::size_t key = 0; key < keyCount && key < row.GetCellCount(); ++key)
        node.text.append(row.GetCell(key)).push_back('\t');
    return node;
}
} // namespace

BOOL CQuery::ExecuteIntoTree(CEDILogicalDB* system, IQueryTreeTarget* tree, CTreeNodeInfo* parent,
                             IQueryLoadingFrame* frame) {
    CCaptureWaitCursor wait;
    if (frame != nullptr)
        frame->SetLoading(TRUE);
    const std::weak_ptr<const int> loading =
        frame != nullptr ? frame->GetLoadingFlag() : std::weak_ptr<const int>();
    const std::weak_ptr<const int> alive = m_life;
    if (query_rules::IsConfigurationType(m_nObjectType)) {
        IQueryServices* services = GetQueryServices();
        system = services != nullptr ? services->GetConfigDB() : nullptr;
    }
    m_rows.clear();
    m_bExecuted = FALSE;
    if (system == nullptr || tree == nullptr || !system->CheckConnection()) {
        if (frame != nullptr)
            frame->SetLoading(FALSE);
        return FALSE;
    }
    CEDIObSet* set = system->GetSet(m_nObjectType);
    BOOL succeeded = set != nullptr;
    CFillPacer pacer;
    try {
        succeeded = succeeded && PrepareSet(set);
        while (succeeded && !set->IsEOF()) {
            pacer.YieldWhenDue();
            const std::shared_ptr<const int> flag = loading.lock();
            if (alive.expired() || (frame != nullptr && (!flag || *flag == 0))) {
                succeeded = FALSE;
                break;
            }
            if (!query_rules::IsUnlistedRow(m_nObjectType, set)) {
                if (!TakeRow(set)) {
                    succeeded = FALSE;
                    break;
                }
                const QueryRowNode node =
                    MakeRowNode(*m_rows.back(), m_keyColumns.size(), m_nObjectType, m_rows.size() - 1);
                if (!tree->AddRowNode(parent, node)) {
                    succeeded = FALSE;
                    break;
                }
            }
            succeeded = set->MoveNext();
        }
    } catch (const CException& exception) {
        GetMessageLog().ReportException(kModule, __LINE__, exception);
        succeeded = FALSE;
    } catch (...) {
        succeeded = FALSE;
    }
    if (set != nullptr)
        system->ReleaseSet(set);
    if (const std::shared_ptr<const int> flag = loading.lock())
        frame->SetLoading(FALSE);
    if (alive.expired())
        return FALSE;
    m_bExecuted = succeeded;
    return succeeded;
}
