/*
 * Turns the stored rows of a data format into a tree of elements joined by uses. InitLabels comes
 * first, since Load puts its labels into the progress messages. Load makes the root and reads its
 * members; GetMemberElement puts each newly named element into its kind's map, and these maps are
 * the work list that LoadMembers and ExpandKind go through. The maps own the elements below the
 * root and the uses only point to them. A failed read travels back to Load, which empties the
 * definition, while a cancel keeps what was read so far.
 */
#include "dataformat/ADFHeaderDetails.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFDetailsLevels.h"
#include "dataformat/ADFElements.h"
#include "dataformat/ADFRowColumns.h"
#include "platform/base/StringTable.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CADFHeaderDetails, CDocumentDetail)

namespace {
constexpr const char* kSourceName = "ADFHeaderDetails.cpp";
constexpr UINT kInvalidMemberType = 11701;
constexpr const char* kDataFormatType = "F";

// The use images: normal, expanded, repeating, expanded repeating, error (0 leaves one unset).
using UseImages = std::array<int, 5>;
constexpr UseImages kRecordUseImages{8, 9, 10, 11, 12};
constexpr UseImages kLoopUseImages{13, 14, 15, 16, 17};
constexpr UseImages kFieldUseImages{0, 1, 0, 0, 2};
constexpr UseImages kStructureUseImages{3, 4, 5, 6, 7};

// The normal image is set even when it is 0, because 0 is a real image number for fields: {0, 1,
// 0, 0, 2} sets normal 0, expanded 1 and error 2 and leaves both repeating images alone. The ei
// constants index the array, so its order must follow theirs.
void SetImages(CElementChild& use, const UseImages& images) {
    for (int which = eiNormal; which <= eiError; ++which)
        if (images[std::size_t(which)] != 0 || which == eiNormal)
            use.SetImage(which, images[std::size_t(which)]);
}

// Fills a use from its member row: members of formats and loops carry the repeat flag and their record or
// loop images; members of records and structures are fields (once each) or structures with a maximum use.
void FillUse(CElementChild& use, CADFHeaderDetails::Kind owner, const CADFTableRows::Row& row,
             const std::string& memberType) {
    if (owner == CADFHeaderDetails::header || owner == CADFHeaderDetails::loop) {
        use.SetMemberType(1);
        use.SetFlags(0);
        // INFLOOP takes precedence: when it is 1, MAXUSE is not read and the use gets no maximum
        // here.
        if (row.Number("INFLOOP") == 1)
            use.SetRepeating(TRUE);
        else
            use.SetMaxUse(int(row.Number("MAXUSE")));
        // Whatever is not a record, a nested format included, gets the loop images.
        SetImages(use, memberType == adf::kRecordMember ? kRecordUseImages : kLoopUseImages);
    } else if (memberType == adf::kFieldMember) {
        use.SetMemberType(0);
        use.SetFlags(0);
        SetImages(use, kFieldUseImages);
    } else {
        use.SetMemberType(1);
        use.SetFlags(1);
        use.SetMaxUse(int(row.Number("MAXUSE")));
        SetImages(use, kStructureUseImages);
    }
}
} // namespace

CADFHeaderDetails::CADFHeaderDetails() = default;

CADFHeaderDetails::~CADFHeaderDetails() {
    // The maps are destroyed before the base class part, so without this the elements would be
    // freed while the base still held uses pointing to them.
    Reset();
}

BOOL CADFHeaderDetails::InitLabels(CWnd* progress, const std::string& dictionaryName,
                                   const std::string& definitionName, int documentValue) {
    if (!CDocumentDetail::InitLabels(progress, dictionaryName, definitionName, documentValue))
        return FALSE;
    const BOOL loaded = RunWithRetry(kSourceName, __LINE__, [&] {
        for (std::size_t k = 0; k < kindCount; ++k) {
            m_kindLabels[k] = LoadString(kADFDetailsLevels[k].kindLabel);
            m_memberLabels[k] =
                kADFDetailsLevels[k].memberLabel ? LoadString(kADFDetailsLevels[k].memberLabel) : "";
        }
        return TRUE;
    });
    if (!loaded)
        return FALSE;
    SetDisplayName(m_kindLabels[header]);
    SetTypeName(kDataFormatType);
    return TRUE;
}

BOOL CADFHeaderDetails::Load(CEDIObRow* row) {
    SendLoadKind();
    SendLoadNames();
    SendLoadPhase(m_kindLabels[CADFHeaderDetails::header], FALSE);
    SendLoadItem(GetDefinitionName());
    std::unique_ptr<CADFHdrElement> root;
    BOOL ok = RunWithRetry(kSourceName, __LINE__, [&] {
        root = std::make_unique<CADFHdrElement>();
        return TRUE;
    });
    if (!ok) {
        Reset();
        return FALSE;
    }
    root->SetTypeAndLabel(etRoot, elDataFormat);
    ok = root->SetName(GetDefinitionName());
    if (ok && row) {
        ok = root->SetDescription(RowColumnText(row, "DESCRIPT")) &&
             root->SetRecordIdInfoName(RowColumnText(row, "RECIDINFONAME"));
    } else if (ok) {
        root->SetUndefined();
    }
    // The base owns the root from the next line on, even if filling it has failed, so that Reset
    // can drop it. The plain pointer is taken first because root is empty after the move.
    CElement* rootElement = root.get();
    SetRootElement(std::move(root));
    // 18 to 20 are the format's own positions in the icon list, kADFHdrDocDetIcons.
    SetSetting(1, 18);
    SetSetting(2, 19);
    SetSetting(3, 20);
    if (ok && row) {
        m_pContext = row->GetObject()->GetContext();
        SendLoadPhase(m_memberLabels[CADFHeaderDetails::header], TRUE);
        // The root is in none of the maps, so no pass would reach it. Its members are read here
        // and become the first entries the passes find.
        ok = ReadMembers(CADFHeaderDetails::header, GetDefinitionName(), *rootElement);
        if (ok) {
            rootElement->SetExpanded();
            if (!IsCancelled())
                ok = LoadMembers(row);
        }
    }
    // Runs after success and failure alike: the next load reads its own tables afresh, and the
    // context, borrowed from the row's object, is not kept beyond this load.
    CloseTables();
    m_pContext = nullptr;
    if (!ok)
        Reset();
    return ok;
}

// The row is only tested for null; the passes read with the context that Load has set. Their order
// matters, because one pass fills the maps of later kinds.
BOOL CADFHeaderDetails::LoadMembers(CEDIObRow* row) {
    if (row == nullptr)
        return TRUE;
    for (int kind = CADFHeaderDetails::header; kind < kindCount; ++kind) {
        if (IsCancelled())
            return TRUE;
        if (!ExpandKind(Kind(kind)))
            return FALSE;
    }
    return TRUE;
}

BOOL CADFHeaderDetails::ExpandKind(Kind kind) {
    ElementMap& map = m_elements[kind];
    const BOOL hasMembers = kADFDetailsLevels[kind].memberKind != 0;
    if (!hasMembers && !map.empty())
        SendLoadPhase(m_kindLabels[kind], FALSE);
    // A structure may name structures that sort before it: after the map grows the walk starts again and
    // skips what is read already.
    for (BOOL restart = TRUE; restart;) {
        // If reading structure M adds structure A, the iterator is already past A's place and
        // would miss it, hence the new walk. It ends even when structures name each other in a
        // circle: a known name adds no entry, and each restart leaves one more element marked as
        // read.
        restart = FALSE;
        for (auto& [name, element] : map) {
            if (IsCancelled())
                return TRUE;
            if (element->IsExpanded() || element->IsLoaded())
                continue;
            if (hasMembers)
                SendLoadPhase(m_kindLabels[kind], FALSE);
            SendLoadItem(name);
            // Reading members may insert into this same map; std::map keeps name and element valid
            // meanwhile, so only the size has to be compared afterwards.
            const std::size_t sizeBefore = map.size();
            if (!ReadOwnRow(kind, *element))
                return FALSE;
            element->SetLoaded();
            if (hasMembers) {
                SendLoadPhase(m_memberLabels[kind], TRUE);
                if (!ReadMembers(kind, name, *element))
                    return FALSE;
                element->SetExpanded();
            }
            if (map.size() != sizeBefore) {
                restart = TRUE;
                break;
            }
        }
    }
    return TRUE;
}

BOOL CADFHeaderDetails::ReadOwnRow(Kind kind, CElement& element) {
    const ADFDetailsLevel& level = kADFDetailsLevels[kind];
    const CADFTableRows* rows = Rows(level.ownKind, level.nameField);
    // A table that cannot be read fails the load, whereas a name without a row only marks its
    // element.
    if (rows == nullptr)
        return FALSE;
    const std::vector<CADFTableRows::Row>* found = rows->Find(element.GetName());
    if (found == nullptr) {
        element.SetUndefined();
        return TRUE;
    }
    // Should several rows carry the name, the first one counts.
    const CADFTableRows::Row& row = found->front();
    if (!element.SetDescription(row.Text("DESCRIPT")))
        return FALSE;
    // Each kind's map holds elements of its own class (kADFDetailsLevels).
    switch (kind) {
    case header:
        return static_cast<CADFHdrElement&>(element).SetRecordIdInfoName(row.Text("RECIDINFONAME"));
    case loop:
        return static_cast<CADFLoopElement&>(element).SetRecordIdInfoName(row.Text("RECIDINFONAME"));
    case record:
        return static_cast<CADFRecElement&>(element).SetRecordIdInfo(row.Text("RECIDINFONAME"),
                                                                     row.Text("RECORDID"));
    case field: {
        // The single FIELDLEN is passed twice, so a length of 12 goes in as "12" and "12".
        const std::string length = std::to_string(row.Number("FIELDLEN"));
        return element.SetAttributes(row.Text("DATATYPE"), length, length, nullptr, nullptr, 0);
    }
    default:
        return TRUE;
    }
}

BOOL CADFHeaderDetails::ReadMembers(Kind kind, const std::string& owner, CElement& element) {
    const ADFDetailsLevel& level = kADFDetailsLevels[kind];
    const CADFTableRows* rows = Rows(level.memberKind, adf::kOwnerNameField);
    if (rows == nullptr)
        return FALSE;
    const std::vector<CADFTableRows::Row>* members = rows->Find(owner);
    if (members == nullptr)
        return TRUE;
    // Uses are added in row order, and two rows naming the same member give two uses of one
    // element.
    for (const CADFTableRows::Row& row : *members) {
        if (IsCancelled())
            return TRUE;
        const std::string& memberType = row.Text("MEMBERTYPE");
        CElement* member = nullptr;
        if (!GetMemberElement(member, rows->GetTableName(), memberType, row.Text("MEMBERNAME")))
            return FALSE;
        // A format's members keep their area; the other uses are plain.
        std::unique_ptr<CElementChild> use;
        if (!RunWithRetry(kSourceName, __LINE__, [&] {
                if (kind == header) {
                    auto formatMember = std::make_unique<CADFChildOfHdr>();
                    formatMember->SetArea(row.Text("AREA"));
                    use = std::move(formatMember);
                } else {
                    use = std::make_unique<CElementChild>();
                }
                return TRUE;
            }))
            return FALSE;
        use->SetElement(member);
        FillUse(*use, kind, row, memberType);
        if (!element.AddChild(use.get()))
            return FALSE;
        // The element owns the use only once AddChild has succeeded; until then the unique_ptr
        // frees it on every early return.
        use.release();
    }
    return TRUE;
}

BOOL CADFHeaderDetails::GetMemberElement(CElement*& element, const std::string& memberTable,
                                         const std::string& memberType, const std::string& memberName) {
    element = nullptr;
    for (std::size_t k = 0; k < kindCount; ++k) {
        const ADFDetailsLevel& level = kADFDetailsLevels[k];
        if (memberType != level.memberType)
            continue;
        // The lookup creates an empty slot for a new name. Names are separate per kind, so a loop
        // and a record may share one.
        std::unique_ptr<CElement>& slot = m_elements[k][memberName];
        if (!slot) {
            std::unique_ptr<CElement> made;
            if (!RunWithRetry(kSourceName, __LINE__,
                              [&] {
                                  made.reset(level.makeElement());
                                  return TRUE;
                              }) ||
                !made->SetName(memberName)) {
                // Takes the empty slot out again, since ExpandKind and FindElement expect an
                // element behind every entry; slot is not usable after this.
                m_elements[k].erase(memberName);
                return FALSE;
            }
            made->SetTypeAndLabel(level.elementType, level.labelId);
            slot = std::move(made);
        }
        element = slot.get();
        return TRUE;
    }
    GetMessageLog().ReportMessage(kSourceName, __LINE__, kInvalidMemberType, memberTable, memberType);
    return FALSE;
}

// Looks in the maps only, so the root is not found here. The pointer stays owned by the map and
// ends with Reset.
CElement* CADFHeaderDetails::FindElement(Kind kind, const std::string& name) const {
    const auto found = m_elements[kind].find(name);
    return found == m_elements[kind].end() ? nullptr : found->second.get();
}

const CADFTableRows* CADFHeaderDetails::Rows(int objectKind, int nameField) {
    // Chosen anew at each call, so ShareRows should not be switched during a load.
    CADFDictionaryRows& rows = m_pSharedRows ? *m_pSharedRows : m_ownRows;
    return rows.Table(m_pContext, objectKind, nameField, GetDictionaryName());
}

void CADFHeaderDetails::CloseTables() {
    // Shared rows are left alone, because their other users still read them.
    m_ownRows.Clear();
}

void CADFHeaderDetails::Reset() {
    CloseTables();
    // The base goes first, while the elements its uses point to still exist. Labels and the shared
    // rows pointer survive, so the definition can be loaded again.
    CDocumentDetail::Reset();
    for (ElementMap& map : m_elements)
        map.clear();
}
