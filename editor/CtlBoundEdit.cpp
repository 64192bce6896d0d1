/*
 * Filters what is typed or pasted into an edit and carries each change to the bound columns.
 * Characters and pastes are spliced into a would-be text and offered to the object through
 * OfferKey before the window sees them. Once the text has changed, EN_CHANGE leads to
 * OnTextChanged, which walks the bindings. The first binding alone decides the key check and the
 * paste length, so the order of AddBinding calls matters.
 */
#include "editor/CtlBoundEdit.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "platform/base/Utf8Text.h"

#include <algorithm>

namespace {
// The text with the characters from `start` to `end` (character positions) replaced by `inserted`.
std::string Splice(const std::string& text, int start, int end, const std::string& inserted) {
    // Positions count characters while substr counts bytes, hence the conversion, which keeps
    // multi-byte characters whole. For example "abcd" with start 1, end 3 and "X" inserted gives
    // "aXd".
    return text.substr(0, utf8::ByteOffset(text, std::size_t(start))) + inserted +
           text.substr(utf8::ByteOffset(text, std::size_t(end)));
}
} // namespace

BOOL CCtlBoundEdit::AddBinding(CEDIObManager* document, CEDIObject* object, CEDIObRow* row, int column,
                               BOOL active, BOOL reset) {
    if (reset) {
        m_bindings.clear();
        m_pDocument = document;
        m_pObject = object;
    }
    m_bindings.push_back(std::make_unique<CCtlFieldBinding>(row, column, active));
    return TRUE;
}

LRESULT CCtlBoundEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        // Neither key goes through the key check, so the change flag is set here.
        if (wParam == VK_BACK || wParam == VK_DELETE)
            m_bChanged = TRUE;
        break;
    case WM_CHAR:
        return OnChar(wParam, lParam);
    case WM_PASTE:
        OnPaste();
        return 0;
    default:
        break;
    }
    return CCtlEdit::WindowProc(message, wParam, lParam);
}

BOOL CCtlBoundEdit::OfferKey(std::string& wouldBe, int& key, int selectionStart, int selectionEnd) {
    // Callers make sure there is at least one binding. The object given to AddBinding wins over
    // the row's own, and with neither the key is accepted.
    const CCtlFieldBinding& first = *m_bindings.front();
    CEDIObject* object = m_pObject ? m_pObject : (first.GetRow() ? first.GetRow()->GetObject() : nullptr);
    if (!object)
        return TRUE;
    return object->ValidateFieldEdit(first.GetRow(), first.GetColumn(), wouldBe, key, selectionStart,
                                     selectionEnd);
}

LRESULT CCtlBoundEdit::OnChar(WPARAM character, LPARAM lParam) {
    // The base procedure clears the editing-key flag and drops the character if the edit is
    // read-only.
    if (IsEditingKey() || IsReadOnly())
        return CCtlEdit::WindowProc(WM_CHAR, character, lParam);
    int key = int(character);
    if (m_dwStyleFlags & kCtlUpperCase)
        key = int(utf8::Upper(char32_t(key)));
    if (!m_bindings.empty()) {
        int start = 0;
        int end = 0;
        GetSel(start, end);
        std::string wouldBe = Splice(GetWindowText(), start, end, utf8::Encode(char32_t(key)));
        if (!OfferKey(wouldBe, key, start, end)) {
            MessageBeep(MB_ICONWARNING);
            return 0;
        }
    }
    // The key may differ from the typed one, through upper-casing or because the check replaced
    // it.
    return CCtlEdit::WindowProc(WM_CHAR, WPARAM(key), lParam);
}

void CCtlBoundEdit::OnPaste() {
    std::string clip;
    if (IsReadOnly() || !CEdit::GetClipboardText(clip))
        return;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    std::string wouldBe = Splice(GetWindowText(), start, end, clip);
    const auto pasted = int(utf8::CharCount(clip));
    if (!m_bindings.empty()) {
        // Every pasted character must pass the field's key check where it lands; the check only accepts or
        // refuses here, the characters go in as they are.
        std::size_t offset = utf8::ByteOffset(wouldBe, std::size_t(start));
        for (int i = 0; i < pasted; ++i) {
            int key = int(utf8::Next(wouldBe, offset));
            if (!OfferKey(wouldBe, key, start, end)) {
                MessageBeep(MB_ICONWARNING);
                return;
            }
        }
        const CCtlFieldBinding& first = *m_bindings.front();
        const int length = first.GetRow() ? first.GetRow()->GetBufferLength(first.GetColumn()) : 0;
        // The limit applies to the whole text, not just the clip. With length 5, pasting "xyz"
        // after "abc" leaves "abcxy", and the caret target 6 is held to 5.
        if (length > 0)
            wouldBe = utf8::Left(wouldBe, std::size_t(length));
    }
    SetWindowText(wouldBe);
    const int caret = std::min(start + pasted, int(utf8::CharCount(wouldBe)));
    SetSel(caret, caret);
    if (!m_bindings.empty() && m_bindings.front()->GetRow())
        m_bindings.front()->GetRow()->SetColumnModified(m_bindings.front()->GetColumn(), TRUE);
}

BOOL CCtlBoundEdit::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == WM_COMMAND && HIWORD(DWORD(wParam)) == EN_CHANGE)
        OnTextChanged();
    return CCtlEdit::OnChildNotify(message, wParam, lParam, result);
}

void CCtlBoundEdit::OnTextChanged() {
    const BOOL writeThrough = (m_dwStyleFlags & kCtlWriteThrough) != 0;
    const std::string text = writeThrough ? GetWindowText() : std::string();
    for (const auto& binding : m_bindings) {
        CEDIObRow* row = binding->GetRow();
        if (!binding->IsActive() || !row)
            continue;
        if (!writeThrough) {
            row->SetColumnModified(binding->GetColumn(), TRUE);
        } else if (!row->SetValue(binding->GetColumn(), tcText, &text, FALSE, TRUE)) {
            // The first refusal ends the loop: columns stored before it keep the new text and
            // later ones are not tried. The owner still gets kCtlValueChanged afterwards.
            NotifyOwner(kCtlStoreRefused);
            break;
        }
    }
    m_bChanged = TRUE;
    NotifyOwner(kCtlValueChanged);
}
