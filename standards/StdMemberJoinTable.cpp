/*
 * Keeps a member grid's join rows, view rows and owner from load to teardown. StartLoad has to
 * come first: AppendNewMember gives up without the members object, and EditMembers without the
 * owner row. For a typed id, TypedId supplies the capitals, ReadPartHeader stores the id and looks
 * up the part, and RefuseMissingPart takes the id out again. DeleteAll returns the table to its
 * state before loading.
 */
#include "standards/StdMemberJoinTable.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/StringTable.h"
#include "services/MessageLog.h"
#include "standards/StdPartFields.h"

#include <algorithm>
#include <cctype>
#include <memory>

IMPLEMENT_DYNAMIC(CStdMemberJoinTable, CEDIJoinTable)

namespace {
constexpr UINT kNoSuchPart = 15202;

std::string UpperCase(std::string text) {
    // toupper is undefined for negative arguments other than EOF, so each character passes through
    // unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}
} // namespace

CStdMemberJoinTable::CStdMemberJoinTable(const char* module, int partKind, int memberIdField)
    : m_module(module), m_partKind(partKind), m_memberIdField(memberIdField) {}

CStdMemberJoinTable::~CStdMemberJoinTable() {
    DeleteAll();
}

// Call this on an emptied table: the move replaces the view row list without deleting rows still
// held in it.
void CStdMemberJoinTable::StartLoad(CEDIObRow* owner, CEDIObject* members, std::vector<CEDIObRow*> viewRows) {
    m_pOwner = owner;
    m_pMembers = members;
    m_viewRows = std::move(viewRows);
}

CEDIObRow* CStdMemberJoinTable::AppendNewMember(const CRuntimeClass* rowClass) {
    CEDIObRow* member = nullptr;
    if (m_pMembers == nullptr || !m_pMembers->CreateNewRow(member, TRUE))
        return nullptr;
    // The join row comes second, so a failure here leaves only the member to undo. Nothing here
    // links the two; the caller must do that.
    if (!AddRow(rowClass)) {
        delete member;
        return nullptr;
    }
    return member;
}

std::string CStdMemberJoinTable::TypedId(const CEDIObRow* member) const {
    return UpperCase(CtlFieldText(member, m_memberIdField));
}

BOOL CStdMemberJoinTable::ReadPartHeader(CEDIObRow* member, int headerRelation, int operation,
                                         const std::string& id, CEDIObRow*& header) {
    header = nullptr;
    // The header is read by the id as the dictionary holds it: in capitals.
    if (!member->SetValue(m_memberIdField, tcText, &id, FALSE, TRUE))
        return FALSE;
    CEDIObject* headers = nullptr;
    return member->OpenChildFirstRow(headerRelation, headers, header, FALSE, operation, FALSE, nullptr, nullptr);
}

void CStdMemberJoinTable::RefuseMissingPart(CEDIObRow* member, UINT label, const std::string& id) {
    GetMessageLog().ReportMessage(m_module, __LINE__, kNoSuchPart, LoadString(label), id,
                                  CtlFieldText(member, stdpart::kDictionaryField));
    const std::string empty;
    member->SetValue(m_memberIdField, tcText, &empty, FALSE, TRUE);
}

BOOL CStdMemberJoinTable::EditMembers(const std::vector<UINT>& rows) {
    if (m_pOwner == nullptr)
        return FALSE;
    auto document = std::make_unique<CEDIObManager>();
    // The order of the keys must match the values given to AddSelection below: dictionary first,
    // then id.
    const std::vector<int> keys{stdpart::kDictionaryField, stdpart::kIdField};
    if (!document->Init(m_pOwner->GetObject()->GetLogicalDB(), m_partKind, nullptr) ||
        !document->InitSelectionKeys(&keys, nullptr, TRUE))
        return FALSE;
    int added = 0;
    for (UINT index : rows) {
        const CEDIObRow* member = GetMemberAt(int(index));
        if (member == nullptr)
            continue;
        const std::string dictionary = CtlFieldText(member, stdpart::kDictionaryField);
        const std::string id = CtlFieldText(member, m_memberIdField);
        if (!document->AddSelection({&dictionary, &id}))
            return FALSE;
        ++added;
    }
    // Rows without a member were skipped, so a selection may yield nothing to open. On this and
    // the earlier failures the unique_ptr still owns the document and deletes it.
    if (added == 0 || !document->OnOpenDocument(nullptr))
        return FALSE;
    // The editor window owns the document from here on.
    static_cast<void>(document.release());
    return TRUE;
}

// Join rows go first, from the end, so none outlives the view rows deleted after them. The owner
// and members object are only forgotten, never deleted.
void CStdMemberJoinTable::DeleteAll() {
    while (GetSize() > 0)
        RemoveRowAt(GetSize() - 1);
    for (CEDIObRow* view : m_viewRows)
        delete view;
    m_viewRows.clear();
    m_pMembers = nullptr;
    m_pOwner = nullptr;
}
