// What the tests of the map editor in the running program share: opening a map's Details tab from the Maps
// list window, its command tree, the point of a tree's item, a command chosen from a menu path (the tree's
// menu opened from the keyboard), a command typed into the open command editor, and closing the editor.
#pragma once

#include "editor/EDIEditTabView.h"
#include "mapedit/MapPane.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "mapedit/MapTreeCtl.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/AcceleratorTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowMessages.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mapapp {

inline constexpr int kMapKind = 500;

// The map opened from the Maps list window: its Details page, and the editor in `editor`; nullptr when it did
// not open.
inline CMapTabPageDetailsAnyToAny* OpenDetails(CEDIApp& app, const std::string& map,
                                               CEDIEditTabView*& editor) {
    int tab = -1;
    CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", kMapKind, tab);
    editor = nullptr;
    if (maps == nullptr || !dfapp::SelectRows(*maps, tab, {map}))
        return nullptr;
    maps->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
    return editor != nullptr ? dynamic_cast<CMapTabPageDetailsAnyToAny*>(editor->GetPage(1)) : nullptr;
}

inline CMapTreeCtl* TreeOf(CMapTabPageDetailsAnyToAny& page) {
    CMapPane* commands = page.GetRootPane() ? page.GetRootPane()->GetChildPane(1) : nullptr;
    commands = commands ? commands->GetChildPane(0) : nullptr;
    return commands ? commands->GetCommandTree() : nullptr;
}

// The map's Details page opened from the Maps list window, its editor and its command tree; the test fails
// (showing the message boxes' texts) when they do not open. Call it in ASSERT_NO_FATAL_FAILURE.
inline void OpenCommandTree(RunningApp<CEDIApp>& app, const std::string& map, CEDIEditTabView*& editor,
                            CMapTabPageDetailsAnyToAny*& page, CMapTreeCtl*& tree) {
    tree = nullptr;
    page = OpenDetails(app, map, editor);
    ASSERT_NE(page, nullptr) << ::testing::PrintToString(app.BoxTexts());
    tree = TreeOf(*page);
    ASSERT_NE(tree, nullptr);
}

// The middle of the item's text, the item brought into view first (which may scroll the tree).
inline CPoint ItemCenter(CTreeCtrl& tree, HTREEITEM item) {
    tree.EnsureVisible(item);
    ui::ProcessPendingEvents();
    CRect row;
    tree.GetItemRect(item, &row, TRUE);
    return row.CenterPoint();
}

// The command when the popup path of the menu shown leads to it ungrayed ("Insert &After", "&Command"),
// else nothing.
inline UINT Choose(const CMenu& menu, const std::vector<std::string>& path, UINT command) {
    const CMenu* at = &menu;
    for (const std::string& text : path) {
        const CMenu* next = nullptr;
        for (const CMenu::Item& item : at->GetItems())
            if (item.popup && item.text == text)
                next = item.popup.get();
        if (next == nullptr)
            return 0;
        at = next;
    }
    for (const CMenu::Item& item : at->GetItems())
        if (item.id == command && !(item.flags & MF_GRAYED))
            return command;
    return 0;
}

// The tree's menu on the item from the keyboard, with the command chosen on the path.
inline void ChooseFromKeyboard(CMapTreeCtl& tree, HTREEITEM item, const std::vector<std::string>& path,
                               UINT command) {
    SetMenuScript([&](const CMenu& menu, CPoint) { return Choose(menu, path, command); });
    tree.SelectItem(item);
    ui::PressKey(tree, VK_F10, true);
    ui::ProcessPendingEvents();
    SetMenuScript(nullptr);
}

// The open editor's text replaced and its OK pressed.
inline void TypeAndOk(CMapTreeCtl& tree, UINT editId, const std::string& text) {
    CWnd* editor = tree.GetOpenEditor();
    ASSERT_NE(editor, nullptr);
    editor->SetDlgItemText(int(editId), text);
    editor->GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    ui::ProcessPendingEvents();
}

inline void CloseEditor(CEDIEditTabView& editor) {
    editor.GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

} // namespace mapapp
