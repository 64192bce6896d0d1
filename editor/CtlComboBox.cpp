#include "editor/CtlComboBox.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/WaitCursor.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "platform/ui/ComboBoxEntries.h"
#include "platform/ui/ListSearch.h"
#include "platform/ui/WindowStyles.h"

#include <unordered_set>

namespace {
constexpr UINT kNoEditPart = 15109;
constexpr UINT kEditPartNotSubclassed = 15110;
} // namespace

CCtlComboBox::~CCtlComboBox() {
    // The edit part lets go of its window before the combo box does.
    m_pEdit.reset();
}

std::unique_ptr<CCtlEdit> CCtlComboBox::MakeEmbeddedEdit() {
    return std::make_unique<CCtlEdit>();
}

BOOL CCtlComboBox::Attach(UINT controlId, CWnd* owner, DWORD styleFlags) {
    if (!CCtlControl<CComboBox>::Attach(controlId, owner, styleFlags))
        return FALSE;
    if ((GetStyle() & 0x3) == CBS_DROPDOWNLIST)
        return TRUE;
    if (!m_pEdit)
        m_pEdit = MakeEmbeddedEdit();
    if (!m_pEdit->AttachEditPart(this, UINT(kEditPartId), controlId, owner, styleFlags, kNoEditPart,
                                 kEditPartNotSubclassed)) {
        m_pEdit.reset();
        return FALSE;
    }
    return TRUE;
}

BOOL CCtlComboBox::AddTexts(const std::vector<std::string>& texts, const std::string& skip, BOOL unique) {
    std::vector<std::string> listed;
    listed.reserve(texts.size());
    for (const std::string& text : texts)
        if (skip.empty() || text != skip)
            listed.push_back(text);
    BOOL added = TRUE;
    if (!unique) {
        added = AddStrings(std::move(listed)) >= 0;
    } else {
        // A text is skipped when the list holds it or it came earlier in this fill. The names seen are kept
        // in a set, so that a long list is filled in one pass and added at once.
        std::unordered_set<std::string> seen;
        const int count = GetCount();
        seen.reserve(std::size_t(count) + listed.size());
        std::string entry;
        for (int i = 0; i < count; ++i)
            if (GetLBText(i, entry) >= 0)
                seen.insert(ListEntryKey(entry));
        std::vector<std::string> fresh;
        fresh.reserve(listed.size());
        for (std::string& text : listed)
            if (seen.insert(ListEntryKey(text)).second)
                fresh.push_back(std::move(text));
        added = fresh.empty() || AddStrings(std::move(fresh)) >= 0;
    }
    if (!added)
        CtlReport(__LINE__, kCtlFillFailed, m_nControlId);
    return added;
}

void CCtlComboBox::RestoreText(const std::string& remembered) {
    if (remembered.empty())
        return;
    // A box the user may type into keeps the text as it was, case and all; a drop-down list can show only
    // an entry.
    const int index =
        HasEditPart(*this) ? FindEntryMatchingCase(*this, remembered) : FindStringExact(-1, remembered);
    if (index >= 0)
        SetCurSel(index);
    else
        SetWindowText(remembered);
}

BOOL CCtlComboBox::FillFromArray(const std::vector<CEDIObRow*>& rows, int column, BOOL reset) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (const CEDIObRow* row : rows)
        texts.push_back(CtlFieldText(row, column));
    return FillFromTexts(texts, reset);
}

BOOL CCtlComboBox::FillFromTexts(const std::vector<std::string>& texts, BOOL reset) {
    const std::string remembered = CtlGetWindowText(*this);
    if (reset)
        ResetContent();
    if (!AddTexts(texts, reset ? std::string() : remembered, FALSE))
        return FALSE;
    RestoreText(remembered);
    return TRUE;
}

BOOL CCtlComboBox::FillFromStrings(const char* const* texts, BOOL reset) {
    if (reset)
        ResetContent();
    std::vector<std::string> list;
    for (const char* const* text = texts; text && *text; ++text)
        list.emplace_back(*text);
    return AddTexts(list, std::string(), FALSE);
}

ListOrder ReadOrderFor(const CComboBox& list) {
    return (list.GetStyle() & CBS_SORT) != 0 ? ListOrder::any : ListOrder::relation;
}

BOOL CCtlComboBox::FillFromChild(CEDIObRow* row, int relation, int column, BOOL reset, BOOL unique) {
    const std::string remembered = CtlGetWindowText(*this);
    if (reset)
        ResetContent();
    const BOOL noDuplicates = unique && !reset && GetCount() > 0;
    // A list that is not reset keeps the remembered text as an entry: a plain fill does not add it twice
    // (a set fill skips every text the list holds).
    const std::string skip = reset || unique ? std::string() : remembered;
    std::vector<std::string> texts;
    BOOL result = row && row->GetChildColumnValues(relation, texts, column, -1, FALSE, nullptr, nullptr,
                                                   ReadOrderFor(*this));
    if (result)
        result = AddTexts(texts, skip, noDuplicates);
    if (result)
        RestoreText(remembered);
    if (row)
        delete row->TakeChildObject(relation);
    return result;
}

BOOL CCtlComboBox::FillFromChildRows(CEDIObRow* row, int relation, int column, BOOL reset) {
    return FillFromChild(row, relation, column, reset, FALSE);
}

BOOL CCtlComboBox::FillFromChildSet(CEDIObRow* row, int relation, int column, BOOL reset) {
    CCaptureWaitCursor wait(this);
    return FillFromChild(row, relation, column, reset, TRUE);
}

LRESULT CCtlComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN && wParam == VK_DELETE && (m_dwStyleFlags & kCtlDeleteClears)) {
        SetCurSel(-1);
        if (m_pOwner)
            m_pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(WORD(m_nControlId), WORD(CBN_SELCHANGE)),
                                  reinterpret_cast<LPARAM>(this));
        OnSelectionCleared();
    }
    return CCtlControl<CComboBox>::WindowProc(message, wParam, lParam);
}
