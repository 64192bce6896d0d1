/*
 * Runs a two-step dialog over one template: elements, then values, are moved between lists, and
 * Finish appends the outcome to vectors the caller owns. Init has to succeed first, because Setup
 * and the list code dereference the pointers it stores. A command is tried as an element list
 * event, then offered to the value lists, then taken as a button click. After a move, ApplyStates
 * feeds the list counts to a state table that decides which buttons change. A candidate's index in
 * the caller's vector travels as item data and ties a list line to its element.
 */
#include "mapedit/MapDlgQualElementAdd.h"

#include "core/EDIObject.h"
#include "mapedit/MapElementInfo.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CDlgMapQualElementAdd, CEDIDialog)

namespace {
constexpr const char* kModule = "MapDlgQualElementAdd.cpp";
constexpr UINT kNoneEligible = 15469;
constexpr UINT kListFailed = 15741;
constexpr UINT kLoadFailed = 15743;
constexpr int kAddElementFailed = 15771;
constexpr int kAddValueFailed = 15778;

using qualelement::Button;
using qualelement::Event;

// The controls each step shows; the qualifying element, its label and Cancel belong to both.
constexpr int kQualifyingLabel = 1636;
// ShowStep shows or hides these as a group, so a control added to the template for one step has to
// be entered here or it stays visible in both. The key markers loaded in Setup, 1622 and 1641, are
// in the lists too.
constexpr int kStep1[] = {1635, 1622, 1644, CDlgMapQualElementAdd::kElements, 1517, 1625,
                          1626, 1514, 1643, CDlgMapQualElementAdd::kChosen,   1638, 1512};
constexpr int kStep2[] = {1637, 1641, 1507, CDlgMapQualElementAdd::kValueEntry, 1518, 1627,
                          1628, 1516, 1639, CDlgMapQualElementAdd::kValues,     1645, 1509};
// The buttons of the state table, per list: ">>", ">", "<<", "<", Next or Finish.
constexpr int kElementButtons[] = {CDlgMapQualElementAdd::kElementAllRight,
                                   CDlgMapQualElementAdd::kElementRight,
                                   CDlgMapQualElementAdd::kElementAllLeft,
                                   CDlgMapQualElementAdd::kElementLeft, CDlgMapQualElementAdd::kNext};
constexpr QualElementValueControls kValueControls = {
    CDlgMapQualElementAdd::kValueEntry, CDlgMapQualElementAdd::kValues,
    CDlgMapQualElementAdd::kValueRight, CDlgMapQualElementAdd::kValueAllRight,
    CDlgMapQualElementAdd::kValueLeft,  CDlgMapQualElementAdd::kValueAllLeft};
// ApplyStates indexes this array and kElementButtons with the same button number, so both must
// keep the order of the state table; swapping two entries would enable the wrong button.
constexpr int kValueButtons[] = {CDlgMapQualElementAdd::kValueAllRight, CDlgMapQualElementAdd::kValueRight,
                                 CDlgMapQualElementAdd::kValueAllLeft, CDlgMapQualElementAdd::kValueLeft,
                                 CDlgMapQualElementAdd::kFinish};

// Relies on the order of the enumerators: element events have to be declared up to elementAllLeft
// and value events after it, or ApplyStates would pick the other step's buttons.
bool IsElementEvent(Event event) {
    return event <= Event::elementAllLeft;
}

// Keeps the list in segment order: a line goes before the first whose candidate index is greater.
int InsertOrdered(CListBox& list, const std::string& text, DWORD_PTR index) {
    // With lines holding indexes 0, 3 and 5, index 4 passes 0 and 3, stops at 5 and goes in at
    // place 2. An empty list gives place 0.
    int at = 0;
    while (at < list.GetCount() && list.GetItemData(at) <= index)
        ++at;
    const int inserted = list.InsertString(at, text);
    // The index is attached only to a line that was really inserted; a negative result is passed
    // on and makes MoveElements fail.
    if (inserted >= 0)
        list.SetItemData(inserted, index);
    return inserted;
}
} // namespace

CDlgMapQualElementAdd::CDlgMapQualElementAdd() : CEDIDialog(kTemplateId, nullptr) {}

// Finish, Cancel and Fail release the state with saving; this call releases it without saving, for
// a dialog that goes away by none of them.
CDlgMapQualElementAdd::~CDlgMapQualElementAdd() {
    ReleaseState(FALSE);
}

// An element 353 at position 1, sub-position 0, described as "Purpose" gives "353    1 - 0
// Purpose". The update dialog and its previous-data window use the same text.
std::string CDlgMapQualElementAdd::ElementText(const MapElementInfo& element) {
    return element.deId + "    " + std::to_string(element.position) + " - " +
           std::to_string(element.subPosition) + "    " + element.description;
}

// The pointers are stored, not what they point to, so the element, the candidates and both output
// vectors must outlive the dialog. The document may be null; Setup then loads the values without a
// current row.
BOOL CDlgMapQualElementAdd::Init(CEDIObManager* document, const MapElementInfo* qualifying,
                                 const std::vector<const MapElementInfo*>* candidates,
                                 std::vector<UINT>* chosen, std::vector<std::string>* values) {
    if (qualifying == nullptr || candidates == nullptr || chosen == nullptr || values == nullptr)
        return FALSE;
    m_pDocument = document;
    m_pQualifying = qualifying;
    m_pCandidates = candidates;
    m_pChosenOut = chosen;
    m_pValuesOut = values;
    m_bExchange = FALSE;
    m_nQualifyingIndex = -1;
    m_qualifyingText = ElementText(*qualifying);
    // A repeated Init on a registered dialog replaces the data above but neither registers nor
    // restores a second time.
    if (m_bRegistered)
        return TRUE;
    // Without a registry the dialog still works, only without stored state; a registry that
    // refuses the registration makes Init fail.
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (!registry->RegisterObject(this, kStateKind, kStateName))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

BOOL CDlgMapQualElementAdd::OnInitDialog() {
    m_qualifyingEdit.Attach(kQualifyingText, this, 0);
    m_elements.Attach(kElements, this, 0);
    m_chosen.Attach(kChosen, this, 0);
    m_valueEntry.Attach(kValueEntry, this, 0);
    m_values.Attach(kValues, this, 0);
    // Each button wrapper is kept under its control id, which is how EnableButton finds it. A
    // button missing from this list cannot be enabled or disabled, and EnableButton reports FALSE
    // for it.
    for (int id : {kElementAllRight, kElementRight, kElementLeft, kElementAllLeft, kBackDisabled, kNext,
                   kValueAllRight, kValueRight, kValueLeft, kValueAllLeft, kBack, kFinish, int(IDCANCEL)}) {
        auto button = std::make_unique<CCtlButton>();
        button->Attach(UINT(id), this, 0);
        m_buttons[id] = std::move(button);
    }
    CEDIDialog::OnInitDialog();
    // The value lists need their two controls before Setup calls Load on them.
    m_valueLists.Attach(&m_valueEntry, &m_values);
    // The result is TRUE even after a failure: Fail has already ended the dialog with its code,
    // and the return value only tells the system whether to set the initial focus.
    if (!Setup())
        Fail(kSetupFailed);
    return TRUE;
}

BOOL CDlgMapQualElementAdd::Setup() {
    if (!m_elementMarker.Load(1622, this) || !m_valueMarker.Load(1641, this))
        return FALSE;
    // Step 1: only ">>" moves until something is chosen; whether the map can be edited makes no difference.
    m_qualifyingEdit.Enable(FALSE);
    m_elements.Enable(TRUE);
    m_chosen.Enable(TRUE);
    // Enabled before the list is filled, which works out because LoadElementList fails on an empty
    // result and so ends the dialog.
    EnableButton(kElementAllRight, TRUE);
    for (int id : {kElementRight, kElementLeft, kElementAllLeft, kBackDisabled, kNext})
        EnableButton(id, FALSE);
    EnableButton(IDCANCEL, TRUE);
    if (!LoadElementList())
        return FALSE;
    // Step 2.
    m_valueEntry.Enable(TRUE);
    m_values.Enable(TRUE);
    for (int id : {kValueAllRight, kValueRight, kValueLeft, kValueAllLeft, kFinish})
        EnableButton(id, FALSE);
    EnableButton(kBack, TRUE);
    CEDIObject* map = m_pDocument != nullptr ? m_pDocument->GetObject() : nullptr;
    if (!m_valueLists.Load(map != nullptr ? map->GetCurrentRow() : nullptr, *m_pQualifying))
        return FALSE;
    // ">>" is the only value move open at the start, and only if there is something to move; the
    // other value buttons wait for ApplyStates.
    if (m_valueEntry.GetCount() > 0)
        EnableButton(kValueAllRight, TRUE);
    SetWindowText("Add an Element Qualification - " + m_pQualifying->deId);
    // From here on DoDataExchange handles the qualifying text; the UpdateData call below needs the
    // flag set to write it to the control.
    m_bExchange = TRUE;
    if (!UpdateData(FALSE)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kLoadFailed);
        return FALSE;
    }
    // Both steps are filled by now, so Next and Back only have to switch what is visible.
    ShowStep(1);
    PlaceWindow();
    return TRUE;
}

BOOL CDlgMapQualElementAdd::LoadElementList() {
    int listed = 0;
    for (std::size_t i = 0; i < m_pCandidates->size(); ++i) {
        const MapElementInfo& candidate = *(*m_pCandidates)[i];
        // Position and sub-position together identify the element. With candidates at positions 1,
        // 2 and 3 and the qualifying one at 2, the list gets indexes 0 and 2 while
        // m_nQualifyingIndex becomes 1.
        if (candidate.position == m_pQualifying->position &&
            candidate.subPosition == m_pQualifying->subPosition) {
            m_nQualifyingIndex = int(i);
            continue;
        }
        // A repeating element cannot be told apart by one qualifying value.
        if (candidate.maxUse > 1)
            continue;
        const int at = m_elements.AddString(ElementText(candidate));
        if (at < 0) {
            GetMessageLog().ReportMessage(kModule, __LINE__, kListFailed, kAddElementFailed);
            return FALSE;
        }
        // The index counts all candidates, skipped ones included, so it stays valid for the
        // caller's vector whatever line the element ends up on.
        m_elements.SetItemData(at, DWORD_PTR(i));
        ++listed;
    }
    // Reached with nothing listed when the candidates are only the qualifying element and
    // repeating ones; the user gets a message and the dialog ends as a failed setup.
    if (listed == 0) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoneEligible);
        return FALSE;
    }
    return TRUE;
}

// Controls are hidden, not emptied, so what was chosen in one step is still there after Next and
// Back.
void CDlgMapQualElementAdd::ShowStep(int step) {
    m_nStep = step;
    for (int id : kStep1)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(step == 1 ? SW_SHOW : SW_HIDE);
    for (int id : kStep2)
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(step == 2 ? SW_SHOW : SW_HIDE);
    for (int id : {kQualifyingLabel, kQualifyingText, int(IDCANCEL)})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_SHOW);
}

void CDlgMapQualElementAdd::DoDataExchange(CDataExchange* exchange) {
    CEDIDialog::DoDataExchange(exchange);
    if (m_bExchange)
        DDX_Text(exchange, kQualifyingText, m_qualifyingText);
}

BOOL CDlgMapQualElementAdd::EnableButton(int id, BOOL enable) {
    const auto found = m_buttons.find(id);
    return found != m_buttons.end() && found->second->Enable(enable);
}

// Copies the lines to the other list first and deletes them from the source only when every copy
// has succeeded. Without "all" it moves every selected line, also on a double click; with nothing
// selected it changes nothing and succeeds.
BOOL CDlgMapQualElementAdd::MoveElements(BOOL toChosen, BOOL all) {
    CListBox& from = toChosen ? static_cast<CListBox&>(m_elements) : m_chosen;
    CListBox& to = toChosen ? static_cast<CListBox&>(m_chosen) : m_elements;
    std::vector<int> moved;
    if (all) {
        for (int i = 0; i < from.GetCount(); ++i)
            moved.push_back(i);
    } else {
        moved = from.GetSelItems();
    }
    for (int index : moved)
        if (InsertOrdered(to, from.GetText(index), from.GetItemData(index)) < 0)
            return FALSE;
    to.SetSel(-1, FALSE);
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        from.DeleteString(UINT(*it));
    from.SetSel(-1, FALSE);
    // One line moved: the one after it is selected, so that ">" can be pressed again for the next.
    if (!all && moved.size() == 1 && moved.front() < from.GetCount())
        from.SetSel(moved.front(), TRUE);
    return TRUE;
}

BOOL CDlgMapQualElementAdd::ApplyStates(Event event) {
    qualelement::ListsState lists;
    lists.leftCount = m_elements.GetCount();
    lists.leftSelected = m_elements.GetSelCount();
    lists.rightCount = m_chosen.GetCount();
    lists.rightSelected = m_chosen.GetSelCount();
    m_valueLists.FillState(lists);
    const qualelement::ButtonStates states = qualelement::StatesAfter(event, lists);
    const int* buttons = IsElementEvent(event) ? kElementButtons : kValueButtons;
    BOOL ok = TRUE;
    // An entry without a value leaves its button as it is. EnableButton stands before "&& ok" so
    // that the remaining buttons are still set after one has failed.
    for (int b = 0; b < qualelement::kButtonCount; ++b)
        if (const auto& enabled = states.enabled[std::size_t(b)])
            ok = EnableButton(buttons[b], *enabled) && ok;
    if (states.focus)
        if (CWnd* button = GetDlgItem(buttons[int(*states.focus)]))
            GotoDlgCtrl(button);
    return ok;
}

// Returns TRUE for what it handles, even when the handling failed and ended the dialog; whatever
// it does not recognise goes to the base class.
BOOL CDlgMapQualElementAdd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    // An element move, then the states after it; each failure ends the dialog with its own code.
    const auto moveElements = [&](BOOL toChosen, BOOL all, Event event) {
        if (!MoveElements(toChosen, all))
            Fail(kElementMoveFailed);
        else if (!ApplyStates(event))
            Fail(kElementStatesFailed);
        return TRUE;
    };
    const auto states = [&](Event event, int failure) {
        if (!ApplyStates(event))
            Fail(failure);
        return TRUE;
    };
    switch (id) {
    case kElements:
        if (code == LBN_SELCHANGE) {
            // Selecting in one list clears the other, so the state table sees a selection on one
            // side at a time. The kChosen case mirrors this.
            m_chosen.SetSel(-1, FALSE);
            return states(Event::selectLeft, kElementStatesFailed);
        }
        if (code == LBN_DBLCLK)
            return moveElements(TRUE, FALSE, Event::elementRight);
        break;
    case kChosen:
        if (code == LBN_SELCHANGE) {
            m_elements.SetSel(-1, FALSE);
            return states(Event::selectRight, kElementStatesFailed);
        }
        if (code == LBN_DBLCLK)
            return moveElements(FALSE, FALSE, Event::elementLeft);
        break;
    default:
        break;
    }
    // The values move whether or not the map can be edited.
    if (const auto command = m_valueLists.OnCommand(kValueControls, id, code, TRUE)) {
        if (!command->moved)
            Fail(kValueMoveFailed);
        else if (!ApplyStates(command->event))
            Fail(kValueStatesFailed);
        return TRUE;
    }
    // Only clicks may reach the switch below; other notifications carry the same control ids and
    // would otherwise trigger a move or Finish.
    if (code != BN_CLICKED)
        return CEDIDialog::OnCommand(wParam, lParam);
    switch (id) {
    case kElementRight:
        return moveElements(TRUE, FALSE, Event::elementRight);
    case kElementLeft:
        return moveElements(FALSE, FALSE, Event::elementLeft);
    case kElementAllRight:
        return moveElements(TRUE, TRUE, Event::elementAllRight);
    case kElementAllLeft:
        return moveElements(FALSE, TRUE, Event::elementAllLeft);
    case kNext:
        ShowStep(2);
        return TRUE;
    case kBack:
        ShowStep(1);
        return TRUE;
    case kFinish:
        OnFinish();
        return TRUE;
    default:
        return CEDIDialog::OnCommand(wParam, lParam);
    }
}

void CDlgMapQualElementAdd::OnFinish() {
    // The qualifying element leads, whatever its index: with index 1 and lines holding 0 and 4,
    // the result is 1, 0, 4. The rest is in segment order because InsertOrdered kept the list that
    // way.
    std::vector<UINT> chosen{UINT(m_nQualifyingIndex)};
    for (int i = 0; i < m_chosen.GetCount(); ++i)
        chosen.push_back(UINT(m_chosen.GetItemData(i)));
    // Both results are added behind whatever the caller's vectors already hold.
    m_pChosenOut->insert(m_pChosenOut->end(), chosen.begin(), chosen.end());
    std::vector<std::string> values = m_valueLists.Values();
    m_pValuesOut->insert(m_pValuesOut->end(), std::make_move_iterator(values.begin()),
                         std::make_move_iterator(values.end()));
    // Turns the exchange of the qualifying text off before the base class closes the dialog.
    m_bExchange = FALSE;
    ReleaseState(TRUE);
    CEDIDialog::OnOK();
}

void CDlgMapQualElementAdd::OnCancel() {
    ReleaseState(TRUE);
    CEDIDialog::OnCancel();
}

// The code becomes the result of the modal dialog and tells the caller which stage failed, so it
// must differ from IDOK and IDCANCEL. EndDialog only marks the dialog for closing; the calling
// handler still runs to its end.
void CDlgMapQualElementAdd::Fail(int end) {
    ReleaseState(TRUE);
    EndDialog(end);
}
