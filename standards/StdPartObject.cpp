#include "standards/StdPartObject.h"

#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "editor/MemberRows.h"
#include "objmgr/Query.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNAMIC(CStdPartObject, CMemberOwnerObject)

namespace {
constexpr const char* kModule = "stdpartobject";
constexpr const char* kNotesQueryName = "Find";
// Both note kinds start with the dictionary and the parent's id, as segments and elements do.
constexpr int kDictionaryField = 0;
constexpr int kIdField = 1;
} // namespace

BOOL CStdPartObject::GetStandardNotes(std::vector<std::unique_ptr<CQuery>>& queries) {
    CEDIObRow* row = GetCurrentRow();
    if (row == nullptr)
        return FALSE;
    const std::string dictionary = CtlFieldText(row, kDictionaryField);
    const std::string id = CtlFieldText(row, kIdField);
    const std::size_t before = queries.size();
    const BOOL built = RunWithRetry(kModule, __LINE__, [&] {
        queries.resize(before);
        auto query = std::make_unique<CQuery>(kNotesQueryName, GetNotesKind());
        if (!query->Load())
            return FALSE;
        // The notes of this parent only: its conditions replace whatever the stored query filters on.
        query->ClearFilters();
        // The literal stays empty: the values are bound, so a quote in them never meets the text.
        if (!query->AddFilter(kDictionaryField, "", " = ", FALSE) || !query->BindFilterValue(0, dictionary) ||
            !query->AddFilter(kIdField, "", " = ", FALSE) || !query->BindFilterValue(1, id) ||
            !query->AddParameter(&dictionary, kDictionaryField, tcText) ||
            !query->AddParameter(&id, kIdField, tcText))
            return FALSE;
        queries.push_back(std::move(query));
        return TRUE;
    });
    if (!built)
        queries.resize(before);
    return built;
}

BOOL CStdPartObject::DeleteMemberRows(BOOL withSelf, BOOL&) {
    if (!withSelf)
        return TRUE;
    // Without a row there is no key, and no statement may run with empty key values.
    const CEDIObRow* row = GetCurrentRow();
    if (row == nullptr)
        return FALSE;
    CMemberRows members(*this);
    return members.DeleteAll(members.KeysOf(row));
}
