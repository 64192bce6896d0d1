// CEventLogTabPageGeneral: the only page of an event log entry (object type 120, dialog 102). The host
// translator writes the entries; the client only shows them, so every field ends read-only.
#pragma once

#include "editor/CtlBoundEdit.h"
#include "editor/EDIEditTabPage.h"

#include <array>

class CEventLogTabPageGeneral : public CEDIEditTabPage {
    DECLARE_DYNCREATE(CEventLogTabPageGeneral)

public:
    static constexpr UINT kDialogId = 102;
    static constexpr std::size_t kEditCount = 7;

    BOOL OnInitDialog() override;
    BOOL LoadPage() override;
    void LockKeyFields(BOOL lock) override;
    void SetEditable(BOOL editable) override;
    CCtlBoundEdit& GetEdit(std::size_t index) { return m_edits[index]; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // Sets the edits from `first` on read-only; closes the editor and answers FALSE when one fails.
    BOOL SetReadOnlyFrom(std::size_t first, BOOL readOnly);

    // Application ID, Date, Time, User ID, Format ID, Associated Entry ID, Message Data.
    std::array<CCtlBoundEdit, kEditCount> m_edits;
};
