/*
 * Fills a map item with its identity and attributes and ends its life by reference count. A new
 * item starts at zero, so its first holder must call AddRef too, and the item must be created with
 * new because Release deletes it.
 */
#include "editor/MapItem.h"

IMPLEMENT_DYNCREATE(CMapItem, CObject)

void CMapItem::SetIdentity(int number, int parentNumber, int kind, int kindNameId, const std::string& syntax,
                           const std::string& dictionaryName, const std::string& documentName,
                           const std::string& name, const std::string& description, int position,
                           const std::string& displayText, const std::string& secondDisplayText, BOOL error) {
    m_nNumber = number;
    m_nParentNumber = parentNumber;
    m_nKind = kind;
    m_nKindNameId = kindNameId;
    m_strSyntax = syntax;
    m_strDictionaryName = dictionaryName;
    m_strDocumentName = documentName;
    m_strName = name;
    m_strDescription = description;
    m_nPosition = position;
    m_strDisplayText = displayText;
    m_strSecondDisplayText = secondDisplayText;
    m_bError = error;
}

void CMapItem::SetElementAttributes(char usageChar, int attribute1, int typeData, char flagChar,
                                    int attribute2) {
    m_chUsage = usageChar;
    m_nAttribute1 = attribute1;
    m_nTypeData = typeData;
    m_chFlag = flagChar;
    m_nAttribute2 = attribute2;
}

CMapItem* CMapItem::AddRef() {
    ++m_nRefCount;
    return this;
}

CMapItem* CMapItem::Release() {
    // From 2 the count drops to 1 and the item comes back; from 1 it drops to 0 and the item is
    // gone. A caller that stores the result over its pointer is left with null, not a dangling
    // address.
    if (--m_nRefCount >= 1)
        return this;
    delete this;
    return nullptr;
}
