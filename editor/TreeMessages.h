// What a CTree tells its parent window (wParam = the tree's control id, lParam = the CTreeNodeInfo) and the
// insert modes of CTree::AddNode.
#pragma once

#include "platform/base/Types.h"

inline constexpr UINT WM_TREE_BEGINDRAG = WM_USER + 7;
inline constexpr UINT WM_TREE_NODEDELETED = WM_USER + 9;
inline constexpr UINT WM_TREE_DELETEKEY = WM_USER + 10;
inline constexpr UINT WM_TREE_LOADCHILDREN = WM_USER + 14;
inline constexpr UINT WM_TREE_COLLAPSED = WM_USER + 15;
inline constexpr UINT WM_TREE_CLICKED = WM_USER + 16;
inline constexpr UINT WM_TREE_DBLCLICK = WM_USER + 17;
inline constexpr UINT WM_TREE_BEFOREEXPAND = WM_USER + 19;
inline constexpr UINT WM_TREE_RCLICK = WM_USER + 21;
// The user ticks or unticks a node's mark: a click on its mark picture, or Space on the current node. Posted,
// so that it comes after the tree's own handling of the click or key; lParam is the node's HTREEITEM.
inline constexpr UINT WM_TREE_TICK = WM_USER + 22;

inline constexpr int TREE_ADD_TOP = 1027;
inline constexpr int TREE_ADD_BEFORE = 1028;
inline constexpr int TREE_ADD_AFTER = 1029;
inline constexpr int TREE_ADD_CHILD = 1030;
inline constexpr int TREE_ADD_RELATIVE = 1044;
