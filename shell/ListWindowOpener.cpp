/*
 * Builds a list document for a system, either from a stored list name or from a set of ready
 * queries, and shows it in a new frame. Both entry points refuse a null system, prepare the
 * document and then pass it to ShowListDocument, which hands it to the template, creates the frame
 * and turns to the current tab. The document belongs to a unique_ptr until the template takes it,
 * so an early return frees it. Where FALSE is returned, the reason has already gone to the message
 * log.
 */
#include "shell/ListWindowOpener.h"

#include "core/EDILogicalDB.h"
#include "objmgr/Query.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "shell/EDIListDoc.h"
#include "editor/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/MessageLog.h"

namespace {
constexpr const char* kModule = "Main";
constexpr UINT kWindowWithoutSystem = 12031;
constexpr UINT kDocumentNotCreated = 12032;
constexpr UINT kDocumentNotOpened = 12033;
constexpr UINT kNoTemplate = 12034;
constexpr UINT kNoFrame = 12035;

// Puts the opened document into a frame of the template and loads its current tab; FALSE after the
// message. The template owns the document once it is added; before that a failure deletes it here.
BOOL ShowListDocument(std::unique_ptr<CEDIListDoc> document, const std::string& windowName,
                      CDocTemplate* listTemplate) {
    const std::string systemName = document->GetSystemName();
    if (listTemplate == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoTemplate, windowName, systemName);
        return FALSE;
    }
    // release() empties document, so the plain pointer is taken first for the steps after the
    // hand-over.
    CEDIListDoc* shown = document.get();
    listTemplate->AddDocument(document.release());
    CFrameWnd* frame = listTemplate->CreateNewFrame(shown, nullptr);
    if (frame == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoFrame, windowName, systemName);
        // The template has the document by now, so it is closed as an open document would be, not
        // deleted directly.
        shown->OnCloseDocument();
        return FALSE;
    }
    listTemplate->InitialUpdateFrame(frame, shown, TRUE);
    if (auto* view = dynamic_cast<CEDIListTabView*>(frame->GetActiveView()))
        view->SelectPage(shown->GetCurrentTab());
    return TRUE;
}
} // namespace

BOOL OpenStoredListWindow(CEDILogicalDB* system, const std::string& listName, CDocTemplate* listTemplate) {
    if (system == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kWindowWithoutSystem, listName, "");
        return FALSE;
    }
    auto document = std::make_unique<CEDIListDoc>();
    document->SetSystem(system);
    if (!document->OnOpenDocument(listName.c_str())) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDocumentNotOpened, listName,
                                      system->GetSystemName());
        return FALSE;
    }
    return ShowListDocument(std::move(document), listName, listTemplate);
}

BOOL OpenQueryListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int section,
                         const std::string& title, CDocTemplate* listTemplate) {
    if (system == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kWindowWithoutSystem, title, "");
        return FALSE;
    }
    // Declared outside the try block because the steps after it still need the document.
    std::unique_ptr<CEDIListDoc> document;
    try {
        document = std::make_unique<CEDIListDoc>();
        document->SetSystem(system);
        document->SetDocName(title);
        document->SetCurrentTab(section);
        document->SetTitle(system->GetSystemName() + " (" + title + ")");
        for (std::unique_ptr<CQuery>& query : queries) {
            // The constructor makes a query of the same name, which SetQuery below frees in favour
            // of the one passed in.
            auto tab = std::make_unique<CListDocSection>(query->GetTypeName(), query->GetObjectType(),
                                                         query->GetName());
            // A query-result tab starts with the query's own columns, so it keeps no per-user layout.
            tab->GetChosenColumns() = query->GetSelectedColumns();
            // The move leaves query null, so its names and columns have to be read before this.
            tab->SetQuery(std::move(query));
            document->AddSection(std::move(tab));
        }
    } catch (...) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDocumentNotCreated, title, system->GetSystemName());
        return FALSE;
    }
    if (!document->SelectSection(section)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDocumentNotOpened, title, system->GetSystemName());
        return FALSE;
    }
    return ShowListDocument(std::move(document), title, listTemplate);
}
