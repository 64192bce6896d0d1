// CDocumentList: the rows of one child relation of an owner row, by the text of one of their columns (a row
// of a name seen before replaces the earlier one). It loads with progress reporting and can be stopped
// between rows; the rows belong to the child object the list opened and keeps.
//
// The map editor's own description names some of these members differently: AcceptRow is Accept,
// CreateRow is CreateNewRow, StopLoading is Cancel.
#pragma once

#include "platform/base/Object.h"

#include <map>
#include <memory>
#include <string>

class CEDIObject;
class CEDIObRow;
class CWnd;

class CDocumentList : public CObject {
    DECLARE_DYNCREATE(CDocumentList)

public:
    CDocumentList();
    ~CDocumentList() override;

    // Binds the list to the progress window (receives WM_DOCDEF_LOADITEM with each name), the owner row, the
    // child relation and the column of the name; a list that held rows is emptied first.
    virtual BOOL Init(CWnd* progress, CEDIObRow* ownerRow, int relation, int nameColumn);
    virtual BOOL Contains(const std::string& name, BOOL& found) const;
    // Files the row under the key Accept makes of the text of its name column; Accept's answer.
    virtual BOOL AddRow(CEDIObRow* row);
    virtual BOOL Remove(const std::string& name);
    virtual BOOL Lookup(const std::string& name, CEDIObRow*& row, BOOL& found) const;
    // Iterate in the list's own order; at the end the row is nullptr. Without a name output the name goes to
    // the current name.
    virtual BOOL GetFirst(CEDIObRow*& row, std::string* name);
    virtual BOOL GetNext(CEDIObRow*& row, std::string* name);
    // Empties the list, deletes the child object and clears the loaded state.
    virtual BOOL RemoveAll();
    // Opens the relation from the owner row and adds its rows until the end, a failure or Cancel. FALSE (and
    // an empty list) when the relation could not be opened or a row failed; a cancelled load keeps the rows
    // read so far and counts as loaded.
    virtual BOOL Load();
    virtual BOOL CreateNewRow(CEDIObRow*& row, BOOL markOwner);
    // Whether the row is to be filed, and under which key: a subclass may turn the name into a key of its
    // own. The base takes every row under its name.
    virtual BOOL Accept(std::string& name, CEDIObRow* row);

    // Stops a running Load before its next row; at other times it does nothing.
    void Cancel();
    BOOL IsLoaded() const { return m_bLoaded; }
    BOOL IsLoading() const { return m_bLoading; }
    int GetCount() const { return int(m_rows.size()); }
    const std::string& GetCurrentName() const { return m_strCurrentName; }
    // The child object stays the owner row's (which saves and frees it with itself) instead of the list's:
    // for lists whose new rows are written when the owner saves its children.
    void LeaveChildWithOwner() { m_bChildStaysWithOwner = TRUE; }

private:
    std::map<std::string, CEDIObRow*> m_rows;
    CEDIObRow* m_pOwnerRow = nullptr;
    int m_nNameColumn = 0;
    int m_nRelation = 0;
    BOOL m_bLoaded = FALSE;
    BOOL m_bInitialised = FALSE;
    BOOL m_bCancel = FALSE;
    BOOL m_bLoading = FALSE;
    BOOL m_bChildStaysWithOwner = FALSE;
    std::map<std::string, CEDIObRow*>::const_iterator m_next;
    CWnd* m_pProgressWnd = nullptr;
    std::string m_strCurrentName;
    // The object the rows live in, and the same object when the list owns it (one that the owner row's
    // object holds stays that object's).
    CEDIObject* m_pChildObject = nullptr;
    std::unique_ptr<CEDIObject> m_pOwnedChild;
};
