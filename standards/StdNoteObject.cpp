/*
 * Numbers a new note's paragraph as part of storing it. InsertNewRows finds the new row, gets a
 * number from NextParagraph, tries the insert and starts over if the number is taken and the user
 * chooses Retry. The two classes share all of this and differ only in the field set that Fields
 * returns.
 */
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
IMPLEMENT_DYNCREATE(CStdTrxNoteObject, CStdNoteObject)

namespace {
constexpr const char* kModule = "stdnoteobject";
constexpr UINT kParagraphsUnread = 15221;
constexpr UINT kParagraphTaken = 15220;
// The paragraph is left out on purpose: with it in the filter, a note would match only its own
// number and not its siblings.
constexpr int kSiblingFields[] = {stdpart::kDictionaryField, stdpart::kIdField, stdpart::kNotePositionField,
                                  stdpart::kNoteTypeField};
constexpr NoteFields kNoteFields = {kSiblingFields, stdpart::kNotePositionField, stdpart::kNoteTypeField,
                                    stdpart::kNoteParagraphField};
constexpr int kTrxSiblingFields[] = {stdpart::kDictionaryField, stdpart::kIdField,
                                     stdpart::kTrxNoteTableField, stdpart::kTrxNotePositionField,
                                     stdpart::kTrxNoteTypeField};
constexpr NoteFields kTrxNoteFields = {kTrxSiblingFields, stdpart::kTrxNotePositionField,
                                       stdpart::kTrxNoteTypeField, stdpart::kTrxNoteParagraphField};

// Gives 0 when the position is empty, as atoi does for text without digits.
int PositionOf(const CEDIObRow* note, const NoteFields& fields) {
    return std::atoi(CtlFieldText(note, fields.position).c_str());
}

// Returns the first new row still to be stored, so one note is numbered per save.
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
    // A separate object of the same type does the reading, which leaves this object's own rows and
    // record set alone.
    auto siblings = std::make_unique<CEDIObject>();
    if (!siblings->Create(GetContext(), GetObjectType(), nullptr, nullptr, FALSE))
        return FALSE;
    CEDIObSet& set = *siblings->GetObSet();
    std::vector<int> columns;
    std::vector<int> types;
    std::vector<const void*> values;
    // The three lists run in parallel, so entry i of each must describe the same field. The values
    // are pointers obtained from the note, which must not change before the set is open.
    for (int field : Fields().siblings) {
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
    const int paragraphColumn = siblings->GetFieldColumn(Fields().paragraph);
    // The rows come in no set order, so all are read. Paragraphs 1, 2 and 5 give 6, leaving the
    // gap unfilled; no rows give 1.
    LONG highest = 0;
    while (!set.IsEOF()) {
        const std::string text = FormatTypedValueDisplay(set.GetColumnType(paragraphColumn),
                                                         set.GetColumnValue(paragraphColumn), FALSE);
        highest = std::max(highest, LONG(std::atol(text.c_str())));
        // A partial read could miss the highest paragraph and hand out a used number, so it counts
        // as a failure and next stays untouched.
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
    // The loop asks its own question about a taken paragraph, so the base class's report is
    // switched off meanwhile. Every way out of the loop is a break, so that the setting is
    // restored below.
    const BOOL reported = GetReportExisting();
    SetReportExisting(FALSE);
    BOOL stored = FALSE;
    for (;;) {
        LONG paragraph = 0;
        // Read afresh on each pass. If 3 was the highest, 4 is tried; should another user have
        // stored 4 by then, Retry finds 4 and tries 5.
        if (!NextParagraph(note, paragraph)) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kParagraphsUnread, PositionOf(note, Fields()));
            break;
        }
        if (!note->SetValue(Fields().paragraph, tcInteger, &paragraph, FALSE, FALSE))
            break;
        // Passes TRUE whatever the caller asked for, because the retry depends on an existing note
        // being noticed. Failures other than a refused insert end the loop without the question.
        stored = CEDIObject::InsertNewRows(unlock, TRUE);
        if (stored || !IsInsertRefused())
            break;
        // Another user's note holds the paragraph now: only the user's word numbers this one again.
        if (GetMessageLog().ReportMessage(kModule, __LINE__, kParagraphTaken, int(paragraph),
                                          CtlFieldText(note, Fields().type),
                                          PositionOf(note, Fields())) != IDRETRY)
            break;
    }
    SetReportExisting(reported);
    return stored;
}

const NoteFields& CStdNoteObject::Fields() const {
    return kNoteFields;
}

const NoteFields& CStdTrxNoteObject::Fields() const {
    return kTrxNoteFields;
}
