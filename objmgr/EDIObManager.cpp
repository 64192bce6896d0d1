#include "objmgr/EDIObManager.h"

#include "core/EDILogicalDB.h"
#include "core/ObjectFactory.h"

CEDIObManager::CEDIObManager() = default;

CEDIObManager::~CEDIObManager() {
    for (CEDIObject* owner : m_attached)
        owner->ForgetRelatedManager(this);
    m_pObject.reset();
}

BOOL CEDIObManager::Init(CEDILogicalDB* system, int objectType, CEDIObject* owner) {
    m_context.manager = this;
    m_context.system = system;
    m_pObject.reset(CreateEDIObject(objectType));
    if (!m_pObject || !m_pObject->Create(&m_context, objectType, nullptr, nullptr, TRUE)) {
        m_pObject.reset();
        return FALSE;
    }
    if (owner)
        m_attached.push_back(owner);
    return TRUE;
}

BOOL CEDIObManager::SaveObject(BOOL unlock, BOOL checkConnection) {
    CEDILogicalDB& system = *m_context.system;
    if (checkConnection && !system.CheckConnection())
        return FALSE;
    CEDIObject& object = *m_pObject;
    if (!object.SetKeysFromParent() || !object.ValidateModifiedFields() || !object.ValidateAll())
        return FALSE;
    object.CloseSet();
    object.CloseChildSets();
    if (!system.BeginTrans())
        return FALSE;
    if (!object.Save(unlock)) {
        system.Rollback();
        return FALSE;
    }
    if (!system.CommitTrans())
        return FALSE;
    SetModifiedFlag(FALSE);
    return object.CommitRows();
}

BOOL CEDIObManager::QuerySaveObject(BOOL closing, BOOL) {
    if (!m_bModified || !m_bEditable)
        return TRUE;
    return SaveObject(closing, TRUE);
}

void CEDIObManager::DetachObject(CEDIObject* object) {
    for (auto it = m_attached.begin(); it != m_attached.end(); ++it) {
        if (*it == object) {
            m_attached.erase(it);
            return;
        }
    }
}
