// CMapTabPageDetailsAnyToAny: the Details page of a data transformation map (editor kind 5551). It owns
// what the map editor works on while the map is open: one document definition per source and target
// syntax row, the map-detail document, the local, global and special variable lists, and the root pane
// that shows them. It loads them behind the Loading the Map dialog, takes part in the editor's save,
// release and lock broadcasts through the panes, and answers the requests that need the whole map.
#pragma once

#include "editor/EDIEditTabPage.h"

#include <memory>
#include <string>
#include <vector>

class CDocumentDetail;
class CDocumentItem;
class CDocumentList;
class CMapDetailDoc;
class CMapPane;
struct CMapRefRequest;
struct CMapVariableItemRequest;

class CMapTabPageDetailsAnyToAny : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CMapTabPageDetailsAnyToAny)

public:
    static constexpr UINT kTemplateId = 173;
    static constexpr UINT kHelpId = 177;
    // The hidden static text of the template, addressed by no id of its own.
    static constexpr int kTemplateNoteId = -1;
    static constexpr UINT kRootPaneFailedMessage = 15901;
    static constexpr int kSpecialVariableRelation = 35;
    // The document-item kinds of the three lists.
    static constexpr int kGlobalKind = 8;
    static constexpr int kLocalKind = 9;
    static constexpr int kSpecialKind = 10;

    CMapTabPageDetailsAnyToAny();
    ~CMapTabPageDetailsAnyToAny() override;

    BOOL OnInitDialog() override;
    BOOL CanLeavePage() override { return m_nBusyCount <= 0; }
    BOOL LoadPage() override;
    BOOL SavePage() override;
    void OnSaved(BOOL saved) override;
    BOOL ReleasePage() override;
    void SetEditable(BOOL editable) override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    // WM_MAP_RESOLVEREFERENCE and WM_MAP_VARIABLEITEM, answered in place.
    BOOL ResolveReference(CMapRefRequest& request);
    BOOL GetVariableItem(CMapVariableItemRequest& request);

    CMapPane* GetRootPane() const { return m_pRootPane; }
    const std::vector<CDocumentDetail*>& GetSourceDocuments() const { return m_sourceDocuments; }
    const std::vector<CDocumentDetail*>& GetTargetDocuments() const { return m_targetDocuments; }
    CMapDetailDoc* GetDetailDocument() const { return m_pDetailDocument.get(); }
    CDocumentList* GetLocalVariables() const { return m_pLocalVariables.get(); }
    CDocumentList* GetGlobalVariables() const { return m_pGlobalVariables.get(); }
    CDocumentList* GetSpecialVariables() const { return m_pSpecialVariables.get(); }
    int GetBusyCount() const { return m_nBusyCount; }

protected:
    void OnDestroy() override;

private:
    void MapPageMessages();
    // Steps of a load without the closing of the editor that the first load does on failure.
    BOOL LoadDetails();
    BOOL CreateDocuments(const std::vector<CEDIObRow*>& rows, std::vector<CDocumentDetail*>& documents);
    BOOL FillSpecialVariables();
    BOOL CreateRootPane();
    BOOL HandOutData();
    // The General page waits for the user to choose a definition in place of one that no longer exists.
    BOOL ChoicesPending();
    // The General page selected and the Details tab off.
    void ShowGeneralPageOnly();
    // Release and load again; a failure leaves the editor open with the Details tab off.
    LRESULT Reload();
    void DeleteDocuments();
    // The document item of a variable of the list (of the kind).
    BOOL BuildVariableItem(CDocumentList& list, int kind, const std::string& name, CDocumentItem*& item);
    LRESULT SendToRoot(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    CMapPane* m_pRootPane = nullptr; // frees itself with its window
    std::vector<CDocumentDetail*> m_sourceDocuments;
    std::vector<CDocumentDetail*> m_targetDocuments;
    std::unique_ptr<CMapDetailDoc> m_pDetailDocument;
    std::unique_ptr<CDocumentList> m_pLocalVariables;
    std::unique_ptr<CDocumentList> m_pGlobalVariables;
    std::unique_ptr<CDocumentList> m_pSpecialVariables;
    int m_nBusyCount = 0;
};
