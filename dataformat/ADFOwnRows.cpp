#include "dataformat/ADFOwnRows.h"

#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "adfownrows";
// The names bound in one statement: far below the parameter limits of the databases served.
constexpr std::size_t kNamesPerStatement = 1000;
} // namespace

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
    return std::to_string(group.kind) + '\x1f' + group.dictionary;
}

void CADFOwnRows::Add(const CEDIObRow& member, int relation) {
    std::string name;
    Group named = Named(member, relation, name);
    Group& group = m_groups.try_emplace(GroupKey(named), std::move(named)).first->second;
    if (group.rows.try_emplace(name, nullptr).second)
        group.names.push_back(std::move(name));
}

BOOL CADFOwnRows::Read() {
    BOOL read = TRUE;
    for (auto& [key, group] : m_groups)
        for (std::size_t first = 0; first < group.names.size(); first += kNamesPerStatement)
            if (!ReadNames(group, first, std::min(kNamesPerStatement, group.names.size() - first)))
                read = FALSE;
    return read;
}

BOOL CADFOwnRows::ReadNames(Group& group, std::size_t first, std::size_t count) {
    std::unique_ptr<CEDIObject>& reader = m_readers.emplace_back(CreateEDIObject(group.kind));
    if (!reader || !reader->Create(group.context, group.kind, nullptr, nullptr, FALSE))
        return FALSE;
    reader->SetOperation(CEDIObject::opBrowse);
    CEDIObSet& set = *reader->GetObSet();
    std::vector<std::string> columns;
    if (!set.GetColumnNames(columns))
        return FALSE;
    // Only markers reach the text: the column name is the schema's, every value is bound.
    std::string condition = columns[std::size_t(reader->GetFieldColumn(group.nameField))] + " IN (";
    std::vector<const void*> values{&group.dictionary};
    for (std::size_t i = first; i < first + count; ++i) {
        condition += i == first ? "?" : ",?";
        values.push_back(&group.names[i]);
    }
    condition += ")";
    const std::vector<const void*> dictionaryOnly{&group.dictionary};
    const std::vector<int> filterFields{group.dictionaryField};
    const std::vector<int> textType{tcText};
    if (!reader->Open(&dictionaryOnly, &filterFields, &textType, nullptr, nullptr, nullptr, TRUE, TRUE, TRUE,
                      FALSE))
        return FALSE;
    const BOOL filtered = RunWithRetry(kModule, __LINE__, [&] {
        return set.AddFilterText(condition, std::vector<int>(count, tcText), FALSE) &&
               set.SetParameterValues(values);
    });
    std::vector<CEDIObRow*> rows;
    const BOOL read =
        filtered &&
        reader->Open(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, TRUE, FALSE, FALSE, TRUE) &&
        reader->ReadAllRows(rows);
    reader->CloseSet();
    for (CEDIObRow* row : rows) {
        const auto found = group.rows.find(CtlFieldText(row, group.nameField));
        if (found != group.rows.end() && found->second == nullptr)
            found->second = row;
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
