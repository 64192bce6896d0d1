// The displayed-label editor as a user opens it in the running program: the configuration holds the one
// label PARTNERNAME "Partner", the main frame's Customize command shows the labels' list, and the row is
// opened from there.
#pragma once

#include "editor/EDIEditTabView.h"
#include "objmgr/EDIObManager.h"
#include "platform/odbc/Database.h"
#include "platform/ui/MDIChildWnd.h"
#include "platform/ui/UiApplication.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabPage.h"
#include "shell/EDIListTabView.h"
#include "shell/MainFrame.h"

inline constexpr UINT kCustomizeCommand = 32825; // the displayed labels' list of the configuration

inline CView* ActiveView(CEDIApp& app) {
    CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
    return child != nullptr ? child->GetActiveView() : nullptr;
}

struct DisplayedLabelWindows {
    CEDIListTabView* list = nullptr;   // nullptr when the list did not open
    CEDIEditTabView* editor = nullptr; // nullptr when the editor did not open
};

inline DisplayedLabelWindows OpenDisplayedLabelEditor(CEDIApp& app) {
    {
        CDatabase db;
        db.OpenEx("DSN=" + app.GetConfigAgent().GetConfigName());
        db.ExecuteSQL("DELETE FROM EDISCRN");
        db.ExecuteSQL("INSERT INTO EDISCRN (KEYNAME, DATA, SCREEN, LOGLOCK) VALUES "
                      "('PARTNERNAME', 'Partner', 'Partner', '')");
        db.Close();
    }
    DisplayedLabelWindows windows;
    app.GetMainFrame()->SendMessage(WM_COMMAND, kCustomizeCommand);
    ui::ProcessPendingEvents();
    windows.list = dynamic_cast<CEDIListTabView*>(ActiveView(app));
    if (windows.list == nullptr)
        return windows;
    windows.list->GetListPage(0)->GetGrid().SelectRows(1, 1, TRUE);
    windows.list->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    windows.editor = dynamic_cast<CEDIEditTabView*>(ActiveView(app));
    return windows;
}
