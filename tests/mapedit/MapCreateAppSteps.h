// The user's clicks in the Create a Map wizard of the running program, shared by its end-to-end tests: Next,
// a radio button on its circle, a row of a selection page's list, and a whole send or receive map made.
#pragma once

#include "editor/CtlMultiColList.h"
#include "mapedit/MapCreatePageMapName.h"
#include "mapedit/MapCreatePageSelect.h"
#include "mapedit/MapCreateSelectKinds.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/DialogScripts.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIListTabView.h"
#include "tests/shell/MapDetailsAppSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mapcreateapp {

using mapdetailsapp::ClickCenter;

// The user clicks the wizard's Next button.
inline void ClickNext(CPropertySheet& wizard) {
    ClickCenter(*wizard.GetDlgItem(int(ID_WIZNEXT)));
}

inline void ClickRadio(CPropertySheet& wizard, int id) {
    CWnd* radio = wizard.GetActivePage()->GetDlgItem(id);
    ASSERT_NE(radio, nullptr) << wizard.GetActivePage()->GetTemplateId();
    // On the button's circle, at its left.
    CRect rect;
    radio->GetClientRect(&rect);
    ui::ClickMouse(*radio, {6, rect.Height() / 2});
    ui::ProcessPendingEvents();
}

// The user clicks the list row whose first column shows `text`.
inline void ClickRow(CPropertySheet& wizard, const std::string& text) {
    auto* shown = dynamic_cast<CMapCreatePageSelect*>(wizard.GetActivePage());
    ASSERT_NE(shown, nullptr) << wizard.GetActivePage()->GetTemplateId();
    CMapCreatePageSelect& page = *shown;
    CCtlMultiColList& list = page.GetList();
    const int item = list.FindItem(UINT(page.GetKind().firstField), text);
    ASSERT_GE(item, 0) << text;
    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(item, 0, LVIR_BOUNDS, &cell));
    ui::ClickMouse(list, cell.CenterPoint());
    ui::ProcessPendingEvents();
}

// The user makes a send or a receive map with the wizard from the Maps list: the name and description typed,
// the type's radio button, then on each selection page the row showing the text of `rows` in turn, an empty
// text taking the page as offered (a receive map's compliance check). The pages shown after the type's.
inline std::vector<UINT> MakeSendOrReceiveMap(CEDIListTabView& maps, const std::string& name,
                                              const std::string& description, bool send,
                                              const std::vector<std::string>& rows) {
    ScriptedDialogs scripts;
    std::vector<UINT> shown;
    scripts.On(0, [&](CWnd& sheet) {
        auto& wizard = dynamic_cast<CPropertySheet&>(sheet);
        for (const auto& [edit, text] : {std::pair{CMapCreatePageMapName::kNameEdit, name},
                                         std::pair{CMapCreatePageMapName::kDescriptionEdit, description}}) {
            CWnd& control = *wizard.GetActivePage()->GetDlgItem(edit);
            ClickCenter(control);
            ui::TypeText(control, text);
        }
        ClickNext(wizard);
        ClickRadio(wizard, send ? 2164 : 2165);
        ClickNext(wizard);
        for (const std::string& row : rows) {
            shown.push_back(wizard.GetActivePage()->GetTemplateId());
            if (!row.empty())
                ClickRow(wizard, row);
            ClickNext(wizard);
        }
        ClickCenter(*wizard.GetDlgItem(int(ID_WIZFINISH)));
        if (!wizard.IsDialogEnded())
            wizard.PressButton(PSBTN_CANCEL);
    });
    maps.RunAction(CEDIObManager::actionNew);
    ui::ProcessPendingEvents();
    EXPECT_TRUE(scripts.unscripted.empty());
    return shown;
}

} // namespace mapcreateapp
