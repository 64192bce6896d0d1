/*
 * Describes the user exit page as tables that the constructor passes to the base class through
 * kForm; the class adds no behaviour of its own. Each control row joins a dialog control to a
 * field number, a style and, for the language list, its entries.
 */
#include "partner/ProfADTabPageGeneral.h"

#include "editor/CtlMessages.h"

IMPLEMENT_DYNCREATE(CProfADTabPageGeneral, CProfTabPageGeneral)

CProfADTabPageGeneral::CProfADTabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfADTabPageGeneral;

// The closing null marks the end of the list, so new entries go before it.
constexpr const char* kProgramLanguageListEntries[] = {"A", "C", "K", "J", nullptr};

// Row order is not field order: the description is third but holds field 15, while the twelve
// check boxes run from field 3 to 14.
constexpr ProfPageControl kControls[] = {
    {P::kExitNameEdit, ProfControlKind::Edit, 0, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kLoadModuleEdit, ProfControlKind::Edit, 1, kCtlUpperCase, false},
    {P::kDescriptionEdit, ProfControlKind::Edit, 15, 0, false},
    {P::kProgramLanguageList, ProfControlKind::List, 2, 0, false, kProgramLanguageListEntries},
    {P::kFieldExitCheck, ProfControlKind::Check, 3, 0, false},
    {P::kPostTranslateCheck, ProfControlKind::Check, 4, 0, false},
    {P::kPreTranslateCheck, ProfControlKind::Check, 5, 0, false},
    {P::kEncryptionCheck, ProfControlKind::Check, 6, 0, false},
    {P::kAuthenticationCheck, ProfControlKind::Check, 7, 0, false},
    {P::kCompressionCheck, ProfControlKind::Check, 8, 0, false},
    {P::kFilteringCheck, ProfControlKind::Check, 9, 0, false},
    {P::kMonitorCheck, ProfControlKind::Check, 10, 0, false},
    {P::kCommunicationCheck, ProfControlKind::Check, 11, 0, false},
    {P::kMessageProcessCheck, ProfControlKind::Check, 12, 0, false},
    {P::kPointtoPointCheck, ProfControlKind::Check, 13, 0, false},
    {P::kEnvelopeCheck, ProfControlKind::Check, 14, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
    {P::kSecondMarker, ProfMarkerRule::Key},
};
} // namespace

// The form members after the markers are left at their defaults, as this page has no database
// lists.
const ProfPageForm CProfADTabPageGeneral::kForm = {P::kDialogId, 425, kControls, kMarkers};
