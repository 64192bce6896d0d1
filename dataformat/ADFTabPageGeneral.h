// CADFTabPageGeneral: the General page of a data-format editor, driven by its form. It attaches and binds
// the form's controls, keeps the key controls and markers to the lock and editable states, exchanges every
// control with its field, reads the pick lists of dictionaries, record-ID infos and code lists (at the
// load or the first drop-down, again at the next drop-down once a save of that kind in the same system made
// them stale), answers the Details and Overview pages' question for what its key controls show, tells the
// Details page when a key changed, and opens Where Used. Any failure closes the editor: the failing step has
// reported it.
//
// The loop (273) and structure (277) pages are the form alone; the other four add their own rules.
#pragma once

#include "dataformat/ADFGeneralPageForm.h"
#include "editor/FormTabPage.h"

#include <memory>
#include <string>
#include <vector>

class CQuery;

class CADFTabPageGeneral : public CFormTabPage {
    DECLARE_DYNAMIC(CADFTabPageGeneral)

public:
    static constexpr UINT kGetKeyText = WM_USER + 11;
    static constexpr UINT kKeysChanged = WM_USER + 245;

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void OnObjectNotify(const ObjectNotice* notice) override;

    const ADFGeneralPageForm& GetForm() const { return m_form; }
    BOOL IsListLoaded(int controlId) const;
    // Opens the list window of the objects that use this one.
    virtual void OnWhereUsed();

protected:
    explicit CADFTabPageGeneral(const ADFGeneralPageForm& form);

    void DoDataExchange(CDataExchange* exchange) override;
    // The kind's own exchange, after the form's controls (both directions).
    virtual void ExchangeKindFields(CDataExchange* exchange) {}
    // The kind's own part of the load, after the binding and the lists; FALSE closes the editor.
    virtual BOOL LoadKindFields() { return TRUE; }
    // The kind's own answer to a changed control, after the Details page heard of a key.
    virtual void OnKindControlChanged(int controlId) {}
    // The kind's own Where Used lists (the member kinds' come from the form); FALSE lists nothing.
    virtual BOOL BuildUsageQueries(std::vector<std::unique_ptr<CQuery>>& queries);

private:
    struct ListState {
        const ADFPickList* desc;
        BOOL loaded = FALSE;
    };

    BOOL Bind();
    void Unbind();
    void ExchangeFormControls(CDataExchange* exchange);
    // A new object's empty column of a drop-down list takes the list's first entry.
    void TakeShownEntry(const ADFGeneralControl& desc);
    ListState* FindList(int controlId);
    BOOL FillList(ListState& list);
    void OnListDropDown(int controlId);
    LRESULT OnGetKeyText(int controlId, std::string& text);
    LRESULT OnControlChanged(int controlId);

    const ADFGeneralPageForm& m_form;
    std::vector<ListState> m_lists;
    BOOL m_bShowingRow = FALSE;
};

class CADFLoopTabPageGeneral : public CADFTabPageGeneral {
    DECLARE_DYNCREATE(CADFLoopTabPageGeneral)

public:
    CADFLoopTabPageGeneral();
};

class CADFStructureTabPageGeneral : public CADFTabPageGeneral {
    DECLARE_DYNCREATE(CADFStructureTabPageGeneral)

public:
    CADFStructureTabPageGeneral();
};
