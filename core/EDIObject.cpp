// CEDIObject: binding to the object type's descriptor and recordset, destruction, and the small queries
// the editors use.
#include "core/EDIObject.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/ObjectManager.h"
#include "core/TableRegistry.h"
#include "core/TypedValue.h"
#include "core/rules/Validate.h"
#include "services/RetryLoop.h"

// Ties one object type's descriptor to a recordset and to the neighbours of an object in a tree of
// rows, child objects and managers. Create binds through a context, which lends the set, while
// Init builds a private set; both look up the descriptor first and then let BindFields fill the
// per-field arrays that later queries index. Conversions, captions and key tests go through the
// bound set, so they need a successful bind. The destructor undoes the links in both directions
// and gives back or deletes the set, depending on how it was obtained.
IMPLEMENT_DYNCREATE(CEDIObject, CObject)

CEDIObject::CEDIObject() = default;

CEDIObject::~CEDIObject() {
    if (m_pParentRow)
        m_pParentRow->ForgetChild(this);
    if (m_pParentObject) {
        for (int r = 0; r < int(m_pParentObject->m_childObjects.size()); ++r)
            if (m_pParentObject->m_childObjects[r] == this)
                m_pParentObject->m_childObjects[r] = nullptr;
    }
    // Each slot is emptied before its child is deleted, because a child whose parent object is
    // this one searches these same slots in its own destructor.
    for (CEDIObject*& child : m_childObjects) {
        CEDIObject* owned = child;
        child = nullptr;
        delete owned;
    }
    m_childObjects.clear();
    for (IObjectManager* manager : m_relatedManagers)
        if (manager)
            manager->DetachObject(this);
    m_relatedManagers.clear();
    FreeRows();
    FreeFilterValues();
    for (CValidate* validator : m_validators)
        delete validator;
    m_validators.clear();
    delete m_pExportKey;
    m_pExportKey = nullptr;
    // A set obtained in Create belongs to the context's system and is closed and handed back; one
    // made by Init has no context and is deleted here.
    if (m_pSet) {
        if (m_pContext) {
            m_pSet->Close();
            m_pContext->system->ReleaseSet(m_pSet);
        } else {
            delete m_pSet;
        }
        m_pSet = nullptr;
    }
}

// ---- binding ----

BOOL CEDIObject::LookUpDescriptor(int objectType) {
    m_pDesc = FindObjDesc(objectType);
    if (!m_pDesc)
        return FALSE;
    m_fields = m_pDesc->fields;
    m_relations = m_pDesc->relations;
    m_nFieldCount = int(m_fields.size());
    return TRUE;
}

// Validators are owned and deleted, but child slots are merely dropped, so this must run while no
// child objects hang on them.
void CEDIObject::ClearBinding() {
    m_keyFields.clear();
    m_keyTypes.clear();
    m_fieldTypes.clear();
    m_boundFlags.clear();
    m_childObjects.clear();
    for (CValidate* validator : m_validators)
        delete validator;
    m_validators.clear();
}

// Builds the arrays in step with m_fields: entry i of the types, bound flags and validators
// belongs to field i, with a null validator where there are no rules or none are wanted. Each
// retry starts from a cleared binding, so a half-finished attempt leaves no duplicate entries.
BOOL CEDIObject::BindFields(BOOL withValidators) {
    for (;;) {
        // Owns a validator until m_validators has taken it, so the handler can delete one whose
        // rules or push_back threw.
        CValidate* building = nullptr;
        try {
            ClearBinding();
            GetTypeName();
            std::vector<int> keyColumns;
            if (!m_pSet->GetKeyColumns(keyColumns))
                return FALSE;
            for (int column : keyColumns) {
                const int field = FindField(column);
                // A key column that no field maps to is skipped. With key columns 0 and 3, and
                // only column 3 mapped, by field 1, m_keyFields becomes {1}.
                if (field < 0)
                    continue;
                m_keyFields.push_back(field);
                m_keyTypes.push_back(m_fields[field].field.type);
            }
            for (const FieldMapEntry& entry : m_fields) {
                m_fieldTypes.push_back(entry.field.type);
                m_boundFlags.push_back(0);
                CValidate* validator = nullptr;
                if (withValidators && !entry.field.rules.empty()) {
                    building = new CValidate;
                    if (!building->AddRules(entry.field.rules)) {
                        delete building;
                        ClearBinding();
                        return FALSE;
                    }
                    validator = building;
                }
                m_validators.push_back(validator);
                building = nullptr;
            }
            m_nExportFieldCount = int(m_pDesc->exportOrder.size());
            m_nRelationCount = int(m_relations.size());
            // Child slots exist only after a bind with validators; after Init, GetChildObject
            // returns null for every relation.
            if (withValidators)
                m_childObjects.assign(m_relations.size(), nullptr);
            return TRUE;
        } catch (...) {
            delete building;
            ClearBinding();
            if (ReportCurrentException(kSourceName, __LINE__) != IDRETRY)
                return FALSE;
        }
    }
}

BOOL CEDIObject::Create(EDIObjectContext* context, int objectType, CEDIObRow* parentRow, CEDIObject* root,
                        BOOL lockable) {
    m_pContext = context;
    m_nObjectType = objectType;
    m_pManager = context ? context->manager : nullptr;
    m_bLockable = lockable;
    // Without a root the object becomes its own root, and a parent row passed along with it is
    // ignored.
    if (root) {
        m_pRoot = root;
        m_pParentRow = parentRow;
    } else {
        m_pRoot = this;
        m_pParentRow = nullptr;
    }
    BOOL bound = context && context->system && LookUpDescriptor(objectType);
    if (bound) {
        m_pSet = context->system->GetSet(objectType);
        bound = m_pSet && BindFields(TRUE);
    }
    // Pointers to the set and context are cleared after a failed bind, so the destructor does not
    // release the set a second time.
    if (!bound) {
        if (m_pSet && m_pContext)
            m_pContext->system->ReleaseSet(m_pSet);
        m_pSet = nullptr;
        m_pContext = nullptr;
        ClearBinding();
    }
    return bound;
}

BOOL CEDIObject::Init(int objectType) {
    m_nObjectType = objectType;
    m_pRoot = this;
    if (!LookUpDescriptor(objectType) || !FindTableDesc(objectType))
        return FALSE;
    const BOOL made = RunWithRetry(kSourceName, __LINE__, [&] {
        m_pSet = new CEDIObSet(objectType);
        return TRUE;
    });
    if (made && BindFields(FALSE))
        return TRUE;
    delete m_pSet;
    m_pSet = nullptr;
    return FALSE;
}

// ---- queries ----

std::string CEDIObject::GetTypeName() {
    if (m_strTypeName.empty())
        m_strTypeName = GetObjectDisplayName(m_nObjectType);
    return m_strTypeName;
}

// Joins the values with two spaces and stops at the shorter of the two lists: "A1" and "7" give
// "A1  7". An empty leading value adds no separator. The text is cleared on each attempt so a
// retry does not append to a partial result.
std::string CEDIObject::FormatKeyValues(const std::vector<const void*>& values,
                                        const std::vector<int>& types) const {
    std::string text;
    RunWithRetry(kSourceName, __LINE__, [&] {
        text.clear();
        for (std::size_t i = 0; i < values.size() && i < types.size(); ++i) {
            if (!text.empty())
                text += "  ";
            text += FormatTypedValue(types[i], values[i], FALSE);
        }
        return TRUE;
    });
    return text;
}

// A null row means the current row; with neither, the result is empty.
std::string CEDIObject::GetKeyText(CEDIObRow* row) {
    if (!row)
        row = m_pCurrentRow;
    if (!row)
        return {};
    std::vector<const void*> values;
    for (int field : m_keyFields)
        values.push_back(row->GetValue(field));
    return FormatKeyValues(values, m_keyTypes);
}

std::string CEDIObject::GetFieldCaption(int field) const {
    if (const char* caption = m_fields[field].field.caption)
        return caption;
    return m_pSet->GetColumnLabel(m_fields[field].column);
}

std::string CEDIObject::GetTableName(BOOL qualified) {
    return m_pSet->GetTableName(qualified);
}

BOOL CEDIObject::IsKeyField(int field) const {
    return m_pSet->IsKeyColumn(m_fields[field].column);
}

int CEDIObject::FindField(int column) const {
    for (int f = 0; f < m_nFieldCount; ++f)
        if (m_fields[f].column == column)
            return f;
    return -1;
}

BOOL CEDIObject::GetKeyFields(std::vector<int>& fields) const {
    return RunWithRetry(kSourceName, __LINE__, [&] {
        fields.clear();
        fields = m_keyFields;
        return TRUE;
    });
}

// Despite the name, this yields the type codes of the key fields, in the same order as
// GetKeyFields.
BOOL CEDIObject::GetKeyColumnIds(std::vector<int>& types) const {
    return RunWithRetry(kSourceName, __LINE__, [&] {
        types.clear();
        types = m_keyTypes;
        return TRUE;
    });
}

// The root asks its manager and is editable without one. Any other object is refused while
// browsing, then follows its parent object, or failing that its parent row, up the tree.
BOOL CEDIObject::IsEditable() const {
    if (m_pRoot == this)
        return m_pManager ? m_pManager->IsEditable() : TRUE;
    if (m_nOperation == opBrowse)
        return FALSE;
    if (m_pParentObject)
        return m_pParentObject->IsEditable();
    return m_pParentRow ? m_pParentRow->IsEditable() : TRUE;
}

// Setting the flag is passed up to the manager; clearing it goes down to the children of editable
// rows with data, and the manager is not told.
void CEDIObject::SetModified(BOOL modified) {
    m_bModified = modified;
    if (modified) {
        if (m_pManager)
            m_pManager->SetModifiedFlag(TRUE);
        return;
    }
    for (CEDIObRow* row : m_rows)
        if (row->IsEditable() && row->HasData())
            row->ClearChildrenModified();
}

BOOL CEDIObject::AnyChildModified() {
    for (CEDIObRow* row : m_rows)
        if (!row->IsGone() && row->IsEditable() && row->HasData() && row->AnyChildModified())
            return TRUE;
    return FALSE;
}

int CEDIObject::GetCommentField() const {
    for (int f = 0; f < m_nFieldCount; ++f)
        if (IsFieldBound(f) && (m_fields[f].field.flags & FIELD_COMMENT))
            return f;
    return -1;
}

// Passing an output pointer makes SetFieldValue allocate a separate value, so the column's buffer
// and changed flag stay untouched. The caller receives that value, typed as the column, or as
// tcText when the field has no column. On failure in the column path converted stays null.
BOOL CEDIObject::ConvertForColumn(int column, int sourceType, const void* value, void*& converted,
                                  std::string* text) {
    converted = nullptr;
    if (column != FIELD_NO_COLUMN)
        return m_pSet->SetFieldValue(column, sourceType, value, &converted, text);
    return RunWithRetry(kSourceName, __LINE__, [&] {
        std::string plain;
        ConvertTypedValue(tcText, &plain, sourceType, value);
        converted = AllocTypedValue(tcText, 0);
        ConvertTypedValue(tcText, converted, tcText, &plain);
        if (text)
            *text = plain;
        return TRUE;
    });
}

int CEDIObject::GetFieldColumnType(int field) const {
    return m_pSet->GetColumnType(m_fields[field].column);
}

BOOL CEDIObject::IsAlwaysValidated(int field) const {
    return (m_fields[field].field.flags & FIELD_ALWAYS_VALIDATED) != 0;
}

// FALSE can mean either that the field has no exit or that the exit itself returned FALSE.
BOOL CEDIObject::CallSetExit(int field, int fieldType, void* value, int sourceType, const void* source) {
    const FieldSetExit exit = m_fields[field].field.setExit;
    return exit ? exit(field, fieldType, value, sourceType, source) : FALSE;
}

// ---- the object tree ----

void CEDIObject::SetParentObject(CEDIObject* object) {
    // An object has either a parent row or a parent object, and this drops the row. The parent's
    // slot is not filled here; that is SetChildObject's part.
    m_pParentRow = nullptr;
    m_pParentObject = object;
}

CEDIObject* CEDIObject::GetChildObject(int relation) const {
    return relation >= 0 && relation < int(m_childObjects.size()) ? m_childObjects[relation] : nullptr;
}

// An index outside the slots is ignored. A replaced child is not deleted, yet whatever remains in
// a slot is deleted with this object.
void CEDIObject::SetChildObject(int relation, CEDIObject* object) {
    if (relation >= 0 && relation < int(m_childObjects.size()))
        m_childObjects[relation] = object;
}

int CEDIObject::GetSelfRelation() const {
    for (int r = 0; r < m_nRelationCount; ++r)
        if (m_relations[r].flags & RELATION_SELF)
            return r;
    return -1;
}

// Slots are nulled rather than erased, so loops over m_relatedManagers keep valid iterators and
// must skip nulls.
void CEDIObject::ForgetRelatedManager(const IObjectManager* manager) {
    for (IObjectManager*& slot : m_relatedManagers)
        if (slot == manager)
            slot = nullptr;
}

// Saves the managers opened from the rows first, then the object's own, stopping at the first
// refusal. Managers already finished and deleted by then have null slots, so another attempt
// passes over them.
BOOL CEDIObject::SaveRelatedManagers() {
    // The set runs waiting messages after each write, and one of those could lead back here; a
    // save is refused while that is going on.
    if (m_pSet->IsPumping())
        return FALSE;
    for (CEDIObRow* row : m_rows)
        if (row->HasData() && !row->SaveChildManagers())
            return FALSE;
    for (IObjectManager*& manager : m_relatedManagers) {
        if (!manager)
            continue;
        if (!manager->QuerySaveObject(TRUE, TRUE))
            return FALSE;
        // The slot is emptied before the delete so the list does not hold a dangling pointer.
        // Managers attached more than once are left alive and only dropped from the list at the
        // end.
        if (manager->IsAttachedOnce()) {
            IObjectManager* done = manager;
            manager = nullptr;
            delete done;
        }
    }
    m_relatedManagers.clear();
    return TRUE;
}
