/*
 * Describes the General page of a network security profile in constant tables and adds one
 * behaviour of its own, the reset of the program lists. The constructor passes kForm to the base
 * class, whose shared code works from these tables: kControls ties a control to a row field, and
 * kMarkers and kLists point to controls by the same ids. ReleasePage walks kLists, puts the
 * built-in names back and marks the lists unloaded before the base class releases the page.
 */
#include "partner/ProfNSTabPageGeneral.h"

#include "editor/CtlMessages.h"
#include "partner/HostProgramNames.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CProfNSTabPageGeneral, CProfTabPageGeneral)

CProfNSTabPageGeneral::CProfNSTabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfNSTabPageGeneral;

// No length travels with an entry table, so the closing nullptr is its only end and must stay
// last.
constexpr const char* kAuthenticationTypeListEntries[] = {"0", "1", nullptr};
constexpr const char* kAuthenticationCodeListEntries[] = {"1", "2", nullptr};
constexpr const char* kEncryptionTypeListEntries[] = {"0", "1", "2", nullptr};
constexpr const char* kFilteringTypeListEntries[] = {"0", "1", "2", "3", "4", nullptr};

constexpr ProfPageControl kControls[] = {
    {P::kSecurityIDEdit, ProfControlKind::Edit, 0, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kOriginatorEdit, ProfControlKind::Edit, 1, kCtlUpperCase, false},
    {P::kRecipientEdit, ProfControlKind::Edit, 2, kCtlUpperCase, false},
    {P::kAuthenticationTypeList, ProfControlKind::List, 3, kCtlDeleteClears, false,
     kAuthenticationTypeListEntries},
    {P::kAuthenticationCodeList, ProfControlKind::List, 4, kCtlDeleteClears, false,
     kAuthenticationCodeListEntries},
    {P::kEncryptionTypeList, ProfControlKind::List, 5, kCtlDeleteClears, false, kEncryptionTypeListEntries},
    {P::kFilteringTypeList, ProfControlKind::List, 6, kCtlDeleteClears, false, kFilteringTypeListEntries},
    {P::kEncryptionProgramList, ProfControlKind::DbList, 7, kCtlDeleteClears, false,
     hostprograms::kEncryptionPrograms},
    {P::kAuthenticationProgramList, ProfControlKind::DbList, 8, kCtlDeleteClears, false,
     hostprograms::kAuthenticationPrograms},
    {P::kCompressionProgramList, ProfControlKind::DbList, 9, kCtlDeleteClears, false,
     hostprograms::kCompressionPrograms},
    {P::kFilteringProgramList, ProfControlKind::DbList, 10, kCtlDeleteClears, false,
     hostprograms::kFilteringPrograms},
    {P::kBufferSizeEdit, ProfControlKind::Edit, 11, 0, false},
    {P::kDescriptionEdit, ProfControlKind::Edit, 12, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
};

// The number after the id is the relation to read, not the field: the compression list has
// relation 2 and field 9, the authentication list relation 3 and field 8.
constexpr ProfDbList kLists[] = {
    {P::kEncryptionProgramList, 1, 0, false, ProfListFill::ChildRows},
    {P::kCompressionProgramList, 2, 0, false, ProfListFill::ChildRows},
    {P::kAuthenticationProgramList, 3, 0, false, ProfListFill::ChildRows},
    {P::kFilteringProgramList, 4, 0, false, ProfListFill::ChildRows},
};
} // namespace

const ProfPageForm CProfNSTabPageGeneral::kForm = {P::kDialogId, 440, kControls, kMarkers, kLists};

BOOL CProfNSTabPageGeneral::ReleasePage() {
    // The next profile's programs are read afresh; the host's own names stay offered.
    for (const ProfDbList& list : kLists) {
        // The flag is cleared even where no combo box is found, so it cannot claim entries that
        // are gone.
        SetListLoaded(list.controlId, FALSE);
        CCtlBoundComboBox* combo = Combo(list.controlId);
        if (combo == nullptr)
            continue;
        combo->ResetContent();
        // kLists carries no entries, so the built-in names are looked up in kControls by the
        // shared control id.
        const auto control =
            std::find_if(std::begin(kControls), std::end(kControls),
                         [&list](const ProfPageControl& c) { return c.id == list.controlId; });
        // A failed fill returns at once: later lists keep their state and the base release is not
        // run.
        if (control != std::end(kControls) && !combo->FillFromStrings(control->entries, TRUE))
            return FailEditor();
    }
    return CProfTabPageGeneral::ReleasePage();
}
