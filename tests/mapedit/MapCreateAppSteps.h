// The user's clicks in the Create a Map wizard of the running program, shared by its end-to-end tests: Next,
// a radio button on its circle, and a row of a selection page's list.
#pragma once

#include "editor/CtlMultiColList.h"
#include "mapedit/MapCreatePageSelect.h"
#include "mapedit/MapCreateSelectKinds.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "tests/shell/MapDetailsAppSteps.h"

#include <gtest/gtest.h>

#include <string>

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

} // namespace mapcreateapp
