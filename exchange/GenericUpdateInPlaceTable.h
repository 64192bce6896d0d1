// The kinds that a generic import writes over existing objects in place, without a question: the user-exit
// profiles (153 is not among them), trading partners, contacts, the partner-contact cross reference and
// comments.
#pragma once

inline constexpr int kGenericUpdateInPlaceKinds[] = {108, 151, 152, 154, 155, 156, 157, 200, 201, 205, 5001};
