#include "objmgr/ListChoice.h"

#include "core/EDIObSet.h"
#include "core/TypedValueRep.h"
#include "platform/base/Archive.h"
#include "platform/ui/ListBox.h"

namespace {
// TListDoc: a tab's caption and the object type of its query.
constexpr int kTabCaptionColumn = 2;
constexpr int kTabQueryTypeColumn = 3;
} // namespace

void SerializeListChoice(CArchive& ar, LONG version, std::string& area, std::string& type, std::string& name) {
    if (ar.IsStoring()) {
        ar << version << area << type << name;
        return;
    }
    std::string readArea;
    std::string readType;
    std::string readName;
    try {
        LONG readVersion = 0;
        ar >> readVersion >> readArea >> readType >> readName;
    } catch (...) {
        // A short or garbled record: the dialog starts on the first entries.
        area.clear();
        type.clear();
        name.clear();
        return;
    }
    area = std::move(readArea);
    type = std::move(readType);
    name = std::move(readName);
}

void AddListWindowTabs(CListBox& types, CEDIObSet& set) {
    try {
        while (!set.IsEOF() && !set.IsBOF()) {
            const std::string* caption = set.GetColumnString(kTabCaptionColumn, TRUE, TRUE);
            const void* queryType = set.GetColumnValue(kTabQueryTypeColumn);
            if (caption != nullptr && queryType != nullptr)
                types.SetItemData(types.AddString(*caption), DWORD_PTR(tv::Long(queryType)));
            if (!set.MoveNext())
                break;
        }
    } catch (...) {
        // A failed move ends the listing with what it holds.
    }
}
