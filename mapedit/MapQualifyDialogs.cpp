/*
 * Keeps one maker per kind of qualification dialog and builds a dialog on request. Makers have to
 * be installed before MakeMapQualifyDialog is called for their kind; otherwise a message naming
 * the dialog is reported and the caller gets nullptr.
 */
#include "mapedit/MapQualifyDialogs.h"

#include "services/MessageLog.h"

#include <map>

namespace {
constexpr const char* kModule = "MapQualifyDialogs.cpp";
constexpr UINT kNotAvailable = 12037;

// The map is created on the first call, so an installer that runs during static initialization
// finds it ready.
std::map<MapQualifyDialog, MapQualifyDialogMaker>& Makers() {
    static std::map<MapQualifyDialog, MapQualifyDialogMaker> makers;
    return makers;
}

const char* NameOf(MapQualifyDialog which) {
    switch (which) {
    case MapQualifyDialog::segmentByOccurrence:
        return "Qualifying a loop or segment by occurrence";
    case MapQualifyDialog::segmentByElement:
        return "Qualifying a loop or segment by element value";
    case MapQualifyDialog::hierarchicalLoop:
        return "Hierarchical loop qualification";
    case MapQualifyDialog::elementByOccurrence:
        return "Qualifying an element by occurrence";
    case MapQualifyDialog::elementEditor:
        return "The mapping data element editor";
    case MapQualifyDialog::applicationControlFields:
        return "The application control fields";
    case MapQualifyDialog::elementQualificationAdd:
        return "Adding an element qualification";
    case MapQualifyDialog::elementQualificationEdit:
        return "Updating an element qualification";
    }
    return "This qualification dialog";
}
} // namespace

void InstallMapQualifyDialog(MapQualifyDialog which, MapQualifyDialogMaker maker) {
    // A second maker for the same kind replaces the first.
    Makers()[which] = std::move(maker);
}

std::unique_ptr<IMapQualifyDialog> MakeMapQualifyDialog(MapQualifyDialog which, CWnd* page) {
    const auto found = Makers().find(which);
    // A missing entry and an empty maker both end in nullptr, which the caller has to check.
    std::unique_ptr<IMapQualifyDialog> dialog =
        found != Makers().end() && found->second ? found->second(page) : nullptr;
    if (dialog == nullptr)
        GetMessageLog().ReportMessage(kModule, __LINE__, kNotAvailable, NameOf(which));
    return dialog;
}
