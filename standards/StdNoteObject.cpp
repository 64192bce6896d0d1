#include "standards/StdNoteObject.h"

#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"
#include "standards/StdPartFields.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CStdNoteObject, CEDIObject)

namespace {
constexpr const char* kModule = "stdnoteobject";
constexpr UINT kParagraphsUnread = 15219;
constexpr UINT kParagraphTaken = 15220;
// The fields that name a note's siblings: dictionary, parent, position, type.
constexpr int kSiblingFields[] = {stdpart::kDictionaryField, stdpart::kIdField, stdpart::kNotePositionField,
                                  stdpart::kNoteTypeField};

int PositionOf(const CEDIObRow* note) {
    return std::atoi(CtlFieldText(note, stdpart::kNotePositionField).c_str());
}

CEDIObRow* NewNote(const CEDIObject& object) {
    for (int i = 0; i < object.GetRowCount(); ++i) {
        CEDIObRow* row = object.GetRow(i);
        if (row->IsNew() && !row->IsGone() && !row->IsExcluded())
            return row;
    }
    return nullptr;
}
} // namespace

BOOL CStdNoteObject::NextParagraph(const CEDIObRow* note, LONG& next) {
    auto siblings = std::make_unique<CEDIObject>();
    if (!siblings->Create(GetContext(), GetObjectType(), nullptr, nullptr, FALSE))
        return FALSE;
    CEDIObSet& set = *siblings->GetObSet();
    std::vector<int> columns;
    std::vector<int> types;
    std::vector<const void*> values;
    for (int field : kSiblingFields) {
        columns.push_back(siblings->GetFieldColumn(field));
        types.push_back(siblings->GetFieldColumnType(field));
        values.push_back(note->GetValue(field));
    }
    const BOOL opened = RunWithRetry(kModule, __LINE__, [&] {
        return set.SetFilter(columns, types, TRUE) && set.SetParameterValues(values) &&
               set.Open(CRecordset::forwardOnly, CRecordset::readOnly);
    });
    if (!opened)
        return FALSE;
    const int paragraphColumn = siblings->GetFieldColumn(stdpart::kNoteParagraphField);
    LONG highest = 0;
    while (!set.IsEOF()) {
        const std::string text = FormatTypedValueDisplay(set.GetColumnType(paragraphColumn),
                                                         set.GetColumnValue(paragraphColumn), FALSE);
        highest = std::max(highest, LONG(std::atol(text.c_str())));
        if (!set.MoveNext())
            return FALSE;
    }
    next = highest + 1;
    return TRUE;
}

BOOL CStdNoteObject::InsertNewRows(BOOL unlock, BOOL checkExisting) {
    CEDIObRow* note = GetAction() == opNew ? NewNote(*this) : nullptr;
    // Imported and copied notes keep the paragraphs they come with.
    if (note == nullptr)
        return CEDIObject::InsertNewRows(unlock, checkExisting);
    const BOOL reported = GetReportExisting();
    SetReportExisting(FALSE);
    BOOL stored = FALSE;
    for (;;) {
        LONG paragraph = 0;
        if (!NextParagraph(note, paragraph)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kParagraphsUnread, PositionOf(note));
            break;
        }
        if (!note->SetValue(stdpart::kNoteParagraphField, tcInteger, &paragraph, FALSE, FALSE))
            break;
        stored = CEDIObject::InsertNewRows(unlock, TRUE);
        if (stored || !IsInsertRefused())
            break;
        // Another user's note holds the paragraph now: only the user's word numbers this one again.
        if (GetMessageLog().ReportMessage(kModule, __LINE__, kParagraphTaken, int(paragraph),
                                          CtlFieldText(note, stdpart::kNoteTypeField), PositionOf(note)) != IDRETRY)
            break;
    }
    SetReportExisting(reported);
    return stored;
}
