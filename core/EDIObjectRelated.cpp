// CEDIObject: the object managers an object creates for its relations or for any object type, selected
// by key values, and the related managers it keeps until they are saved.
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/ObjectManager.h"
#include "core/TypedValue.h"
#include "services/RetryLoop.h"

#include <algorithm>
#include <memory>

// Removes the pointer from the list without deleting the manager. A manager that was not kept
// changes nothing.
void CEDIObject::Unkeep(const IObjectManager* manager) {
    m_relatedManagers.erase(std::remove(m_relatedManagers.begin(), m_relatedManagers.end(), manager),
                            m_relatedManagers.end());
}

// Creates a manager for the child type, fills one value per key field through fill, and sets these
// as its selection. The caller owns the result; m_relatedManagers holds a plain pointer to it.
// Each retry starts over with a new manager and empty lists.
template <class Fill>
IObjectManager* CEDIObject::BuildManager(CEDILogicalDB* system, int objectType, BOOL keep,
                                         const std::vector<int>& fields, BOOL withEntry, Fill&& fill) {
    for (;;) {
        // Declared outside the try block, so that the handler can still free the values and
        // destroy the manager.
        std::unique_ptr<IObjectManager> manager;
        std::vector<void*> values;
        std::vector<int> types;
        try {
            manager = MakeObjectManager();
            if (!manager || !manager->Init(system, objectType, keep ? this : nullptr))
                return nullptr;
            // From here on each failing path has to call Unkeep before the manager is destroyed,
            // or the list would hold a dangling pointer.
            if (keep)
                m_relatedManagers.push_back(manager.get());
            // The value types come from the child's own fields, which is why the manager must be
            // initialised first.
            const CEDIObject& child = *manager->GetObject();
            BOOL filled = TRUE;
            for (std::size_t i = 0; filled && i < fields.size(); ++i) {
                const int type = child.GetFieldType(fields[i]);
                types.push_back(type);
                // The slot is added before the allocation, so a failing push_back cannot lose an
                // allocated value.
                values.push_back(nullptr);
                values.back() = AllocTypedValue(type, 0);
                filled = fill(i, type, values.back());
            }
            const std::vector<const void*> given(values.begin(), values.end());
            // A fill that failed skips the selection altogether. Without an entry, the key fields
            // are set but no key values are added.
            const BOOL selected = filled && manager->InitSelectionKeys(&fields, &types, TRUE) &&
                                  (!withEntry || manager->AddSelection(given));
            // The values belong to this function and are freed on success and failure alike.
            FreeTypedValueArray(values, types);
            if (selected)
                return manager.release();
            Unkeep(manager.get());
            return nullptr;
        } catch (...) {
            FreeTypedValueArray(values, types);
            // The manager is off the list and destroyed before the error is reported, so nothing
            // of the failed attempt is left while the user answers.
            Unkeep(manager.get());
            manager.reset();
            if (ReportCurrentException(kSourceName, __LINE__) != IDRETRY)
                return nullptr;
        }
    }
}

// Each child key takes its value from the first source that has one: the caller's values, the
// constant of the link, then the parent row's field. The relation has to be a valid index, as it
// is not checked here.
IObjectManager* CEDIObject::CreateRelatedManager(int relation, BOOL keep, CEDIObRow* row,
                                                 const std::vector<const void*>* values,
                                                 const std::vector<int>* types) {
    const RelationDesc& desc = m_relations[relation];
    std::vector<int> fields;
    for (const KeyLink& link : desc.keyMap)
        fields.push_back(link.childField);
    return BuildManager(GetLogicalDB(), desc.childType, keep, fields, row != nullptr,
                        [&](std::size_t i, int type, void* value) {
                            const KeyLink& link = desc.keyMap[i];
                            // A null entry falls through to the next source. With the values
                            // {null, x}, key 0 comes from its constant or the parent row, and key
                            // 1 from x, converted from types[1].
                            if (values && types && i < values->size() && (*values)[i])
                                return ConvertTypedValue(type, value, (*types)[i], (*values)[i]);
                            if (link.constant)
                                return ConvertTypedValue(type, value, link.constantType, link.constant);
                            if (row && link.parentField >= 0)
                                return ConvertTypedValue(type, value, GetFieldType(link.parentField),
                                                         row->GetValue(link.parentField));
                            return TRUE; // no value for this entry: it stays empty
                        });
}

// The type lists of this call run parallel: fields, types and values need an entry at each
// position.
IObjectManager* CEDIObject::CreateManagerForType(CEDILogicalDB* system, int objectType, BOOL keep,
                                                 const std::vector<const void*>* values,
                                                 const std::vector<int>& fields,
                                                 const std::vector<int>& types) {
    const std::vector<int> noFields;
    // Without values the field list is empty, so the fill function, which dereferences values, is
    // not called.
    return BuildManager(system, objectType, keep, values ? fields : noFields, values != nullptr,
                        [&](std::size_t i, int type, void* value) {
                            return ConvertTypedValue(type, value, types[i], (*values)[i]);
                        });
}

BOOL CEDIObject::NewRelatedObject(int relation, BOOL keep, const std::vector<const void*>& keyValues,
                                  const std::vector<int>& keyFields, const std::vector<int>& keyTypes) {
    std::unique_ptr<IObjectManager> manager;
    // Only the creation can be repeated. A null manager without an exception ends the call below.
    if (!RunWithRetry(kSourceName, __LINE__, [&] {
            manager = MakeObjectManager();
            return TRUE;
        }))
        return FALSE;
    if (!manager)
        return FALSE;
    // Entered before Init and OpenObject, so a failure in either has to take it off again.
    if (keep)
        m_relatedManagers.push_back(manager.get());
    if (manager->Init(GetLogicalDB(), m_relations[relation].childType, keep ? this : nullptr) &&
        manager->OpenObject(&keyValues, &keyFields, &keyTypes, TRUE)) {
        manager.release(); // the editor window's document from now on
        return TRUE;
    }
    // The manager is destroyed on return, so its pointer has to leave the list first.
    Unkeep(manager.get());
    return FALSE;
}

BOOL CEDIObject::OpenRelatedObject(int relation, BOOL keep, CEDIObRow* row,
                                   const std::vector<const void*>* values, const std::vector<int>* types) {
    std::unique_ptr<IObjectManager> manager(CreateRelatedManager(relation, keep, row, values, types));
    if (manager && manager->OnOpenDocument(nullptr)) {
        manager.release(); // the editor window's document from now on
        return TRUE;
    }
    // Also reached with a null manager, for which the list has nothing to remove.
    Unkeep(manager.get());
    return FALSE;
}

// The manager lives for this call alone: it is created with keep off and destroyed on return, so
// no Unkeep is needed.
BOOL CEDIObject::CreateStandardForRelation(int relation, CEDIObRow* row,
                                           const std::vector<const void*>* values,
                                           const std::vector<int>* types) {
    // A kind without a standard relation (-1) has nothing to create a standard from.
    if (relation < 0 || relation >= static_cast<int>(m_relations.size()))
        return FALSE;
    std::unique_ptr<IObjectManager> manager(CreateRelatedManager(relation, FALSE, row, values, types));
    return manager && manager->CreateStandardFromADF();
}
