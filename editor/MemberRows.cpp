/*
 * Finds, checks, deletes and re-keys the member rows of an owner. The relations are chosen at
 * construction and may be adjusted with Add and Drop; KeysOf then reads the owner's key texts,
 * which the other methods take back. Each of these works relation by relation: it creates an
 * object of the child kind, filters its recordset by the key texts and runs one query or
 * statement. Key texts are matched to relations by position, so the list must not change between
 * KeysOf and their use.
 */
#include "editor/MemberRows.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <memory>

namespace {
constexpr const char* kModule = "stdmembers";
constexpr UINT kHeldByOther = 11661;

// A plain stored object of the member kind on the owner's system: its recordset writes the statements.
std::unique_ptr<CEDIObject> MemberObject(CEDIObject& owner, int kind) {
    // The new object shares the owner's context, and the caller owns it; null means it could not
    // be created.
    auto members = std::make_unique<CEDIObject>();
    if (!members->Create(owner.GetContext(), kind, nullptr, nullptr, FALSE))
        return nullptr;
    return members;
}

// The member columns a relation's key links fill, and the owner's values for them bound as texts.
BOOL FilterByKeys(CEDIObject& members, const RelationDesc& relation, const std::vector<std::string>& keys) {
    std::vector<int> columns;
    std::vector<const void*> values;
    for (std::size_t i = 0; i < relation.keyMap.size(); ++i) {
        columns.push_back(members.GetFieldColumn(relation.keyMap[i].childField));
        // The addresses point into the caller's key texts, not into local copies, so they stay
        // valid after this function returns.
        values.push_back(&keys[i]);
    }
    CEDIObSet& set = *members.GetObSet();
    // The filter and its values are set in one step, so a repeated attempt sets both again and
    // they cannot get out of step.
    return RunWithRetry(kModule, __LINE__, [&] {
        return set.SetFilter(columns, std::vector<int>(columns.size(), tcText), TRUE) &&
               set.SetParameterValues(values);
    });
}
} // namespace

CMemberRows::CMemberRows(CEDIObject& owner) : m_owner(owner) {
    for (int r = 0; r < owner.GetRelationCount(); ++r) {
        const RelationDesc& relation = owner.GetRelation(r);
        // A relation without key links is left out because its filter would name no column and so
        // would not limit the statement to this owner.
        const bool member = (relation.flags & RELATION_PART) && (relation.flags & RELATION_COPIED) &&
                            !(relation.flags & RELATION_SELF) && !relation.keyMap.empty();
        if (member)
            m_relations.push_back(&relation);
    }
}

CMemberRows::CMemberRows(CEDIObject& owner, std::initializer_list<const RelationDesc*> relations)
    : m_relations(relations), m_owner(owner) {}

void CMemberRows::Drop(int childType) {
    // Removes every relation with this child kind, and later relations move up; call it before
    // KeysOf, or the texts no longer line up.
    std::erase_if(m_relations, [childType](const RelationDesc* relation) { return relation->childType == childType; });
}

CMemberRows::KeyTexts CMemberRows::KeysOf(const CEDIObRow* row) const {
    KeyTexts keys;
    for (const RelationDesc* relation : m_relations) {
        // One inner list per relation, in the order of its key links: relations with one and two
        // links give {{a}, {a, b}}. A relation without links still gets an empty list, which keeps
        // the positions aligned.
        std::vector<std::string>& texts = keys.emplace_back();
        for (const KeyLink& link : relation->keyMap)
            texts.push_back(CtlFieldText(row, link.parentField));
    }
    return keys;
}

BOOL CMemberRows::CheckNoneHeld(const KeyTexts& keys) {
    for (std::size_t r = 0; r < m_relations.size(); ++r) {
        auto members = MemberObject(m_owner, m_relations[r]->childType);
        if (!members)
            return FALSE;
        CEDIObSet& set = *members->GetObSet();
        const int lock = set.GetLockColumn();
        // A kind without a lock column cannot be held, so its rows need no query.
        if (lock < 0)
            continue;
        std::vector<int> columns;
        std::vector<std::string> names;
        if (!set.GetKeyColumns(columns) || !set.GetColumnNames(names))
            return FALSE;
        // The key columns are selected for the message and the lock column for its owner.
        columns.push_back(lock);
        if (!set.SetSelectColumns(columns) || !FilterByKeys(*members, *m_relations[r], keys[r]) ||
            !set.AddFilterText(names[std::size_t(lock)] + " <> ''", {}, FALSE) ||
            !set.Open(CRecordset::forwardOnly, CRecordset::readOnly))
            return FALSE;
        // One held record is enough to refuse, so only the first row is looked at; no row means
        // that this relation is free.
        if (set.IsEOF())
            continue;
        std::vector<void*> values;
        std::vector<int> types;
        if (!set.GetKeyValues(values, types))
            return FALSE;
        const std::string keyText =
            members->FormatKeyValues(std::vector<const void*>(values.begin(), values.end()), types);
        // The values must be freed only after the key text has been formatted from them.
        FreeTypedValueArray(values, types);
        const CEDILogicalDB* system = m_owner.GetLogicalDB();
        GetMessageLog().ReportMessage(kModule, __LINE__, kHeldByOther, set.GetLockOwner(), keyText,
                                      members->GetTypeName(),
                                      system ? system->GetSystemName() : std::string());
        return FALSE;
    }
    return TRUE;
}

BOOL CMemberRows::DeleteAll(const KeyTexts& keys) {
    for (std::size_t r = 0; r < m_relations.size(); ++r) {
        auto members = MemberObject(m_owner, m_relations[r]->childType);
        // Relations are handled in list order and the first failure ends the loop. Deletes already
        // run are not undone here; that is left to the surrounding transaction.
        if (!members || !FilterByKeys(*members, *m_relations[r], keys[r]) ||
            !members->GetObSet()->ExecuteDelete())
            return FALSE;
    }
    return TRUE;
}

BOOL CMemberRows::Rekey(const KeyTexts& oldKeys, const KeyTexts& newKeys) {
    for (std::size_t r = 0; r < m_relations.size(); ++r) {
        const RelationDesc& relation = *m_relations[r];
        auto members = MemberObject(m_owner, relation.childType);
        // The filter takes the old key and the assignments below the new one. When an owner goes
        // from "A" to "B", member rows whose key column holds "A" are given "B".
        if (!members || !FilterByKeys(*members, relation, oldKeys[r]))
            return FALSE;
        CEDIObSet& set = *members->GetObSet();
        for (std::size_t i = 0; i < relation.keyMap.size(); ++i)
            if (!set.SetFieldValue(members->GetFieldColumn(relation.keyMap[i].childField), tcText,
                                   &newKeys[r][i], nullptr, nullptr))
                return FALSE;
        if (!set.ExecuteUpdateAll())
            return FALSE;
    }
    return TRUE;
}
