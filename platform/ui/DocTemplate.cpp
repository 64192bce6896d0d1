/*
 * Creates documents and frames from run-time classes and owns the documents added to it. Creating
 * a document, adding it, making its frame and the first update are separate steps left to the
 * caller. The list and each document's m_pDocTemplate change together, and a document's destructor
 * calls RemoveDocument, which is what empties the list in the destructor and in CloseAllDocuments.
 */
#include "platform/ui/DocTemplate.h"

#include "platform/base/StringTable.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/CreateContext.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                           const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : m_nIDResource(resourceId), m_pDocClass(documentClass), m_pFrameClass(frameClass),
      m_pViewClass(viewClass) {}

// RemoveDocument is virtual, but during this destructor the call resolves to CDocTemplate's own
// version, because the derived part is already gone.
CDocTemplate::~CDocTemplate() {
    // Documents still open go with the template; each removes itself from the list as it goes.
    while (!m_documents.empty())
        delete m_documents.back();
}

std::string CDocTemplate::GetDocString() const {
    const std::string text = LoadString(m_nIDResource);
    // "Chart\nChart file" gives "Chart"; without a newline, find returns npos and substr keeps the
    // whole text.
    return text.substr(0, text.find('\n'));
}

void CDocTemplate::AddDocument(CDocument* document) {
    if (!document || document->m_pDocTemplate == this)
        return;
    m_documents.push_back(document);
    document->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* document) {
    // The back pointer is cleared only for a document found in this list, so one that belongs to
    // another template keeps its own.
    if (document && std::erase(m_documents, document) != 0)
        document->m_pDocTemplate = nullptr;
}

CDocument* CDocTemplate::CreateNewDocument() {
    CObject* object = m_pDocClass ? m_pDocClass->CreateObject() : nullptr;
    auto* document = dynamic_cast<CDocument*>(object);
    // The cast gives null for an object of the wrong class as well as for no object; the first is
    // deleted here, and deleting null does nothing.
    if (!document)
        delete object;
    return document;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* document, CFrameWnd*) {
    CObject* object = m_pFrameClass ? m_pFrameClass->CreateObject() : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(object);
    if (!frame) {
        delete object;
        return nullptr;
    }
    CCreateContext context;
    context.m_pNewViewClass = m_pViewClass;
    context.m_pCurrentDoc = document;
    context.m_pNewDocTemplate = this;
    // A frame that fails to load has deleted itself.
    return frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context) ? frame
                                                                                                    : nullptr;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* document, BOOL makeVisible) {
    if (frame)
        frame->InitialUpdateFrame(document, makeVisible);
}

BOOL CDocTemplate::SaveAllModified() {
    const std::vector<CDocument*> documents = m_documents;
    // The walk stops at the first document that returns FALSE, so those after it are not asked,
    // while those before it may already be saved.
    return std::all_of(documents.begin(), documents.end(), [](CDocument* d) { return d->SaveModified(); });
}

void CDocTemplate::CloseAllDocuments(BOOL) {
    while (!m_documents.empty()) {
        CDocument* document = m_documents.back();
        // Read before closing, because OnCloseDocument deletes a document that has the flag set.
        const bool autoDelete = document->m_bAutoDelete;
        document->OnCloseDocument();
        // A document that stays after closing leaves the list, so the loop ends.
        if (!autoDelete)
            RemoveDocument(document);
    }
}

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, const CRuntimeClass* documentClass,
                                     const CRuntimeClass* frameClass, const CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, documentClass, frameClass, viewClass) {
    auto menu = std::make_unique<CMenu>();
    // When no menu loads for the id, m_menuShared stays null and GetSharedMenu returns nullptr.
    if (menu->LoadMenu(resourceId))
        m_menuShared = std::move(menu);
    m_hAccelTable = AcceleratorTemplates::Find(resourceId);
}
