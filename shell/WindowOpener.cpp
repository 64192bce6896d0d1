#include "shell/WindowOpener.h"

#include "core/EDILogicalDB.h"
#include "exchange/EIFile.h"
#include "objmgr/Query.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"
#include "services/MessageLog.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListTabView.h"
#include "shell/ListDocSection.h"
#include "shell/TreeDoc.h"

namespace {
constexpr const char* kModule = "Main";
constexpr UINT kWindowWithoutSystem = 12031;
constexpr UINT kDocumentNotCreated = 12032;
constexpr UINT kDocumentNotOpened = 12033;
constexpr UINT kNoTemplate = 12034;
constexpr UINT kNoFrame = 12035;

// Opens the document by the name of its list definition on the system; FALSE after the message. The name
// becomes the document's path, by which a second opening finds it.
BOOL OpenByName(CEDIListDoc& document, CEDILogicalDB& system, const std::string& name) {
    document.SetSystem(&system);
    if (document.OnOpenDocument(name.c_str())) {
        document.SetPathName(name, FALSE);
        return TRUE;
    }
    GetMessageLog().ReportMessage(kModule, __LINE__, kDocumentNotOpened, name, system.GetSystemName());
    return FALSE;
}

// A window opened by name that is open already on the system is brought forward and made active instead
// of opened a second time, as opening a document that is open already does: a navigator button pressed
// again, or a window listed twice for the next start, never gives two windows of one list. TRUE when
// such a window was found.
BOOL ActivateOpenedByName(CDocTemplate* docTemplate, const CEDILogicalDB& system, const std::string& name) {
    if (docTemplate == nullptr)
        return FALSE;
    for (CDocument* document : docTemplate->GetDocuments()) {
        const auto* opened = dynamic_cast<const CEDIListDoc*>(document);
        if (opened == nullptr || opened->GetSystem() != &system || opened->GetPathName() != name)
            continue;
        for (CView* view : opened->GetViews())
            if (CFrameWnd* frame = view->GetParentFrame()) {
                frame->ActivateFrame();
                return TRUE;
            }
    }
    return FALSE;
}

// Puts the opened document into a new frame of the template and shows it; the frame, or nullptr after
// the message. The template owns the document once it is added; before that a failure deletes it here.
CFrameWnd* ShowInNewFrame(std::unique_ptr<CEDIListDoc> document, const std::string& windowName,
                          CDocTemplate* docTemplate) {
    const std::string systemName = document->GetSystemName();
    if (docTemplate == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoTemplate, windowName, systemName);
        return nullptr;
    }
    CEDIListDoc* shown = document.get();
    docTemplate->AddDocument(document.release());
    CFrameWnd* frame = docTemplate->CreateNewFrame(shown, nullptr);
    if (frame == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoFrame, windowName, systemName);
        shown->OnCloseDocument();
        return nullptr;
    }
    docTemplate->InitialUpdateFrame(frame, shown, TRUE);
    return frame;
}

// Shows the list document and loads its current tab; FALSE after the message.
BOOL ShowListDocument(std::unique_ptr<CEDIListDoc> document, const std::string& windowName,
                      CDocTemplate* listTemplate) {
    const int tab = document->GetCurrentTab();
    CFrameWnd* frame = ShowInNewFrame(std::move(document), windowName, listTemplate);
    if (frame == nullptr)
        return FALSE;
    if (auto* view = dynamic_cast<CEDIListTabView*>(frame->GetActiveView()))
        view->SelectPage(tab);
    return TRUE;
}
} // namespace

BOOL OpenStoredListWindow(CEDILogicalDB* system, const std::string& listName, CDocTemplate* listTemplate) {
    if (system == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kWindowWithoutSystem, listName, "");
        return FALSE;
    }
    if (ActivateOpenedByName(listTemplate, *system, listName))
        return TRUE;
    auto document = std::make_unique<CEDIListDoc>();
    if (!OpenByName(*document, *system, listName))
        return FALSE;
    return ShowListDocument(std::move(document), listName, listTemplate);
}

BOOL OpenQueryListWindow(CEDILogicalDB* system, std::vector<std::unique_ptr<CQuery>> queries, int section,
                         const std::string& title, CDocTemplate* listTemplate) {
    if (system == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kWindowWithoutSystem, title, "");
        return FALSE;
    }
    std::unique_ptr<CEDIListDoc> document;
    try {
        document = std::make_unique<CEDIListDoc>();
        document->SetSystem(system);
        document->SetDocName(title);
        document->SetCurrentTab(section);
        document->SetTitle(system->GetSystemName() + " (" + title + ")");
        for (std::unique_ptr<CQuery>& query : queries) {
            auto tab = std::make_unique<CListDocSection>(query->GetTypeName(), query->GetObjectType(),
                                                         query->GetName());
            // A query-result tab starts with the query's own columns, so it keeps no per-user layout.
            tab->GetChosenColumns() = query->GetSelectedColumns();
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

BOOL OpenDatabaseTreeWindow(CEDILogicalDB* system, const std::string& treeName, CDocTemplate* treeTemplate) {
    if (system == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kWindowWithoutSystem, treeName, "");
        return FALSE;
    }
    if (ActivateOpenedByName(treeTemplate, *system, treeName))
        return TRUE;
    std::unique_ptr<CTreeDoc> document;
    try {
        document = std::make_unique<CTreeDoc>();
    } catch (...) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDocumentNotCreated, treeName,
                                      system->GetSystemName());
        return FALSE;
    }
    if (!OpenByName(*document, *system, treeName))
        return FALSE;
    document->SetTitle(system->GetSystemName() + " (" + treeName + ")");
    return ShowInNewFrame(std::move(document), treeName, treeTemplate) != nullptr;
}

BOOL OpenImportFileTreeWindow(std::unique_ptr<CEIFile> file, const std::string& viewName,
                              CDocTemplate* treeTemplate) {
    if (file == nullptr) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kWindowWithoutSystem, viewName, "");
        return FALSE;
    }
    const std::string path = file->GetPath();
    std::unique_ptr<CTreeDoc> document;
    try {
        document = std::make_unique<CTreeDoc>();
    } catch (...) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDocumentNotCreated, viewName, "");
        return FALSE;
    }
    document->SetImportFile(std::move(file));
    if (!document->OnOpenDocument(path.c_str())) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kDocumentNotOpened, viewName, "");
        return FALSE;
    }
    document->SetTitle(path + " (" + viewName + ")");
    return ShowInNewFrame(std::move(document), viewName, treeTemplate) != nullptr;
}
