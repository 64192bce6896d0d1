// CCtlBoundEdit: an edit bound to columns of object rows. Every typed or pasted character is first offered
// to the edited object's key check of the first bound field; a change either stores the text into every
// active bound column at once (write-through style) or marks those columns modified for the owner's data
// exchange, and tells the owner (WM_USER+81, or WM_USER+82 when the object refused the text).
#pragma once

#include "editor/CtlEdit.h"
#include "editor/CtlFieldBinding.h"

#include <memory>
#include <string>
#include <vector>

class CEDIObManager;
class CEDIObject;

class CCtlBoundEdit : public CCtlEdit {
public:
    // With reset, forgets the earlier bindings and takes document and object; then binds one more column.
    BOOL AddBinding(CEDIObManager* document, CEDIObject* object, CEDIObRow* row, int column, BOOL active,
                    BOOL reset);
    std::size_t GetBindingCount() const { return m_bindings.size(); }
    const CCtlFieldBinding& GetBinding(std::size_t index) const { return *m_bindings[index]; }
    CEDIObManager* GetDocument() const { return m_pDocument; }
    BOOL IsChanged() const { return m_bChanged; }
    void SetChanged(BOOL changed) { m_bChanged = changed; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The paste filter; edits with their own paste rules replace it.
    virtual void OnPaste();

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    LRESULT OnChar(WPARAM character, LPARAM lParam);
    // The field's key check for one character of the would-be text; it may replace the character.
    BOOL OfferKey(std::string& wouldBe, int& key, int selectionStart, int selectionEnd);
    void OnTextChanged();

    CEDIObManager* m_pDocument = nullptr;
    CEDIObject* m_pObject = nullptr;
    std::vector<std::unique_ptr<CCtlFieldBinding>> m_bindings;
    BOOL m_bChanged = FALSE;
};
