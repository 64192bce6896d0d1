// The value side of the element qualification dialogs: the "Enter a Value" combo whose drop-down offers the
// qualifying element's code-list entries, and the sorted list of the values chosen, with the moves between
// them. Whether a value is listed already is answered by an index that ignores case, as the list's own
// search would, so that moving thousands of values stays linear.
#pragma once

#include "platform/base/Types.h"

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class CComboBox;
class CEDIObRow;
class CListBox;
struct MapElementInfo;

namespace qualelement {
struct ListsState;
}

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

    std::vector<std::string> Values() const;
    void FillState(qualelement::ListsState& state) const;

private:
    static std::string Key(const std::string& text);
    BOOL AddValue(const std::string& text);
    void ReturnToDropDown(const std::vector<std::string>& texts);

    CComboBox* m_pCombo = nullptr;
    CListBox* m_pValues = nullptr;
    std::unordered_set<std::string> m_listed; // keys of the value list's lines
    std::set<std::string> m_current;
};
