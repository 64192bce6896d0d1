#include "platform/ui/ComboBox.h"

#include "platform/ui/ChildControl.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListSearch.h"
#include "platform/ui/TextListModel.h"
#include "platform/ui/TypingLimit.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WndQt.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {
// A drop-down list has no edit part to type into: its Delete key reaches its handler as WM_KEYDOWN. Letters
// choose the entry they begin and a blank does nothing: the list opens only by F4, Alt+Down or the
// mouse, so that text typed into it by mistake never opens the list, which would then take the keys
// that follow (the frame's Ctrl+S among them).
class ListKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Delete)
            if (CWnd* wnd = CWnd::FromWidget(qobject_cast<QWidget*>(object)))
                RunGuarded([&] { wnd->SendMessage(WM_KEYDOWN, VK_DELETE, 0); });
        return key.key() == Qt::Key_Space && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    }
};
// The owner hears CBN_DROPDOWN before the list opens, so that it can fill the list first; a list whose owner
// moved the focus elsewhere meanwhile (a login asked for) stays closed, as a list closes when it loses focus.
class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        const bool hadFocus = hasFocus() || (lineEdit() != nullptr && lineEdit()->hasFocus());
        NotifyFromWidget(this, CBN_DROPDOWN);
        const bool hasFocusNow = hasFocus() || (lineEdit() != nullptr && lineEdit()->hasFocus());
        if (!hadFocus || hasFocusNow) {
            // The entries are one line of text each: the list lays them out by the first one's height
            // instead of measuring every entry. Set here, so that a combo box whose list never opens never
            // builds one (making it costs a dialog of several combo boxes a noticeable part of its opening).
            if (auto* list = qobject_cast<QListView*>(view()))
                list->setUniformItemSizes(true);
            QComboBox::showPopup();
        }
    }
};
} // namespace

QWidget* CComboBox::CreateWidget(const DialogControl& control, QWidget* parent) {
    auto* combo = new DropDownCombo(parent);
    combo->setModel(new TextListModel(combo));
    const DWORD type = control.style & 0x3;
    combo->setEditable(type == CBS_SIMPLE || type == CBS_DROPDOWN);
    if (combo->isEditable())
        combo->setLineEdit(ui::NewLimitedLineEdit(combo));
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMaxVisibleItems(std::max(3, control.cy / 10));
    QObject::connect(combo, &QComboBox::activated, combo,
                     [combo] { NotifyFromWidget(combo, CBN_SELCHANGE); });
    if (QLineEdit* edit = combo->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, combo,
                         [combo] { NotifyFromWidget(combo, CBN_EDITCHANGE); });
        CEdit::AdoptEditPart(edit, kEditPartId);
    } else {
        combo->installEventFilter(new ListKeyFilter(combo));
    }
    return combo;
}

BOOL CComboBox::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
    const DialogControl line{ControlKind::ComboBox, int(id), nullptr, style, 0, 0, 0, short(rect.Height())};
    return CreateChildControl(*this, &CComboBox::CreateWidget, line, rect, parent);
}

static QComboBox* Combo(const CWnd* wnd) {
    return qobject_cast<QComboBox*>(wnd->GetWidget());
}

// Every combo box widget is made by CreateWidget, with this model.
static TextListModel& Entries(const QComboBox* combo) {
    return *static_cast<TextListModel*>(combo->model());
}

// Adding entries chooses nothing: an empty box would otherwise take its first entry as chosen, and a list
// read again while nothing was chosen would show (and save) a value no one picked.
template <class Insert> static void InsertKeepingChoice(QComboBox* combo, Insert insert) {
    const bool noChoice = combo->currentIndex() < 0;
    const QString typed = combo->isEditable() ? combo->currentText() : QString();
    insert();
    if (!noChoice || combo->currentIndex() < 0)
        return;
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(typed);
}

// The order of a sorted box, the one its searches use.
static bool SortsBefore(const std::string& a, const std::string& b) {
    return CompareListTexts(a, b) < 0;
}

int CComboBox::AddString(const std::string& text) {
    QComboBox* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    int index = combo->count();
    if (GetStyle() & CBS_SORT)
        index = SortedInsertPosition(
            combo->count(), [combo](int i) { return Entries(combo).Text(i); }, text);
    const std::vector<std::string> added{text};
    InsertKeepingChoice(combo, [&] { Entries(combo).InsertTexts(index, added.begin(), added.end()); });
    return index;
}

// Each new entry goes after every listed entry that does not sort after it, as AddString puts it; the runs
// of new entries that fall between two listed ones are inserted together.
static void MergeSorted(QComboBox* combo, std::vector<std::string> added) {
    // Lists read in their key order come sorted already, perhaps with a few fixed entries after them: only
    // the unsorted tail is sorted and merged in (a stable merge, as a stable sort of the whole would order).
    const auto sortedEnd = std::is_sorted_until(added.begin(), added.end(), SortsBefore);
    std::stable_sort(sortedEnd, added.end(), SortsBefore);
    std::inplace_merge(added.begin(), sortedEnd, added.end(), SortsBefore);
    TextListModel& entries = Entries(combo);
    int listed = 0;
    std::size_t next = 0;
    while (next < added.size()) {
        while (listed < combo->count() && !SortsBefore(added[next], entries.Text(listed)))
            ++listed;
        std::size_t end = next + 1;
        if (listed < combo->count())
            while (end < added.size() && SortsBefore(added[end], entries.Text(listed)))
                ++end;
        else
            end = added.size();
        entries.InsertTexts(listed, std::make_move_iterator(added.begin() + std::ptrdiff_t(next)),
                            std::make_move_iterator(added.begin() + std::ptrdiff_t(end)));
        listed += int(end - next);
        next = end;
    }
}

static bool IsSorted(const QComboBox* combo) {
    const TextListModel& entries = Entries(combo);
    for (int i = 1; i < combo->count(); ++i)
        if (SortsBefore(entries.Text(i), entries.Text(i - 1)))
            return false;
    return true;
}

int CComboBox::AddStrings(const std::vector<std::string>& texts) {
    return AddStrings(std::vector<std::string>(texts));
}

int CComboBox::AddStrings(std::vector<std::string>&& texts) {
    QComboBox* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    if ((GetStyle() & CBS_SORT) && !IsSorted(combo)) {
        // Entries inserted at chosen places left the list out of order: only the single adds place
        // anything the way they would.
        for (const std::string& text : texts)
            AddString(text);
        return combo->count();
    }
    InsertKeepingChoice(combo, [&] {
        if (GetStyle() & CBS_SORT)
            MergeSorted(combo, std::move(texts));
        else
            Entries(combo).InsertTexts(combo->count(), std::make_move_iterator(texts.begin()),
                                       std::make_move_iterator(texts.end()));
    });
    return combo->count();
}

int CComboBox::InsertString(int index, const std::string& text) {
    QComboBox* combo = Combo(this);
    if (!combo || index > combo->count())
        return CB_ERR;
    const int at = index < 0 ? combo->count() : index;
    const std::vector<std::string> added{text};
    InsertKeepingChoice(combo, [&] { Entries(combo).InsertTexts(at, added.begin(), added.end()); });
    return at;
}

int CComboBox::DeleteString(UINT index) {
    QComboBox* combo = Combo(this);
    if (!combo || int(index) >= combo->count())
        return CB_ERR;
    combo->removeItem(int(index));
    return combo->count();
}

void CComboBox::ResetContent() {
    if (QComboBox* combo = Combo(this))
        combo->clear();
}

int CComboBox::GetCount() const {
    QComboBox* combo = Combo(this);
    return combo ? combo->count() : CB_ERR;
}

int CComboBox::GetCurSel() const {
    QComboBox* combo = Combo(this);
    return combo && combo->currentIndex() >= 0 ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index) {
    QComboBox* combo = Combo(this);
    if (!combo || index >= combo->count())
        return CB_ERR;
    combo->setCurrentIndex(index < 0 ? -1 : index);
    if (index < 0 && combo->isEditable())
        combo->setEditText(QString());
    return index < 0 ? CB_ERR : index;
}

int CComboBox::GetLBText(int index, std::string& text) const {
    QComboBox* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    text = Entries(combo).Text(index);
    return int(text.size());
}

std::vector<std::string> CComboBox::GetTexts() const {
    std::vector<std::string> texts;
    if (QComboBox* combo = Combo(this)) {
        const TextListModel& entries = Entries(combo);
        const int count = combo->count();
        texts.reserve(std::size_t(count));
        for (int i = 0; i < count; ++i)
            texts.push_back(entries.Text(i));
    }
    return texts;
}

int CComboBox::GetLBTextLen(int index) const {
    std::string text;
    return GetLBText(index, text);
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    QComboBox* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, QVariant::fromValue(qulonglong(data)), TextListModel::kDataRole);
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    QComboBox* combo = Combo(this);
    if (!combo || index < 0 || index >= combo->count())
        return DWORD_PTR(CB_ERR);
    return DWORD_PTR(combo->itemData(index, TextListModel::kDataRole).toULongLong());
}

int CComboBox::FindString(int startAfter, const std::string& prefix) const {
    QComboBox* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    return FindListEntry(
        combo->count(), [combo](int i) { return Entries(combo).Text(i); }, startAfter, prefix, false);
}

int CComboBox::FindStringExact(int startAfter, const std::string& text) const {
    QComboBox* combo = Combo(this);
    if (!combo)
        return CB_ERR;
    return FindListEntry(
        combo->count(), [combo](int i) { return Entries(combo).Text(i); }, startAfter, text, true);
}

int CComboBox::SelectString(int startAfter, const std::string& prefix) {
    const int index = FindString(startAfter, prefix);
    if (index >= 0)
        SetCurSel(index);
    return index;
}

BOOL CComboBox::LimitText(int maxChars) {
    QComboBox* combo = Combo(this);
    if (!combo || !combo->lineEdit())
        return FALSE;
    ui::SetTypingLimit(combo->lineEdit(), maxChars > 0 ? maxChars : 30000);
    return TRUE;
}

void CComboBox::ShowDropDown(BOOL show) {
    QComboBox* combo = Combo(this);
    if (!combo)
        return;
    if (show)
        combo->showPopup();
    else
        combo->hidePopup();
}

void CComboBox::OnFocusChange(BOOL gained) {
    NotifyParent(gained ? CBN_SETFOCUS : CBN_KILLFOCUS);
}
