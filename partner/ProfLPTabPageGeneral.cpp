/*
 * Describes a page of edits and fixed lists as constant tables that the base page works from. It
 * has no database-backed list, and no control here asks for upper case, not even the key edit.
 */
#include "partner/ProfLPTabPageGeneral.h"

#include "editor/CtlMessages.h"

IMPLEMENT_DYNCREATE(CProfLPTabPageGeneral, CProfTabPageGeneral)

CProfLPTabPageGeneral::CProfLPTabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfLPTabPageGeneral;

// The first four masks use slashes; the last four repeat the same orders with spaces.
constexpr const char* kDateMaskListEntries[] = {"&M/&D/&Y", "&M/&D/&C", "&Y/&M/&D", "&C/&M/&D", "&M &D &Y",
                                                "&M &D &C", "&Y &M &D", "&C &M &D", nullptr};
constexpr const char* kTimeMaskListEntries[] = {"&H:&M:&S", "&H.&M.&S", nullptr};
constexpr const char* kDecimalNotationListEntries[] = {".", ",", nullptr};
constexpr const char* kNegativeSignListEntries[] = {"-*", "*-", "()", nullptr};

constexpr ProfPageControl kControls[] = {
    {P::kLanguageIDEdit, ProfControlKind::Edit, 0, kCtlWriteThrough, true},
    {P::kDescriptionEdit, ProfControlKind::Edit, 7, 0, false},
    {P::kCodePageIDEdit, ProfControlKind::Edit, 1, 0, false},
    {P::kDateMaskList, ProfControlKind::List, 2, 0, false, kDateMaskListEntries},
    {P::kTimeMaskList, ProfControlKind::List, 3, 0, false, kTimeMaskListEntries},
    {P::kDecimalNotationList, ProfControlKind::List, 4, 0, false, kDecimalNotationListEntries},
    {P::kNegativeSignList, ProfControlKind::List, 5, 0, false, kNegativeSignListEntries},
    {P::kFoldCharacterEdit, ProfControlKind::Edit, 6, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
    {P::kSecondMarker, ProfMarkerRule::Editable},
};
} // namespace

// The empty braces stand for the missing list table and must stay, because the final true would
// otherwise land in its place.
const ProfPageForm CProfLPTabPageGeneral::kForm = {P::kDialogId, 439, kControls, kMarkers, {}, true};
