// The user's steps on the Details page of send and receive maps in the running program, shared by its
// end-to-end tests: a stored map opened from the Maps list window, a new map's page shown on its segment,
// tree nodes found by their text, opened,
// double clicked and dragged onto, and controls clicked at their centre.
#pragma once

#include "editor/EDIEditTabView.h"
#include "editor/TreeMessages.h"
#include "mapedit/MapTabPageDetails.h"
#include "objmgr/EDIObManager.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "shell/EDIApp.h"
#include "shell/EDIListTabView.h"
#include "tests/dataformat/DataFormatAppSupport.h"
#include "tests/shell/RunningApp.h"

#include <gtest/gtest.h>

#include <string>

namespace mapdetailsapp {

inline constexpr int kMapKind = 500;
inline constexpr int kDetailsTab = 1;

// Opens the map from the Maps list window; a stored map opens on its Details page.
inline CMapTabPageDetails* OpenMap(RunningApp<CEDIApp>& app, const std::string& map,
                                   CEDIEditTabView*& editor) {
    int tab = -1;
    CEDIListTabView* maps = dfapp::OpenListOnTab(app, "Mapping", kMapKind, tab);
    editor = nullptr;
    if (maps == nullptr || !dfapp::SelectRows(*maps, tab, {map}))
        return nullptr;
    maps->RunAction(CEDIObManager::actionOpen);
    ui::ProcessPendingEvents();
    editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
    if (editor == nullptr)
        return nullptr;
    EXPECT_EQ(editor->GetActiveTab(), kDetailsTab);
    return dynamic_cast<CMapTabPageDetails*>(editor->GetPage(kDetailsTab));
}

// The first child whose text holds the needle.
inline CTreeNodeInfo* Child(CTree& tree, CTreeNodeInfo* node, const std::string& needle) {
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child != nullptr;
         child = tree.GetNextSiblingNode(child))
        if (child->m_strText.find(needle) != std::string::npos)
            return child;
    return nullptr;
}

// The tree asks the page for the children of a node it opens.
inline void OpenNode(CWnd& page, CTreeNodeInfo* node) {
    ASSERT_NE(node, nullptr);
    page.SendMessage(WM_TREE_LOADCHILDREN, CMapTabPageDetails::kStandardTreeId, LPARAM(node));
    ui::ProcessPendingEvents();
}

// The user double clicks the node, scrolled into view and selected: the tree tells the page.
inline void DoubleClick(CWnd& page, CTree& tree, CTreeNodeInfo* node) {
    ASSERT_NE(node, nullptr);
    tree.EnsureVisible(node->GetItem());
    tree.SelectNode(node);
    ui::ProcessPendingEvents();
    page.SendMessage(WM_TREE_DBLCLICK, CMapTabPageDetails::kStandardTreeId, LPARAM(node));
    ui::ProcessPendingEvents();
}

// The user clicks the control's centre.
inline void ClickCenter(CWnd& window) {
    CRect rect;
    window.GetClientRect(&rect);
    ui::ClickMouse(window, rect.CenterPoint());
    ui::ProcessPendingEvents();
}

// The middle of a node's text on the screen, scrolled into view.
inline ScriptedPointerDrags::Point Over(CTree& tree, CTreeNodeInfo* node) {
    EXPECT_NE(node, nullptr);
    CRect rect;
    tree.EnsureVisible(node->GetItem());
    EXPECT_TRUE(tree.GetItemRect(node->GetItem(), &rect, TRUE));
    CPoint point = rect.CenterPoint();
    tree.ClientToScreen(&point);
    return {point, {}};
}

// The data-format node of the path, searched below `node`.
inline CTreeNodeInfo* FormatNode(CTree& tree, CTreeNodeInfo* node, const std::string& path) {
    if (node == nullptr || node->m_strName == path)
        return node;
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child; child = tree.GetNextSiblingNode(child))
        if (CTreeNodeInfo* found = FormatNode(tree, child, path))
            return found;
    return nullptr;
}

// The texts of the node's children in order.
inline std::vector<std::string> ChildTexts(CTree& tree, CTreeNodeInfo* node) {
    std::vector<std::string> texts;
    for (CTreeNodeInfo* child = tree.GetFirstChildNode(node); child != nullptr;
         child = tree.GetNextSiblingNode(child))
        texts.push_back(child->m_strText);
    return texts;
}

// The Details page of a new map, whose editor the Create a Map wizard left active, shown as the user clicks
// its tab: the transaction expanded, the segment opened (the first child whose text holds `segment`) and
// its element (the first child whose text holds `element`) found.
struct NewMapDetails {
    CEDIEditTabView* editor = nullptr;
    CMapTabPageDetails* page = nullptr;
    CTreeNodeInfo* transaction = nullptr;
    CTreeNodeInfo* segment = nullptr;
    CTreeNodeInfo* element = nullptr;
};

inline void ShowNewMapDetails(RunningApp<CEDIApp>& app, const std::string& segment, const std::string& element,
                              NewMapDetails& shown) {
    shown.editor = dynamic_cast<CEDIEditTabView*>(dfapp::ActiveView(app));
    ASSERT_NE(shown.editor, nullptr) << ::testing::PrintToString(app.BoxTexts());
    ASSERT_TRUE(shown.editor->SelectPage(kDetailsTab));
    ui::ProcessPendingEvents();
    shown.page = dynamic_cast<CMapTabPageDetails*>(shown.editor->GetPage(kDetailsTab));
    ASSERT_NE(shown.page, nullptr);
    CTree& tree = shown.page->GetStandardTree();
    shown.transaction = tree.GetRootNode(1);
    ASSERT_NE(shown.transaction, nullptr);
    tree.ExpandItem(shown.transaction->GetItem(), TRUE);
    shown.segment = Child(tree, shown.transaction, segment);
    ASSERT_NE(shown.segment, nullptr) << ::testing::PrintToString(ChildTexts(tree, shown.transaction));
    OpenNode(*shown.page, shown.segment);
    shown.element = Child(tree, shown.segment, element);
    ASSERT_NE(shown.element, nullptr) << ::testing::PrintToString(ChildTexts(tree, shown.segment));
}

// Saves the map and closes its editor.
inline void SaveAndClose(CEDIEditTabView& editor) {
    editor.OnSave();
    ui::ProcessPendingEvents();
    editor.GetParentFrame()->SendMessage(WM_CLOSE);
    ui::ProcessPendingEvents();
}

} // namespace mapdetailsapp
