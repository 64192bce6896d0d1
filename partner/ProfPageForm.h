// The description of a system profile's General page: its dialog, the help id it gives the Comments page,
// and its tables of bound controls, markers and database lists. One page class reads its form; the common
// behaviour (attach, bind, lock, editable, data exchange, list loading) follows the tables.
#pragma once

#include "editor/FormPageMarker.h"
#include "editor/SeparatorNames.h"
#include "platform/base/Types.h"

#include <span>

enum class ProfControlKind {
    Edit,      // text exchange
    List,      // a list of the template's entries, string exchange
    DbList,    // a list filled from the database, exchange that adds a stored value the list lacks
    Check,     // check exchange on the field's integer value
    Separator, // the 256 one-byte separator values by the system's platform, exchanged as the field's byte
    OwnList,   // a list the page exchanges itself (with page state, or by its own rule)
    OwnCheck,  // a check box the page exchanges itself
};

struct ProfPageControl {
    int id;
    ProfControlKind kind;
    int field;
    DWORD style; // kCtl* style flags
    bool key;
    const char* const* entries = nullptr; // a list's fixed entries, null-ended; nullptr: none
};

using ProfMarkerRule = FormMarkerRule;
using ProfPageMarker = FormPageMarker;

enum class ProfListFill {
    ChildRows,   // every row of the relation, through the page's child-combo loading
    ChildSet,    // the relation's values not yet listed
    PageOwnRule, // the page's own loading
};

struct ProfDbList {
    int controlId;
    int relation;
    int column;
    bool reset;
    ProfListFill fill;
    std::span<const int> reloadKinds = {}; // a row of these kinds written in the same system clears the list
    bool keepsEditorOnFailure = false;     // a failed read leaves the list unloaded and the editor open
};

struct ProfPageForm {
    UINT dialogId;
    UINT commentsHelpId; // 0: the editor has no Comments page
    std::span<const ProfPageControl> controls;
    std::span<const ProfPageMarker> markers;
    std::span<const ProfDbList> lists = {};
    bool enablesInsteadOfReadOnly = false; // the controls are disabled rather than made read-only
    bool closesOnFailedLoad = false;
    UINT pageHelpId = 0;                                  // the page's own help context; 0: its dialog id
    SeparatorNameRule separatorNames = SeparatorNamesFor; // names the separator lists by the platform
};
