// CQuery::ExecuteIntoTree: a run of the query that adds each result row as a child node of a tree node.
// Window messages are dispatched before the first row and then by time (see CFillPacer) so "Stop Loading"
// is heard; the run ends when the frame's loading flag is cleared or the frame or the query went while
// messages were dispatched. The rows taken between two dispatches join the tree together just before the
// second, and the tree is told when the last have joined, so it can lay its open branch out in a few steps
// rather than at every dispatch. They join in slices: when making their nodes takes longer than the window
// may wait (a heap that has to grow for a million rows can make it so), messages are dispatched between
// two slices too.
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

#include <algorithm>
#include <iterator>
#include <memory>

namespace {
constexpr const char* kModule = "query";
constexpr int kQueryRowNodeKind = 11;
// A handing over starts with a slice this small, whatever the pace of the turns before: making nodes can
// turn slow at any row (a heap that has to grow), and the first slice alone must not keep the window waiting.
constexpr std::size_t kFirstSliceRows = 16;

// The rows of the next slice: as many as the last slice's pace makes in a quarter of the interval.
std::size_t NextSliceRows(std::size_t lastRows, CFillPacer::Clock::duration lastTook) {
    const auto budget = CFillPacer::GetInterval() / 4;
    if (lastTook <= CFillPacer::Clock::duration::zero())
        return lastRows * 2;
    return std::max<std::size_t>(
        1, std::size_t(double(lastRows) * double(budget.count()) / double(lastTook.count())));
}

// The node of a result row: its key texts, each followed by a TAB, and the row's index as its data.
QueryRowNode MakeRowNode(const CQueryRow& row, std::size_t keyCount, std::size_t index) {
    QueryRowNode node{{}, index};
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
    std::vector<QueryRowNode> taken;
    // The query and the tree are still there after a dispatch: the frame that holds the tree too.
    const auto treeThere = [&] { return !alive.expired() && (frame == nullptr || !loading.expired()); };
    // Hands the rows taken since the last turn to the tree, slice by slice; between two slices the window
    // gets its turn when it has waited long enough (readying counts from `readyingFrom`, which such a turn
    // moves on). FALSE when the tree refused rows or went meanwhile.
    const auto addTaken = [&](CFillPacer::Clock::time_point& readyingFrom) {
        BOOL added = TRUE;
        std::vector<QueryRowNode> slice;
        std::size_t sliceRows = kFirstSliceRows;
        for (std::size_t from = 0, end = 0; added && from < taken.size(); from = end) {
            end = std::min(taken.size(), from + sliceRows);
            slice.assign(std::make_move_iterator(taken.begin() + std::ptrdiff_t(from)),
                         std::make_move_iterator(taken.begin() + std::ptrdiff_t(end)));
            const auto sliceFrom = CFillPacer::Clock::now();
            added = tree->AddRowNodes(parent, m_nObjectType, kQueryRowNodeKind, slice);
            sliceRows = NextSliceRows(end - from, CFillPacer::Clock::now() - sliceFrom);
            if (added && end < taken.size() && pacer.IsOverdue()) {
                pacer.Yield(CFillPacer::Clock::now() - readyingFrom);
                readyingFrom = CFillPacer::Clock::now();
                added = treeThere();
            }
        }
        taken.clear();
        return added;
    };
    try {
        succeeded = succeeded && PrepareSet(set);
        while (succeeded && !set->IsEOF()) {
            if (pacer.IsDue()) {
                auto readying = CFillPacer::Clock::now();
                if (!taken.empty() && !addTaken(readying)) {
                    succeeded = FALSE;
                    break;
                }
                pacer.Yield(CFillPacer::Clock::now() - readying);
            }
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
                taken.push_back(MakeRowNode(*m_rows.back(), m_keyColumns.size(), m_rows.size() - 1));
            }
            succeeded = set->MoveNext();
        }
    } catch (const CException& exception) {
        GetMessageLog().ReportException(kModule, __LINE__, exception);
        succeeded = FALSE;
    } catch (...) {
        succeeded = FALSE;
    }
    // Rows wait only since the last turn, after which the query and the tree were still there. The tree is
    // told of the end only while its frame is there too: a window closed during the last turn took it along.
    try {
        auto readying = CFillPacer::Clock::now();
        if (!taken.empty() && !addTaken(readying))
            succeeded = FALSE;
        if (treeThere())
            tree->EndRowNodes(parent);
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
