// CProfTabPageGeneral: a profile page driven by its form: the General pages of the system profiles and of the
// envelope profiles, and the envelope profiles' segment pages. It attaches and binds the
// form's controls by field, keeps the key controls and markers to the lock and editable states, exchanges
// every control with its field in the form's order (lists by exact match), gives the Comments page its help
// id, and fills each database list at its first drop-down after checking the system's connection (WM_USER+101
// reopens it when the focus went elsewhere meanwhile). A row written in the same system clears the lists that
// show its kind.
#pragma once

#include "editor/FormTabPage.h"
#include "partner/ProfPageForm.h"

#include <memory>
#include <string>
#include <vector>

class CProfTabPageGeneral : public CFormTabPage {
    DECLARE_DYNAMIC(CProfTabPageGeneral)

public:
    explicit CProfTabPageGeneral(const ProfPageForm& form);

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    const ProfPageForm& GetForm() const { return m_form; }
    // Whether the database list of the control has been read since it was last cleared.
    BOOL IsListLoaded(int controlId) const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

    // The page's own set-up after the base, before the markers load; FALSE stops the page.
    virtual BOOL SetUpPage() { return TRUE; }
    // The page's binding work after the common binding.
    virtual void BindPage() {}
    // A list of the page's own rule; FALSE after the failure is handled.
    virtual BOOL FillOwnList(int controlId) { return FALSE; }
    void SetListLoaded(int controlId, BOOL loaded);
    // The list's drop-down: connection check, fill, reopen. TRUE when the list is loaded afterwards.
    BOOL OnListDropDown(int controlId);

private:
    struct ListState {
        const ProfDbList* desc;
        BOOL loaded = FALSE;
    };

    ListState* FindList(int controlId);
    BOOL FillList(const ListState& list);
    // The server platform of the edited object's system, which names the separator values.
    std::string SystemPlatform() const;

    const ProfPageForm& m_form;
    std::vector<ListState> m_lists;
};

// Declares a page class that is CProfTabPageGeneral on its one form, kForm; the page registry creates it by
// name. VL_IMPLEMENT_FORM_PAGE goes with it in the file that defines the form.
#define VL_DECLARE_FORM_PAGE(class_name)                                                                     \
    class class_name : public CProfTabPageGeneral {                                                          \
        DECLARE_DYNCREATE(class_name)                                                                        \
                                                                                                             \
    public:                                                                                                  \
        static const ProfPageForm kForm;                                                                     \
        class_name() : CProfTabPageGeneral(kForm) {}                                                         \
    };

#define VL_IMPLEMENT_FORM_PAGE(class_name) IMPLEMENT_DYNCREATE(class_name, CProfTabPageGeneral)
