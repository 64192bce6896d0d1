/*
 * Loads the details of a map into a tree of panes and answers what those panes ask through window
 * messages. A load creates one definition for each syntax row of the General page, lets a load
 * dialog fill definitions, variable lists and detail document, creates the root pane if there is
 * none, and then attaches the data to it. A release takes the data back but leaves the panes
 * standing, so a reload only attaches anew. The page owns the definitions through raw pointers in
 * two arrays, and the panes must let go of them before they are deleted.
 */
#include "mapedit/MapTabPageDetailsAnyToAny.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "dataformat/ADFHeaderDetails.h"
#include "editor/DocumentItem.h"
#include "editor/DocumentList.h"
#include "editor/EDIEditTabView.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapDlgLoad.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapPane.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTabPageGeneralAnyToAny.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/WindowClass.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectNotice.h"
#include "services/RetryLoop.h"
#include "standards/DTDElementDetail.h"
#include "standards/StdTrxDetails.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CMapTabPageDetailsAnyToAny, CEDIEditTabPage)

namespace {
constexpr const char* kModule = "MapDetailsPage";
// An index into the editor's pages, used to find the General page and to select it; it must follow
// the order of the tabs.
constexpr int kGeneralPage = 0;

// The variables every map has without defining them, in the row layout of the global variables.
struct SpecialVariable {
    const char* name;
    const char* displayName;
    const char* scope;
    const char* dataType;
    LONG maxLength;
    const char* initialValue;
    const char* description;
};
// FillSpecialVariables makes one row per entry, in this order, so a further variable needs only a
// further entry here.
constexpr SpecialVariable kSpecialVariables[] = {
    {"VLOUTFILE", "VLOutFile", "D", "C", 8, " ", "Name of file translated data will be written to."},
    {"VLOUTTYPE", "VLOutType", "D", "C", 2, " ", "Type of file translated data will be written to."},
};

// Field positions of the two variable row layouts: the local rows hold the name first, the global and
// special rows the name as shown; the rest is alike.
struct VariableFields {
    int name;
    int displayName;
};
// For the special variable VLOUTFILE, laid out as a global one, field 1 holds VLOUTFILE and field
// 0 holds VLOutFile; a local row has the two the other way round.
constexpr VariableFields kLocalFields{0, 1};
constexpr VariableFields kGlobalFields{1, 0};
// These numbers are positions in the row, not in SpecialVariable: the description is field 2
// although the struct lists it last.
constexpr int kDataTypeField = 3;
constexpr int kScopeField = 4;
constexpr int kMaxLengthField = 5;
constexpr int kInitialValueField = 6;
constexpr int kDescriptionField = 2;

// A new definition of the kind the syntax names: a data format, an EDI standard transaction or else a DTD.
CDocumentDetail* NewDefinition(const std::string& syntax) {
    if (syntax == "F")
        return new CADFHeaderDetails;
    if (syntax == "E")
        return new CStdTrxDetails;
    // Every syntax other than F and E ends here, so a further kind needs its own test above. The
    // caller owns the new object.
    return new CDTDElementDetail;
}
} // namespace

// The handlers are in place before the window is created, so messages that arrive during creation
// already find them.
CMapTabPageDetailsAnyToAny::CMapTabPageDetailsAnyToAny() {
    MapPageMessages();
}

// Frees definitions that no ReleasePage has freed; after a release the arrays are empty and this
// does nothing. The detail document and the lists belong to smart pointers.
CMapTabPageDetailsAnyToAny::~CMapTabPageDetailsAnyToAny() {
    DeleteDocuments();
}

void CMapTabPageDetailsAnyToAny::MapPageMessages() {
    MapMessage(WM_MAP_GETBASEDOCUMENT, [this](WPARAM wParam, LPARAM) {
        // The wParam is the address of the pointer to fill, and the result names the side: a map
        // base of 1 gives the first target definition and 0, any other value the first source
        // definition and 1. A side without definitions gives a null pointer.
        auto* base = PointerOf<CDocumentDetail*>(std::uintptr_t(wParam));
        const bool targetBased = RowInteger(m_pRow, mapfield::headMapBase, 0) == 1;
        const std::vector<CDocumentDetail*>& side = targetBased ? m_targetDocuments : m_sourceDocuments;
        if (base)
            *base = side.empty() ? nullptr : side.front();
        return LRESULT(targetBased ? 0 : 1);
    });
    MapMessage(WM_MAP_DOCUMENTDROP,
               [this](WPARAM, LPARAM lParam) { return SendToRoot(WM_MAP_DOCUMENTDROP, 0, lParam); });
    // The answer travels in the request itself. The result only tells whether the question could
    // be worked on: an undefined variable still returns 1, with the error text set.
    MapMessage(WM_MAP_RESOLVEREFERENCE, [this](WPARAM, LPARAM lParam) {
        auto* request = PointerOf<CMapRefRequest>(std::uintptr_t(lParam));
        return LRESULT(request != nullptr && ResolveReference(*request));
    });
    MapMessage(WM_MAP_VARIABLEITEM, [this](WPARAM, LPARAM lParam) {
        auto* request = PointerOf<CMapVariableItemRequest>(std::uintptr_t(lParam));
        return LRESULT(request != nullptr && GetVariableItem(*request));
    });
    MapMessage(WM_MAP_BUSYCOUNT, [this](WPARAM wParam, LPARAM) {
        // Busy periods nest: after two starts and one end the count is 1 and the page is still
        // busy. An end without a start leaves the count at 0 instead of driving it negative, which
        // would swallow the next start.
        m_nBusyCount = wParam != 0 ? m_nBusyCount + 1 : std::max(0, m_nBusyCount - 1);
        return LRESULT(m_nBusyCount);
    });
    MapMessage(WM_MAP_ISBUSY, [this](WPARAM, LPARAM) { return LRESULT(m_nBusyCount > 0 ? 1 : 0); });
    // Reloads without the busy and save checks that the refresh command makes, so both are up to
    // the sender.
    MapMessage(WM_MAP_RELOAD, [this](WPARAM, LPARAM) { return Reload(); });
    MapMessage(kMapRefreshCommand, [this](WPARAM, LPARAM) {
        // The busy test comes first, so QuerySaveObject is not called at all while work is under
        // way. A result of 1 means nothing was reloaded; 0 means the reload was run, not that it
        // succeeded, since Reload deals with its own failure.
        if (m_nBusyCount > 0 || !m_pDocument || !m_pDocument->QuerySaveObject(FALSE, FALSE))
            return LRESULT(1);
        Reload();
        return LRESULT(0);
    });
    MapMessage(WM_SIZE, [this](WPARAM wParam, LPARAM lParam) {
        const LRESULT result = DefWindowProc(WM_SIZE, wParam, lParam);
        // Width and height come packed in lParam, width in the low word. The root pane fills the
        // whole client area; the test is needed because sizes also arrive before the pane exists.
        if (m_pRootPane && m_pRootPane->IsWindow())
            m_pRootPane->MoveWindow(0, 0, LOWORD(DWORD(lParam)), HIWORD(DWORD(lParam)));
        return result;
    });
}

BOOL CMapTabPageDetailsAnyToAny::OnInitDialog() {
    const BOOL result = CEDIEditTabPage::OnInitDialog();
    SetHelpID(kHelpId);
    // The template's one text is a note to whoever edits the template, never shown: the panes cover the
    // page, and while they are not there (a definition still to be chosen) the page is empty.
    if (CWnd* note = GetDlgItem(kTemplateNoteId))
        note->ShowWindow(SW_HIDE);
    return result;
}

void CMapTabPageDetailsAnyToAny::OnDestroy() {
    // The pane's window goes while the page still exists. Clearing the pointer then makes
    // SendToRoot answer TRUE for messages that come in during the rest of the teardown, instead of
    // reaching for a pane that is gone.
    if (m_pRootPane && m_pRootPane->IsWindow())
        m_pRootPane->DestroyWindow();
    m_pRootPane = nullptr;
    CEDIEditTabPage::OnDestroy();
}

LRESULT CMapTabPageDetailsAnyToAny::SendToRoot(UINT message, WPARAM wParam, LPARAM lParam) {
    // Without a root pane the answer is TRUE, because callers read 0 as a refusal: saving,
    // releasing or setting editability must succeed on a page that waits for a choice and has no
    // panes yet.
    return m_pRootPane && m_pRootPane->IsWindow() ? m_pRootPane->SendMessage(message, wParam, lParam)
                                                  : LRESULT(TRUE);
}

// ---- loading ----

BOOL CMapTabPageDetailsAnyToAny::LoadPage() {
    // Only this first way in closes the editor on failure. Reload calls LoadDetails directly, so a
    // failed reload leaves the editor open.
    const BOOL loaded = LoadDetails();
    if (!loaded)
        if (CEDIEditTabView* view = GetEditView())
            view->CloseEditor();
    return loaded;
}

BOOL CMapTabPageDetailsAnyToAny::LoadDetails() {
    CCaptureWaitCursor wait;
    if (!CEDIEditTabPage::LoadPage() || m_pRow == nullptr)
        return FALSE;
    // A definition the General page blanked has nothing to load from: the tab stays off until the user has
    // chosen again, and the last choice loads the page. A map that cannot be edited keeps the names of a
    // definition that is gone; the load names it and the page shows the map without it.
    if (ChoicesPending())
        return TRUE;
    auto* general = dynamic_cast<CMapTabPageGeneralAnyToAny*>(GetPage(kGeneralPage));
    // Stands in for both sides when the General page is not of the expected type; it is static so
    // that the references and the addresses given to the dialog stay valid.
    static const std::vector<CEDIObRow*> kNoRows;
    const std::vector<CEDIObRow*>& sourceRows = general ? general->GetSourceSyntaxRows() : kNoRows;
    const std::vector<CEDIObRow*>& targetRows = general ? general->GetTargetSyntaxRows() : kNoRows;
    // A failure on the source side skips the target side. Definitions made up to then stay in the
    // arrays, where ReleasePage or the destructor frees them.
    BOOL loaded =
        CreateDocuments(sourceRows, m_sourceDocuments) && CreateDocuments(targetRows, m_targetDocuments);
    loaded = loaded && RunWithRetry(kModule, __LINE__, [this] {
                 // Only what does not exist yet is created. A repeated attempt therefore keeps
                 // what the last one made, and a reload fills the same objects again that the
                 // panes were given before.
                 if (!m_pDetailDocument)
                     m_pDetailDocument = std::make_unique<CMapDetailDoc>(this);
                 for (std::unique_ptr<CDocumentList>* list :
                      {&m_pLocalVariables, &m_pGlobalVariables, &m_pSpecialVariables})
                     if (!*list)
                         *list = std::make_unique<CDocumentList>();
                 return TRUE;
             });
    loaded = loaded && FillSpecialVariables();
    if (loaded) {
        CMapDlgLoad dialog;
        // Rows and definitions run in parallel: entry 2 of the array was created for row 2,
        // because CreateDocuments adds exactly one definition per row.
        dialog.SetLoadArguments(m_pRow, m_pDetailDocument.get(), &sourceRows, &m_sourceDocuments, &targetRows,
                                &m_targetDocuments, m_pLocalVariables.get(), m_pGlobalVariables.get());
        loaded = dialog.DoModal() == IDOK;
        // Runs whether the dialog succeeded or not. The definitions listed here must no longer be
        // in the two arrays, or DeleteDocuments would free them a second time.
        for (CDocumentDetail* gone : dialog.GetGoneDefinitions())
            delete gone;
    }
    if (loaded && m_pRootPane == nullptr)
        loaded = CreateRootPane();
    // Must come after the root pane is created: with no pane SendToRoot reports success, and the
    // data would be lost unnoticed.
    return loaded && HandOutData();
}

BOOL CMapTabPageDetailsAnyToAny::CreateDocuments(const std::vector<CEDIObRow*>& rows,
                                                 std::vector<CDocumentDetail*>& documents) {
    // Appends without clearing, so the array has to be empty on entry to stay in step with the
    // rows; ReleasePage sees to that before a reload.
    for (CEDIObRow* row : rows) {
        CDocumentDetail* definition = nullptr;
        if (!RunWithRetry(kModule, __LINE__, [&] {
                definition = NewDefinition(RowText(row, mapfield::syntaxSyntax));
                return TRUE;
            }))
            return FALSE;
        // Creating and storing are separate steps, so that repeating the store does not create a
        // second definition. If storing fails for good, no array knows the object and it has to be
        // deleted here.
        if (!RunWithRetry(kModule, __LINE__, [&] {
                documents.push_back(definition);
                return TRUE;
            })) {
            delete definition;
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CMapTabPageDetailsAnyToAny::FillSpecialVariables() {
    CDocumentList& list = *m_pSpecialVariables;
    if (!list.Init(nullptr, m_pRow, kSpecialVariableRelation, kGlobalFields.name))
        return FALSE;
    // The rows of an earlier load go: the list holds each special variable once.
    CEDIObject* child = m_pRow->OpenChild(kSpecialVariableRelation, -1, TRUE, nullptr, nullptr, TRUE);
    if (child == nullptr)
        return FALSE;
    for (const SpecialVariable& entry : kSpecialVariables) {
        CEDIObRow* row = nullptr;
        if (!child->CreateNewRow(row, FALSE) || row == nullptr)
            return FALSE;
        // The first write that fails ends the chain and, with it, the whole load.
        const BOOL filled = WriteRowText(row, kGlobalFields.displayName, entry.displayName, FALSE) &&
                            WriteRowText(row, kGlobalFields.name, entry.name, FALSE) &&
                            WriteRowText(row, kDescriptionField, entry.description, FALSE) &&
                            WriteRowText(row, kDataTypeField, entry.dataType, FALSE) &&
                            WriteRowText(row, kScopeField, entry.scope, FALSE) &&
                            WriteRowInteger(row, kMaxLengthField, entry.maxLength, FALSE) &&
                            WriteRowText(row, kInitialValueField, entry.initialValue, FALSE);
        if (!filled)
            return FALSE;
        // Never written: the special variables are the translator's, not the map's.
        row->ClearModified();
        if (!list.AddRow(row))
            return FALSE;
    }
    return TRUE;
}

BOOL CMapTabPageDetailsAnyToAny::CreateRootPane() {
    WNDCLASS paneClass;
    paneClass.lpszClassName = CMapPane::kWindowClass;
    CMapPane* pane = nullptr;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            pane = new CMapPane;
            return TRUE;
        }))
        return FALSE;
    CRect client;
    GetClientRect(&client);
    // AfxRegisterClass also succeeds when the class is already registered, so further pages can
    // come through here.
    if (!AfxRegisterClass(&paneClass) || !pane->CreateEx(0, CMapPane::kWindowClass, "", WS_CHILD | WS_VISIBLE,
                                                         client, this, CMapPane::kRootControlId)) {
        // The page deletes the pane only if it never got a window; from then on it destroys the
        // window instead, as OnDestroy does.
        if (!pane->IsWindow())
            delete pane;
        GetMessageLog().ReportMessage(kModule, __LINE__, kRootPaneFailedMessage);
        return FALSE;
    }
    // Stored before the pane is initialized, so that OnDestroy takes it down even if one of the
    // following steps fails.
    m_pRootPane = pane;
    return pane->Initialize(m_pDocument, this, CMapPane::root, 0) && pane->CreateChildren();
}

BOOL CMapTabPageDetailsAnyToAny::HandOutData() {
    // The wParam names the kind of pane the object is meant for, and the first refusal stops the
    // rest. Two sources and one target make seven messages: three definitions, three variable
    // lists and, last, the detail document.
    for (CDocumentDetail* source : m_sourceDocuments)
        if (!SendToRoot(WM_MAP_ATTACHDATA, CMapPane::source, reinterpret_cast<LPARAM>(source)))
            return FALSE;
    for (CDocumentDetail* target : m_targetDocuments)
        if (!SendToRoot(WM_MAP_ATTACHDATA, CMapPane::target, reinterpret_cast<LPARAM>(target)))
            return FALSE;
    const std::pair<int, LPARAM> data[] = {
        {CMapPane::localVariables, reinterpret_cast<LPARAM>(m_pLocalVariables.get())},
        {CMapPane::globalVariables, reinterpret_cast<LPARAM>(m_pGlobalVariables.get())},
        {CMapPane::specialVariables, reinterpret_cast<LPARAM>(m_pSpecialVariables.get())},
        {CMapPane::commands, reinterpret_cast<LPARAM>(m_pDetailDocument.get())},
    };
    for (const auto& [type, object] : data)
        if (!SendToRoot(WM_MAP_ATTACHDATA, WPARAM(type), object))
            return FALSE;
    return TRUE;
}

BOOL CMapTabPageDetailsAnyToAny::ChoicesPending() {
    const auto* general = dynamic_cast<CMapDocumentsPage*>(GetPage(kGeneralPage));
    // A General page of another type counts as having no choices pending, so the load goes ahead.
    return general != nullptr && general->GetPendingChoices() > 0;
}

void CMapTabPageDetailsAnyToAny::ShowGeneralPageOnly() {
    if (CEDIEditTabView* view = GetEditView()) {
        // The General page is selected first, so that the tab being disabled is not the one on
        // show. The page does not know its own index and finds it by comparing pointers until
        // GetPage returns null.
        view->SelectPage(kGeneralPage);
        for (int i = 0; view->GetPage(i) != nullptr; ++i)
            if (view->GetPage(i) == this)
                view->EnableTab(i, FALSE);
    }
}

LRESULT CMapTabPageDetailsAnyToAny::Reload() {
    ReleasePage();
    // Has to be read before LoadDetails, which creates the root pane and would make every load
    // look like a later one.
    const bool firstLoad = m_pRootPane == nullptr;
    if (LoadDetails()) {
        // Panes made by this load (the editor opened while a choice was pending) have not yet heard
        // whether the map can be edited.
        if (firstLoad)
            SetEditable(m_pDocument != nullptr && m_pDocument->IsEditable());
        return LRESULT(TRUE);
    }
    // What failed has been reported; the user's edits stay and the Details tab waits, as for a pending
    // choice on the General page.
    ShowGeneralPageOnly();
    return LRESULT(FALSE);
}

// ---- the editor's protocol ----

BOOL CMapTabPageDetailsAnyToAny::SavePage() {
    if (!CEDIEditTabPage::SavePage())
        return FALSE;
    CCaptureWaitCursor wait;
    // The panes save first and the detail document is renumbered afterwards, so the numbers cover
    // what the panes have just handed over. A map row that is not editable is not renumbered.
    if (!SendToRoot(WM_MAP_SAVE))
        return FALSE;
    if (m_pRow && m_pRow->IsEditable() && m_pDetailDocument)
        return m_pDetailDocument->Renumber();
    return TRUE;
}

void CMapTabPageDetailsAnyToAny::OnSaved(BOOL saved) {
    CCaptureWaitCursor wait;
    SendToRoot(WM_MAP_SAVED, WPARAM(saved));
}

void CMapTabPageDetailsAnyToAny::DeleteDocuments() {
    for (std::vector<CDocumentDetail*>* side : {&m_sourceDocuments, &m_targetDocuments}) {
        for (CDocumentDetail* definition : *side)
            delete definition;
        // Emptying the array makes a second call harmless, such as the destructor's after a
        // release.
        side->clear();
    }
}

BOOL CMapTabPageDetailsAnyToAny::ReleasePage() {
    CCaptureWaitCursor wait;
    // The panes hold plain pointers to the definitions and lists, so they are told to let go
    // before anything below is deleted or emptied. If the base class refuses, the panes are not
    // asked.
    const BOOL released = CEDIEditTabPage::ReleasePage() && SendToRoot(WM_MAP_RELEASE) != 0;
    // The definitions go even when a pane kept hold of them: the arrays forget them either way, and a
    // definition no array holds could never be freed.
    DeleteDocuments();
    if (m_pDetailDocument)
        m_pDetailDocument->Reset();
    for (CDocumentList* list : {m_pLocalVariables.get(), m_pGlobalVariables.get(), m_pSpecialVariables.get()})
        if (list)
            list->RemoveAll();
    return released;
}

void CMapTabPageDetailsAnyToAny::SetEditable(BOOL editable) {
    CEDIEditTabPage::SetEditable(editable);
    // A damaged map, or one over a definition nested past the bound, shows its details read-only, whatever
    // the lock allows.
    const auto tooDeep = [](const std::vector<CDocumentDetail*>& side) {
        return std::any_of(side.begin(), side.end(),
                           [](const CDocumentDetail* definition) { return definition->IsNestedTooDeep(); });
    };
    // One definition nested too deep on either side is enough to make all the details read-only.
    // The base class has already been given the unreduced value. The check looks at loaded
    // definitions, so it means something only after a load.
    const BOOL detailsEditable = editable && !(m_pDetailDocument && m_pDetailDocument->IsDamaged()) &&
                                 !tooDeep(m_sourceDocuments) && !tooDeep(m_targetDocuments);
    // A refusal by the panes closes the editor, so that it does not stay open with panes in the
    // wrong state.
    if (!SendToRoot(WM_MAP_EDITABLE, WPARAM(detailsEditable)))
        if (CEDIEditTabView* view = GetEditView())
            view->CloseEditor();
}

void CMapTabPageDetailsAnyToAny::OnObjectNotify(const ObjectNotice* notice) {
    CEDIEditTabPage::OnObjectNotify(notice);
    // SendMessage returns only when the root pane has handled the message, so the notice needs to
    // live no longer than this call.
    SendToRoot(kObjectNoticeMessage, 0, reinterpret_cast<LPARAM>(notice));
}

// ---- what the map asks ----

BOOL CMapTabPageDetailsAnyToAny::ResolveReference(CMapRefRequest& request) {
    struct VariableList {
        const char* type;
        CDocumentList* list;
        VariableFields fields;
        const char* undefined;
    };
    // Each entry joins the type letter to its list and row layout; special variables are read with
    // the global layout because FillSpecialVariables writes them that way.
    const VariableList lists[] = {
        {"L", m_pLocalVariables.get(), kLocalFields, "Undefined local variable"},
        {"G", m_pGlobalVariables.get(), kGlobalFields, "Undefined global variable"},
        {"S", m_pSpecialVariables.get(), kGlobalFields, "Undefined special variable"},
    };
    return RunWithRetry(kModule, __LINE__, [&] {
        for (const VariableList& variables : lists) {
            if (request.type != variables.type)
                continue;
            CEDIObRow* row = nullptr;
            BOOL found = FALSE;
            // A missing list or a failed lookup is a failure and returns FALSE. A name that is
            // merely not in the list is a normal answer: TRUE, with the error text in the request.
            if (variables.list == nullptr || !variables.list->Lookup(request.name, row, found))
                return FALSE;
            if (found && row)
                request.result = RowText(row, variables.fields.displayName);
            else
                request.error = variables.undefined;
            return TRUE;
        }
        // Any type other than L, G and S is a reference into a definition. Sources are searched
        // before targets and the first match decides, so an id present on both sides resolves in
        // the source.
        for (const std::vector<CDocumentDetail*>* side : {&m_sourceDocuments, &m_targetDocuments})
            for (CDocumentDetail* definition : *side)
                if (definition->GetDocumentValue() == request.documentId)
                    return definition->ResolvePath(request.anchorPath, request.name, request.result,
                                                   request.error);
        request.error = "Document definition is not defined to the map";
        return TRUE;
    });
}

BOOL CMapTabPageDetailsAnyToAny::GetVariableItem(CMapVariableItemRequest& request) {
    // The results are cleared first, so a request used a second time carries nothing over. The
    // list letter is left alone, because it is also input.
    request.failed = request.found = request.ambiguous = 0;
    request.item = nullptr;
    request.reserved = 0;
    const struct {
        const char* letter;
        CDocumentList* list;
        int kind;
    } lists[] = {
        {"L", m_pLocalVariables.get(), kLocalKind},
        {"G", m_pGlobalVariables.get(), kGlobalKind},
        {"S", m_pSpecialVariables.get(), kSpecialKind},
    };
    int count = 0;
    CDocumentList* last = nullptr;
    const char* lastLetter = "";
    int lastKind = 0;
    for (const auto& candidate : lists) {
        // A given letter limits the search to its own list, so ambiguity can only arise when no
        // letter was given.
        if (!request.listLetter.empty() && request.listLetter != candidate.letter)
            continue;
        BOOL found = FALSE;
        if (candidate.list == nullptr || !candidate.list->Contains(request.name, found)) {
            request.failed = 1;
            return FALSE;
        }
        if (found) {
            ++count;
            last = candidate.list;
            lastLetter = candidate.letter;
            lastKind = candidate.kind;
        }
    }
    // A name found in both the local and the global list counts 2: found and ambiguous are set,
    // while the item stays null and the letter unchanged, so the caller has to ask again with a
    // letter.
    if (count > 1) {
        request.found = request.ambiguous = 1;
        return TRUE;
    }
    // Not finding the name is no failure: the result is TRUE with found still 0.
    if (count == 0)
        return TRUE;
    request.found = 1;
    // Tells a caller who gave no letter which list the name came from.
    request.listLetter = lastLetter;
    if (!BuildVariableItem(*last, lastKind, request.name, request.item)) {
        request.failed = 1;
        return FALSE;
    }
    return TRUE;
}

BOOL CMapTabPageDetailsAnyToAny::BuildVariableItem(CDocumentList& list, int kind, const std::string& name,
                                                   CDocumentItem*& item) {
    // Stays null on every early return; the caller gets an item only once it is complete, and owns
    // it from then on.
    item = nullptr;
    CEDIObRow* row = nullptr;
    BOOL found = FALSE;
    if (!list.Lookup(name, row, found) || !found || row == nullptr)
        return FALSE;
    const VariableFields fields = kind == kLocalKind ? kLocalFields : kGlobalFields;
    auto built = std::unique_ptr<CDocumentItem>();
    if (!RunWithRetry(kModule, __LINE__, [&] {
            built = std::make_unique<CDocumentItem>();
            return TRUE;
        }))
        return FALSE;
    const std::string variable = RowText(row, fields.name);
    const std::string dataType = RowText(row, kDataTypeField);
    const std::string initialValue = RowText(row, kInitialValueField);
    const std::string noText;
    built->SetOrigin(kind, GetEditView(), this);
    built->SetElementInfo(0, variable, variable, RowText(row, fields.displayName), FALSE);
    built->SetOccurrence(0, 1, FALSE, 1);
    // Only a data type of exactly one character is taken over; anything longer or missing becomes
    // C. The maximum length comes from the row, with 0 as the fallback.
    built->SetProperties(dataType.size() == 1 ? dataType.front() : 'C', 0,
                         int(RowInteger(row, kMaxLengthField, 0)), 'O', &noText, &initialValue, 0);
    item = built.release();
    return TRUE;
}
