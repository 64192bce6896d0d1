/*
 * Fills a drag item's record in separate groups. Each setter overwrites its whole group, so
 * nothing of an earlier call remains in it, while groups that are not set keep their defaults.
 */
#include "editor/DocumentItem.h"

IMPLEMENT_DYNCREATE(CDocumentItem, CObject)

void CDocumentItem::SetOrigin(int kind, CView* sourceOwner, CWnd* sourcePane) {
    m_nKind = kind;
    // Both pointers are stored as given and not freed here, so the view and the pane must outlive
    // their use through this item.
    m_pSourceOwner = sourceOwner;
    m_pSourcePane = sourcePane;
}

void CDocumentItem::SetDocumentInfo(int documentValue, const std::string& typeCode,
                                    const std::string& dictionaryName, const std::string& definitionName) {
    m_nDocumentValue = documentValue;
    m_strTypeCode = typeCode;
    m_strDictionaryName = dictionaryName;
    m_strDefinitionName = definitionName;
}

void CDocumentItem::SetElementInfo(int elementType, const std::string& elementName,
                                   const std::string& labelPath, const std::string& namePath, BOOL noted) {
    m_nElementType = elementType;
    m_strElementName = elementName;
    m_strLabelPath = labelPath;
    m_strNamePath = namePath;
    m_bNoted = noted;
}

void CDocumentItem::SetProperties(char dataTypeClass, int minLength, int maxLength, char requirement,
                                  const std::string* firstExtra, const std::string* secondExtra,
                                  int userValue) {
    m_chDataTypeClass = dataTypeClass;
    m_nMinLength = minLength;
    m_nMaxLength = maxLength;
    m_chRequirement = requirement;
    // The text is copied, so the caller's string may go afterwards; nullptr also clears a text
    // from an earlier call.
    m_strFirstExtra = firstExtra ? *firstExtra : std::string();
    m_strSecondExtra = secondExtra ? *secondExtra : std::string();
    m_nUserValue = userValue;
}
