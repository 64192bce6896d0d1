// CMapItem: one use of an element of a document definition as a data transformation map sees it, built by
// the definition while it walks itself for a map and shared, by reference count, by the map nodes that stand
// for it. The five element attributes travel with the item for display; the map does not interpret them.
#pragma once

#include "editor/Occurrence.h"
#include "platform/base/Object.h"

#include <string>

class CMapItem : public CObject {
    DECLARE_DYNCREATE(CMapItem)

public:
    CMapItem() = default;

    void SetIdentity(int number, int parentNumber, int kind, int kindNameId, const std::string& syntax,
                     const std::string& dictionaryName, const std::string& documentName,
                     const std::string& name, const std::string& description, int position,
                     const std::string& displayText, const std::string& secondDisplayText, BOOL error);
    // The element's data type class, minimum length, maximum length, requirement character and user value.
    void SetElementAttributes(char usageChar, int attribute1, int typeData, char flagChar, int attribute2);
    // Stores the kind; when it is not 0 also the source (the occurrence mode) and the maximum use, and the
    // repeating flag only when the source is 0.
    void SetOccurrence(int occurrenceKind, int occurrenceSource, BOOL repeating, int maxUse) {
        m_occurrence.Set(occurrenceKind, occurrenceSource, repeating, maxUse);
    }

    CMapItem* AddRef();
    // Drops one reference; below 1 the item deletes itself and nullptr comes back.
    CMapItem* Release();

    int GetNumber() const { return m_nNumber; }
    int GetParentNumber() const { return m_nParentNumber; }
    int GetKind() const { return m_nKind; }
    int GetKindNameId() const { return m_nKindNameId; }
    int GetPosition() const { return m_nPosition; }
    std::string GetSyntax() const { return m_strSyntax; }
    std::string GetDictionaryName() const { return m_strDictionaryName; }
    std::string GetDocumentName() const { return m_strDocumentName; }
    std::string GetName() const { return m_strName; }
    std::string GetDescription() const { return m_strDescription; }
    // The display text for flag 1, the second display text for flag 0.
    std::string GetDisplayText(BOOL first) const { return first ? m_strDisplayText : m_strSecondDisplayText; }
    BOOL HasError() const { return m_bError; }
    char GetUsageChar() const { return m_chUsage; }
    int GetAttribute1() const { return m_nAttribute1; }
    int GetTypeData() const { return m_nTypeData; }
    char GetFlagChar() const { return m_chFlag; }
    int GetAttribute2() const { return m_nAttribute2; }
    int GetOccurrenceKind() const { return m_occurrence.memberType; }
    int GetOccurrenceSource() const { return m_occurrence.mode; }
    BOOL IsRepeating() const { return m_occurrence.repeating; }
    int GetMaxUse() const { return m_occurrence.maxUse; }
    int GetRefCount() const { return m_nRefCount; }

private:
    int m_nNumber = -1;
    int m_nParentNumber = -1;
    int m_nRefCount = 0;
    int m_nKindNameId = 0;
    int m_nKind = 0;
    int m_nPosition = -1;
    std::string m_strSyntax;
    std::string m_strDictionaryName;
    std::string m_strDocumentName;
    std::string m_strName;
    std::string m_strDescription;
    std::string m_strDisplayText;
    std::string m_strSecondDisplayText;
    BOOL m_bError = FALSE;
    char m_chUsage = ' ';
    int m_nAttribute1 = 0;
    int m_nTypeData = 0;
    char m_chFlag = ' ';
    int m_nAttribute2 = 0;
    // The source (the occurrence mode of the use) is 0 until an occurrence is set.
    Occurrence m_occurrence{1, 0, FALSE, 1};
};
