// CMapDlgLoad: the "Loading the Map" dialog. It loads everything the Details page of a data transformation
// map shows, in its own message handler once it is open: the source and target document definitions of the
// map's syntax rows, the local and global variables and the map-detail document, showing what it loads as
// the loaders report it. Cancel stops the running load between rows. The page owns every object handed in.
#pragma once

#include "editor/EDIDialog.h"

#include <chrono>
#include <string>
#include <vector>

class CDocumentDetail;
class CDocumentList;
class CEDIObRow;
class CMapDetailDoc;

class CMapDlgLoad : public CEDIDialog {
    DECLARE_DYNAMIC(CMapDlgLoad)

public:
    static constexpr UINT kTemplateId = 361;
    enum Control : int {
        kStepText = 2281,
        kSyntaxText = 2282,
        kDictionaryText = 2283,
        kDocumentText = 2284,
        kElementTypeText = 2285,
        kElementNameText = 2286,
        kDictionaryLabel = 2278,
        kDocumentLabel = 2279,
        kSyntaxLabel = 2287,
        kElementTypeLabel = 2288,
        kElementNameLabel = 2289,
        kLoadingLabel = 2290
    };
    // The relations of a syntax row to the root row of its definition.
    static constexpr int kDataFormatRelation = 3;
    static constexpr int kStandardRelation = 7;
    static constexpr int kDtdRelation = 11;
    static constexpr int kLocalVariableRelation = 25;
    static constexpr int kGlobalVariableRelation = 33;
    static constexpr UINT kSourceMissingMessage = 15404;
    static constexpr UINT kTargetMissingMessage = 15402;
    // A definition gone from under a map that cannot be edited, shown without it.
    static constexpr UINT kGoneDefinitionMessage = 16946;

    CMapDlgLoad();

    BOOL SetLoadArguments(CEDIObRow* mapRow, CMapDetailDoc* detailDocument,
                          const std::vector<CEDIObRow*>* sourceRows,
                          std::vector<CDocumentDetail*>* sourceDocuments,
                          const std::vector<CEDIObRow*>* targetRows,
                          std::vector<CDocumentDetail*>* targetDocuments, CDocumentList* localVariables,
                          CDocumentList* globalVariables);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL HasContextHelp() const override { return FALSE; }

    BOOL IsLoading() const { return m_bLoading; }
    BOOL IsCancelled() const { return m_bCancelled; }
    // The root row relation of a syntax code.
    static int RootRelation(const std::string& syntax);
    // The definitions left unloaded because their dictionary or document is gone, of a map that cannot be
    // edited: each was named in a message and taken out of its side's array, and the page, which owns
    // them, frees them and shows the map without them.
    const std::vector<CDocumentDetail*>& GetGoneDefinitions() const { return m_goneDefinitions; }

private:
    void MapLoadMessages();
    void RunLoad();
    // `missingMessage` tells of a definition whose root row is gone (its dictionary or document deleted).
    BOOL LoadSide(const std::vector<CEDIObRow*>* rows, std::vector<CDocumentDetail*>* documents,
                  UINT missingMessage);
    BOOL LoadDefinition(CEDIObRow* syntaxRow, CDocumentDetail* definition, UINT missingMessage);
    BOOL LoadVariables();
    BOOL ShowSyntax(const std::string& code);
    void SetStep(const char* title);

    static constexpr std::chrono::milliseconds kNameInterval{40};

    BOOL m_bLoading = FALSE;
    BOOL m_bCancelled = FALSE;
    CEDIObRow* m_pMapRow = nullptr;
    CMapDetailDoc* m_pDetailDocument = nullptr;
    CDocumentDetail* m_pCurrentDefinition = nullptr;
    CDocumentList* m_pCurrentList = nullptr;
    CDocumentList* m_pLocalVariables = nullptr;
    CDocumentList* m_pGlobalVariables = nullptr;
    const std::vector<CEDIObRow*>* m_pSourceRows = nullptr;
    std::vector<CDocumentDetail*>* m_pSourceDocuments = nullptr;
    const std::vector<CEDIObRow*>* m_pTargetRows = nullptr;
    std::vector<CDocumentDetail*>* m_pTargetDocuments = nullptr;
    std::vector<CDocumentDetail*> m_goneDefinitions;
    std::chrono::steady_clock::time_point m_lastNameShown;
};
