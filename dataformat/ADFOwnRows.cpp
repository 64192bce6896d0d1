/*
 * Collects the element names that member rows refer to, reads them in batches and answers lookups
 * from memory. Add files each name under a group of element kind and dictionary, Read makes one
 * ReadRowsByName call per group, and Find rebuilds the same key from the member row to reach what
 * was read. Add and SelectFields therefore have to come before Read.
 */
#include "dataformat/ADFOwnRows.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/RowsByName.h"
#include "editor/CtlText.h"

CADFOwnRows::CADFOwnRows() = default;
CADFOwnRows::~CADFOwnRows() = default;

CADFOwnRows::Group CADFOwnRows::Named(const CEDIObRow& member, int relation, std::string& name) {
    const RelationDesc& link = member.GetObject()->GetRelation(relation);
    Group group;
    group.context = member.GetObject()->GetContext();
    group.kind = link.childType;
    group.dictionaryField = link.keyMap[0].childField;
    group.nameField = link.keyMap[1].childField;
    group.dictionary = CtlFieldText(&member, link.keyMap[0].parentField);
    name = CtlFieldText(&member, link.keyMap[1].parentField);
    return group;
}

std::string CADFOwnRows::GroupKey(const Group& group) {
    // The separator ends the digits of the kind, so kind 40 with dictionary "4X" and kind 404 with
    // "X" get different keys.
    return std::to_string(group.kind) + '\x1f' + group.dictionary;
}

void CADFOwnRows::Add(const CEDIObRow& member, int relation) {
    std::string name;
    Group named = Named(member, relation, name);
    Group& group = m_groups.try_emplace(GroupKey(named), std::move(named)).first->second;
    // The map entry also marks the name as seen, so a repeated name is listed once. The key is
    // copied, which leaves name whole for the move below.
    if (group.rows.try_emplace(name, nullptr).second)
        group.names.push_back(std::move(name));
}

void CADFOwnRows::SelectFields(int kind, std::vector<int> fields) {
    m_selectedFields[kind] = std::move(fields);
}

BOOL CADFOwnRows::Read() {
    BOOL read = TRUE;
    for (auto& entry : m_groups) {
        Group& group = entry.second; // a reference the read's callback can capture
        const auto selected = m_selectedFields.find(group.kind);
        const BOOL groupRead = ReadRowsByName(
            group.context, group.kind, {group.dictionaryField}, {group.dictionary}, group.nameField,
            group.names, selected != m_selectedFields.end() ? selected->second : std::vector<int>(),
            m_readers, [&group](CEDIObRow& row) {
                const auto found = group.rows.find(CtlFieldText(&row, group.nameField));
                // The first row read under a name wins. The pointer stays good because m_readers
                // owns the rows.
                if (found != group.rows.end() && found->second == nullptr)
                    found->second = &row;
            });
        // Combined after the call, so a failed group does not keep the later ones from being read.
        read = read && groupRead;
    }
    return read;
}

CEDIObRow* CADFOwnRows::Find(const CEDIObRow& member, int relation) const {
    std::string name;
    const auto group = m_groups.find(GroupKey(Named(member, relation, name)));
    if (group == m_groups.end())
        return nullptr;
    const auto row = group->second.rows.find(name);
    return row == group->second.rows.end() ? nullptr : row->second;
}
