/*
 * Holds a document's title, path and modified flag and links it to its views and its template.
 * ID_FILE_CLOSE, the removal of the last view and the template's CloseAllDocuments lead to
 * OnCloseDocument, which destroys the frames, detaches the views left and may delete the document,
 * so nothing may use the object after that call unless m_bAutoDelete is off. The view list and
 * each view's m_pDocument change together.
 */
#include "platform/ui/Document.h"

#include "platform/base/Seams.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/StandardIds.h"
#include "platform/ui/View.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() {
    MapCommand(ID_FILE_CLOSE, [this] {
        if (SaveModified())
            OnCloseDocument();
    });
}

CDocument::~CDocument() {
    // The views are detached directly, since RemoveView would call OnCloseDocument on reaching the
    // last one.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const std::string& title) {
    m_strTitle = title;
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle(TRUE);
}

void CDocument::SetPathName(const std::string& path, BOOL) {
    m_strPathName = path;
    // Only an empty title follows the path: "/data/a.txt" gives "a.txt". Without a slash the whole
    // path is used, as npos + 1 wraps to 0.
    if (m_strTitle.empty())
        SetTitle(path.substr(path.find_last_of('/') + 1));
}

void CDocument::AddView(CView* view) {
    if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view) {
    // A view that is not in the list changes nothing, so only a real removal can lead to the close
    // below.
    if (std::erase(m_views, view) == 0)
        return;
    view->m_pDocument = nullptr;
    if (m_views.empty() && m_bAutoDelete)
        OnCloseDocument();
}

int CDocument::CountFrames() const {
    std::vector<CFrameWnd*> frames;
    // Two views in one frame and a third in another give 2; a view without a parent frame adds
    // nothing.
    for (CView* view : m_views)
        if (CFrameWnd* frame = view->GetParentFrame();
            frame && std::find(frames.begin(), frames.end(), frame) == frames.end())
            frames.push_back(frame);
    return int(frames.size());
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
    for (CView* view : m_views)
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    // Cleared after DeleteContents, so that an override which marks the document modified while
    // emptying it does not leave the flag set.
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char*) {
    DeleteContents();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char*) {
    return FALSE;
}

void CDocument::OnCloseDocument() {
    // A copy, because destroying a frame may take views out of m_views during the loop.
    const std::vector<CView*> views = m_views;
    for (CView* view : views)
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->DestroyWindow();
    DeleteContents();
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    m_views.clear();
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame) {
    // One view outside this frame is enough to let it close without a question; SaveModified
    // decides only when no such view exists.
    for (CView* view : m_views)
        if (view->GetParentFrame() != frame)
            return TRUE;
    return SaveModified();
}

BOOL CDocument::SaveModified() {
    if (!IsModified())
        return TRUE;
    const std::string name = m_strTitle.empty() ? std::string("Untitled") : m_strTitle;
    switch (AfxMessageBox("Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        // After Yes the result of saving decides, so a failed save returns FALSE just as Cancel
        // does.
        return OnSaveDocument(m_strPathName.c_str());
    default:
        return TRUE;
    }
}

BOOL CDocument::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) {
    // The document's own handlers come first; the template gets only a command they did not take.
    return CCmdTarget::OnCmdMsg(id, code, extra, handlerInfo) ||
           (m_pDocTemplate && m_pDocTemplate->OnCmdMsg(id, code, extra, handlerInfo));
}
