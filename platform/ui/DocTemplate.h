// Document templates: CDocTemplate ties a document class, a frame class and a view class to one resource
// id and keeps the documents open through it (it deletes those still open when it goes).
// CMultiDocTemplate makes MDI child frames, which share the template's menu and accelerator table.
#pragma once

#include "platform/ui/CmdTarget.h"

#include <memory>
#include <vector>

class CDocument;
class CFrameWnd;
class CMenu;
struct AcceleratorTemplate;

class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)

public:
    CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    ~CDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    // The template's string up to "\n" (the name of its kind of document).
    std::string GetDocString() const;

    // The template owns a document from here until RemoveDocument.
    virtual void AddDocument(CDocument* document);
    virtual void RemoveDocument(CDocument* document);
    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }

    // A new document of the template's class (not yet added); nullptr when it cannot be created.
    virtual CDocument* CreateNewDocument();
    // A frame with a view of the document (`other`: a frame to copy, unused here); nullptr on failure.
    virtual CFrameWnd* CreateNewFrame(CDocument* document, CFrameWnd* other);
    virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible = TRUE);

    // Asks every modified document whether to save it; FALSE when the user cancelled.
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL endSession);

    CMenu* GetSharedMenu() const { return m_menuShared.get(); }
    const AcceleratorTemplate* GetSharedAccelTable() const { return m_hAccelTable; }

protected:
    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    std::unique_ptr<CMenu> m_menuShared;
    const AcceleratorTemplate* m_hAccelTable = nullptr;

private:
    std::vector<CDocument*> m_documents;
};

class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)

public:
    // Loads the resource's menu and accelerator table for the frames it makes.
    CMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                      const CRuntimeClass* viewClass);
};
