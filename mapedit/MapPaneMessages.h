// The messages of a data transformation map's Details page and its panes. "Down" messages go from the page
// to the root pane and from each composite pane to its cells; "up" messages go from a content window to its
// pane and on to the page. The document-definition pane fans out the same numbers under its own names.
#pragma once

#include "editor/DocDefMessages.h"
#include "mapedit/MapMessages.h"

#include <string>

class CDocumentItem;

// Down, wParam the pane type the data is for (4, 5, 7, 8, 9, 10); lParam a CDocumentDetail (4, 5), the
// CMapDetailDoc (7) or a CDocumentList (8, 9, 10).
inline constexpr UINT WM_MAP_ATTACHDATA = WM_USER + 41;
// Down: save, saved (wParam the result), release, editable (wParam the flag).
inline constexpr UINT WM_MAP_SAVE = WM_USER + 42;
inline constexpr UINT WM_MAP_SAVED = WM_USER + 43;
inline constexpr UINT WM_MAP_RELEASE = WM_USER + 44;
inline constexpr UINT WM_MAP_EDITABLE = WM_USER + 45;
static_assert(WM_MAP_SAVE == WM_DOCDEF_QUERYTREES && WM_MAP_SAVED == WM_DOCDEF_NOTIFYTREES &&
              WM_MAP_RELEASE == WM_DOCDEF_REFRESH && WM_MAP_EDITABLE == WM_DOCDEF_SETMODE);
// Up: wParam 1 begins an edit, 0 ends one; the answer is the page's busy count.
inline constexpr UINT WM_MAP_BUSYCOUNT = WM_DOCDEF_PARENTQUERY;
// Up: non-zero while an edit is in progress.
inline constexpr UINT WM_MAP_ISBUSY = WM_DOCDEF_REFUSEDROPS;
// Up with wParam 1 from a tree's drop, down again with wParam 0 towards the command tree.
inline constexpr UINT WM_MAP_DOCUMENTDROP = WM_DOCDEF_DROPPED;
// Up, lParam a CMapVariableItemRequest the page answers in place.
inline constexpr UINT WM_MAP_VARIABLEITEM = WM_USER + 263;
// To the page from the General page: a source or target document changed; load again.
inline constexpr UINT WM_MAP_RELOAD = WM_USER + 86;
// The Loading the Map dialog to itself: run the load.
inline constexpr UINT WM_MAP_RUNLOAD = WM_USER + 23;
// The Refresh command, sent to the page as a message.
inline constexpr UINT kMapRefreshCommand = 32824;

// What a command editor asks the page about a variable by name: where it is defined and its document item.
struct CMapVariableItemRequest {
    int failed = 0;
    int found = 0;
    int ambiguous = 0;
    std::string name;              // the lists' key (upper case)
    std::string listLetter;        // in: "", "L", "G" or "S"; out: the list it was found in
    CDocumentItem* item = nullptr; // out; the requester owns it
    int reserved = 0;
};
