#include "standards/StdPartDetailTable.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StringTable.h"
#include "services/MessageLog.h"
#include "standards/StandardsKinds.h"
#include "standards/StdPartFields.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

IMPLEMENT_DYNAMIC(CStdPartDetailRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CStdSGDetailRow, CStdPartDetailRow)
IMPLEMENT_DYNCREATE(CStdDEDetailRow, CStdPartDetailRow)
IMPLEMENT_DYNAMIC(CStdPartDetailTable, CEDIJoinTable)
IMPLEMENT_DYNCREATE(CStdSGDetailTable, CStdPartDetailTable)
IMPLEMENT_DYNCREATE(CStdDEDetailTable, CStdPartDetailTable)

namespace {
constexpr const char* kModule = "stdpartdetail";
constexpr int kMemberSection = 0;
constexpr int kDescribingSection = 1;
constexpr UINT kElementLabel = 9549;
constexpr UINT kNoSuchElement = 15202;
constexpr UINT kCompositeRefused = 15213;
constexpr const char* kCompositeType = "CD";

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}
} // namespace

CStdPartDetailRow::CStdPartDetailRow(int itemCount)
    : CEDIJoinRow(2, itemCount, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)) {}

void CStdPartDetailRow::BindMember(CEDIObRow* member, BOOL editable) {
    AttachSectionRow(kMemberSection, member, TRUE, editable, TRUE);
    // Pos, Data Element, Req Des and (segments) Max Use are the member's fields 2 onward.
    for (int item = 0; item < GetDescriptionItem(); ++item)
        BindItem(item, kMemberSection, stdpart::kMemberPositionField + item, item == kPositionItem);
}

void CStdPartDetailRow::BindDescription(CEDIObRow* describing, int field) {
    AttachSectionRow(kDescribingSection, describing, FALSE, FALSE, FALSE);
    BindItem(GetDescriptionItem(), kDescribingSection, field, FALSE);
    SetItemReadOnly(GetDescriptionItem(), TRUE);
}

CStdPartDetailTable::CStdPartDetailTable(const CRuntimeClass* rowClass, BOOL simpleMembersOnly)
    : m_pRowClass(rowClass), m_bSimpleMembersOnly(simpleMembersOnly) {}

CStdPartDetailTable::~CStdPartDetailTable() {
    DeleteAll();
}

CStdPartDetailRow* CStdPartDetailTable::GetPartRow(int i) const {
    return dynamic_cast<CStdPartDetailRow*>(CJoinTable::GetRowAt(i));
}

BOOL CStdPartDetailTable::Load(CEDIObRow* root, CEDIObject* members, const std::vector<CEDIObRow*>& memberRows,
                               std::vector<CEDIObRow*> viewRows, BOOL editable) {
    m_pRoot = root;
    m_pMembers = members;
    m_viewRows = std::move(viewRows);
    // A position appears once in a segment or composite: it pairs a member with its view row whatever
    // order either list came in.
    std::map<std::string, CEDIObRow*> viewByPosition;
    for (CEDIObRow* view : m_viewRows)
        viewByPosition.emplace(CtlFieldText(view, stdpart::kMemberPositionField), view);
    for (CEDIObRow* member : memberRows) {
        if (!AddRow(m_pRowClass))
            return FALSE;
        CStdPartDetailRow* row = GetPartRow(GetLastIndex());
        row->BindMember(member, editable);
        const auto view = viewByPosition.find(CtlFieldText(member, stdpart::kMemberPositionField));
        const BOOL paired = view != viewByPosition.end() &&
                            CtlFieldText(view->second, stdpart::kViewElementField) ==
                                CtlFieldText(member, stdpart::kMemberElementField);
        row->BindDescription(paired ? view->second : nullptr, stdpart::kViewDescriptionField);
    }
    return TRUE;
}

int CStdPartDetailTable::InsertRow(const std::string& dictionary) {
    CEDIObRow* member = nullptr;
    if (m_pMembers == nullptr || !m_pMembers->CreateNewRow(member, TRUE))
        return -1;
    if (!AddRow(m_pRowClass)) {
        delete member;
        return -1;
    }
    CStdPartDetailRow* row = GetPartRow(GetLastIndex());
    row->BindMember(member, TRUE);
    row->BindDescription(nullptr, stdpart::kViewDescriptionField);
    // The member belongs to the dictionary the editor works in.
    member->SetValue(stdpart::kDictionaryField, tcText, &dictionary, TRUE, TRUE);
    return GetLastIndex();
}

BOOL CStdPartDetailTable::OnCellChanged(int row, int item) {
    if (item == CStdPartDetailRow::kElementItem)
        LookupDataElement(row);
    return TRUE;
}

BOOL CStdPartDetailTable::LookupDataElement(int index) {
    CStdPartDetailRow* row = GetPartRow(index);
    CEDIObRow* member = row != nullptr ? row->GetMember() : nullptr;
    if (member == nullptr)
        return FALSE;
    const std::string id = UpperCase(CtlFieldText(member, stdpart::kMemberElementField));
    if (id.empty())
        return TRUE;
    // The header is read by the id as the dictionary holds it: in capitals.
    if (!member->SetValue(stdpart::kMemberElementField, tcText, &id, FALSE, TRUE))
        return FALSE;
    CEDIObject* headers = nullptr;
    CEDIObRow* header = nullptr;
    if (!member->OpenChildFirstRow(stdpart::kMemberHeaderRelation, headers, header, FALSE, -1, FALSE, nullptr,
                                   nullptr))
        return FALSE;
    const std::string empty;
    if (header != nullptr && m_bSimpleMembersOnly &&
        CtlFieldText(header, stdpart::kDataTypeField) == kCompositeType) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kCompositeRefused, id);
        member->SetValue(stdpart::kMemberElementField, tcText, &empty, FALSE, TRUE);
        row->BindDescription(nullptr, stdpart::kElementDescriptionField);
        return FALSE;
    }
    row->BindDescription(header, stdpart::kElementDescriptionField);
    if (header != nullptr)
        return member->SetValue(stdpart::kMemberElementField, tcText, &id, TRUE, TRUE);
    GetMessageLog().ReportMessage(kModule, __LINE__, kNoSuchElement, LoadString(kElementLabel), id,
                                  CtlFieldText(member, stdpart::kDictionaryField));
    member->SetValue(stdpart::kMemberElementField, tcText, &empty, FALSE, TRUE);
    return FALSE;
}

BOOL CStdPartDetailTable::EditElements(const std::vector<UINT>& rows) {
    if (m_pRoot == nullptr)
        return FALSE;
    auto document = std::make_unique<CEDIObManager>();
    const std::vector<int> keys{stdpart::kDictionaryField, stdpart::kIdField};
    if (!document->Init(m_pRoot->GetObject()->GetLogicalDB(), stdkind::kCompositeElement, nullptr) ||
        !document->InitSelectionKeys(&keys, nullptr, TRUE))
        return FALSE;
    int added = 0;
    for (UINT index : rows) {
        const CStdPartDetailRow* row = GetPartRow(int(index));
        const CEDIObRow* member = row != nullptr ? row->GetMember() : nullptr;
        if (member == nullptr)
            continue;
        const std::string dictionary = CtlFieldText(member, stdpart::kDictionaryField);
        const std::string id = CtlFieldText(member, stdpart::kMemberElementField);
        if (!document->AddSelection({&dictionary, &id}))
            return FALSE;
        ++added;
    }
    if (added == 0 || !document->OnOpenDocument(nullptr))
        return FALSE;
    // The editor window owns the document from here on.
    static_cast<void>(document.release());
    return TRUE;
}

int CStdPartDetailTable::FindRepeatedPosition() const {
    std::set<int> seen;
    for (int i = 0; i < GetSize(); ++i) {
        const CStdPartDetailRow* row = GetPartRow(i);
        if (row == nullptr || row->IsRemoved() || !row->IsVisible() || row->GetMember() == nullptr)
            continue;
        const int position = std::atoi(CtlFieldText(row->GetMember(), stdpart::kMemberPositionField).c_str());
        if (!seen.insert(position).second)
            return position;
    }
    return 0;
}

void CStdPartDetailTable::DeleteAll() {
    while (GetSize() > 0)
        RemoveRowAt(GetSize() - 1);
    for (CEDIObRow* view : m_viewRows)
        delete view;
    m_viewRows.clear();
    m_pMembers = nullptr;
    m_pRoot = nullptr;
}
