#include "dataformat/ADFOverviewRows.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFOverviewLevels.h"
#include "editor/CreateKindOf.h"
#include "editor/CtlText.h"
#include "editor/JoinDataItem.h"
#include "editor/JoinSection.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Exceptions.h"

#include <algorithm>
#include <memory>
#include <new>

IMPLEMENT_DYNAMIC(CADFOverviewTable, CEDIJoinTable)
IMPLEMENT_DYNCREATE(CADFHeaderMemberOvrDetTable, CADFOverviewTable)
IMPLEMENT_DYNCREATE(CADFLoopMemberOvrDetTable, CADFOverviewTable)
IMPLEMENT_DYNCREATE(CADFRecordMemberOvrDetTable, CADFOverviewTable)
IMPLEMENT_DYNCREATE(CADFStructureMemberOvrDetTable, CADFOverviewTable)
IMPLEMENT_DYNAMIC(CADFOverviewRow, CEDIJoinRow)
IMPLEMENT_DYNCREATE(CADFHeaderOvrRow, CADFOverviewRow)
IMPLEMENT_DYNCREATE(CADFHeaderMemberOvrDetRow, CADFOverviewRow)
IMPLEMENT_DYNCREATE(CADFLoopMemberOvrDetRow, CADFOverviewRow)
IMPLEMENT_DYNCREATE(CADFRecordMemberOvrDetRow, CADFOverviewRow)
IMPLEMENT_DYNCREATE(CADFStructureMemberOvrDetRow, CADFOverviewRow)

namespace {
constexpr int kSection = 0;
constexpr int kTypeItem = 0;
constexpr int kNameItem = 1;
} // namespace

CADFOverviewRow::CADFOverviewRow(const Level& level)
    : CEDIJoinRow(1, 2, RUNTIME_CLASS(CEDIJoinSection), RUNTIME_CLASS(CEDIJoinDataItem)), m_level(level) {}

CADFHeaderOvrRow::CADFHeaderOvrRow() : CADFOverviewRow(adf::kFormatLevel) {}
CADFHeaderMemberOvrDetRow::CADFHeaderMemberOvrDetRow() : CADFOverviewRow(adf::kLoopOrRecordLevel) {}
CADFLoopMemberOvrDetRow::CADFLoopMemberOvrDetRow() : CADFOverviewRow(adf::kLoopOrRecordLevel) {}
CADFRecordMemberOvrDetRow::CADFRecordMemberOvrDetRow() : CADFOverviewRow(adf::kStructureOrFieldLevel) {}
CADFStructureMemberOvrDetRow::CADFStructureMemberOvrDetRow() : CADFOverviewRow(adf::kStructureOrFieldLevel) {}

void CADFOverviewRow::Attach(CEDIObRow* row) {
    AttachSectionRow(kSection, row, FALSE, FALSE, FALSE);
    BindItem(kTypeItem, kSection, m_level.typeField, FALSE);
    BindItem(kNameItem, kSection, m_level.nameField, TRUE);
}

CADFOverviewTable* CADFOverviewRow::GetMemberTable() const {
    return dynamic_cast<CADFOverviewTable*>(GetUserData());
}

const CADFOverviewRow::Branch* CADFOverviewRow::BranchFor(const CEDIObRow* row) const {
    const std::string type = CtlFieldText(row, m_level.typeField);
    for (const Branch& branch : m_level.branches) {
        if (!branch.memberType && !branch.tableClass)
            continue; // an unused branch
        if (!branch.memberType || type == branch.memberType)
            return &branch;
    }
    return nullptr;
}

BOOL CADFOverviewRow::Load(CEDIObRow* row) {
    std::vector<std::string> path;
    return LoadOnPath(row, path);
}

BOOL CADFOverviewRow::LoadOnPath(CEDIObRow* row, std::vector<std::string>& path) {
    DeleteUserData();
    try {
        Attach(row);
        const Branch* branch = BranchFor(row);
        if (!branch || branch->membersRelation < 0)
            return TRUE;
        const std::string name = CtlFieldText(row, m_level.nameField);
        if (std::find(path.begin(), path.end(), name) != path.end())
            return TRUE;
        CEDIObject* members = nullptr;
        std::vector<CEDIObRow*> rows;
        if (!row->ReadChildRows(branch->membersRelation, members, rows, CEDIObject::opBrowse, TRUE, nullptr,
                                nullptr))
            return FALSE;
        if (rows.empty())
            return TRUE;
        std::unique_ptr<CADFOverviewTable> table = CreateKindOf<CADFOverviewTable>(branch->tableClass);
        if (!table || !table->CreateRows(int(rows.size()), branch->rowClass))
            return FALSE;
        table->SetMemberObject(members);
        path.push_back(name);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            auto* below = static_cast<CADFOverviewRow*>(table->GetRowAt(int(i)));
            if (!below->LoadOnPath(rows[i], path)) {
                path.pop_back();
                return FALSE;
            }
        }
        path.pop_back();
        SetUserData(table.release());
        return TRUE;
    } catch (const CMemoryException&) {
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}

BOOL CADFOverviewRow::OpenEditor(CEDIObRow* row) {
    const Branch* branch = BranchFor(row);
    if (!branch || branch->editorKind < 0)
        return TRUE;
    auto document = std::make_unique<CEDIObManager>();
    const std::vector<int> keys{adf::kDictionaryField, branch->editorNameField};
    const std::string dictionary = CtlFieldText(row, adf::kDictionaryField);
    const std::string name = CtlFieldText(row, adf::kMemberNameField);
    if (!document->Init(row->GetObject()->GetLogicalDB(), branch->editorKind, nullptr) ||
        !document->InitSelectionKeys(&keys, nullptr, TRUE) || !document->AddSelection({&dictionary, &name}) ||
        !document->OnOpenDocument(nullptr))
        return FALSE;
    // The editor window owns the document from here on.
    static_cast<void>(document.release());
    return TRUE;
}
