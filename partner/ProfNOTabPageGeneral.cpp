/*
 * Describes the page as constant tables for the base page and adds no behaviour. Its key has three
 * parts, fields 0 to 2, and the first is picked from the stored network profiles instead of being
 * typed.
 */
#include "partner/ProfNOTabPageGeneral.h"

#include "editor/CtlMessages.h"

IMPLEMENT_DYNCREATE(CProfNOTabPageGeneral, CProfTabPageGeneral)

CProfNOTabPageGeneral::CProfNOTabPageGeneral() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CProfNOTabPageGeneral;

constexpr const char* kBlockNameListEntries[] = {"EDICMCB", "EDINPDB", "EDITPPDB", "EDIREQDB", nullptr};

// The three key rows are the ones marked true, and all three carry kCtlWriteThrough. The third
// value is the field index: kLiteralValueEdit holds field 8 although it precedes kLineEdit with 5.
constexpr ProfPageControl kControls[] = {
    {P::kNetworkIDList, ProfControlKind::DbList, 0, kCtlWriteThrough, true},
    {P::kNetworkCommandEdit, ProfControlKind::Edit, 1, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kSequenceEdit, ProfControlKind::Edit, 2, kCtlUpperCase | kCtlWriteThrough, true},
    {P::kDescriptionEdit, ProfControlKind::Edit, 9, 0, false},
    {P::kBlockNameList, ProfControlKind::List, 3, kCtlUpperCase, false, kBlockNameListEntries},
    {P::kBlockPositionEdit, ProfControlKind::Edit, 4, 0, false},
    {P::kLiteralValueEdit, ProfControlKind::Edit, 8, 0, false},
    {P::kLineEdit, ProfControlKind::Edit, 5, 0, false},
    {P::kPositionEdit, ProfControlKind::Edit, 6, 0, false},
    {P::kLengthEdit, ProfControlKind::Edit, 7, 0, false},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
    {P::kSecondMarker, ProfMarkerRule::Key},
};

constexpr int kNetworkKinds[] = {102};
constexpr ProfDbList kLists[] = {
    {P::kNetworkIDList, 0, 0, true, ProfListFill::ChildRows, kNetworkKinds},
};
} // namespace

const ProfPageForm CProfNOTabPageGeneral::kForm = {P::kDialogId, 0, kControls, kMarkers, kLists};
