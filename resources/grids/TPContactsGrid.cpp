// "TPCONTACTSGRID": the contacts of a trading partner (trading partner Contacts page): the contact's name,
// picked from the contacts, then its details, which the grid only shows.
#include "resources/grids/GridLayoutTables.h"

namespace {
constexpr GridColumnLayout kColumns[] = {
    {"Contact Name", GridControl::ComboBox, 160, 40, nullptr, false, 0, 0, nullptr},
    {"Title", GridControl::Static, 120, 0, nullptr, false, 0, 0, nullptr},
    {"Address 1", GridControl::Static, 140, 0, nullptr, false, 0, 0, nullptr},
    {"Address 2", GridControl::Static, 140, 0, nullptr, false, 0, 0, nullptr},
    {"Address 3", GridControl::Static, 140, 0, nullptr, false, 0, 0, nullptr},
    {"City", GridControl::Static, 110, 0, nullptr, false, 0, 0, nullptr},
    {"State", GridControl::Static, 45, 0, nullptr, false, 0, 0, nullptr},
    {"Postal", GridControl::Static, 80, 0, nullptr, false, 0, 0, nullptr},
    {"Country", GridControl::Static, 100, 0, nullptr, false, 0, 0, nullptr},
    {"Phone", GridControl::Static, 100, 0, nullptr, false, 0, 0, nullptr},
    {"FAX", GridControl::Static, 100, 0, nullptr, false, 0, 0, nullptr},
    {"Other", GridControl::Static, 100, 0, nullptr, false, 0, 0, nullptr},
    {"E-Mail", GridControl::Static, 160, 0, nullptr, false, 0, 0, nullptr},
};
} // namespace

const GridLayout kTPContactsGrid = {"TPCONTACTSGRID", kColumns};
