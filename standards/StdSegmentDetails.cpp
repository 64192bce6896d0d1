/*
 * Hands out segment elements at once and fills them later in batches. FindOrCreateSegment returns
 * an empty element and queues its id; LoadReferences takes the queue, reads the headers, then the
 * element rows of the segments that have one, and ends with the base class's own load. A segment
 * without a header is marked undefined, and a cancel can leave segments unloaded.
 */
#include "standards/StdSegmentDetails.h"

#include "platform/base/StringTable.h"
#include "services/RetryLoop.h"
#include "standards/StandardsKinds.h"
#include "standards/StdChildOfDE.h"
#include "standards/StdPartRows.h"

#include <unordered_set>

IMPLEMENT_DYNCREATE(CStdSegmentDetails, CStdDataEleDetails)

namespace {
constexpr const char* kModule = "stdsegmentdetails";
constexpr UINT kSegmentLabel = 9547;
constexpr UINT kSegmentDetailsLabel = 9548;
constexpr int kDescriptionField = 2;
} // namespace

CStdSegmentDetails::CStdSegmentDetails() = default;

CStdSegmentDetails::~CStdSegmentDetails() = default;

BOOL CStdSegmentDetails::InitLabels(CWnd* progress, const std::string& dictionaryName,
                                    const std::string& definitionName, int documentValue) {
    if (!CStdDataEleDetails::InitLabels(progress, dictionaryName, definitionName, documentValue))
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        m_strSegmentLabel = LoadString(kSegmentLabel);
        m_strSegmentDetailsLabel = LoadString(kSegmentDetailsLabel);
        SetDisplayName(m_strSegmentLabel);
        return TRUE;
    });
}

// Destroys the segments, so pointers obtained from FindOrCreateSegment must not be used
// afterwards.
void CStdSegmentDetails::Reset() {
    m_queued.clear();
    CStdDataEleDetails::Reset();
    m_segments.clear();
}

BOOL CStdSegmentDetails::FindOrCreateSegment(CElement*& segment, const std::string& id) {
    segment = nullptr;
    if (auto found = m_segments.find(id); found != m_segments.end()) {
        segment = found->second.get();
        return TRUE;
    }
    return RunWithRetry(kModule, __LINE__, [&] {
        auto created = std::make_unique<CElement>();
        if (!created->SetName(id))
            return FALSE;
        created->SetTypeAndLabel(etRecord, elSegment);
        m_queued.push_back(id);
        // Taken before the move; the map takes over ownership, and the element's address stays the
        // same.
        segment = created.get();
        m_segments.emplace(id, std::move(created));
        return TRUE;
    });
}

BOOL CStdSegmentDetails::LoadReferences(CEDIObRow* header) {
    EDIObjectContext* context = ContextOf(header);
    // Without a context, a null header counts as nothing to load, any other row as a failure.
    if (!context)
        return header == nullptr;
    std::vector<std::string> ids;
    // Empties the queue, so a later call reads just the segments created since.
    ids.swap(m_queued);
    SendLoadPhase(m_strSegmentLabel, FALSE);
    std::vector<std::string> defined;
    std::unordered_set<std::string> found;
    CStdPartRows headers(context, stdkind::kSegment, {kDescriptionField}, -1);
    BOOL read = headers.Read(GetDictionaryName(), ids, [&](const std::string& id, const auto& values) {
        if (IsCancelled())
            return FALSE;
        SendLoadItem(id);
        defined.push_back(id);
        found.insert(id);
        // The values follow the requested field list, so values[0] is field 2.
        return m_segments.at(id)->SetDescription(values[0]);
    });
    // Cancel leaves the rest unread and unloaded; the element phase is skipped.
    if (IsCancelled())
        return TRUE;
    if (!read)
        return FALSE;
    for (const std::string& id : ids)
        if (!found.contains(id)) {
            // A segment without a header stays in the tree, undefined and without members.
            CElement& segment = *m_segments.at(id);
            segment.SetUndefined();
            segment.SetLoaded();
        }
    SendLoadPhase(m_strSegmentDetailsLabel, TRUE);
    CStdPartRows members(context, stdkind::kSegmentElementRows, {2, 3, 4, 5}, 2);
    read = members.Read(GetDictionaryName(), defined, [&](const std::string& id, const auto& values) {
        return !IsCancelled() && AddMember(*m_segments.at(id), std::make_unique<CStdChildOfSeg>(), values);
    });
    // The callback answers FALSE for a cancel as well as for a failure, so the cancel is tested
    // first and is not reported as an error.
    if (IsCancelled())
        return TRUE;
    if (!read)
        return FALSE;
    // Marked after the whole read, since one segment's members may still be incomplete when a read
    // stops early.
    for (const std::string& id : defined)
        m_segments.at(id)->SetLoaded();
    return CStdDataEleDetails::LoadReferences(header);
}
