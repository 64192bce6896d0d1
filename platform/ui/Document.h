// CDocument: the data behind one or more views. It keeps its title, path and modified flag, knows its
// views and its template, asks to save changes before its last frame closes, and closes itself (with its
// frames) when its last view goes. A document with m_bAutoDelete belongs to its template until closed.
#pragma once

#include "platform/ui/CmdTarget.h"

#include <string>
#include <vector>

class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument();
    ~CDocument() override;

    const std::string& GetTitle() const { return m_strTitle; }
    // Sets the title and shows it in the frames of the views.
    virtual void SetTitle(const std::string& title);
    const std::string& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(const std::string& path, BOOL addToMRU = TRUE);
    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
    const std::vector<CView*>& GetViews() const { return m_views; }
    void AddView(CView* view);
    // A document with m_bAutoDelete closes when its last view goes.
    void RemoveView(CView* view);
    // The number of frames showing the document's views.
    int CountFrames() const;
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    virtual BOOL OnNewDocument();
    // Opens the document by its path (or name); the base empties it and succeeds.
    virtual BOOL OnOpenDocument(const char* pathName);
    // Stores the document; the base has nowhere to store it and fails.
    virtual BOOL OnSaveDocument(const char* pathName);
    // Destroys the frames of the views, empties the document and, with m_bAutoDelete, deletes it.
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // TRUE when the frame may close: another frame still shows the document, or SaveModified agrees.
    virtual BOOL CanCloseFrame(CFrameWnd* frame);
    // Asks whether to save a modified document: Yes saves, No goes on, Cancel refuses.
    virtual BOOL SaveModified();

    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    BOOL m_bAutoDelete = TRUE;

private:
    friend class CDocTemplate;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_views;
    std::string m_strTitle;
    std::string m_strPathName;
    BOOL m_bModified = FALSE;
};
