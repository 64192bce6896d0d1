// CDocumentItem: a flat description of one item of a document-definition tree (which definition, which
// element, its paths, properties and occurrence). It is what a drag between document-definition trees
// carries and what a map editor's drop handler reads of the dragged and the target item.
//
// The map editor's own description calls GetSourceOwner GetSource and GetSourcePane GetTarget.
#pragma once

#include "editor/Occurrence.h"
#include "platform/base/Object.h"

#include <string>

class CMapNode;
class CView;
class CWnd;

class CDocumentItem : public CObject {
    DECLARE_DYNCREATE(CDocumentItem)

public:
    CDocumentItem() = default;

    // The drag kind (the source pane's answer to WM_DOCDEF_GETKIND), the editor view and the pane.
    void SetOrigin(int kind, CView* sourceOwner, CWnd* sourcePane);
    int GetKind() const { return m_nKind; }
    CView* GetSourceOwner() const { return m_pSourceOwner; }
    CWnd* GetSourcePane() const { return m_pSourcePane; }

    void SetDocumentInfo(int documentValue, const std::string& typeCode, const std::string& dictionaryName,
                         const std::string& definitionName);
    int GetDocumentValue() const { return m_nDocumentValue; }
    const std::string& GetTypeCode() const { return m_strTypeCode; }
    const std::string& GetDictionaryName() const { return m_strDictionaryName; }
    const std::string& GetDefinitionName() const { return m_strDefinitionName; }

    void SetElementInfo(int elementType, const std::string& elementName, const std::string& labelPath,
                        const std::string& namePath, BOOL noted);
    int GetItemType() const { return m_nElementType; }
    const std::string& GetElementName() const { return m_strElementName; }
    const std::string& GetLabelPath() const { return m_strLabelPath; }
    const std::string& GetNamePath() const { return m_strNamePath; }
    BOOL IsNoted() const { return m_bNoted; }

    // Stores the member type; when it is not 0 also the occurrence mode and the maximum use, and the
    // repeating flag only when the occurrence mode is 0.
    void SetOccurrence(int memberType, int occurrenceMode, BOOL repeating, int maxUse) {
        m_occurrence.Set(memberType, occurrenceMode, repeating, maxUse);
    }
    int GetMemberType() const { return m_occurrence.memberType; }
    int GetOccurrenceMode() const { return m_occurrence.mode; }
    BOOL IsRepeating() const { return m_occurrence.repeating; }
    int GetMaxUse() const { return m_occurrence.maxUse; }

    // An absent text (nullptr) stores an empty one.
    void SetProperties(char dataTypeClass, int minLength, int maxLength, char requirement,
                       const std::string* firstExtra, const std::string* secondExtra, int userValue);
    char GetDataTypeClass() const { return m_chDataTypeClass; }
    int GetMinLength() const { return m_nMinLength; }
    int GetMaxLength() const { return m_nMaxLength; }
    char GetRequirement() const { return m_chRequirement; }
    const std::string& GetFirstExtraText() const { return m_strFirstExtra; }
    const std::string& GetSecondExtraText() const { return m_strSecondExtra; }
    int GetUserValue() const { return m_nUserValue; }

    // The command-tree node a drag inside a map's command tree carries; nullptr for every other item.
    void SetMapNode(CMapNode* node) { m_pMapNode = node; }
    CMapNode* GetMapNode() const { return m_pMapNode; }

private:
    int m_nKind = 0;
    CWnd* m_pSourcePane = nullptr;
    CView* m_pSourceOwner = nullptr;
    int m_nDocumentValue = -1;
    std::string m_strTypeCode;
    std::string m_strDictionaryName;
    std::string m_strDefinitionName;
    int m_nElementType = 0;
    std::string m_strElementName;
    std::string m_strLabelPath;
    std::string m_strNamePath;
    BOOL m_bNoted = FALSE;
    std::string m_strSecondExtra;
    std::string m_strFirstExtra;
    char m_chDataTypeClass = ' ';
    int m_nMinLength = 0;
    int m_nMaxLength = 0;
    char m_chRequirement = ' ';
    int m_nUserValue = 0;
    Occurrence m_occurrence;
    CMapNode* m_pMapNode = nullptr;
};
