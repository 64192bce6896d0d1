// The description of a data-format General page (record-ID infos, formats, loops, records, structures,
// fields): its bound controls with their fields, its markers, the pick lists it reads from the system and
// the member usages its Where Used lists. One page base reads the form; the pages with rules of their own
// (the record delimiter, the Record ID, the record identifier fields, a new field's defaults) add them.
#pragma once

#include "dataformat/ADFMemberUsage.h"
#include "editor/FormPageMarker.h"
#include "platform/base/Types.h"

#include <span>

enum class ADFControlKind {
    Edit,     // text exchange
    NameList, // names read from the system; a stored name the list lacks is added and selected
    CodeList, // fixed entries; loading selects the first entry that begins with the stored text
    Check,    // a check box on an integer flag
    Radio,    // a button of the radio group that starts at the group's first button (the column's index)
};

struct ADFGeneralControl {
    int id;
    ADFControlKind kind;
    int field;
    DWORD style; // kCtl* style flags
    bool key;    // locks once the object is stored; otherwise it follows the editable state
    int maxChars = 0;
    const char* const* (*entries)() = nullptr; // a code list's fixed entries, null-ended
    bool ownExchange = false;                   // exchanged by the page's own rule
};

using ADFMarkerRule = FormMarkerRule;
using ADFGeneralMarker = FormPageMarker;

enum class ADFListLoad {
    AtDropDown,         // read at a drop-down while not loaded
    AtEveryLoad,        // read by every load of the page, and at a drop-down while stale
    AtLoadUnlessLoaded, // read by a load or a drop-down while not loaded
};

struct ADFPickList {
    int controlId;
    int relation;  // of the page's kind, whose rows' first column are the names
    int staleKind; // a row of this kind written in the same system makes the list stale; 0: never
    ADFListLoad load;
};

struct ADFGeneralPageForm {
    UINT dialogId;
    std::span<const ADFGeneralControl> controls;
    std::span<const ADFGeneralMarker> markers;
    std::span<const ADFPickList> lists = {};
    // The key controls' changes empty the Details page, which asks for their texts (WM_USER+11).
    bool hasDetailsPage = false;
    // Where Used of a member kind: the owners that list it, by dictionary and name.
    std::span<const ADFMemberUsage> usages = {};
    int nameField = 0;
};
