// Mouse clicks on a tree item as the user makes them (the tree's own signals and notifications follow),
// for the GUI tests of trees.
#pragma once

#include "platform/ui/TreeCtrl.h"

namespace ui {
// ExpandSign: a left click on the item's expand sign.
enum class TreeClick { Left, Double, Right, ExpandSign };

// FALSE when the tree has no window or the item is not shown.
BOOL ClickTreeItem(CTreeCtrl& tree, HTREEITEM item, TreeClick click);
// Where the user clicks the item's expand sign, in the tree's client coordinates; FALSE when the tree has
// no window or the item is not shown.
BOOL ExpandSignPoint(CTreeCtrl& tree, HTREEITEM item, CPoint& point);
} // namespace ui
