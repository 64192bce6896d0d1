// What registered windows need of the application state and the configuration agent: registration under
// a kind and a name, and storing and restoring their per-user state. The application state implements it;
// until one is installed, nothing is registered and no state is kept.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CObject;
struct ObjectNotice;

class IObjectStateRegistry {
public:
    virtual ~IObjectStateRegistry() = default;
    // CAppState::RegisterObject: FALSE only when the entry cannot be made.
    virtual BOOL RegisterObject(CObject* object, int kind, const std::string& name) = 0;
    // CAppState::UnregisterObject.
    virtual void UnregisterObject(CObject* object) = 0;
    // CConfigAgent::SaveObjectState and RestoreObjectState of a registered object.
    virtual void SaveObjectState(CObject* object) = 0;
    virtual void RestoreObjectState(CObject* object) = 0;
    // CAppState::NotifyObjects: hands a change notice to every registered window. A registry without
    // windows has no one to tell.
    virtual void NotifyObjects(ObjectNotice* notice, BOOL send) {}
};

// The installed registry, or nullptr.
IObjectStateRegistry* GetObjectStateRegistry();
void SetObjectStateRegistry(IObjectStateRegistry* registry);
