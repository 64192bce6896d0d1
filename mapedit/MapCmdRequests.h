// What the mapping command editor and the Qualify dialog send the command tree: the insertion, change and
// reference requests (by address in lParam; wParam the sender's dialog id, unused), with their messages.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CDocumentItem;
class CMapNode;

// Insert as the target's first child, before it, after it; after it as an ElseIf.
inline constexpr UINT WM_MAPCMD_INSERTWITHIN = WM_USER + 259;
inline constexpr UINT WM_MAPCMD_INSERTBEFORE = WM_USER + 260;
inline constexpr UINT WM_MAPCMD_INSERTAFTER = WM_USER + 261;
inline constexpr UINT WM_MAPCMD_INSERTELSEIF = WM_USER + 270;
// An If within, after or before the target, each followed at once by its EndIf.
inline constexpr UINT WM_MAPCMD_INSERTIFWITHIN = WM_USER + 267;
inline constexpr UINT WM_MAPCMD_INSERTIFAFTER = WM_USER + 268;
inline constexpr UINT WM_MAPCMD_INSERTIFBEFORE = WM_USER + 269;
// A Qualify of the context item's element: first, or right after the Qualify the menu was opened on; the
// editor sends the second after its first insertion.
inline constexpr UINT WM_MAPCMD_INSERTQUALIFY = WM_USER + 265;
inline constexpr UINT WM_MAPCMD_INSERTQUALIFYAFTER = WM_USER + 266;
// An occurrence number from the Qualify by Occurrence Number dialog (lParam the number).
inline constexpr UINT WM_MAPCMD_QUALIFYOCCURRENCE = WM_USER + 258;
// A new text for an existing node.
inline constexpr UINT WM_MAPCMD_CHANGE = WM_USER + 262;
// A variable name to resolve and register; a dragged item's path (or variable) to register.
inline constexpr UINT WM_MAPCMD_REFERENCENAME = WM_USER + 263;
inline constexpr UINT WM_MAPCMD_REFERENCEITEM = WM_USER + 264;
// A command editor opened (wParam its dialog id, lParam the dialog) and is closing.
inline constexpr UINT WM_MAPCMD_EDITOROPENED = WM_USER + 21;
inline constexpr UINT WM_MAPCMD_EDITORCLOSING = WM_USER + 22;

// WM_MAPCMD_INSERT*: a new node within, before or after the target.
struct MapCmdInsertRequest {
    CMapNode* target = nullptr;
    CMapNode* newNode = nullptr; // out: null on failure
    std::string storedText;      // references as a backslash, the reference id and two backslashes
    std::string displayText;     // references as names or paths
    std::string type;            // "C" commands and command groups, "T" comments and comment groups
    std::string subType;         // "G" group, "C" If, "D" ElseIf, "E" Else, "F" EndIf, "Q", "O", or empty
    int version = -1;            // of every new EDIMAPCMDS row; -1 the model's default
};

// WM_MAPCMD_CHANGE: the node's new text.
struct MapCmdEditRequest {
    CMapNode* node = nullptr;
    std::string storedText;
    std::string displayText;
    int version = -1;
};

// WM_MAPCMD_REFERENCENAME and WM_MAPCMD_REFERENCEITEM.
struct MapRefLookupRequest {
    BOOL error = FALSE;     // out: cannot be resolved or registered
    BOOL found = FALSE;     // out
    BOOL ambiguous = FALSE; // out: found in more than one variable list
    int documentId = -1;    // of a path's document definition; negative for a variable
    std::string syntax;
    std::string dictionaryName;
    std::string documentName;
    std::string name;       // the variable name or the reference path
    std::string listLetter; // "P" path, "L", "G" or "S" variable (the page fills it for a typed name)
    CDocumentItem* variable = nullptr; // out: the variable's item, filled by the page; the requester frees it
    int referenceId = -1;              // out: UNIQUEID of the EDIMAPREF row
};
