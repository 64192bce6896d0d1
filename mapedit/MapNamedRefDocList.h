// CMapNamedRefDocList: the EDIMAPREF rows of one map, each filed by its key (a variable under its TYPE, a
// path under the decimal PARENTID of its document: "L\ORDERNO", "3\ST\BEG\\") and by its UNIQUEID. Keys
// compare exactly. The rows belong to the child object the list opened.
//
// The editor's base names some members differently: AcceptRow is Accept, CreateRow is CreateNewRow,
// StopLoading is Cancel.
#pragma once

#include "editor/DocumentList.h"

#include <string>
#include <unordered_map>

class CMapNamedRefDocList : public CDocumentList {
    DECLARE_DYNCREATE(CMapNamedRefDocList)

public:
    // The rows stay the map row's, so the map's save writes the references the editor adds.
    CMapNamedRefDocList() { LeaveChildWithOwner(); }

    // Binds the list to the progress window and to the references of the map row.
    BOOL Init(CWnd* progress, CEDIObRow* mapRow);
    BOOL Load() override;
    BOOL RemoveAll() override;
    // Files the row under both its key and its UNIQUEID, which raises the highest id.
    BOOL AddRow(CEDIObRow* row) override;
    // Replaces the name with the row's key (made of its PATH and TYPE or PARENTID).
    BOOL Accept(std::string& name, CEDIObRow* row) override;

    BOOL MakeKey(const std::string& path, const std::string& type);
    BOOL MakeKey(const std::string& path, int parentId);
    // Splits the key text at its first backslash: "L", "G" or "S" give that TYPE and PARENTID 0, any other
    // prefix TYPE "P" and the prefix as PARENTID.
    BOOL SplitKey(std::string& path, std::string& type, int& parentId);
    const std::string& GetKeyText() const { return m_strKey; }
    void SetKeyText(const std::string& key) { m_strKey = key; }

    using CDocumentList::Contains;
    using CDocumentList::GetFirst;
    using CDocumentList::GetNext;
    using CDocumentList::Lookup;
    using CDocumentList::Remove;
    BOOL Lookup(const std::string& path, const std::string& type, CEDIObRow*& row, BOOL& found);
    BOOL Lookup(const std::string& path, int parentId, CEDIObRow*& row, BOOL& found);
    BOOL Contains(const std::string& path, const std::string& type, BOOL& found);
    BOOL Contains(const std::string& path, int parentId, BOOL& found);
    BOOL LookupById(int id, CEDIObRow*& row, BOOL& found) const;
    BOOL LookupPathById(int id, std::string& path, BOOL& found) const;
    BOOL Remove(const std::string& path, const std::string& type);
    BOOL Remove(const std::string& path, int parentId);
    BOOL RemoveById(int id);
    // Iterates the rows; with a row, its key split into path, TYPE and PARENTID.
    BOOL GetFirst(CEDIObRow*& row, std::string& path, std::string& type, int& parentId);
    BOOL GetNext(CEDIObRow*& row, std::string& path, std::string& type, int& parentId);

    // The highest id + 1, which becomes the highest id.
    int NextId() { return ++m_nHighestId; }
    int GetHighestId() const { return m_nHighestId; }

private:
    // Builds the key of a stored row from its TYPE and the given path.
    BOOL MakeRowKey(const std::string& path, CEDIObRow* row);
    BOOL RemoveKey();
    BOOL SplitCurrent(CEDIObRow* row, std::string& path, std::string& type, int& parentId);

    int m_nHighestId = 0;
    std::unordered_map<int, CEDIObRow*> m_byId;
    std::string m_strKey;
    std::string m_strPrefix;
};
