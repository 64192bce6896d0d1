/*
 * Hosts the pages of an object editor and drives them as one unit on behalf of the document.
 * OnInitialUpdate restores the stored frame size, builds the pages for the document's page kind
 * and sizes the frame; LoadPages later fills them and may finish a sizing that had to wait. Page
 * calls run through ForEachPage, which decides whether a failure stops the round. Commands first
 * let the document settle unsaved changes, then hand the work to it, and matching update handlers
 * enable or grey them.
 */
#include "editor/EDIEditTabView.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "editor/CtlTabCtrl.h"
#include "editor/EDIEditTabPage.h"
#include "editor/EDIEditTabViewInfo.h"
#include "editor/EditorFrameRect.h"
#include "objmgr/EDIObManager.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNCREATE(CEDIEditTabView, CTabView)

namespace {
constexpr const char* kModule = "edittabview";

// The editor's commands.
constexpr UINT kSave = 32811;
constexpr UINT kMoveFirst = 32813;
constexpr UINT kMoveNext = 32814;
constexpr UINT kMovePrev = 32815;
constexpr UINT kMoveLast = 32816;
constexpr UINT kPrint = 32786;
constexpr UINT kPrintPreview = 32787;
constexpr UINT kUsages = 32808;
constexpr UINT kCompile = 32809;
constexpr UINT kCreateStandard = 32836;
} // namespace

CEDIEditTabView::CEDIEditTabView() : CTabView(kFormId) {
    MapEditorCommands();
    // The help topic follows the page in front, with the same sum the page uses itself. The
    // message counts as handled even when there is no page.
    MapMessage(WM_COMMANDHELP, [this](WPARAM, LPARAM) {
        if (CTabPage* page = GetCurrentPage())
            WinHelp(CEDIEditTabPage::kHelpContextBase + page->GetHelpId());
        return LRESULT(TRUE);
    });
}

CEDIEditTabView::~CEDIEditTabView() {
    // The flag is set only after a successful registration, so a view that never registered leaves
    // the registry alone. State is saved before the entry is removed.
    if (m_bRegistered) {
        if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
            registry->SaveObjectState(this);
            registry->UnregisterObject(this);
        }
    }
    RemoveAllPages();
}

// Each command is mapped twice, once to run and once to set its enabled state. A new command needs
// both entries, or it will run without following the document's state.
void CEDIEditTabView::MapEditorCommands() {
    MapCommand(kSave, [this] { OnSave(); });
    MapCommand(kMoveFirst, [this] { OnMoveFirst(); });
    MapCommand(kMoveNext, [this] { OnMoveNext(); });
    MapCommand(kMovePrev, [this] { OnMovePrev(); });
    MapCommand(kMoveLast, [this] { OnMoveLast(); });
    MapCommand(kPrint, [this] { OnPrint(); });
    MapCommand(kPrintPreview, [this] { OnPrintPreview(); });
    MapCommand(kUsages, [this] { OnUsages(); });
    MapCommand(kCompile, [this] { OnCompile(); });
    MapCommand(kCreateStandard, [this] { OnCreateStdFromDataFormat(); });
    MapUpdateCommandUI(kSave, [this](CCmdUI* ui) { OnUpdateSave(ui); });
    MapUpdateCommandUI(kMoveFirst, [this](CCmdUI* ui) { OnUpdateMoveFirst(ui); });
    MapUpdateCommandUI(kMoveNext, [this](CCmdUI* ui) { OnUpdateMoveNext(ui); });
    MapUpdateCommandUI(kMovePrev, [this](CCmdUI* ui) { OnUpdateMovePrev(ui); });
    MapUpdateCommandUI(kMoveLast, [this](CCmdUI* ui) { OnUpdateMoveLast(ui); });
    MapUpdateCommandUI(kPrint, [this](CCmdUI* ui) { OnUpdatePrint(ui); });
    MapUpdateCommandUI(kPrintPreview, [this](CCmdUI* ui) { OnUpdatePrintPreview(ui); });
    MapUpdateCommandUI(kUsages, [this](CCmdUI* ui) { OnUpdateUsages(ui); });
    MapUpdateCommandUI(kCompile, [this](CCmdUI* ui) { OnUpdateCompile(ui); });
    MapUpdateCommandUI(kCreateStandard, [this](CCmdUI* ui) { OnUpdateCreateStdFromDataFormat(ui); });
}

CEDIObManager* CEDIEditTabView::GetDocument() const {
    // Null for a missing document as well as for one of another class, which is why callers test
    // the result.
    return dynamic_cast<CEDIObManager*>(CView::GetDocument());
}

void CEDIEditTabView::OnInitialUpdate() {
    CTabView::OnInitialUpdate();
    CEDIObManager* document = GetDocument();
    CEDIObject* object = document ? document->GetObject() : nullptr;
    IObjectStateRegistry* registry = GetObjectStateRegistry();
    // Registration uses the object's type name, and without an object there is none. The restore
    // has to come before SizeFrame, which reads the stored width and height.
    if (registry && object && registry->RegisterObject(this, kRegistryKind, object->GetTypeName())) {
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    // Without pages there is nothing to edit; the close request is posted, so this method can
    // still return normally.
    if (!BuildPages()) {
        CloseEditor();
        return;
    }
    SizeFrame();
    CEDILogicalDB* system = object ? object->GetLogicalDB() : nullptr;
    SetBkColor(system ? system->GetColor() : kDefaultBkColor);
}

void CEDIEditTabView::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        CRect frame{kUnsetFrameValue, kUnsetFrameValue, kUnsetFrameValue, kUnsetFrameValue};
        if (auto* editFrame = dynamic_cast<IEditorFrameRect*>(GetParentFrame())) {
            const CRect normal = editFrame->GetNormalRect();
            // The rectangle only carries four numbers: its right and bottom hold width and height.
            // A frame from (100, 50) to (900, 650) is written as 100, 50, 800, 600, and the
            // reading side takes them in that order.
            frame = {normal.left, normal.top, normal.Width(), normal.Height()};
        }
        ar << kStateTag << frame.left << frame.top << frame.right << frame.bottom;
        return;
    }
    try {
        LONG tag = 0;
        ar >> tag >> m_nFrameLeft >> m_nFrameTop >> m_nFrameWidth >> m_nFrameHeight;
    } catch (...) {
        // A short record may have filled some fields already. Resetting all four keeps SizeFrame
        // from combining a restored left with a missing size.
        m_nFrameLeft = m_nFrameTop = m_nFrameWidth = m_nFrameHeight = kUnsetFrameValue;
        throw;
    }
}

BOOL CEDIEditTabView::BuildPages() {
    CEDIObManager* document = GetDocument();
    const int kind = document ? document->GetPageKind() : -1;
    // Moving between objects of the same kind keeps the existing pages and their controls; only
    // another kind rebuilds them. Without a document the kind is -1.
    if (kind == m_nPageKind)
        return TRUE;
    m_nPageKind = kind;
    RemoveAllPages();
    CEDIEditTabViewInfo info;
    if (!info.Load(kind))
        return FALSE;
    for (const auto& page : info.m_pages)
        if (!AddPage(page->m_pPageClass, page->m_nDialogId, page->m_strTitle))
            return FALSE;
    // The message gives the pages present and the pages expected: with 5 added and 2 missing it
    // reports 5 and 7. The editor still opens with those it has.
    if (info.m_nMissingPages > 0 && document && document->GetObject())
        GetMessageLog().ReportMessage(kModule, __LINE__, kPagesMissingMessage,
                                      document->GetObject()->GetTypeName(), GetPageCount(),
                                      GetPageCount() + info.m_nMissingPages);
    if (GetPageCount() > 0) {
        // A new object and an existing one can start on different pages.
        const BOOL isNew = document && document->IsCreatedInEditor();
        SelectPage(isNew ? info.m_nStartPageNew : info.m_nStartPageExisting);
    }
    return TRUE;
}

// Calls the function for the pages in tab order. Pages that are not editor pages are passed over
// and count as successful. If the second of three pages fails, the third is called only when
// stopAtFailure is FALSE; the result is FALSE either way. With no pages the result is TRUE.
void CEDIEditTabView::ForEachPage(const std::function<BOOL(CEDIEditTabPage&)>& call, BOOL stopAtFailure,
                                  BOOL* result) {
    BOOL all = TRUE;
    for (int i = 0; i < GetPageCount(); ++i) {
        auto* page = dynamic_cast<CEDIEditTabPage*>(GetPage(i));
        if (!page || call(*page))
            continue;
        all = FALSE;
        if (stopAtFailure)
            break;
    }
    if (result)
        *result = all;
}

// Fills the editor from the document's current object. The order matters: the pages have to match
// the object's kind before they load, and the editable state is applied to controls that are
// already filled. A page that fails ends the load before the later steps.
BOOL CEDIEditTabView::LoadPages() {
    CCaptureWaitCursor wait;
    if (!BuildPages())
        return FALSE;
    CEDIObManager* document = GetDocument();
    if (document)
        document->SetTitle(nullptr);
    BOOL loaded = TRUE;
    ForEachPage(
        [](CEDIEditTabPage& page) {
            // Pages may ask questions while they load: each gets the wait cursor afresh.
            CCaptureWaitCursor pageWait;
            return page.LoadPage();
        },
        TRUE, &loaded);
    if (!loaded)
        return FALSE;
    UpdateEditable();
    // Bound controls store what they are shown: putting the loaded values into them changes nothing.
    const BOOL modified = document && document->IsModified();
    UpdateData(FALSE);
    if (document && !modified)
        document->SetModifiedFlag(FALSE);
    // By the first load after the frame is shown its borders have their real size, so the sizing
    // put off by OnInitialUpdate can be done now.
    if (m_bSizeFramePending)
        SizeFrame();
    // The frame has its size by now: the tab control and the page fill it.
    LayoutTabCtrl();
    FocusFirstControl();
    return TRUE;
}

// Bound controls are written first, since a page's SavePage covers what they do not write. A
// failure in either step ends the save, so later pages are not asked; values already written by
// earlier pages stay in the object.
BOOL CEDIEditTabView::SavePages() {
    if (!UpdateData(TRUE))
        return FALSE;
    BOOL saved = TRUE;
    ForEachPage([](CEDIEditTabPage& page) { return page.SavePage(); }, TRUE, &saved);
    return saved;
}

void CEDIEditTabView::PagesSaved(BOOL saved) {
    ForEachPage(
        [saved](CEDIEditTabPage& page) {
            page.OnSaved(saved);
            return TRUE;
        },
        FALSE, nullptr);
}

// A page that fails to release does not keep the others from releasing, and its answer is dropped.
void CEDIEditTabView::ReleasePages() {
    ForEachPage([](CEDIEditTabPage& page) { return page.ReleasePage(); }, FALSE, nullptr);
}

void CEDIEditTabView::LockKeyFields(BOOL lock) {
    ForEachPage(
        [lock](CEDIEditTabPage& page) {
            page.LockKeyFields(lock);
            return TRUE;
        },
        FALSE, nullptr);
}

void CEDIEditTabView::UpdateEditable() {
    CEDIObManager* document = GetDocument();
    if (!document)
        return;
    const BOOL editable = document->IsEditable();
    // The lock owner is reported on each call that finds the object locked, thus again for each
    // locked object the user moves to.
    if (!editable && document->GetObject())
        GetMessageLog().ReportMessage(kModule, __LINE__, kLockedMessage,
                                      document->GetObject()->GetLockOwner());
    ForEachPage(
        [editable](CEDIEditTabPage& page) {
            page.SetEditable(editable);
            return TRUE;
        },
        FALSE, nullptr);
}

const CEDILogicalDB* CEDIEditTabView::GetEditedSystem() const {
    CEDIObManager* document = GetDocument();
    return document ? document->GetSystem() : nullptr;
}

void CEDIEditTabView::NotifyPages(ObjectNotice* notice) {
    ForEachPage(
        [notice](CEDIEditTabPage& page) {
            page.OnObjectNotify(notice);
            return TRUE;
        },
        FALSE, nullptr);
}

// Clearing the modified flag first keeps the close from asking about changes that can no longer be
// saved properly. The command is posted rather than sent because callers are often page methods:
// the frame, and with it the page, must not be destroyed while they are still running. The answer
// tells whether the request was posted.
BOOL CEDIEditTabView::CloseEditor() {
    if (CEDIObManager* document = GetDocument())
        document->SetModifiedFlag(FALSE);
    CFrameWnd* frame = GetParentFrame();
    return frame && frame->PostMessage(WM_COMMAND, ID_FILE_CLOSE);
}

// Resizes the frame but leaves its top left corner where it is; the stored left serves only to
// tell whether a stored size exists.
void CEDIEditTabView::SizeFrame() {
    CFrameWnd* frame = GetParentFrame();
    // A maximised frame keeps the whole area, as its siblings do: moved, it would stay maximised in name
    // only, a part of the area without its frame.
    if (!frame || frame->IsZoomed())
        return;
    CRect window;
    frame->GetWindowRect(&window);
    CPoint topLeft = window.TopLeft();
    // GetWindowRect gives screen coordinates, while MoveWindow expects those of the parent's
    // client area for a child frame. Without the conversion the frame would shift by the parent's
    // own offset.
    if (CWnd* client = frame->GetParent())
        client->ScreenToClient(&topLeft);
    LONG width = m_nFrameWidth;
    LONG height = m_nFrameHeight;
    if (m_nFrameLeft == kUnsetFrameValue || window.Width() <= 0 || window.Height() <= 0) {
        // The frame's caption, borders and tool bar have their sizes only once the frame shows; until then
        // the sizing waits (the first load comes after the frame is shown).
        m_bSizeFramePending = !frame->IsWindowVisible();
        if (m_bSizeFramePending)
            return;
        CRect view;
        GetClientRect(&view);
        // What the frame needs around the view is the difference between the two present sizes.
        // For a window 600 wide with a view 580 wide, the surplus is 20, so a required width of
        // 700 gives a frame of 720. The height works the same way.
        width = GetRequiredRect().Width() + window.Width() - view.Width();
        height = GetRequiredRect().Height() + window.Height() - view.Height();
    }
    frame->MoveWindow(topLeft.x, topLeft.y, width, height, TRUE);
    // Done after the move, so the frame records its new rectangle and not the earlier one.
    if (auto* editFrame = dynamic_cast<IEditorFrameRect*>(frame))
        editFrame->StoreWindowRect();
}

// ---- commands ----

BOOL CEDIEditTabView::IsUnchangedNewObject() const {
    // A new object nobody has changed yet. The update handlers use this to grey print, compile,
    // usages and create standard for it. Once something is entered the answer turns FALSE and the
    // document's own conditions decide.
    CEDIObManager* document = GetDocument();
    return document && document->IsNewObject() && !document->IsModified();
}

// TRUE also means that a document exists, so the command handlers can use GetDocument() without
// testing it again.
BOOL CEDIEditTabView::SaveBeforeCommand() {
    CEDIObManager* document = GetDocument();
    return document && document->QuerySaveObject(FALSE, FALSE);
}

// Shared body of the four move commands, which differ only in the document method passed in.
// Unsaved changes are settled first, while the old object is still current; a refusal there leaves
// the editor where it is.
void CEDIEditTabView::Move(BOOL (CEDIObManager::*move)()) {
    CEDIObManager* document = GetDocument();
    if (!document || !document->QuerySaveObject(TRUE, TRUE))
        return;
    CEDILogicalDB* system = document->GetSystem();
    // The connection is tested here only for an object that is not editable; if the test fails the
    // move is dropped and the present object stays.
    if (!document->IsEditable() && system && !system->CheckConnection())
        return;
    // A failed move leaves no object to show, so the document closes. That can destroy this view,
    // so no member may be used after the call.
    if (!(document->*move)())
        document->OnCloseDocument();
}

void CEDIEditTabView::OnSave() {
    if (CEDIObManager* document = GetDocument())
        document->SaveObject(FALSE, TRUE);
}

void CEDIEditTabView::OnMoveFirst() {
    Move(&CEDIObManager::MoveFirst);
}

void CEDIEditTabView::OnMovePrev() {
    Move(&CEDIObManager::MovePrevious);
}

void CEDIEditTabView::OnMoveNext() {
    Move(&CEDIObManager::MoveNext);
}

void CEDIEditTabView::OnMoveLast() {
    Move(&CEDIObManager::MoveLast);
}

void CEDIEditTabView::OnPrint() {
    if (SaveBeforeCommand())
        GetDocument()->PrintSelected(TRUE, nullptr);
}

void CEDIEditTabView::OnPrintPreview() {
    if (SaveBeforeCommand())
        GetDocument()->PreviewSelected(TRUE);
}

void CEDIEditTabView::OnCompile() {
    if (SaveBeforeCommand())
        GetDocument()->CompileSelected(TRUE, -1);
}

void CEDIEditTabView::OnCreateStdFromDataFormat() {
    if (!SaveBeforeCommand())
        return;
    // The edited object alone, reached through its standard relation in a manager of its own: the editor's
    // document keeps its object and its place in the selection.
    if (CEDIObject* object = GetDocument()->GetObject())
        object->CreateStandardForRelation(object->GetStandardRelation(), object->GetCurrentRow(), nullptr,
                                          nullptr);
}

void CEDIEditTabView::OnUsages() {
    if (SaveBeforeCommand())
        GetDocument()->ShowUsages(TRUE);
}

// Needs both conditions: a locked object cannot be saved, and an unchanged one has nothing to
// save.
void CEDIEditTabView::OnUpdateSave(CCmdUI* cmdUI) {
    CEDIObManager* document = GetDocument();
    cmdUI->Enable(document && document->IsEditable() && document->IsModified());
}

void CEDIEditTabView::OnUpdateMoveFirst(CCmdUI* cmdUI) {
    CEDIObManager* document = GetDocument();
    cmdUI->Enable(document && document->HasPreviousSelected());
}

// First and previous depend on the same fact, an earlier object in the selection; next and last
// share theirs in the same way.
void CEDIEditTabView::OnUpdateMovePrev(CCmdUI* cmdUI) {
    OnUpdateMoveFirst(cmdUI);
}

void CEDIEditTabView::OnUpdateMoveNext(CCmdUI* cmdUI) {
    CEDIObManager* document = GetDocument();
    cmdUI->Enable(document && document->HasNextSelected());
}

void CEDIEditTabView::OnUpdateMoveLast(CCmdUI* cmdUI) {
    OnUpdateMoveNext(cmdUI);
}

void CEDIEditTabView::OnUpdatePrint(CCmdUI* cmdUI) {
    // The document is still tested here because IsUnchangedNewObject also answers FALSE when there
    // is none. The same holds for the other handlers built this way.
    cmdUI->Enable(!IsUnchangedNewObject() && GetDocument() && GetDocument()->CanPrint());
}

void CEDIEditTabView::OnUpdatePrintPreview(CCmdUI* cmdUI) {
    OnUpdatePrint(cmdUI);
}

void CEDIEditTabView::OnUpdateCompile(CCmdUI* cmdUI) {
    cmdUI->Enable(!IsUnchangedNewObject() && GetDocument() && GetDocument()->CanCompile());
}

void CEDIEditTabView::OnUpdateCreateStdFromDataFormat(CCmdUI* cmdUI) {
    cmdUI->Enable(!IsUnchangedNewObject() && GetDocument() && GetDocument()->CanCreateStandard());
}

void CEDIEditTabView::OnUpdateUsages(CCmdUI* cmdUI) {
    cmdUI->Enable(!IsUnchangedNewObject() && GetDocument() && GetDocument()->CanShowUsages());
}
