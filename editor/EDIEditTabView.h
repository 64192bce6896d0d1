// CEDIEditTabView: the view of an object editor, a tab view on form 240 whose pages come from the page
// registry for the document's page kind. The document drives the page protocol through it (load, save,
// saved, release, lock key fields), it follows the document's editable state, passes change notices to
// its pages, runs the editor's commands and remembers the editor frame's size per user and object type.
#pragma once

#include "editor/EditorView.h"
#include "editor/TabView.h"
#include "objmgr/EditorPages.h"

#include <functional>

class CArchive;
class CCmdUI;
class CEDIEditTabPage;
class CEDILogicalDB;
class CEDIObManager;
struct ObjectNotice;

class CEDIEditTabView : public CTabView, public IEditorPages, public IEditorView {
    DECLARE_DYNCREATE(CEDIEditTabView)

public:
    static constexpr UINT kFormId = 240;
    static constexpr int kRegistryKind = 12;
    static constexpr LONG kUnsetFrameValue = -30000;
    static constexpr LONG kStateTag = 0x4040;
    static constexpr UINT kLockedMessage = 15020;
    static constexpr UINT kPagesMissingMessage = 15004;

    CEDIEditTabView();
    ~CEDIEditTabView() override;

    void OnInitialUpdate() override;
    // The editor view state: tag 0x4040, then the frame's left, top, width and height (32-bit each). A
    // short read leaves all four unset and passes the failure on.
    void Serialize(CArchive& ar) override;

    // Builds the pages of the document's page kind unless they are built already, then selects the start
    // page (of a new or an existing object).
    BOOL BuildPages();
    BOOL LoadPages() override;
    BOOL SavePages() override;
    void PagesSaved(BOOL saved) override;
    void ReleasePages() override;
    void LockKeyFields(BOOL lock) override;
    // Tells the user who holds the lock of an object that cannot be edited; then every page follows the
    // document's editable state.
    void UpdateEditable();
    void NotifyPages(ObjectNotice* notice) override;
    // The system's colour behind the pages.
    void SetBkColor(COLORREF color) override { CTabView::SetBkColor(color); }
    const CEDILogicalDB* GetEditedSystem() const override;
    // Closes the editor without asking to save: the modified flag goes first.
    BOOL CloseEditor();
    // Sizes the frame so the view shows the largest page (or to the user's saved size); a frame not yet
    // shown is sized at the first load.
    void SizeFrame();
    CEDIObManager* GetDocument() const;
    int GetPageKind() const { return m_nPageKind; }
    // The frame rectangle read from the per-user state (kUnsetFrameValue when there was none).
    CRect GetSavedFrame() const { return {m_nFrameLeft, m_nFrameTop, m_nFrameWidth, m_nFrameHeight}; }

    // ---- the editor's commands ----
    void OnSave() override;
    void OnMoveFirst() override;
    void OnMovePrev() override;
    void OnMoveNext() override;
    void OnMoveLast() override;
    void OnPrint() override;
    void OnPrintPreview() override;
    void OnCompile() override;
    void OnCreateStdFromDataFormat() override;
    void OnUsages() override;
    void OnUpdateSave(CCmdUI* cmdUI) override;
    void OnUpdateMoveFirst(CCmdUI* cmdUI) override;
    void OnUpdateMovePrev(CCmdUI* cmdUI) override;
    void OnUpdateMoveNext(CCmdUI* cmdUI) override;
    void OnUpdateMoveLast(CCmdUI* cmdUI) override;
    void OnUpdatePrint(CCmdUI* cmdUI) override;
    void OnUpdatePrintPreview(CCmdUI* cmdUI) override;
    void OnUpdateCompile(CCmdUI* cmdUI) override;
    void OnUpdateCreateStdFromDataFormat(CCmdUI* cmdUI) override;
    void OnUpdateUsages(CCmdUI* cmdUI) override;

private:
    void MapEditorCommands();
    // Moves to another selected object after the save question; a failed move closes the document.
    void Move(BOOL (CEDIObManager::*move)());
    // The save question of the commands that need a stored object; FALSE stops the command.
    BOOL SaveBeforeCommand();
    // Print, compile, create standard and usages wait until a new object is changed.
    BOOL IsUnchangedNewObject() const;
    void ForEachPage(const std::function<BOOL(CEDIEditTabPage&)>& call, BOOL stopAtFailure, BOOL* result);

    BOOL m_bRegistered = FALSE;
    BOOL m_bSizeFramePending = FALSE;
    LONG m_nFrameLeft = kUnsetFrameValue;
    LONG m_nFrameTop = kUnsetFrameValue;
    LONG m_nFrameWidth = kUnsetFrameValue;
    LONG m_nFrameHeight = kUnsetFrameValue;
    int m_nPageKind = -1;
};
