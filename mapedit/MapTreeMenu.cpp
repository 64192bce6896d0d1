/*
 * Keeps the tree's commands in one table and builds from it the context menu that suits a node.
 * The rules in maptreerules and the node's kind decide which sections appear; the builder adds
 * them in a fixed order and takes each item's text from the table by id. An id named in a popup
 * list or in the building code must therefore have a table entry, because the lookup result is
 * used without a null test. The first step that fails ends the building, and the partly built menu
 * is destroyed.
 */
#include "mapedit/MapTreeMenu.h"

#include "mapedit/MapCmdRequests.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapTreeRules.h"
#include "platform/ui/Menu.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace {
using A = MapTreeAction;
// Dialog numbers for the table's dialog column. The special one serves the conditions (If, ElseIf
// and the qualifications by value and expression); single comments have their own, while comment
// groups share the regular one.
constexpr UINT kRegular = 431;
constexpr UINT kRegularComment = 438;
constexpr UINT kSpecial = 430;
constexpr const char* kExpression = "(enter expression here)";

// The insert commands are repeated for each position under ids of their own, so the id alone tells
// where the node goes: Assignment is 2034 within, 2047 before and 2058 after. A new entry needs
// the array size raised too; a size larger than the list would leave entries with id 0 and no
// text.
constexpr std::array<MapTreeCommand, 32> kCommands = {{
    {2025, "&Open...", A::Open, 0, nullptr, nullptr, WM_MAPCMD_CHANGE, TRUE, FALSE},
    {2026, "&Delete", A::Delete, 0, nullptr, nullptr, 0, FALSE, FALSE},
    {2027, "By &Occurrence...", A::Qualify, 292, nullptr, nullptr, 0, FALSE, FALSE},
    {2028, "By &Value...", A::Qualify, kSpecial, nullptr, "(StrComp(path, \"value\") EQ 0)", 0, TRUE, FALSE},
    {2029, "By &Expression...", A::Qualify, kSpecial, nullptr, kExpression, 0, TRUE, FALSE},
    {2030, "Multi-Occurrence", A::Qualify, 0, nullptr, nullptr, 0, FALSE, FALSE},
    {2031, "Comment...", A::EditorNew, kRegularComment, nullptr, "", WM_MAPCMD_INSERTWITHIN, FALSE, FALSE},
    {2032, "Comment Group...", A::EditorNew, kRegular, nullptr, "", WM_MAPCMD_INSERTWITHIN, FALSE, TRUE},
    {2033, "Command Group...", A::EditorNew, kRegular, nullptr, "", WM_MAPCMD_INSERTWITHIN, TRUE, TRUE},
    {2034, "Assignment...", A::EditorNew, kRegular, nullptr, "path = expression", WM_MAPCMD_INSERTWITHIN,
     TRUE, FALSE},
    {2035, "Error...", A::EditorNew, kRegular, nullptr, "Error (level, code, msgtext)",
     WM_MAPCMD_INSERTWITHIN, TRUE, FALSE},
    {2036, "If...", A::EditorNew, kSpecial, "If", kExpression, WM_MAPCMD_INSERTIFWITHIN, TRUE, FALSE},
    {2037, "ElseIf...", A::EditorNew, kSpecial, "ElseIf", kExpression, WM_MAPCMD_INSERTELSEIF, TRUE, FALSE},
    {2038, "Else", A::Else, 0, nullptr, nullptr, WM_MAPCMD_INSERTAFTER, TRUE, FALSE},
    {2042, "MapTo...", A::EditorNew, kRegular, nullptr, "MapTo (path)", WM_MAPCMD_INSERTWITHIN, TRUE, FALSE},
    {2043, "SetProperty...", A::EditorNew, kRegular, nullptr, "SetProperty (propertyName, propertyValue)",
     WM_MAPCMD_INSERTWITHIN, TRUE, FALSE},
    {2044, "Comment...", A::EditorNew, kRegularComment, nullptr, "", WM_MAPCMD_INSERTBEFORE, FALSE, FALSE},
    {2045, "Comment Group...", A::EditorNew, kRegular, nullptr, "", WM_MAPCMD_INSERTBEFORE, FALSE, TRUE},
    {2046, "Command Group...", A::EditorNew, kRegular, nullptr, "", WM_MAPCMD_INSERTBEFORE, TRUE, TRUE},
    {2047, "Assignment...", A::EditorNew, kRegular, nullptr, "path = expression", WM_MAPCMD_INSERTBEFORE,
     TRUE, FALSE},
    {2048, "Error...", A::EditorNew, kRegular, nullptr, "Error (level, code, msgtext)",
     WM_MAPCMD_INSERTBEFORE, TRUE, FALSE},
    {2049, "If...", A::EditorNew, kSpecial, "If", kExpression, WM_MAPCMD_INSERTIFBEFORE, TRUE, FALSE},
    {2053, "MapTo...", A::EditorNew, kRegular, nullptr, "MapTo (path)", WM_MAPCMD_INSERTBEFORE, TRUE, FALSE},
    {2054, "SetProperty...", A::EditorNew, kRegular, nullptr, "SetProperty (propertyName, propertyValue)",
     WM_MAPCMD_INSERTBEFORE, TRUE, FALSE},
    {2055, "Comment...", A::EditorNew, kRegularComment, nullptr, "", WM_MAPCMD_INSERTAFTER, FALSE, FALSE},
    {2056, "Comment Group...", A::EditorNew, kRegular, nullptr, "", WM_MAPCMD_INSERTAFTER, FALSE, TRUE},
    {2057, "Command Group...", A::EditorNew, kRegular, nullptr, "", WM_MAPCMD_INSERTAFTER, TRUE, TRUE},
    {2058, "Assignment...", A::EditorNew, kRegular, nullptr, "path = expression", WM_MAPCMD_INSERTAFTER, TRUE,
     FALSE},
    {2059, "Error...", A::EditorNew, kRegular, nullptr, "Error (level, code, msgtext)", WM_MAPCMD_INSERTAFTER,
     TRUE, FALSE},
    {2060, "If...", A::EditorNew, kSpecial, "If", kExpression, WM_MAPCMD_INSERTIFAFTER, TRUE, FALSE},
    {2064, "MapTo...", A::EditorNew, kRegular, nullptr, "MapTo (path)", WM_MAPCMD_INSERTAFTER, TRUE, FALSE},
    {2065, "SetProperty...", A::EditorNew, kRegular, nullptr, "SetProperty (propertyName, propertyValue)",
     WM_MAPCMD_INSERTAFTER, TRUE, FALSE},
}};

// What one insert popup holds: the "&Command" popup's commands (none: no such popup), then the others.
struct PopupContent {
    std::initializer_list<UINT> commands;
    std::initializer_list<UINT> others;
};

// The root uses the same ids as "Insert Within", but without Error (2035) and MapTo (2042).
const PopupContent kRootInsert{{2034, 2036, 2043}, {2033, 2031, 2032}};
const PopupContent kWithin{{2034, 2035, 2036, 2042, 2043}, {2033, 2031, 2032}};
// A comment group takes comments and comment groups, but no commands.
const PopupContent kWithinCommentGroup{{}, {2031, 2032}};
const PopupContent kBefore{{2047, 2048, 2049, 2053, 2054}, {2046, 2044, 2045}};
const PopupContent kBeforeInComment{{}, {2044, 2045}};
const PopupContent kAfter{{2058, 2059, 2060, 2064, 2065}, {2057, 2055, 2056}};
// Directly after an If just its branches are offered, so that no other command comes between the
// If and what belongs to it.
const PopupContent kAfterIfWithElse{{2037, 2038}, {}};
const PopupContent kAfterIf{{2037}, {}};
const PopupContent kAfterInComment{{}, {2055, 2056}};

// Builds the menu while every step succeeds.
class MenuBuilder {
public:
    // The editing flag, enabled or grayed, is fixed for the whole menu. The menu is held by
    // reference and must outlive the builder.
    MenuBuilder(CMenu& menu, UINT editing) : m_menu(menu), m_editing(editing) {}

    bool Item(CMenu& into, UINT id, UINT flags) {
        return into.AppendMenu(MF_STRING | flags, id, FindMapTreeCommand(id)->text) != FALSE;
    }
    bool Separator() { return m_menu.AppendMenu(MF_SEPARATOR) != FALSE; }
    bool Popup(CMenu& into, CMenu& popup, const char* text, UINT flags) {
        return into.AppendMenu(MF_POPUP | flags, reinterpret_cast<UINT_PTR>(&popup), text) != FALSE;
    }
    // Fills the popup before hanging it into the menu. The flags apply to the popup's own entry,
    // while its items take the common editing flag; a popup can thus be grayed although its items
    // are enabled.
    bool InsertPopup(const char* text, const PopupContent& content, UINT flags) {
        CMenu popup;
        if (!popup.CreatePopupMenu())
            return false;
        if (content.commands.size() > 0) {
            CMenu commands;
            if (!commands.CreatePopupMenu())
                return false;
            for (UINT id : content.commands)
                if (!Item(commands, id, m_editing))
                    return false;
            if (!Popup(popup, commands, "&Command", MF_ENABLED))
                return false;
        }
        for (UINT id : content.others)
            if (!Item(popup, id, m_editing))
                return false;
        return Popup(m_menu, popup, text, flags);
    }
    UINT Editing() const { return m_editing; }
    CMenu& Menu() { return m_menu; }

private:
    CMenu& m_menu;
    UINT m_editing;
};

// Adds Open, Qualify, the insert popups and Delete, in this order, each where the rules allow it.
// FALSE means a failed menu call; a node to which nothing applies gives an empty menu and true.
bool BuildItems(const CMapNode& node, BOOL editorOpen, MenuBuilder& build) {
    using namespace maptreerules;
    const UINT editing = build.Editing();
    // Set once something stands in the menu, so that a separator never comes first.
    bool above = false;
    if (CanOpen(node)) {
        // Grayed by an open editor but not by a map that cannot be edited, so a command can still
        // be looked at there.
        if (!build.Item(build.Menu(), 2025, editorOpen ? MF_GRAYED : MF_ENABLED))
            return false;
        above = true;
    }
    if (CanQualify(node)) {
        if (above && !build.Separator())
            return false;
        CMenu qualify;
        if (!qualify.CreatePopupMenu())
            return false;
        for (UINT id : {2027u, 2028u, 2029u})
            if (!build.Item(qualify, id, editing))
                return false;
        // A node that fails the rule just skips the item; false is returned when the rule holds
        // and the append fails.
        if (HasOnlyQualifications(node) && !build.Item(qualify, 2030, editing))
            return false;
        if (!build.Popup(build.Menu(), qualify, "&Qualify", editing))
            return false;
        above = true;
    }
    const CMapNode* parent = node.GetParent();
    const bool inComment = parent != nullptr && parent->IsComment();
    // The insert popups share one separator. After Open, the first popup adds it and sets this
    // flag, and the next popups follow without one; with nothing above, the flag starts true and
    // none is added.
    bool separated = !above;
    auto insertPopup = [&](const char* text, const PopupContent& content, UINT flags) {
        if (!separated && !build.Separator())
            return false;
        separated = true;
        above = true;
        return build.InsertPopup(text, content, flags);
    };
    if (node.IsRoot() && !insertPopup("&Insert", kRootInsert, editing))
        return false;
    if (CanInsertBefore(node) &&
        !insertPopup("Insert &Before", inComment ? kBeforeInComment : kBefore, editing))
        return false;
    if (CanInsertAfter(node)) {
        const PopupContent* after = &kAfter;
        if (inComment) {
            after = &kAfterInComment;
        } else if (node.IsIf() || node.GetSubType() == "D") {
            // An EndIf as the next shown sibling means that no Else stands in between, so Else may
            // be offered. With If, Else, EndIf the If's next sibling is the Else, and ElseIf alone
            // is offered.
            const CMapNode* next = NextShownSibling(node);
            after = next != nullptr && next->IsEndIf() ? &kAfterIfWithElse : &kAfterIf;
        }
        if (!insertPopup("Insert &After", *after, editing))
            return false;
    }
    if (CanInsertWithin(node)) {
        // A blocked node grays the entry even when the map can be edited.
        const UINT flags = IsWithinBlocked(node) ? MF_GRAYED : editing;
        if (!insertPopup("Insert &Within", node.IsComment() ? kWithinCommentGroup : kWithin, flags))
            return false;
    }
    if (CanDelete(node)) {
        if (above && !build.Separator())
            return false;
        if (!build.Item(build.Menu(), 2026, editing))
            return false;
    }
    return true;
}
} // namespace

std::span<const MapTreeCommand> MapTreeCommands() {
    return kCommands;
}

// The pointer leads into the constant table: it stays valid for the whole run and must not be
// freed.
const MapTreeCommand* FindMapTreeCommand(UINT id) {
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [id](const MapTreeCommand& command) { return command.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

BOOL BuildMapTreeMenu(const CMapNode& node, BOOL editable, BOOL editorOpen, CMenu& menu) {
    if (!menu.CreatePopupMenu())
        return FALSE;
    // Both conditions must hold for editing. With an editable map and an open editor everything is
    // grayed; with a map that cannot be edited and no open editor, Open alone stays enabled.
    MenuBuilder build(menu, editable && !editorOpen ? MF_ENABLED : MF_GRAYED);
    if (BuildItems(node, editorOpen, build))
        return TRUE;
    // The caller gets either a complete menu or none.
    menu.DestroyMenu();
    return FALSE;
}
