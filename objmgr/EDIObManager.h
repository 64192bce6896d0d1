// CEDIObManager: the document that drives one stored object. It binds the object to a system, keeps the
// editable and modified flags the object reads, and saves the object tree inside one transaction of the
// system: validation first, then the writes, then a commit and the rows' settling, or a rollback that
// leaves the database as it was and the rows' marks in place for another attempt.
#pragma once

#include "core/EDIObject.h"
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CEDILogicalDB;

class CEDIObManager {
public:
    CEDIObManager();
    virtual ~CEDIObManager();
    CEDIObManager(const CEDIObManager&) = delete;
    CEDIObManager& operator=(const CEDIObManager&) = delete;

    // Creates the managed object of the type through the factory and binds it to the system; a given
    // owner object is attached to the document. FALSE when the object cannot be made or bound.
    BOOL Init(CEDILogicalDB* system, int objectType, CEDIObject* owner);
    CEDIObject* GetObject() const { return m_pObject.get(); }
    EDIObjectContext* GetContext() { return &m_context; }

    BOOL SaveObject(BOOL unlock, BOOL checkConnection);
    // Saves a modified, editable document (closing it when asked); TRUE when there was nothing to save.
    BOOL QuerySaveObject(BOOL closing, BOOL flag);

    void DetachObject(CEDIObject* object);
    BOOL IsAttachedOnce() const { return m_attached.size() < 2; }
    BOOL IsEditable() const { return m_bEditable; }
    void SetEditable(BOOL editable) { m_bEditable = editable; }
    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

private:
    EDIObjectContext m_context;
    std::unique_ptr<CEDIObject> m_pObject;
    std::vector<CEDIObject*> m_attached;
    BOOL m_bEditable = TRUE;
    BOOL m_bModified = FALSE;
};
