/*
 * Shows a format's members as a tree and opens the editor of the member behind a node. LoadPage,
 * OnSaved and OnRefresh fill the tree through Rebuild, which reads the rows into m_pOverview,
 * builds m_tree from them and shows it in m_treeWindow. Nodes carry the address of their overview
 * row, so they are removed before the rows are read again or unloaded. When one of these steps
 * fails, the whole editor is closed.
 */
#include "dataformat/ADFHeaderTabPageOverview.h"

#include "core/EDIObRow.h"
#include "core/WaitCursor.h"
#include "dataformat/ADFGeneralPageKeys.h"
#include "dataformat/ADFOverviewRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "editor/EDIEditTabView.h"
#include "editor/TabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"

#include <cstdint>

IMPLEMENT_DYNCREATE(CADFHeaderTabPageOverview, CEDIEditTabPage)

namespace {} // namespace

CADFHeaderTabPageOverview::CADFHeaderTabPageOverview() : m_pOverview(std::make_unique<CADFHeaderOvrRow>()) {
    MapCommand(kEditButton, [this] { OnEdit(); });
    MapCommand(kRefreshButton, [this] { OnRefresh(); });
    MapCommand(kExpandButton, [this] { OnExpand(); });
    MapMessage(CTabView::kPageShownMessage, [this](WPARAM, LPARAM) { return OnPageActivated(); });
    MapMessage(WM_TREE_DBLCLICK, [this](WPARAM, LPARAM node) {
        OnNodeDoubleClick(PointerOf<CTreeNodeInfo>(std::uintptr_t(node)));
        return LRESULT(0);
    });
    MapMessage(WM_SIZE, [this](WPARAM, LPARAM size) {
        if (m_treeWindow.IsWindow()) {
            const int height = HIWORD(DWORD(size));
            // The tree takes what is left below the band: a page 300 pixels high gives it 220, and
            // one of 60 gives 0 instead of a negative height.
            m_treeWindow.MoveWindow(0, kTreeTop, LOWORD(DWORD(size)),
                                    height > kTreeTop ? height - kTreeTop : 0);
            m_treeWindow.Invalidate();
        }
        return LRESULT(0);
    });
}

CADFHeaderTabPageOverview::~CADFHeaderTabPageOverview() = default;

BOOL CADFHeaderTabPageOverview::OnInitDialog() {
    // The chain stops at the first control that fails, so the base initialisation runs only when
    // both edits and the tree window exist.
    if (!m_dictionaryEdit.Attach(kDictionaryEdit, this, 0) || !m_nameEdit.Attach(kNameEdit, this, 0) ||
        !m_treeWindow.Create(this, kTreeId, 0, 8)) {
        CloseEditor();
        return FALSE;
    }
    return CEDIEditTabPage::OnInitDialog();
}

BOOL CADFHeaderTabPageOverview::LoadPage() {
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    const BOOL loaded =
        Rebuild() &&
        m_dictionaryEdit.AddBinding(m_pDocument, m_pObject, m_pRow, adf::kDictionaryField, FALSE, TRUE) &&
        m_nameEdit.AddBinding(m_pDocument, m_pObject, m_pRow, adf::kFormatNameField, FALSE, TRUE);
    // Runs after a failed step too, so the object's set is closed before the editor is.
    m_pObject->CloseSet();
    if (!loaded)
        CloseEditor();
    return loaded;
}

BOOL CADFHeaderTabPageOverview::ReleasePage() {
    // The order matters: the nodes in the window and in the tree go first, because unloading the
    // rows before them would leave nodes with dangling addresses.
    m_treeWindow.DeleteAllNodes(FALSE);
    m_tree.RemoveAllNodes();
    m_pOverview->Unload();
    return CEDIEditTabPage::ReleasePage();
}

void CADFHeaderTabPageOverview::CloseEditor() {
    // The failing step has reported why; the editor cannot go on without its tree.
    if (CEDIEditTabView* view = GetEditView())
        view->CloseEditor();
}

BOOL CADFHeaderTabPageOverview::Rebuild() {
    m_treeWindow.DeleteAllNodes(FALSE);
    m_tree.RemoveAllNodes();
    // Each step needs the result of the one before it, and the old nodes are already gone, so
    // after FALSE there is no complete tree to fall back on.
    return m_pOverview->Load(m_pRow) && m_tree.Build(m_pOverview.get(), CADFTree::modeOverview) &&
           m_tree.Show(m_treeWindow);
}

void CADFHeaderTabPageOverview::DoDataExchange(CDataExchange* exchange) {
    CEDIEditTabPage::DoDataExchange(exchange);
    // Data goes only from the row to the edits; a save copies nothing back from them.
    if (exchange->m_bSaveAndValidate || m_pRow == nullptr)
        return;
    SetDlgItemText(kDictionaryEdit, CtlFieldText(m_pRow, adf::kDictionaryField));
    SetDlgItemText(kNameEdit, CtlFieldText(m_pRow, adf::kFormatNameField));
}

void CADFHeaderTabPageOverview::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // Set after the base call and regardless of editable, so both edits stay read-only on an
    // editable page as well.
    m_dictionaryEdit.SetReadOnly(TRUE);
    m_nameEdit.SetReadOnly(TRUE);
    LockKeyFields(!editable || (m_pDocument != nullptr && !m_pDocument->IsNewObject()));
}

void CADFHeaderTabPageOverview::OnSaved(BOOL) {
    // Whatever the save wrote is what the tree shows next.
    if (m_pRow != nullptr && !Rebuild())
        CloseEditor();
}

LRESULT CADFHeaderTabPageOverview::OnPageActivated() {
    // The keys as typed on the General page, before they are saved.
    for (CCtlBoundEdit* edit : {&m_dictionaryEdit, &m_nameEdit}) {
        std::string text;
        // The first key that cannot be had ends the loop: that edit, and the name after a failed
        // dictionary, keep the text they show.
        if (!AskGeneralPageKey(*this, edit->GetDlgCtrlID(), text))
            return 0;
        edit->SetWindowText(text);
        edit->UpdateWindow();
    }
    return 0;
}

void CADFHeaderTabPageOverview::OnRefresh() {
    CCaptureWaitCursor wait;
    if (m_pRow != nullptr && !Rebuild())
        CloseEditor();
}

void CADFHeaderTabPageOverview::OnExpand() {
    CCaptureWaitCursor wait;
    if (CTreeNodeInfo* selected = m_treeWindow.GetSelectedNodeInfo())
        m_treeWindow.ExpandAll(selected);
}

void CADFHeaderTabPageOverview::OnEdit() {
    CCaptureWaitCursor wait;
    // Without a selection this passes null, which the handler ignores.
    OnNodeDoubleClick(m_treeWindow.GetSelectedNodeInfo());
}

void CADFHeaderTabPageOverview::OnNodeDoubleClick(CTreeNodeInfo* node) {
    CCaptureWaitCursor wait;
    if (node == nullptr || node->m_dwData == 0)
        return;
    auto* overview = PointerOf<CADFOverviewRow>(std::uintptr_t(node->m_dwData));
    CEDIObRow* member = overview->GetObject(0);
    // A missing member gets kind 0 so that no type is asked of a null pointer. The range test
    // below relies on the member kinds being numbered in one run.
    const int kind = member != nullptr ? member->GetObjectType() : 0;
    if (kind >= adf::kFormatMemberKind && kind <= adf::kStructureMemberKind)
        overview->OpenEditor(member);
}
