// Which key controls of a send or receive usage's General page the user still has to fill in (red markers)
// and which of them stay read-only: the map and the two trading-partner nicknames, one on the EDI side and
// one on the application side of the usage. A usage created for a partner already names that partner on its
// side; a chosen map is kept.
#pragma once

enum UsageKeyRole {
    kUsageMapKey = 0,
    kUsageEdiNickname = 1,
    kUsageApplicationNickname = 2,
    kUsageKeyRoles = 3
};

// The type of partner a new usage was made for, as the usage's not-stored type field holds it.
enum UsagePartnerType { kEdiPartnerType = 0, kApplicationPartnerType = 1, kBothSidesPartnerType = 2 };

struct UsageKeyLayout {
    bool markerShown[kUsageKeyRoles];
    bool readOnly[kUsageKeyRoles]; // besides every key control being read-only while locked
};

// nicknamesOpen: no EDI-side nickname and the application side empty or "ANY".
UsageKeyLayout UsageKeyLayoutFor(bool locked, bool mapChosen, bool nicknamesOpen, int partnerType);
