/*
 * Describes the control-numbers page as tables of controls, markers and lists for the general page
 * class to work from. The methods add what depends on the partner type. A new record without a
 * type has its nickname list dropped down at once, any other record is only sure to find its own
 * nickname listed, and a nonzero type locks the key.
 */
#include "partner/TPControlNumbers.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlMessages.h"
#include "editor/CtlText.h"
#include "objmgr/EDIObManager.h"

IMPLEMENT_DYNCREATE(CTPControlNumbers, CProfTabPageGeneral)

CTPControlNumbers::CTPControlNumbers() : CProfTabPageGeneral(kForm) {}

namespace {
using P = CTPControlNumbers;

constexpr int kNicknameField = 0;
constexpr int kPartnerTypeField = 7;
constexpr int kPartnersRelation = 0;

// The masks offered; the lower-case letters stand for the digits the user types in their place.
constexpr const char* kGroupMasks[] = {"V", "In", "InC", "InV", "C", "I", nullptr};
constexpr const char* kTransactionMasks[] = {"G",    "Gn",   "V",     "Vn",    "GnC",    "GnV",
                                             "C",    "I",    "GnVm",  "In",    "InC",    "InV",
                                             "InVm", "InGm", "InGmC", "InGmV", "InGmVo", nullptr};

constexpr DWORD kUpper = kCtlUpperCase;

// The third value of a line is the record field. The order of lines does not follow it: the ID is
// field 2, yet stands before the qualifier, field 1.
constexpr ProfPageControl kControls[] = {
    {P::kNicknameList, ProfControlKind::DbList, kNicknameField, kUpper, true},
    {P::kIDEdit, ProfControlKind::Edit, 2, kUpper, false},
    {P::kQualifierEdit, ProfControlKind::Edit, 1, kUpper, false},
    {P::kTransactionEdit, ProfControlKind::Edit, 3, kUpper, false},
    {P::kInterchangeEdit, ProfControlKind::Edit, 4, kUpper, false},
    {P::kGroupMaskList, ProfControlKind::List, 5, kUpper, false, kGroupMasks},
    {P::kTransactionMaskList, ProfControlKind::List, 6, kUpper, false, kTransactionMasks},
};

constexpr ProfPageMarker kMarkers[] = {
    {P::kKeyMarker, ProfMarkerRule::Key},
};

constexpr ProfDbList kLists[] = {
    {P::kNicknameList, kPartnersRelation, kNicknameField, true, ProfListFill::ChildRows},
};
} // namespace

const ProfPageForm CTPControlNumbers::kForm = {kDialogId, 0, kControls, kMarkers, kLists};

LONG CTPControlNumbers::PartnerType() const {
    LONG type = 0;
    const void* stored = m_pRow != nullptr ? m_pRow->GetValue(kPartnerTypeField) : nullptr;
    // Zero covers a missing row, an absent value and one that cannot be converted, so callers
    // treat all of these as no fixed partner.
    if (stored == nullptr ||
        !ConvertTypedValue(tcInteger, &type, m_pRow->GetColumnType(kPartnerTypeField), stored))
        return 0;
    return type;
}

void CTPControlNumbers::BindPage() {
    CCtlBoundComboBox* nicknames = Combo(kNicknameList);
    if (nicknames == nullptr)
        return;
    const bool isNew = m_pDocument != nullptr && m_pDocument->GetAction() == CEDIObManager::actionNew;
    if (isNew && PartnerType() == 0) {
        OnListDropDown(kNicknameList);
        return;
    }
    // The record's own nickname is the only one it can show.
    const std::string nickname = CtlFieldText(m_pRow, kNicknameField);
    // The search keeps a second binding from adding the same nickname twice.
    if (nicknames->FindStringExact(-1, nickname) == CB_ERR)
        nicknames->AddString(nickname);
}

void CTPControlNumbers::LockKeyFields(BOOL lock) {
    // The type can add a lock but not lift one: with type 1 and lock FALSE the base class still
    // gets TRUE.
    CProfTabPageGeneral::LockKeyFields(lock || PartnerType() != 0);
}
