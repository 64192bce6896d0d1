// IObjectManager: the object manager (the document of an object's editor window and of a list's batch
// operations) as a stored object sees it: the managers the object makes for its relations and keeps until
// they are saved, the editability and modified flag of the object it belongs to, and the save its actions
// end with. The object manager implements it and the composition root installs the maker; until then an
// object can make no manager.
#pragma once

#include "platform/base/Types.h"

#include <functional>
#include <memory>
#include <vector>

class CEDILogicalDB;
class CEDIObject;

class IObjectManager {
public:
    virtual ~IObjectManager() = default;

    // ---- set-up and selection ----
    // Creates the managed object of the type and binds it to the system; a given parent is attached.
    virtual BOOL Init(CEDILogicalDB* system, int objectType, CEDIObject* parent) = 0;
    virtual CEDIObject* GetObject() const = 0;
    // Empties the selection and sets its key columns (fields of the object when byFieldIndex) and types.
    virtual BOOL InitSelectionKeys(const std::vector<int>* keys, const std::vector<int>* types,
                                   BOOL byFieldIndex) = 0;
    virtual BOOL AddSelection(const std::vector<const void*>& keyValues) = 0;
    virtual void DetachObject(CEDIObject* object) = 0;
    // TRUE while no more than one object is attached.
    virtual BOOL IsAttachedOnce() const = 0;

    // ---- opening ----
    // A new object preset with the key values, in its editor window.
    virtual BOOL OpenObject(const std::vector<const void*>* values, const std::vector<int>* fields,
                            const std::vector<int>* types, BOOL byFieldIndex) = 0;
    // The selected object in its editor window.
    virtual BOOL OnOpenDocument(const char* pathName) = 0;
    virtual BOOL CreateStandardFromADF() = 0;

    // ---- editing and the save ----
    virtual BOOL IsEditable() const = 0;
    virtual void SetEditable(BOOL editable) = 0;
    virtual void SetModifiedFlag(BOOL modified) = 0;
    virtual BOOL QuerySaveObject(BOOL finishing, BOOL allowDiscard) = 0;
    virtual BOOL SaveObject(BOOL finishing, BOOL checkConnection) = 0;
};

using ObjectManagerMaker = std::function<std::unique_ptr<IObjectManager>()>;

// The maker the application installs; an empty one removes it.
void SetObjectManagerMaker(ObjectManagerMaker maker);
// A new manager, or nullptr while no maker is installed.
std::unique_ptr<IObjectManager> MakeObjectManager();
