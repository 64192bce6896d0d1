// CEDITreeView: the import-file tree (the file's kinds, their objects, dictionaries with their members),
// importing the selected objects into a system, and dragging nodes onto a window of another system.
#include "core/EDILogicalDB.h"
#include "core/WaitCursor.h"
#include "exchange/EIFile.h"
#include "exchange/EIImport.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MouseDrag.h"
#include "platform/ui/View.h"
#include "services/MessageLog.h"
#include "shell/EDIApp.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListFrame.h"
#include "shell/EDITreeView.h"
#include "shell/SelectSystemDlg.h"
#include "shell/TreeDoc.h"
#include "shell/TreeFrame.h"
#include "shell/TreeQuery.h"
#include "shell/TreeViewNodes.h"

#include <memory>

namespace {
constexpr int kActionExport = 7;
// The line end a failed record is shown without.
constexpr std::size_t kLineEndLength = 2;
} // namespace

BOOL CEDITreeView::IsImportTree() const {
    const CTreeDoc* document = GetDocument();
    return document != nullptr && document->GetSystem() == nullptr && document->GetImportFile() != nullptr;
}

// ---- the tree of an import file ----

BOOL CEDITreeView::BuildImportRoot(CEIFile& file) {
    CTreeNodeInfo* root = AddNode(
        MakeNode(kImportFileRoot, kTreeImageImportRoot, file.GetPath(), reinterpret_cast<DWORD_PTR>(&file)),
        nullptr, TREE_ADD_TOP);
    if (root == nullptr)
        return FALSE;
    for (const CEIFileTypeItem& kind : file.GetKindList())
        if (AddNode(MakeNode(kRecordTypeGroup, kTreeImageGroup, kind.typeName,
                             reinterpret_cast<DWORD_PTR>(&kind)),
                    root, TREE_ADD_CHILD) == nullptr)
            return FALSE;
    m_tree.SelectNode(root);
    m_pCurrentNode = root;
    return TRUE;
}

CTreeNodeInfo* CEDITreeView::AddObjectNode(const CEIFileKeyItem& item, CTreeNodeInfo* parent,
                                           BOOL emphasized) {
    m_keyItems.push_back(std::make_unique<CEIFileKeyItem>(item));
    auto node = std::make_unique<CTreeNodeInfo>();
    node->SetTypeImage(item.objectType, -1);
    node->SetImage(kTreeImageUnmarked, -1);
    node->m_strText = item.keyName;
    node->m_nKind = kImportFileObject;
    node->m_dwData = reinterpret_cast<DWORD_PTR>(m_keyItems.back().get());
    node->m_wFlags = emphasized ? NODE_EMPHASIS : 0;
    return AddNode(std::move(node), parent, TREE_ADD_CHILD);
}

// A kind's objects in the file's order; a dictionary shows its members below it, closed.
void CEDITreeView::LoadImportObjects(CTreeNodeInfo* group) {
    const CEIFile* file = GetDocument()->GetImportFile();
    const auto* kind = PointerOf<const CEIFileTypeItem>(group->m_dwData);
    std::vector<CEIFileKeyItem> objects;
    if (file == nullptr || kind == nullptr || !file->GetObjectsOfKind(kind->objectType, objects))
        return;
    const BOOL dictionaries = CEIFile::HasMemberObjects(kind->objectType);
    for (const CEIFileKeyItem& object : objects) {
        std::vector<CEIFileKeyItem> members;
        if (dictionaries && !file->GetMemberObjects(object.position, members))
            return;
        CTreeNodeInfo* node = AddObjectNode(object, group, !members.empty());
        if (node == nullptr)
            return;
        for (const CEIFileKeyItem& member : members)
            if (AddObjectNode(member, node, FALSE) == nullptr)
                return;
        if (!members.empty() && m_tree.ExpandItem(node->GetItem(), FALSE) != 0)
            return;
    }
}

// ---- importing ----

void CEDITreeView::ImportSelected(CEDILogicalDB* target) {
    std::vector<CTreeNodeInfo*> selected = SelectedNodes();
    CEIFile* file = GetDocument() != nullptr ? GetDocument()->GetImportFile() : nullptr;
    if (selected.empty() || file == nullptr)
        return;
    if (target == nullptr) {
        CSelectSystemDlg dialog;
        CEDIApp* app = GetEDIApp();
        if (app == nullptr || !dialog.ChooseInstalledSystem())
            return;
        target = app->OpenSystem(dialog.m_strSelectedSystem);
        if (target == nullptr)
            return;
    }
    if (!target->CheckConnection())
        return;
    CMessageLog& log = GetMessageLog();
    log.BeginStatusOutput();
    log.AddStatusLine("Importing...");
    // Imports dispatch messages; the window does not close meanwhile, and nodes stay while it lives.
    const std::weak_ptr<int> alive = m_life;
    BOOL failed = FALSE;
    BOOL canceled = FALSE;
    std::string record;
    // What one root brings may come again with the next: that is no object the system had.
    CEIImport::ImportedObjects imported;
    for (CTreeNodeInfo* node : selected) {
        if (node->m_nKind != kImportFileObject)
            continue;
        log.AddStatusLine(node->m_strText);
        CEIImport importer(&imported);
        ++m_nImportCount;
        const BOOL imported =
            importer.ImportObject(file, target, PointerOf<CEIFileKeyItem>(node->m_dwData)->position);
        if (alive.expired())
            return;
        --m_nImportCount;
        if (imported) {
            m_tree.MarkBranch(node, FALSE);
            // Its mark now says it is imported; it is no longer waiting for the next import.
            std::erase(m_ticked, node);
            continue;
        }
        canceled = importer.IsStopped();
        failed = !canceled;
        try {
            record = importer.GetRecordText();
            record.resize(record.size() >= kLineEndLength ? record.size() - kLineEndLength : 0);
        } catch (...) {
            CMessageLog::ReportOutOfMemory();
            log.EndStatusOutput();
            return;
        }
        break;
    }
    if (failed) {
        for (const std::string& line : {std::string("Import failed."), std::string(),
                                        std::string("Failed record is:"), std::string(), record})
            log.AddStatusLine(line);
    } else {
        log.AddStatusLine(canceled ? "Import canceled." : "Import completed.");
    }
    log.EndStatusOutput();
}

// The selected rows of the current row's query, by their keys, are copied into the target.
void CEDITreeView::ExportSelectedToSystem(CEDILogicalDB* target) {
    if (!IsNodeActionAllowed(kActionExport))
        return;
    CTreeNodeInfo* queryNode = m_tree.GetParentNode(m_pCurrentNode);
    CQuery* query = queryNode != nullptr ? QueryOf(queryNode) : nullptr;
    if (query == nullptr)
        return;
    // Like the failure of any step here, running out of memory says so; the copy reports its own failures.
    BOOL prepared = FALSE;
    try {
        auto manager = std::make_unique<CEDIObManager>();
        manager->m_bAutoDelete = FALSE;
        prepared = manager->Init(GetDocument()->GetSystem(), query->GetObjectType(), nullptr) &&
                   manager->InitSelectionKeys(&query->GetKeyColumns(), &query->GetKeyTypes(), FALSE);
        for (CTreeNodeInfo* node : SelectedNodes()) {
            const std::size_t row = std::size_t(node->m_dwData);
            if (!prepared || node->m_nKind != kResultRow || m_tree.GetParentNode(node) != queryNode ||
                row >= query->GetRows().size())
                continue;
            prepared = manager->AddSelection(query->GetRows()[row]->GetKeys());
        }
        if (prepared)
            manager->ExportToSystem(target);
    } catch (...) {
        prepared = FALSE;
    }
    if (!prepared)
        CMessageLog::ReportOutOfMemory();
}

// ---- dragging ----

CEDILogicalDB* CEDITreeView::DropTargetOf(CWnd* window) {
    for (; window != nullptr; window = window->GetParent()) {
        auto* frame = dynamic_cast<CFrameWnd*>(window);
        if (frame == nullptr)
            continue;
        if (dynamic_cast<CTreeFrame*>(frame) == nullptr && dynamic_cast<CEDIListFrame*>(frame) == nullptr)
            return nullptr;
        CView* view = frame->GetActiveView();
        const auto* document = view != nullptr ? dynamic_cast<CEDIListDoc*>(view->GetDocument()) : nullptr;
        return document != nullptr ? document->GetSystem() : nullptr;
    }
    return nullptr;
}

// Rows go to another system as an export, file objects as an import; a drop on the tree itself, or on a
// window of no system, does nothing.
void CEDITreeView::OnBeginDrag(CTreeNodeInfo* node) {
    if (node == nullptr || (node->m_nKind != kResultRow && node->m_nKind != kImportFileObject))
        return;
    const DragCursor dropCursor = SelectedNodes().size() >= 2 ? DragCursor::several : DragCursor::one;
    CEDILogicalDB* ownSystem = GetDocument()->GetSystem();
    const auto ownTree = [this](CWnd* window) {
        for (; window != nullptr; window = window->GetParent())
            if (window == this)
                return true;
        return false;
    };
    const auto targetOf = [&](CWnd* window) -> CEDILogicalDB* {
        CEDILogicalDB* target = ownTree(window) ? nullptr : DropTargetOf(window);
        // A database tree never drops on its own system.
        return target != ownSystem ? target : nullptr;
    };
    const std::weak_ptr<int> alive = m_life;
    CWnd* dropped = TrackMouseDrag(m_tree, [&](CWnd* under) {
        return ownTree(under) || targetOf(under) != nullptr ? dropCursor : DragCursor::noDrop;
    });
    if (alive.expired())
        return;
    CEDILogicalDB* target = targetOf(dropped);
    if (target == nullptr)
        return;
    if (node->m_nKind == kImportFileObject)
        ImportSelected(target);
    else
        ExportSelectedToSystem(target);
}
