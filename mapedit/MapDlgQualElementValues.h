// The value side of the element qualification dialogs: the "Enter a Value" combo whose drop-down offers the
// qualifying element's code-list entries, and the sorted list of the values chosen, with the moves between
// them. Whether a value is listed already is answered by a binary search of the sorted list, ignoring case
// as the list's own search would, and ">>" merges the drop-down into the list, so that moving thousands of
// values stays linear.
#pragma once

#include "platform/base/Types.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

class CComboBox;
class CEDIObRow;
class CListBox;
struct MapElementInfo;

namespace qualelement {
struct ListsState;
enum class Event;
} // namespace qualelement

// The value side's controls in one dialog: the combo, the list and the four move buttons.
struct QualElementValueControls {
    int entry;
    int values;
    int right;
    int allRight;
    int left;
    int allLeft;
};

// A value-side command as carried out: the event the button states follow, and whether its move worked.
struct QualElementValueCommand {
    qualelement::Event event;
    BOOL moved;
};

class CQualElementValueLists {
public:
    // ELEMENTQUAL holds this many characters, so no value may be longer.
    static constexpr int kStoredValueLength = 45;

    void Attach(CComboBox* combo, CListBox* values) {
        m_pCombo = combo;
        m_pValues = values;
    }
    // Values equal to one of these (in their own case) are never added; the drop-down loses them.
    void SetCurrentValues(const std::vector<std::string>* current);

    // The longest value the entry takes: the element's maximum length up to the stored column's.
    static int EntryLimit(const MapElementInfo& element);
    // Limits the entry and fills the drop-down afresh with the element's code-list entries, read through
    // the map row; FALSE when they cannot be read.
    BOOL Load(CEDIObRow* mapRow, const MapElementInfo& element);

    // ">": the typed text joins the list unless listed (or a current value) and leaves the drop-down; the
    // combo is cleared.
    BOOL MoveTyped();
    // ">>": the typed text, then every drop-down entry.
    BOOL MoveAll();
    // "<": the selected values go back into the drop-down; with one selected, the next line is selected.
    BOOL MoveSelectedBack();
    // "<<": every value goes back.
    BOOL MoveAllBack();
    void ClearCombo();

    // Carries out a notification of the value side (a move, or the other control's selection cleared) and
    // tells what happened; none when the command is not the value side's. A double click on the list moves
    // its selection back only where `doubleClickMoves`.
    std::optional<QualElementValueCommand> OnCommand(const QualElementValueControls& controls, int id,
                                                     UINT code, BOOL doubleClickMoves);

    std::vector<std::string> Values() const;
    void FillState(qualelement::ListsState& state) const;

private:
    static std::string Key(const std::string& text);
    // Whether the list has the text, in any letter case.
    BOOL IsListed(const std::string& text) const;
    BOOL AddValue(const std::string& text);

    CComboBox* m_pCombo = nullptr;
    CListBox* m_pValues = nullptr;
    std::set<std::string> m_current;
};
