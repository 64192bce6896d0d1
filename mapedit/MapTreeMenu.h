// The context menu of the command tree as data: the commands with their texts and what each opens, and the
// menu a node's kind offers, grayed while the map cannot be edited or an editor of the tree is open.
#pragma once

#include "platform/base/Types.h"

#include <span>

class CMapNode;
class CMenu;

enum class MapTreeAction {
    Open,      // the editor of the node
    Delete,    // at once, after the confirmation
    Qualify,   // a qualification dialog or editor
    EditorNew, // a new node through a command editor
    Else,      // an Else at once
};

struct MapTreeCommand {
    UINT id;
    const char* text;
    MapTreeAction action;
    UINT dialog;              // the editor's dialog
    const char* keyword;      // "If" or "ElseIf" for the special editor, else nullptr
    const char* templateText; // what the new editor starts with
    UINT positionMessage;     // where the editor sends the new node
    BOOL isCommand;
    BOOL isGroup;
};

std::span<const MapTreeCommand> MapTreeCommands();
// nullptr for an id that is no command of the tree.
const MapTreeCommand* FindMapTreeCommand(UINT id);

// Builds the menu the node's item offers (the root offers "&Insert"); FALSE when a menu or an item could
// not be made. An empty menu is possible (a bound element that repeats not).
BOOL BuildMapTreeMenu(const CMapNode& node, BOOL editable, BOOL editorOpen, CMenu& menu);
