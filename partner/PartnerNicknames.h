// The trading-partner nickname lists of the copy dialogs and usage pages: the nicknames of the partners a
// selection names, plus fixed entries, added to a sorted drop-down list that may hold some already.
#pragma once

#include "platform/base/Types.h"

#include <span>

class CComboBox;
class CEDILogicalDB;

// The partners that can stand on the EDI side of a usage: EDI and both-sides partners, and those whose type
// was never set, whichever way the database keeps an unset type (NULL, blank, empty).
inline constexpr const char* kEdiPartnerWhere =
    "TPTYPE = 'E' OR TPTYPE = 'B' OR TPTYPE IS NULL OR TPTYPE = ' ' OR TPTYPE = ''";
// The partners that can stand on the application side.
inline constexpr const char* kApplicationPartnerWhere = "TPTYPE = 'A' OR TPTYPE = 'B'";
// What every usage nickname list offers besides the partners.
inline constexpr const char* kAnyKnownEntries[] = {"ANY", "KNOWN"};

// Adds each nickname the selection finds, then each extra entry, that the list does not hold yet. When the
// system logged on again meanwhile the list is reopened. FALSE when the query failed (reported).
BOOL FillPartnerNicknames(CEDILogicalDB* system, CComboBox& combo, const char* where,
                          std::span<const char* const> extras);
