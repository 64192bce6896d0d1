/*
 * Loads the data elements and composites of a definition in rounds. FindOrCreateElement puts an
 * unread element into the map and its id into the queue; LoadReferences drains the queue, reading
 * headers first and then the members of the composites found. AddMember looks its members up
 * through FindOrCreateElement again, which feeds the next round until no new id turns up. The map
 * owns the elements, while uses hold plain pointers to them. InitLabels has to come before a load,
 * since it fetches the phase texts.
 */
#include "standards/StdDataEleDetails.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "platform/base/StringTable.h"
#include "services/RetryLoop.h"
#include "standards/StandardsKinds.h"
#include "standards/StdChildOfDE.h"
#include "standards/StdPartRows.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CStdDataEleDetails, CDocumentDetail)

namespace {
constexpr const char* kModule = "stddataeledetails";
constexpr UINT kElementLabel = 9549;
constexpr UINT kCompositeLabel = 9550;
// The data type by which a header is recognised as a composite; any other value makes the element
// a field.
constexpr const char* kCompositeType = "CD";
// Header fields of an element, in the order the reader hands them over.
enum : int { hfDataType, hfMinLength, hfMaxLength, hfCodeList, hfDescription };
} // namespace

CStdDataEleDetails::CStdDataEleDetails() = default;

CStdDataEleDetails::~CStdDataEleDetails() = default;

BOOL CStdDataEleDetails::InitLabels(CWnd* progress, const std::string& dictionaryName,
                                    const std::string& definitionName, int documentValue) {
    if (!CDocumentDetail::InitLabels(progress, dictionaryName, definitionName, documentValue))
        return FALSE;
    return RunWithRetry(kModule, __LINE__, [&] {
        m_strElementLabel = LoadString(kElementLabel);
        m_strCompositeLabel = LoadString(kCompositeLabel);
        SetDisplayName(m_strElementLabel);
        return TRUE;
    });
}

void CStdDataEleDetails::Reset() {
    // A cancelled or failed load can leave ids queued. Once the map is empty they would name no
    // element, and the lookup after the next header read would throw.
    m_queued.clear();
    // The root's uses point at these elements: the root goes first.
    CDocumentDetail::Reset();
    m_elements.clear();
}

BOOL CStdDataEleDetails::FindOrCreateElement(CElement*& element, const std::string& id) {
    element = nullptr;
    // All uses of an id share one element. A known id is not queued again, which also ends the
    // rounds when composites refer to each other.
    if (auto found = m_elements.find(id); found != m_elements.end()) {
        element = found->second.get();
        return TRUE;
    }
    return RunWithRetry(kModule, __LINE__, [&] {
        auto created = std::make_unique<CElement>();
        if (!created->SetName(id))
            return FALSE;
        m_queued.push_back(id);
        // Moving the unique_ptr leaves the element where it is, so this pointer stays valid after
        // the move and while the map grows.
        element = created.get();
        m_elements.emplace(id, std::move(created));
        return TRUE;
    });
}

EDIObjectContext* CStdDataEleDetails::ContextOf(CEDIObRow* header) const {
    CEDIObject* object = header ? header->GetObject() : nullptr;
    return object ? object->GetContext() : nullptr;
}

BOOL CStdDataEleDetails::LoadReferences(CEDIObRow* header) {
    EDIObjectContext* context = ContextOf(header);
    // No header at all counts as success with nothing to load; a header without an object or
    // context is a failure.
    if (!context)
        return header == nullptr;
    // Each round reads the ids queued so far; composites' members may queue more for the next round.
    while (!m_queued.empty() && !IsCancelled()) {
        // Starts empty in each round, so the members of earlier composites are not read a second
        // time.
        std::vector<std::string> composites;
        if (!ReadQueuedElements(context, composites) || !ReadCompositeMembers(context, composites))
            return FALSE;
    }
    return TRUE;
}

BOOL CStdDataEleDetails::ReadQueuedElements(EDIObjectContext* context, std::vector<std::string>& composites) {
    std::vector<std::string> ids;
    // The swap empties the queue for ids met during this round and keeps the current ones for the
    // check after the read.
    ids.swap(m_queued);
    // The callback indexes these five columns through the hf enumerators, so the list and the
    // enumeration must change together.
    CStdPartRows headers(context, stdkind::kCompositeElement, {2, 3, 4, 5, 6}, -1);
    SendLoadPhase(m_strElementLabel, FALSE);
    const BOOL read = headers.Read(GetDictionaryName(), ids, [&](const std::string& id, const auto& values) {
        if (IsCancelled())
            return FALSE;
        // Rows for unknown or already loaded elements are passed over; TRUE lets the read go on.
        auto found = m_elements.find(id);
        if (found == m_elements.end() || found->second->IsLoaded())
            return TRUE;
        CElement& element = *found->second;
        SendLoadItem(id);
        if (!element.SetDescription(values[hfDescription]))
            return FALSE;
        if (values[hfDataType] == kCompositeType) {
            // Loaded once its members are read.
            element.SetTypeAndLabel(etStructure, elCompositeDataElement);
            composites.push_back(id);
            return TRUE;
        } else {
            element.SetTypeAndLabel(etField, elDataElement);
            if (!element.SetAttributes(values[hfDataType], values[hfMinLength], values[hfMaxLength],
                                       &values[hfCodeList], nullptr, 0))
                return FALSE;
        }
        element.SetLoaded();
        return TRUE;
    });
    // Cancel leaves the rest unread and unloaded.
    if (IsCancelled())
        return TRUE;
    if (!read)
        return FALSE;
    // An id without a header stays in the tree, undefined: read once, never again.
    for (const std::string& id : ids) {
        CElement& element = *m_elements.at(id);
        // The composites of this round are not loaded yet either. Without the type test each of
        // them would be marked undefined here.
        if (!element.IsLoaded() && element.GetType() != etStructure) {
            element.SetUndefined();
            element.SetLoaded();
        }
    }
    return TRUE;
}

BOOL CStdDataEleDetails::ReadCompositeMembers(EDIObjectContext* context,
                                              const std::vector<std::string>& composites) {
    if (composites.empty() || IsCancelled())
        return TRUE;
    SendLoadPhase(m_strCompositeLabel, TRUE);
    CStdPartRows members(context, stdkind::kCompositeMembers, {2, 3, 4, 5}, 2);
    const BOOL read =
        members.Read(GetDictionaryName(), composites, [&](const std::string& id, const auto& values) {
            return !IsCancelled() && AddMember(*m_elements.at(id), std::make_unique<CStdChildOfDE>(), values);
        });
    // Tested before the result of the read, because the callback also answers FALSE on a cancel,
    // and a cancel is not a failure here.
    if (IsCancelled())
        return TRUE;
    if (!read)
        return FALSE;
    // Marked only after the whole read has succeeded, so a failure or cancel leaves all composites
    // of this round unloaded. One without member rows counts as loaded too.
    for (const std::string& id : composites)
        m_elements.at(id)->SetLoaded();
    return TRUE;
}

BOOL CStdDataEleDetails::AddMember(CElement& parent, std::unique_ptr<CElementChild> use,
                                   const std::vector<std::string>& values) {
    CElement* element = nullptr;
    // A member id met for the first time is queued here and gets its header in the next round.
    if (!FindOrCreateElement(element, values[1]))
        return FALSE;
    use->SetElement(element);
    use->SetMemberType(1);
    use->SetFlags(1);
    // The values {"2", "1001", "O", "3"} give element 1001 at position 2, requirement O, maximum
    // use 3. Text that is not a number becomes 0.
    use->SetMaxUse(std::atoi(values[3].c_str()));
    use->SetPosition(std::atoi(values[0].c_str()));
    // Only the first character counts; an empty requirement is kept as a blank.
    use->SetRequirement(values[2].empty() ? ' ' : values[2][0]);
    // CStdChildOfDE answers with its own numbers 5 to 9 for composites and undefined ids, without
    // looking at the five set here.
    use->SetImage(eiNormal, 0);
    use->SetImage(eiExpanded, 2);
    use->SetImage(eiRepeating, 1);
    use->SetImage(eiExpandedRepeating, 3);
    use->SetImage(eiError, 4);
    if (!parent.AddChild(use.get()))
        return FALSE;
    // Given up only once the parent has accepted the use; until then each early return still
    // destroys it.
    use.release();
    return TRUE;
}
