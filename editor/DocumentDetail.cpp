/*
 * Holds one definition as a tree of elements and uses, and answers questions by walking it from
 * the root. BuildMapItems recurses through the uses, has CreateMapItem describe each one and lets
 * the map decide where to descend; CheckNesting makes a similar walk on its own stack. ResolvePath
 * runs FindByPath once or twice to turn labels into names. The walks read the tree in m_pRoot,
 * which must be set beforehand; ResetBase drops it together with the loaded names.
 */
#include "editor/DocumentDetail.h"

#include "core/NestingBound.h"
#include "editor/DocDefMessages.h"
#include "editor/MapItem.h"
#include "editor/MapItemNodes.h"
#include "platform/ui/Wnd.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CDocumentDetail, CDocument)

namespace {
constexpr const char* kModule = "DocDetail";
// The literal is two characters long, as each backslash is escaped.
constexpr const char* kClosingBackslashes = "\\\\";

// The message carries a bare pointer into the string, so the string must stay alive and unchanged
// until the receiver has finished with it.
LPARAM TextParam(const std::string& text) {
    return reinterpret_cast<LPARAM>(text.c_str());
}
} // namespace

CDocumentDetail::CDocumentDetail() = default;

CDocumentDetail::~CDocumentDetail() {
    // Calls the private helper and not the virtual Reset: during destruction a subclass's override
    // would no longer be reached.
    ResetBase();
}

BOOL CDocumentDetail::InitLabels(CWnd* progress, const std::string& dictionaryName,
                                 const std::string& definitionName, int documentValue) {
    // The block only assigns, so running it again gives the same state. The window is borrowed,
    // not owned, and must outlive the Send calls that use it.
    return RunWithRetry(kModule, __LINE__, [&] {
        m_pProgressWnd = progress;
        m_strDictionaryName = dictionaryName;
        m_strDefinitionName = definitionName;
        m_nDocumentValue = documentValue;
        return TRUE;
    });
}

BOOL CDocumentDetail::Load(CEDIObRow*) {
    return FALSE;
}

BOOL CDocumentDetail::AllowsRecursion(CElementChild*) {
    return FALSE;
}

BOOL CDocumentDetail::ChecksRecursion(CElementChild*) {
    return TRUE;
}

// Looks up with find, as operator[] would add an entry for each element asked about. Elements the
// walk has left stay in the table with count 0, so presence alone proves nothing.
BOOL CDocumentDetail::IsBeingBuilt(const CElement* element) const {
    const auto it = m_buildPath.find(element);
    return it != m_buildPath.end() && it->second > 0;
}

// Keeps a path of open elements, each with the index of its next use. An element used in two
// places is walked in both, since its depth may differ between them. A TRUE result, also one set
// by a loader, is kept until ResetBase.
BOOL CDocumentDetail::CheckNesting() {
    if (m_bNestedTooDeep || !m_pRoot)
        return m_bNestedTooDeep;
    // Depth first without recursion; an element is not entered again while the walk is inside it, as in
    // BuildMapItems, so the walk ends on every definition.
    struct Level {
        const CElement* element;
        int next;
    };
    std::vector<Level> path{{m_pRoot.get(), 0}};
    std::unordered_map<const CElement*, int> inside{{m_pRoot.get(), 1}};
    while (!path.empty() && !m_bNestedTooDeep) {
        // This reference is invalid after the push_back below, so it must not be used beyond that
        // point in a pass.
        Level& level = path.back();
        if (level.next >= level.element->GetChildCount()) {
            --inside[level.element];
            path.pop_back();
            continue;
        }
        // The index moves on before the descent, so the walk resumes at the following use when it
        // comes back to this level.
        const CElement* below = level.element->GetChild(level.next++)->GetElement();
        // The use itself stands one level below the element holding it.
        if (int(path.size()) > kNestingBound) {
            // With a bound of 3, root, A, B and C on the path make a size of 4, so the first use
            // inside C is too deep.
            m_bNestedTooDeep = TRUE;
        } else if (below && inside[below] == 0) {
            ++inside[below];
            path.push_back({below, 0});
        }
    }
    return m_bNestedTooDeep;
}

// The counter is shared by all levels, so numbers follow the order of the walk. If the root holds
// A and C, and A is expanded and holds B, then A gets 1 with parent 0, B gets 2 with parent 1, and
// C gets 3 with parent 0.
BOOL CDocumentDetail::BuildMapItems(IMapItemNodes* map, CElement* element, int parentNumber, int& counter) {
    if (!element) {
        element = m_pRoot.get();
        parentNumber = 0;
        counter = 0;
        // Counts of an earlier walk may belong to elements of a tree that has since been replaced.
        m_buildPath.clear();
    }
    if (!element || !map)
        return FALSE;
    ++m_buildPath[element];
    BOOL built = TRUE;
    for (int i = 0; built && i < element->GetChildCount(); ++i) {
        CElementChild* use = element->GetChild(i);
        const int number = ++counter;
        CMapItem* item = nullptr;
        if (!CreateMapItem(use, item, parentNumber, number)) {
            // Leaves the loop and not the method, so that the count taken for this element is
            // given back below.
            built = FALSE;
            break;
        }
        // The walk holds the item while the map places it: an item that no node took goes with the release.
        item->AddRef();
        BOOL expand = FALSE;
        BOOL found = FALSE;
        built = map->InsertItemNode(item, map->GetRootNode(), expand, ChecksRecursion(use),
                                    AllowsRecursion(use), found);
        item->Release();
        CElement* below = use->GetElement();
        if (built && expand && below && !IsBeingBuilt(below))
            built = BuildMapItems(map, below, number, counter);
    }
    --m_buildPath[element];
    return built;
}

// The names of the parent path go into a local string and are dropped, so namePath starts below
// the parent. When the parent is not found, namePath keeps what the caller passed in.
BOOL CDocumentDetail::ResolvePath(const std::string& parentPath, const std::string& path,
                                  std::string& namePath, std::string& error) {
    error.clear();
    CElement* start = m_pRoot.get();
    BOOL result = TRUE;
    if (!parentPath.empty()) {
        CElement* parent = nullptr;
        std::string parentNames;
        result = FindByPath(start, parentPath, parent, parentNames, error);
        if (result && error.empty())
            start = parent;
    }
    if (!result || !error.empty())
        return result;
    namePath.clear();
    CElement* found = nullptr;
    return FindByPath(start, path, found, namePath, error);
}

BOOL CDocumentDetail::FindByPath(CElement* element, const std::string& labelPath, CElement*& found,
                                 std::string& namePath, std::string& error) {
    const std::size_t namesBefore = namePath.size();
    return RunWithRetry(kModule, __LINE__, [&]() -> BOOL {
        // Cuts off what an earlier run of this block appended; otherwise a repeat would add the
        // names twice.
        namePath.resize(namesBefore);
        found = nullptr;
        BOOL result = TRUE;
        // A path without a backslash after its first character names no level: nothing to match, and a
        // shorter rest at every level keeps the search finite.
        const std::size_t next = labelPath.size() > 1 ? labelPath.find('\\', 1) : std::string::npos;
        if (element && next != std::string::npos) {
            // For "\A\B\\" the head is "A" and the rest "\B\\"; one level down the head is "B" and
            // the rest is the two closing backslashes, which ends the search.
            const std::string head = labelPath.substr(1, next - 1);
            const std::string rest = labelPath.substr(next);
            for (int i = 0; i < element->GetChildCount(); ++i) {
                const CElementChild* use = element->GetChild(i);
                std::string label;
                std::string name;
                if (!use->GetElementDisplayText(label, name)) {
                    result = FALSE;
                    break;
                }
                if (label != head)
                    continue;
                namePath += '\\';
                namePath += name;
                if (rest == kClosingBackslashes) {
                    namePath += kClosingBackslashes;
                    found = use->GetElement();
                } else {
                    result = FindByPath(use->GetElement(), rest, found, namePath, error);
                }
                // Only the first matching use is followed: a later sibling with the same label is
                // not tried, even if the rest of the path fails below the first.
                break;
            }
        }
        // A closing level whose use has no element also ends here, as found is still null.
        if (result && !found)
            error = kPathNotFound;
        return result;
    });
}

void CDocumentDetail::Reset() {
    ResetBase();
}

// The type code and display name keep their values. The build path is not cleared here but at the
// start of the next walk from the root.
void CDocumentDetail::ResetBase() {
    m_strDictionaryName.clear();
    m_strDefinitionName.clear();
    m_nDocumentValue = -1;
    m_pProgressWnd = nullptr;
    m_nRootImage = 0;
    m_nRootImageExpanded = 0;
    m_nRootImageError = 0;
    m_pRoot.reset();
    m_bNestedTooDeep = FALSE;
}

// The unique_ptr frees the half-made item on every early return; the caller gets it only at the
// end and sees null until then.
BOOL CDocumentDetail::CreateMapItem(CElementChild* use, CMapItem*& item, int parentNumber, int number) {
    item = nullptr;
    std::unique_ptr<CMapItem> made;
    if (!use || !RunWithRetry(kModule, __LINE__, [&] {
            made = std::make_unique<CMapItem>();
            return TRUE;
        }))
        return FALSE;
    std::string label;
    std::string name;
    if (!use->GetElementDisplayText(label, name))
        return FALSE;
    const CElement* element = use->GetElement();
    // A use is marked as an error when it has no element, its element is not defined, or its usage
    // character is not 0.
    const BOOL error = !element || !element->IsDefined() || use->GetUsageChar() != 0;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            std::string elementName;
            std::string description;
            use->GetElementName(elementName);
            use->GetElementDescription(description);
            made->SetIdentity(number, parentNumber, use->GetElementType(), use->GetElementLabelId(),
                              m_strTypeCode, m_strDictionaryName, m_strDefinitionName, elementName,
                              description, use->GetPosition(), label, name, error);
            return TRUE;
        }))
        return FALSE;
    made->SetOccurrence(use->GetMemberType(), use->GetFlags(), use->IsRepeating(), use->GetDeclaredMaxUse());
    if (element) {
        // Only fields have a data type class; other elements get a blank.
        const char typeClass = element->GetType() == etField ? element->GetDataTypeClass() : ' ';
        made->SetElementAttributes(typeClass, element->GetMinLength(), element->GetMaxLength(),
                                   use->GetRequirement(), element->GetUserValue());
    }
    item = made.release();
    return TRUE;
}

void CDocumentDetail::SetSetting(int which, int image) {
    if (which == 1)
        m_nRootImage = image;
    else if (which == 2)
        m_nRootImageExpanded = image;
    else
        m_nRootImageError = image;
}

// An error image of 0 counts as not set. With normal image 3 and error image 7 a broken root gives
// 7; with error image 0 it gives 3.
int CDocumentDetail::GetRootImage(BOOL error) const {
    const BOOL broken = error || !m_pRoot || !m_pRoot->IsDefined();
    return broken && m_nRootImageError != 0 ? m_nRootImageError : m_nRootImage;
}

void CDocumentDetail::SendLoadKind() {
    if (m_pProgressWnd)
        m_pProgressWnd->SendMessage(WM_DOCDEF_LOADKIND, 0, TextParam(m_strTypeCode));
}

void CDocumentDetail::SendLoadNames() {
    if (m_pProgressWnd)
        m_pProgressWnd->SendMessage(WM_DOCDEF_LOADNAMES, WPARAM(m_strDictionaryName.c_str()),
                                    TextParam(m_strDefinitionName));
}

void CDocumentDetail::SendLoadPhase(const std::string& text, BOOL keepItemLine) {
    if (m_pProgressWnd)
        m_pProgressWnd->SendMessage(WM_DOCDEF_LOADPHASE, WPARAM(text.c_str()), keepItemLine ? 1 : 0);
}

void CDocumentDetail::SendLoadItem(const std::string& name) {
    if (m_pProgressWnd)
        m_pProgressWnd->SendMessage(WM_DOCDEF_LOADITEM, WPARAM(name.c_str()), 0);
}
