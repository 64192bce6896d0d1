#include "exchange/RootKeyTies.h"

#include "core/ObjectRegistry.h"
#include "core/TableRegistry.h"
#include "exchange/ExportRecordTypes.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <set>
#include <string_view>
#include <utility>

namespace {
// Pairs of (a field of the kind, the root's field it holds), as object fields, sorted.
using Tie = std::vector<std::pair<int, int>>;

std::string_view RecordCode23(const ObjDesc& desc) {
    const char* id = desc.exportRecordId;
    if (id == nullptr || std::strlen(id) < 3)
        return {};
    return std::string_view(id + 1, 2);
}

bool IsProfileCode(std::string_view code23) {
    return code23 == "P2" || code23 == "P1";
}

// The type reading a file gives a record the kind writes; -1 for a record never imported or never written.
int ReadBackType(int type, const ObjDesc& desc) {
    const std::string_view code = RecordCode23(desc);
    if (code.empty() || code == "P1")
        return -1;
    if (code == "P2")
        return TypeOfProfileId(ProfileIdOfType(type));
    // Control strings, translation tables and their entries are told apart by their values, not by code.
    if (code == "C2" || code == "G1" || code == "B1" || code[0] == 'B')
        return type;
    return TypeOfRecordId(code);
}

// The kind whose fields CEIFormat::GetRecordValue reads a record of the kind by.
const ObjDesc* ReaderOf(int type, const ObjDesc& desc) {
    const std::string_view code = RecordCode23(desc);
    if (code.empty())
        return nullptr;
    return FindObjDesc(IsProfileCode(code) ? TypeOfProfileId(ProfileIdOfType(type)) : TypeOfRecordId(code));
}

// A profile record carries PROFID before its fields.
int RecordField(const ObjDesc& desc, int field) {
    return IsProfileCode(RecordCode23(desc)) ? field + 1 : field;
}

const char* ColumnName(int type, const ObjDesc& desc, int field) {
    const TableDesc* table = FindTableDesc(type);
    const int column = desc.fields[std::size_t(field)].column;
    return table && column >= 0 && std::size_t(column) < table->columns.size()
               ? table->columns[std::size_t(column)].name
               : desc.fields[std::size_t(field)].field.keyword.keyword;
}

bool SameKeyword(const FieldDesc& a, const FieldDesc& b) {
    return std::strcmp(a.keyword.keyword, b.keyword.keyword) == 0 && a.keyword.width == b.keyword.width &&
           a.keyword.kind == b.keyword.kind;
}

// Whether the reader reads the kind's field where the kind writes it: every exported field up to it is
// written alike in both, in every layout.
bool ReadsAlike(const ObjDesc& reader, const ObjDesc& kind, int field) {
    for (std::size_t position = 0; position < kind.exportOrder.size(); ++position) {
        if (position >= reader.exportOrder.size())
            return false;
        const int written = kind.exportOrder[position];
        const int read = reader.exportOrder[position];
        if (written < 0 || std::size_t(written) >= kind.fields.size() || read < 0 ||
            std::size_t(read) >= reader.fields.size() ||
            !SameKeyword(kind.fields[std::size_t(written)].field, reader.fields[std::size_t(read)].field))
            return false;
        if (written == field)
            return read == field;
    }
    return false;
}

// How the export walk handles the rows of a kind it reaches (the worker's skip-dependents and
// related-anyway arguments): their children and every object they refer to, only the objects that must
// precede them, or every object they refer to without their children; or their rows are not written at all
// and only what they refer to is.
enum class Walk { whole, referredBefore, related, relatedOnly };

struct Step {
    int type;
    Walk walk;
    // The export's root for the rows below: an object exported first is the root of its own walk, which
    // never exports that kind again as a reference.
    int root;
    Tie tie;

    auto operator<=>(const Step&) const = default;
};

bool Has(int flags, int wanted) {
    return (flags & wanted) == wanted;
}

// What the child rows of the relation hold of the root, given what the parent row holds.
Tie Follow(const Tie& parent, const RelationDesc& relation) {
    Tie tie;
    for (const KeyLink& link : relation.keyMap)
        for (const auto& [field, rootField] : parent)
            if (link.parentField >= 0 && link.parentField == field)
                tie.emplace_back(link.childField, rootField);
    std::sort(tie.begin(), tie.end());
    tie.erase(std::unique(tie.begin(), tie.end()), tie.end());
    return tie;
}

// The steps the export walk takes from the rows of a step, as the export worker and the row's walks over
// its relations take them (whether an export includes a kind is not known here, so both ways are taken).
void NextSteps(const Step& step, std::vector<Step>& next) {
    const ObjDesc* desc = FindObjDesc(step.type);
    if (desc == nullptr)
        return;
    for (const RelationDesc& relation : desc->relations) {
        const int flags = relation.flags;
        const Tie tie = Follow(step.tie, relation);
        if (step.walk == Walk::whole && (flags & RELATION_COPIED) &&
            (flags & (RELATION_SELF | RELATION_PART))) {
            const Walk child = !(flags & RELATION_NO_CHILD_EXPORT)     ? Walk::whole
                               : (flags & RELATION_EXPORT_IF_INCLUDED) ? Walk::related
                                                                       : Walk::referredBefore;
            next.push_back({relation.childType, child, step.root, tie});
        }
        if (step.walk == Walk::referredBefore && !(flags & RELATION_REFERRED_BEFORE_ROW))
            continue;
        const bool reference = flags & RELATION_REFERENCE;
        if (reference && ((flags & RELATION_EXPORT_IF_INCLUDED) ||
                          Has(flags, RELATION_EXPORT_FIRST | RELATION_NO_CHILD_EXPORT))) {
            if (relation.childType == step.root)
                continue;
            if (flags & RELATION_EXPORT_FIRST)
                next.push_back({relation.childType, Walk::referredBefore, relation.childType, tie});
            else
                next.push_back({relation.childType, Walk::whole, step.root, tie});
            if (flags & RELATION_EXPORT_RELATED_ONLY)
                next.push_back({relation.childType, Walk::relatedOnly, step.root, tie});
        } else if (!reference && Has(flags, RELATION_PART | RELATION_EXPORT_RELATED_ONLY)) {
            next.push_back({relation.childType, Walk::relatedOnly, step.root, tie});
        }
    }
}

// Every kind an export of the root may write, with what each path to it ties to the root's fields (an
// empty tie: a path that ties nothing). Each step is taken once, so the walk ends.
std::map<int, std::set<Tie>> ExportPaths(int rootType, const Tie& rootTie) {
    std::map<int, std::set<Tie>> written;
    const Step first{rootType, Walk::whole, rootType, rootTie};
    std::set<Step> taken{first};
    std::deque<Step> pending{first};
    std::vector<Step> next;
    while (!pending.empty()) {
        const Step step = std::move(pending.front());
        pending.pop_front();
        if (step.walk != Walk::relatedOnly && !(step.type == rootType && step.tie == rootTie))
            written[step.type].insert(step.tie);
        next.clear();
        NextSteps(step, next);
        for (Step& following : next)
            if (taken.insert(following).second)
                pending.push_back(std::move(following));
    }
    return written;
}

bool Holds(const std::vector<KeyTie>& wider, const std::vector<KeyTie>& narrower) {
    return std::all_of(narrower.begin(), narrower.end(), [&](const KeyTie& tie) {
        return std::any_of(wider.begin(), wider.end(), [&](const KeyTie& other) {
            return other.recordField == tie.recordField && other.rootField == tie.rootField;
        });
    });
}

// Drops the alternatives another one is part of: a record holding them holds that one.
void KeepNarrowest(KeyTieAlternatives& alternatives) {
    KeyTieAlternatives kept;
    for (std::size_t i = 0; i < alternatives.size(); ++i) {
        bool covered = false;
        for (std::size_t j = 0; j < alternatives.size() && !covered; ++j)
            covered = j != i && Holds(alternatives[i], alternatives[j]) &&
                      (!Holds(alternatives[j], alternatives[i]) || j < i);
        if (!covered)
            kept.push_back(alternatives[i]);
    }
    alternatives = std::move(kept);
}

RootKeyTies BuildTies(int rootType) {
    RootKeyTies ties;
    const ObjDesc* root = FindObjDesc(rootType);
    const ObjDesc* rootReader = root ? ReaderOf(rootType, *root) : nullptr;
    if (rootReader == nullptr)
        return ties;
    // Every field of the root record that can be read back, so that a path through a field that is not the
    // root's key (a dictionary's envelope standard) ties what it brings to that field's value.
    Tie fields;
    for (int field = 0; field < int(root->fields.size()); ++field)
        if (ReadsAlike(*rootReader, *root, field))
            fields.emplace_back(field, field);
    for (const auto& [type, paths] : ExportPaths(rootType, fields)) {
        const ObjDesc* desc = FindObjDesc(type);
        const int readBack = desc ? ReadBackType(type, *desc) : -1;
        if (readBack < 0)
            continue;
        const ObjDesc* reader = ReaderOf(type, *desc);
        for (const Tie& path : paths) {
            // A path that ties nothing readable gives the alternative of no ties: any object.
            std::vector<KeyTie> alternative;
            for (const auto& [field, rootField] : path)
                if (reader && ReadsAlike(*reader, *desc, field))
                    alternative.push_back({RecordField(*desc, field), RecordField(*root, rootField),
                                           ColumnName(type, *desc, field),
                                           desc->fields[std::size_t(field)].field.keyword.keyword});
            ties[readBack].push_back(std::move(alternative));
        }
    }
    for (auto& [type, alternatives] : ties)
        KeepNarrowest(alternatives);
    // Of the kinds that may stand for any object only the root's own stays listed: an export that never
    // writes another object of the root's kind is told apart from one that may.
    std::erase_if(ties, [&](const auto& entry) {
        return entry.first != rootType && entry.second.size() == 1 && entry.second.front().empty();
    });
    return ties;
}
} // namespace

const RootKeyTies& KeyTiesOfRoot(int rootType) {
    static const auto tiesByRoot = [] {
        std::unordered_map<int, RootKeyTies> built;
        for (const ObjectRegistryEntry& entry : ObjectRegistry())
            if (!entry.desc->relatedTypes.empty() && !built.contains(entry.objectType))
                built.emplace(entry.objectType, BuildTies(entry.objectType));
        return built;
    }();
    static const RootKeyTies none;
    const auto found = tiesByRoot.find(rootType);
    return found == tiesByRoot.end() ? none : found->second;
}
