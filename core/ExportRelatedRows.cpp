#include "core/ExportRelatedRows.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "platform/base/StrUtil.h"

#include <algorithm>

namespace {
// Look-ups of one relation a walk makes one by one before it reads all the relation's records: a small
// walk (a record's few members) never reads more than it asks for.
constexpr int kLookupsBeforeRead = 64;
// Parts of a group key; no key value holds it.
constexpr char kKeySeparator = '\x1f';

// The value as the child's field holds it, in the form the filter compares: a fixed text's trailing
// blanks do not count.
BOOL AppendKeyValue(std::string& key, int childType, int sourceType, const void* value) {
    void* converted = AllocTypedValue(childType, 0);
    const BOOL ok = ConvertTypedValue(childType, converted, sourceType, value);
    if (ok)
        key += str::TrimRight(FormatTypedValue(childType, converted, FALSE), " ");
    FreeTypedValue(childType, converted);
    key += kKeySeparator;
    return ok;
}
} // namespace

CExportRelatedRows::CExportRelatedRows(const CEDIObject& walker) : m_walker(walker) {}

CExportRelatedRows::~CExportRelatedRows() {
    for (auto& [relation, related] : m_related)
        for (CEDIObRow* row : related.rows)
            delete row;
}

const std::vector<CEDIObRow*>* CExportRelatedRows::Find(CEDIObRow& row, int relation, BOOL& failed) {
    failed = FALSE;
    Related& related = m_related[relation];
    if (!related.read) {
        if (++related.lookups <= kLookupsBeforeRead)
            return nullptr;
        if (related.lookups == kLookupsBeforeRead + 1)
            related.shared = FindSharedLinks(relation, related);
        if (!related.shared)
            return nullptr;
        if (!Read(row, relation, related)) {
            failed = TRUE;
            return nullptr;
        }
    }
    std::string key;
    if (!RowKey(row, relation, related, key))
        return nullptr;
    static const std::vector<CEDIObRow*> kNone;
    const auto group = related.groups.find(key);
    return group == related.groups.end() ? &kNone : &group->second;
}

BOOL CExportRelatedRows::FindSharedLinks(int relation, Related& related) const {
    const auto links = m_walker.GetRelation(relation).keyMap;
    BOOL any = FALSE;
    related.sharedLinks.assign(links.size(), 0);
    for (std::size_t i = 0; i < links.size(); ++i) {
        const KeyLink& link = links[i];
        BOOL shared = link.constant != nullptr;
        for (int f = 0; !shared && f < m_walker.GetFilterCount(); ++f)
            shared = m_walker.GetFilterField(f) == link.parentField;
        // A value the caller gives is not the row's: such a relation is looked up row by row.
        if (!shared && link.parentField < 0)
            return FALSE;
        related.sharedLinks[i] = char(shared);
        any = any || shared;
    }
    return any;
}

BOOL CExportRelatedRows::Read(CEDIObRow& row, int relation, Related& related) {
    if (!row.ReadChildRowsOnLinks(relation, related.sharedLinks, related.rows)) {
        for (CEDIObRow* read : related.rows)
            delete read;
        related.rows.clear();
        return FALSE;
    }
    related.read = TRUE;
    related.child = m_walker.GetChildObject(relation);
    const auto links = m_walker.GetRelation(relation).keyMap;
    for (CEDIObRow* child : related.rows) {
        std::string key;
        BOOL complete = TRUE;
        for (std::size_t i = 0; i < links.size() && complete; ++i) {
            if (related.sharedLinks[i])
                continue;
            const int field = links[i].childField;
            const int type = related.child->GetFieldType(field);
            // A record without the value matches no filter.
            complete = child->GetValue(field) && AppendKeyValue(key, type, type, child->GetValue(field));
        }
        if (complete)
            related.groups[key].push_back(child);
    }
    return TRUE;
}

BOOL CExportRelatedRows::RowKey(const CEDIObRow& row, int relation, const Related& related,
                                std::string& key) const {
    const auto links = m_walker.GetRelation(relation).keyMap;
    for (std::size_t i = 0; i < links.size(); ++i) {
        if (related.sharedLinks[i])
            continue;
        const void* value = row.GetValue(links[i].parentField);
        if (!value || !AppendKeyValue(key, related.child->GetFieldType(links[i].childField),
                                      m_walker.GetFieldType(links[i].parentField), value))
            return FALSE;
    }
    return TRUE;
}
