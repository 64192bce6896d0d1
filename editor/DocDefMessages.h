// The messages of the document-definition panes and trees, and of a definition that loads: what a pane
// fans out to its trees, what a tree asks its pane (and the pane its parent), and the progress a loading
// definition sends its progress window.
#pragma once

#include "platform/base/Types.h"

// Pane to every tree; each answers non-zero to go on (query) or TRUE.
inline constexpr UINT WM_DOCDEF_QUERYTREES = WM_USER + 42;
inline constexpr UINT WM_DOCDEF_NOTIFYTREES = WM_USER + 43;
inline constexpr UINT WM_DOCDEF_REFRESH = WM_USER + 44;
// wParam: the drag mode (non-zero lets items be dragged where the element's own flag is not used).
inline constexpr UINT WM_DOCDEF_SETMODE = WM_USER + 45;
// Tree to its pane after it changed its size; lParam the tree.
inline constexpr UINT WM_DOCDEF_TREESIZED = WM_USER + 83;
// Pane to a tree: the tree's item height.
inline constexpr UINT WM_DOCDEF_ITEMHEIGHT = WM_USER + 84;
// Progress of a loading definition: (0, the document type code text), (dictionary name, definition name),
// (the phase text, 0 to clear the item line or 1), (the item name, 0). The texts are const char* valid only
// during the call.
inline constexpr UINT WM_DOCDEF_LOADKIND = WM_USER + 91;
inline constexpr UINT WM_DOCDEF_LOADNAMES = WM_USER + 92;
inline constexpr UINT WM_DOCDEF_LOADPHASE = WM_USER + 93;
inline constexpr UINT WM_DOCDEF_LOADITEM = WM_USER + 94;
// Posted by a tree to itself once a drag has begun: wParam the data source, lParam the item.
inline constexpr UINT WM_DOCDEF_STARTDRAG = WM_USER + 125;
// Tree to pane: the drag kind of the pane (4 a map's source pane, 5 its target pane, 0 others).
inline constexpr UINT WM_DOCDEF_GETKIND = WM_USER + 131;
// Tree to pane, passed on to the pane's parent; a non-zero answer to the second refuses every drop.
inline constexpr UINT WM_DOCDEF_PARENTQUERY = WM_USER + 132;
inline constexpr UINT WM_DOCDEF_REFUSEDROPS = WM_USER + 133;
// Tree to pane in a map editor: an item was dropped on an item (wParam 1, lParam the DocDefDropRecord).
inline constexpr UINT WM_DOCDEF_DROPPED = WM_USER + 256;

// The drag kinds of the items of a map editor's drag sources.
enum DocDefDragKind : int {
    dkNone = 0,
    dkMapSource = 4,
    dkMapTarget = 5,
    dkCommandTree = 7,
    dkGlobalVariable = 8,
    dkLocalVariable = 9,
    dkSpecialVariable = 10
};
