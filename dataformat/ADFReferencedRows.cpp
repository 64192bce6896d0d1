/*
 * Loads in one query the rows that an owner's members of one type refer to, and answers lookups by
 * name from an index of them. Read builds a subselect over the member table, binds its values,
 * reads all rows and fills the map. Find only consults that map, so it returns nullptr until a
 * Read has succeeded.
 */
#include "dataformat/ADFReferencedRows.h"

#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/ObjectFactory.h"
#include "core/TypedValue.h"
#include "dataformat/ADFMemberRows.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/CtlText.h"
#include "services/RetryLoop.h"

#include <vector>

namespace {
constexpr const char* kModule = "adfrefrows";
} // namespace

CADFReferencedRows::CADFReferencedRows() = default;
CADFReferencedRows::~CADFReferencedRows() = default;

BOOL CADFReferencedRows::Read(CEDIObject& members, const CEDIObRow& owner, int ownerNameField,
                              const MemberTypeEntry& type) {
    // The map goes first because its pointers lead to rows owned by the reader replaced next.
    // After a failed Read it stays empty.
    m_byName.clear();
    m_reader.reset(CreateEDIObject(type.objectType));
    if (!m_reader || !m_reader->Create(members.GetContext(), type.objectType, nullptr, nullptr, FALSE))
        return FALSE;
    m_reader->SetOperation(CEDIObject::opBrowse);
    CEDIObSet& set = *m_reader->GetObSet();
    CEDIObSet& memberSet = *members.GetObSet();
    std::vector<std::string> columns;
    std::vector<std::string> memberColumns;
    if (!set.GetColumnNames(columns) || !memberSet.GetColumnNames(memberColumns))
        return FALSE;
    auto memberColumn = [&](int field) { return memberColumns[std::size_t(members.GetFieldColumn(field))]; };
    // Only markers reach the text: table and column names are the schema's, every value is bound.
    const std::string condition =
        columns[std::size_t(m_reader->GetFieldColumn(type.secondKeyField))] + " IN (SELECT " +
        memberColumn(adf::kMemberNameField) + " FROM " + memberSet.GetTableName(TRUE) + " WHERE " +
        memberColumn(adf::kDictionaryField) + "=? AND " + memberColumn(adf::kOwnerNameField) + "=? AND " +
        memberColumn(adf::kMemberTypeField) + "=?)";
    const std::string dictionary = CtlFieldText(&owner, adf::kDictionaryField);
    const std::string ownerName = CtlFieldText(&owner, ownerNameField);
    const std::string typeText = type.type;
    // The first Open filters by dictionary alone. The subselect is added to that filter
    // afterwards, and the second Open, which gets no filter of its own, comes just before the rows
    // are read.
    const std::vector<const void*> dictionaryOnly{&dictionary};
    const std::vector<int> filterFields{type.firstKeyField};
    const std::vector<int> textType{tcText};
    if (!m_reader->Open(&dictionaryOnly, &filterFields, &textType, nullptr, nullptr, nullptr, TRUE, TRUE,
                        TRUE, FALSE))
        return FALSE;
    const BOOL filtered = RunWithRetry(kModule, __LINE__, [&] {
        // Values follow the order of the markers: the dictionary for the filter given to Open,
        // then dictionary, owner name and member type for the subselect. That is why the
        // dictionary is bound twice; a change to the condition must change this list too.
        return set.AddFilterText(condition, {tcText, tcText, tcText}, FALSE) &&
               set.SetParameterValues({&dictionary, &dictionary, &ownerName, &typeText});
    });
    std::vector<CEDIObRow*> rows;
    if (!filtered ||
        !m_reader->Open(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, TRUE, FALSE, FALSE, TRUE) ||
        !m_reader->ReadAllRows(rows)) {
        m_reader->CloseSet();
        return FALSE;
    }
    m_reader->CloseSet();
    // When two rows carry the same name, try_emplace keeps the first. The pointers are good only
    // as long as m_reader keeps its rows, thus until the next Read or the destructor.
    for (const CEDIObRow* row : rows)
        m_byName.try_emplace(CtlFieldText(row, type.secondKeyField), row);
    return TRUE;
}

const CEDIObRow* CADFReferencedRows::Find(const std::string& name) const {
    const auto found = m_byName.find(name);
    return found == m_byName.end() ? nullptr : found->second;
}
