#include "mapedit/MapDlgQualElementValues.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlComboBox.h"
#include "mapedit/MapDlgQualElementStates.h"
#include "mapedit/MapElementInfo.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListSearch.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

namespace {
// Relation 43 of the map header: the entries of a code list (EDIPSTV), keyed by its name.
constexpr int kCodeListRelation = 43;
constexpr int kEntryField = 1;
} // namespace

std::optional<QualElementValueCommand>
CQualElementValueLists::OnCommand(const QualElementValueControls& controls, int id, UINT code,
                                  BOOL doubleClickMoves) {
    using qualelement::Event;
    if (id == controls.entry && (code == CBN_DROPDOWN || code == CBN_EDITCHANGE || code == CBN_SELCHANGE)) {
        m_pValues->SetSel(-1, FALSE);
        return QualElementValueCommand{code == CBN_DROPDOWN     ? Event::comboDropDown
                                       : code == CBN_EDITCHANGE ? Event::comboEdit
                                                                : Event::comboSelect,
                                       TRUE};
    }
    if (id == controls.values && code == LBN_SELCHANGE) {
        ClearCombo();
        return QualElementValueCommand{Event::selectValues, TRUE};
    }
    if (id == controls.values && code == LBN_DBLCLK && doubleClickMoves)
        return QualElementValueCommand{Event::valueLeft, MoveSelectedBack()};
    if (code != BN_CLICKED)
        return std::nullopt;
    if (id == controls.right)
        return QualElementValueCommand{Event::valueRight, MoveTyped()};
    if (id == controls.allRight)
        return QualElementValueCommand{Event::valueAllRight, MoveAll()};
    if (id == controls.left)
        return QualElementValueCommand{Event::valueLeft, MoveSelectedBack()};
    if (id == controls.allLeft)
        return QualElementValueCommand{Event::valueAllLeft, MoveAllBack()};
    return std::nullopt;
}

std::string CQualElementValueLists::Key(const std::string& text) {
    return ListEntryKey(text);
}

void CQualElementValueLists::SetCurrentValues(const std::vector<std::string>* current) {
    m_current.clear();
    if (current != nullptr)
        m_current.insert(current->begin(), current->end());
}

int CQualElementValueLists::EntryLimit(const MapElementInfo& element) {
    const int maxLength = str::LeadingInt(element.maxLength).value_or(0);
    return maxLength > 0 ? std::min(maxLength, kStoredValueLength) : kStoredValueLength;
}

BOOL CQualElementValueLists::Load(CEDIObRow* mapRow, const MapElementInfo& element) {
    m_pCombo->LimitText(EntryLimit(element));
    if (element.codeList.empty())
        return TRUE;
    if (mapRow == nullptr)
        return FALSE;
    std::vector<std::string> entries;
    const std::vector<const void*> values{&element.codeList};
    const std::vector<int> kinds{tcText};
    // A sorting drop-down puts the entries in order itself, so the read need not.
    const BOOL read =
        mapRow->GetChildColumnValues(kCodeListRelation, entries, kEntryField, CEDIObject::opBrowse, TRUE,
                                     &values, &kinds, ReadOrderFor(*m_pCombo));
    delete mapRow->TakeChildObject(kCodeListRelation);
    if (!read)
        return FALSE;
    // The values already stored are not offered again, in whatever letter case the code list has them.
    if (!m_current.empty()) {
        std::unordered_set<std::string> stored;
        for (const std::string& value : m_current)
            stored.insert(Key(value));
        std::erase_if(entries, [&](const std::string& entry) { return stored.contains(Key(entry)); });
    }
    m_pCombo->ResetContent();
    return m_pCombo->AddStrings(std::move(entries)) >= 0;
}

BOOL CQualElementValueLists::IsListed(const std::string& text) const {
    const auto textAt = [this](int i) { return m_pValues->GetText(i); };
    const int after = SortedInsertPosition(m_pValues->GetCount(), textAt, text);
    return after > 0 && CompareListTexts(textAt(after - 1), text) == 0;
}

BOOL CQualElementValueLists::AddValue(const std::string& text) {
    if (m_current.contains(text) || IsListed(text))
        return TRUE;
    return m_pValues->AddString(text) >= 0;
}

void CQualElementValueLists::ClearCombo() {
    m_pCombo->SetCurSel(-1);
    m_pCombo->SetWindowText("");
}

BOOL CQualElementValueLists::MoveTyped() {
    const std::string typed = m_pCombo->GetWindowText();
    BOOL added = TRUE;
    if (!typed.empty()) {
        added = AddValue(typed);
        if (const int listed = m_pCombo->FindStringExact(-1, typed); listed >= 0)
            m_pCombo->DeleteString(UINT(listed));
    }
    ClearCombo();
    return added;
}

BOOL CQualElementValueLists::MoveAll() {
    if (!m_pCombo->GetWindowText().empty() && !MoveTyped())
        return FALSE;
    std::vector<std::string> offered = m_pCombo->GetTexts();
    if (!m_current.empty())
        std::erase_if(offered, [&](const std::string& text) { return m_current.contains(text); });
    m_pCombo->ResetContent();
    // Both lists are sorted the same way: one merge and one fill instead of a sorted insert per value. The
    // drop-down comes sorted already: only a tail out of order (entries placed by the program) is sorted
    // and merged in, which orders equal texts as a stable sort of the whole would.
    const auto before = [](const std::string& a, const std::string& b) { return CompareListTexts(a, b) < 0; };
    const auto sortedEnd = std::is_sorted_until(offered.begin(), offered.end(), before);
    std::stable_sort(sortedEnd, offered.end(), before);
    std::inplace_merge(offered.begin(), sortedEnd, offered.end(), before);
    std::vector<std::string> listed = Values();
    std::vector<std::string> merged;
    merged.reserve(listed.size() + offered.size());
    std::merge(std::make_move_iterator(listed.begin()), std::make_move_iterator(listed.end()),
               std::make_move_iterator(offered.begin()), std::make_move_iterator(offered.end()),
               std::back_inserter(merged), before);
    // Texts equal but for letter case lie side by side, the listed one first, then the drop-down's in its
    // order: the first of each run stays.
    merged.erase(
        std::unique(merged.begin(), merged.end(),
                    [](const std::string& a, const std::string& b) { return CompareListTexts(a, b) == 0; }),
        merged.end());
    m_pValues->ResetContent();
    if (m_pValues->InsertStrings(0, std::move(merged)) < 0)
        return FALSE;
    ClearCombo();
    return TRUE;
}

BOOL CQualElementValueLists::MoveSelectedBack() {
    const std::vector<int> selected = m_pValues->GetSelItems();
    if (selected.empty())
        return TRUE;
    std::vector<std::string> texts;
    texts.reserve(selected.size());
    for (int index : selected)
        texts.push_back(m_pValues->GetText(index));
    m_pCombo->AddStrings(std::move(texts));
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        m_pValues->DeleteString(UINT(*it));
    m_pValues->SetSel(-1, FALSE);
    // One value moved: the line that followed it is selected, so that "<" can be pressed again.
    if (selected.size() == 1 && selected.front() < m_pValues->GetCount())
        m_pValues->SetSel(selected.front(), TRUE);
    return TRUE;
}

BOOL CQualElementValueLists::MoveAllBack() {
    m_pCombo->AddStrings(Values());
    m_pValues->ResetContent();
    return TRUE;
}

std::vector<std::string> CQualElementValueLists::Values() const {
    return m_pValues->GetTexts();
}

void CQualElementValueLists::FillState(qualelement::ListsState& state) const {
    state.textEmpty = m_pCombo->GetWindowText().empty();
    state.dropCount = m_pCombo->GetCount();
    state.comboSelected = m_pCombo->GetCurSel() >= 0;
    state.valueCount = m_pValues->GetCount();
    state.valueSelected = m_pValues->GetSelCount();
}
