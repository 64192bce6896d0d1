/*
 * Reads the rows of one relation of a note, turns a field of each into a plain number and adds it
 * to a combo box. The rows and the child object behind them are temporary and are freed here once
 * the list is filled.
 */
#include "standards/NoteNumberList.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlComboBox.h"
#include "editor/CtlText.h"
#include "services/MessageLog.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr const char* kModule = "notenumberlist";
constexpr UINT kListFailed = 15405;
constexpr int kListFailedId = 15431;
} // namespace

BOOL FillNoteNumberList(CEDIObRow& note, CCtlComboBox& combo, int relation, int field, int compareField,
                        BOOL reset) {
    CEDIObject* related = nullptr;
    std::vector<CEDIObRow*> rows;
    if (!note.ReadChildRows(relation, related, rows, -1, FALSE, nullptr, nullptr))
        return FALSE;
    BOOL result = TRUE;
    // Skipping makes sense only if entries are kept; after a reset the note's own value has to be
    // added like any other.
    BOOL skipCompared = !reset && combo.GetCount() > 0;
    if (reset)
        combo.ResetContent();
    const std::string compared = CtlFieldText(&note, compareField);
    std::string previous;
    for (CEDIObRow* row : rows) {
        // Compared with the note's value as field text, before the conversion to a number below.
        const std::string value = CtlFieldText(row, field);
        // The note's own value is in the list already.
        if (skipCompared && value == compared) {
            skipCompared = FALSE;
            continue;
        }
        // Normalizes the text: "007" becomes "7", and an empty field becomes "0".
        const std::string text = std::to_string(std::atoi(value.c_str()));
        // Many usages share a table: the table list shows each once.
        if (text == previous)
            continue;
        previous = text;
        // After one failure nothing more is added and a single message is reported; the rows are
        // still freed below.
        if (result && combo.AddString(text) < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kListFailed, kListFailedId);
            result = FALSE;
        }
    }
    for (CEDIObRow* row : rows)
        delete row;
    delete note.TakeChildObject(relation);
    return result;
}
