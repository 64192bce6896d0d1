// CEDIListDoc: the document of the list-window template. It keeps the user's per-list state (the query of
// each tab and the current tab), runs the object actions of the list window on the selected rows through
// an object manager, decides which actions a list offers, and keeps its frame open while a list loads or
// an action on its rows runs.
#pragma once

#include "shell/ListDoc.h"

#include <string>
#include <vector>

class CQuery;

class CEDIListDoc : public CListDoc {
    DECLARE_SERIAL(CEDIListDoc)

public:
    static constexpr const char* kSourceName = "Edildoc";

    CEDIListDoc();
    ~CEDIListDoc() override;

    // Registers the list under its name, restores the user's state of it, then builds it.
    BOOL OnOpenDocument(const char* name) override;
    void DoAction(int action) override;
    // Whether the action applies to the current list: New without a selection, the others with one.
    virtual BOOL CanDoAction(int action, BOOL hasSelection);
    BOOL CanCloseFrame(CFrameWnd* frame) override;

    // The query's restriction parameters that name a column: the key values a new object starts with.
    static BOOL GetFixedKeyValues(CQuery& query, std::vector<const void*>& values, std::vector<int>& columns,
                                  std::vector<int>& types);

private:
    void RunObjectAction(int action, CQuery& query);
    void ShowMessageDetails(CQuery& query);
    void EditSystem(CQuery& query);
    void NewSystem();
    void DeleteSystems(CQuery& query);

    BOOL m_bRegistered = FALSE;
    // Actions on the list's rows run with dialogs and status output that let the user reach the window's
    // close box; the document they work on stays until they end.
    int m_nRunningActions = 0;
};
