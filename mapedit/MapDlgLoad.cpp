#include "mapedit/MapDlgLoad.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/NestingBound.h"
#include "editor/DocDefMessages.h"
#include "editor/DocumentDetail.h"
#include "editor/DocumentList.h"
#include "mapedit/MapDetailDoc.h"
#include "mapedit/MapPaneMessages.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "platform/base/Seams.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMapDlgLoad, CEDIDialog)

namespace {
constexpr const char* kModule = "MapDlgLoad";
constexpr int kSyntaxUniqueId = 1;
constexpr UINT kNestedTooDeepMessage = 16944;

// The texts of a syntax: what 2282 shows and the label of the document name.
struct SyntaxTexts {
    const char* syntax;
    const char* documentLabel;
};
SyntaxTexts TextsOf(const std::string& code) {
    if (code == "F")
        return {"Data Format", "Data Format"};
    if (code == "E")
        return {"EDI Standard", "Transaction"};
    return {"XML", "DTD Name"};
}

const char* TextOf(WPARAM address) {
    const char* text = PointerOf<const char>(std::uintptr_t(address));
    return text ? text : "";
}
} // namespace

CMapDlgLoad::CMapDlgLoad() : CEDIDialog(kTemplateId, nullptr) {
    MapLoadMessages();
}

void CMapDlgLoad::MapLoadMessages() {
    MapMessage(WM_MAP_RUNLOAD, [this](WPARAM, LPARAM) {
        RunLoad();
        return LRESULT(0);
    });
    MapMessage(WM_DOCDEF_LOADKIND, [this](WPARAM, LPARAM code) {
        if (!ShowSyntax(TextOf(WPARAM(code))))
            EndDialog(-1);
        return LRESULT(1);
    });
    MapMessage(WM_DOCDEF_LOADNAMES, [this](WPARAM dictionary, LPARAM document) {
        SetDlgItemText(kDictionaryText, TextOf(dictionary));
        SetDlgItemText(kDocumentText, TextOf(WPARAM(document)));
        return LRESULT(1);
    });
    MapMessage(WM_DOCDEF_LOADPHASE, [this](WPARAM elementType, LPARAM keep) {
        SetDlgItemText(kElementTypeText, TextOf(elementType));
        if (keep == 0)
            SetDlgItemText(kElementNameText, "");
        return LRESULT(1);
    });
    // A name per row: no one reads more than a few a second, and a repaint per row would cost more than
    // reading the row, so the label takes the row's name only once its last one has been up a while.
    MapMessage(WM_DOCDEF_LOADITEM, [this](WPARAM name, LPARAM) {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastNameShown >= kNameInterval) {
            SetDlgItemText(kElementNameText, TextOf(name));
            m_lastNameShown = now;
        }
        return LRESULT(1);
    });
    MapMessage(WM_MAP_LOADPHASE, [this](WPARAM title, LPARAM) {
        SetDlgItemText(kStepText, TextOf(title));
        return LRESULT(1);
    });
    MapMessage(WM_SETCURSOR, [this](WPARAM, LPARAM) {
        if (!m_bLoading)
            return LRESULT(FALSE);
        if (!IsBusyCursorShown())
            BeginBusyCursor();
        return LRESULT(TRUE);
    });
}

BOOL CMapDlgLoad::SetLoadArguments(CEDIObRow* mapRow, CMapDetailDoc* detailDocument,
                                   const std::vector<CEDIObRow*>* sourceRows,
                                   std::vector<CDocumentDetail*>* sourceDocuments,
                                   const std::vector<CEDIObRow*>* targetRows,
                                   std::vector<CDocumentDetail*>* targetDocuments,
                                   CDocumentList* localVariables, CDocumentList* globalVariables) {
    m_pMapRow = mapRow;
    m_pDetailDocument = detailDocument;
    m_pSourceRows = sourceRows;
    m_pSourceDocuments = sourceDocuments;
    m_pTargetRows = targetRows;
    m_pTargetDocuments = targetDocuments;
    m_pLocalVariables = localVariables;
    m_pGlobalVariables = globalVariables;
    return TRUE;
}

BOOL CMapDlgLoad::OnInitDialog() {
    CEDIDialog::OnInitDialog();
    for (int id : {kSyntaxText, kDictionaryText, kDocumentText, kElementTypeText, kElementNameText})
        SetDlgItemText(id, "");
    CenterWindow();
    PostMessage(WM_MAP_RUNLOAD);
    return TRUE;
}

void CMapDlgLoad::OnCancel() {
    m_bCancelled = TRUE;
    if (!m_bLoading) {
        EndDialog(IDCANCEL);
        return;
    }
    if (m_pCurrentDefinition)
        m_pCurrentDefinition->Cancel();
    if (m_pDetailDocument)
        m_pDetailDocument->StopLoading();
    if (m_pCurrentList)
        m_pCurrentList->Cancel();
}

int CMapDlgLoad::RootRelation(const std::string& syntax) {
    if (syntax == "F")
        return kDataFormatRelation;
    return syntax == "E" ? kStandardRelation : kDtdRelation;
}

void CMapDlgLoad::SetStep(const char* title) {
    SetDlgItemText(kStepText, title);
}

BOOL CMapDlgLoad::ShowSyntax(const std::string& code) {
    return RunWithRetry(kModule, __LINE__, [&] {
        const SyntaxTexts texts = TextsOf(code);
        SetDlgItemText(kSyntaxText, texts.syntax);
        SetDlgItemText(kDictionaryLabel, std::string("Dictionary Name") + ":");
        SetDlgItemText(kDocumentLabel, std::string(texts.documentLabel) + ":");
        for (int id : {kDictionaryText, kDocumentText, kElementTypeText, kElementNameText})
            SetDlgItemText(id, "");
        return TRUE;
    });
}

void CMapDlgLoad::RunLoad() {
    BeginBusyCursor();
    m_bLoading = TRUE;
    SetStep("Source Document Definition");
    BOOL loaded = LoadSide(m_pSourceRows, m_pSourceDocuments, kSourceMissingMessage);
    if (loaded && !m_bCancelled) {
        SetStep("Target Document Definition");
        loaded = LoadSide(m_pTargetRows, m_pTargetDocuments, kTargetMissingMessage);
    }
    if (loaded && !m_bCancelled)
        loaded = LoadVariables();
    m_pCurrentList = nullptr;
    m_bLoading = FALSE;
    EndBusyCursor();
    EndDialog(m_bCancelled ? IDCANCEL : loaded ? IDOK : -1);
}

BOOL CMapDlgLoad::LoadVariables() {
    for (int id : {kSyntaxLabel, kDictionaryLabel, kDocumentLabel, kElementTypeLabel, kSyntaxText,
                   kDictionaryText, kDocumentText, kElementTypeText})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    m_pCurrentList = m_pLocalVariables;
    SetStep("Local Variables");
    SetDlgItemText(kElementNameLabel, "Variable Name:");
    SetDlgItemText(kElementNameText, "");
    m_pLocalVariables->RemoveAll();
    // The local variables made, changed and deleted on the Details page are written when the map saves.
    m_pLocalVariables->LeaveChildWithOwner();
    if (!m_pLocalVariables->Init(this, m_pMapRow, kLocalVariableRelation, 0) || !m_pLocalVariables->Load())
        return FALSE;
    // A global list still loaded from an earlier load is kept: binding it again would empty it.
    m_pCurrentList = m_pGlobalVariables;
    if (!m_bCancelled && !m_pGlobalVariables->IsLoaded()) {
        if (!m_pGlobalVariables->Init(this, m_pMapRow, kGlobalVariableRelation, 1))
            return FALSE;
        SetStep("Global Variables");
        if (!m_pGlobalVariables->Load())
            return FALSE;
    }
    m_pCurrentList = nullptr;
    if (m_bCancelled)
        return TRUE;
    SetStep("Map Data - References");
    SetDlgItemText(kElementNameLabel, "Path:");
    SetDlgItemText(kElementNameText, "");
    return m_pDetailDocument->Load(this, m_pMapRow);
}

BOOL CMapDlgLoad::LoadSide(const std::vector<CEDIObRow*>* rows, std::vector<CDocumentDetail*>* documents,
                           UINT missingMessage) {
    if (rows == nullptr || documents == nullptr)
        return TRUE;
    const std::size_t goneBefore = m_goneDefinitions.size();
    BOOL loaded = TRUE;
    for (std::size_t i = 0; loaded && i < rows->size() && i < documents->size() && !m_bCancelled; ++i)
        loaded = LoadDefinition((*rows)[i], (*documents)[i], missingMessage);
    // The side goes on without the definitions that are gone: nothing that follows (the map's tree merged
    // with its base definition, the panes) may take one for loaded.
    for (std::size_t i = goneBefore; i < m_goneDefinitions.size(); ++i)
        documents->erase(std::remove(documents->begin(), documents->end(), m_goneDefinitions[i]),
                         documents->end());
    return loaded;
}

BOOL CMapDlgLoad::LoadDefinition(CEDIObRow* syntaxRow, CDocumentDetail* definition, UINT missingMessage) {
    const std::string syntax = RowText(syntaxRow, mapfield::syntaxSyntax);
    const std::string dictionary = RowText(syntaxRow, mapfield::syntaxDictionaryName);
    const std::string document = RowText(syntaxRow, mapfield::syntaxDocName);
    // The row says what is loading even where a loader tells nothing of itself (a DTD does not), and a
    // Cancel pressed meanwhile is seen before each definition, however its loader reads.
    if (!ShowSyntax(syntax))
        return FALSE;
    SetDlgItemText(kDictionaryText, dictionary);
    SetDlgItemText(kDocumentText, document);
    PumpMessages();
    if (m_bCancelled)
        return TRUE;
    m_pCurrentDefinition = definition;
    CEDIObject* root =
        syntaxRow->OpenChild(RootRelation(syntax), CEDIObject::opOpen, FALSE, nullptr, nullptr, TRUE);
    CEDIObRow* rootRow = nullptr;
    BOOL loaded = root != nullptr;
    // The definition's own record is read, never locked: nothing would release a lock on it when the map
    // closes.
    const char* side = missingMessage == kSourceMissingMessage ? "source" : "target";
    BOOL gone = FALSE;
    if (loaded) {
        loaded = root->ReadRow(rootRow, FALSE, TRUE);
        root->CloseSet();
        gone = loaded && rootRow == nullptr;
    }
    // Whoever can edit the map is asked for another definition; a client that cannot is told which one is
    // gone and shown the rest of the map.
    const CEDIObject* map = m_pMapRow->GetObject();
    if (gone && (map == nullptr || map->IsEditable())) {
        GetMessageLog().ReportMessage(kModule, __LINE__, missingMessage, document);
        loaded = FALSE;
    } else if (gone) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kGoneDefinitionMessage, side, document, dictionary);
        loaded = RunWithRetry(kModule, __LINE__, [&] {
            m_goneDefinitions.push_back(definition);
            return TRUE;
        });
        delete root;
        m_pCurrentDefinition = nullptr;
        return loaded;
    }
    if (loaded && !m_bCancelled)
        loaded =
            definition->InitLabels(this, dictionary, document, int(RowInteger(syntaxRow, kSyntaxUniqueId)));
    if (loaded && !m_bCancelled) {
        loaded = definition->Load(rootRow);
        if (!loaded)
            root->UnlockRow(rootRow);
        else if (definition->CheckNesting())
            GetMessageLog().ReportMessage(kModule, __LINE__, kNestedTooDeepMessage, side, document,
                                          dictionary, kNestingBound);
    }
    delete root;
    m_pCurrentDefinition = nullptr;
    return loaded;
}
