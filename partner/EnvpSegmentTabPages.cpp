#include "partner/EnvpSegmentTabPages.h"

#include "editor/CtlMessages.h"

VL_IMPLEMENT_FORM_PAGE(CEUNBTabPage)
VL_IMPLEMENT_FORM_PAGE(CEUNZTabPage)
VL_IMPLEMENT_FORM_PAGE(CEUNGTabPage)
VL_IMPLEMENT_FORM_PAGE(CEUNETabPage)
VL_IMPLEMENT_FORM_PAGE(CEUNHTabPage)
VL_IMPLEMENT_FORM_PAGE(CEUNTTabPage)
VL_IMPLEMENT_FORM_PAGE(CIICSTabPage)
VL_IMPLEMENT_FORM_PAGE(CIICETabPage)
VL_IMPLEMENT_FORM_PAGE(CIGSTabPage)
VL_IMPLEMENT_FORM_PAGE(CIGETabPage)
VL_IMPLEMENT_FORM_PAGE(CISTTabPage)
VL_IMPLEMENT_FORM_PAGE(CISETabPage)
VL_IMPLEMENT_FORM_PAGE(CTENDTabPage)
VL_IMPLEMENT_FORM_PAGE(CTMHDTabPage)
VL_IMPLEMENT_FORM_PAGE(CTMTRTabPage)

namespace {
// An element's edit: capitals, the text reaching the row through the data exchange on save.
constexpr ProfPageControl E(int id, int field) {
    return {id, ProfControlKind::Edit, field, kCtlUpperCase, false};
}

constexpr ProfPageControl kUNB[] = {E(1884, 1),  E(1935, 2),  E(1885, 3),  E(1900, 4),  E(1901, 5),
                                    E(1902, 6),  E(1903, 7),  E(1904, 8),  E(1936, 9),  E(1937, 10),
                                    E(1905, 11), E(1943, 12), E(1942, 13), E(1941, 14), E(1940, 15),
                                    E(1939, 16), E(1938, 17), E(1906, 18)};
constexpr ProfPageControl kUNZ[] = {E(1908, 19), E(1907, 20)};
constexpr ProfPageControl kUNG[] = {E(1909, 21), E(1910, 22), E(1911, 23), E(1912, 24), E(1913, 25),
                                    E(1914, 26), E(1915, 27), E(1916, 28), E(1920, 29), E(1919, 30),
                                    E(1918, 31), E(1921, 32), E(1917, 33)};
constexpr ProfPageControl kUNE[] = {E(1922, 34), E(1923, 35)};
constexpr ProfPageControl kUNH[] = {E(1924, 36), E(1925, 37), E(1926, 38), E(1927, 39), E(1928, 40),
                                    E(1929, 41), E(1930, 42), E(1931, 43), E(1932, 44)};
constexpr ProfPageControl kUNT[] = {E(1933, 45), E(1934, 46)};
// Delete in the separator list clears the choice, which saves as byte 0 (use the default).
constexpr ProfPageControl kICS[] = {
    {1944, ProfControlKind::Separator, 1, kCtlUpperCase | kCtlDeleteClears, false},
    E(1945, 2),
    E(1946, 3),
    E(1947, 4),
    E(1948, 5),
    E(1949, 6),
    E(1950, 7),
    E(1951, 8),
    E(1952, 9),
    E(1953, 10)};
constexpr ProfPageControl kICE[] = {E(1954, 11), E(1955, 12)};
constexpr ProfPageControl kGS[] = {E(1963, 13), E(1962, 14), E(1961, 15), E(1960, 16),
                                   E(1959, 17), E(1958, 18), E(1957, 19), E(1956, 20)};
constexpr ProfPageControl kGE[] = {E(1964, 21), E(1965, 22)};
constexpr ProfPageControl kST[] = {E(1966, 23), E(1967, 24)};
constexpr ProfPageControl kSE[] = {E(1968, 25), E(1969, 26)};
constexpr ProfPageControl kEND[] = {E(1971, 13)};
constexpr ProfPageControl kMHD[] = {E(1984, 14), E(1985, 15), E(1986, 16),
                                    E(1987, 17), E(1988, 18), E(1989, 19)};
constexpr ProfPageControl kMTR[] = {E(1970, 20)};
} // namespace

const ProfPageForm CEUNBTabPage::kForm = {243, 0, kUNB, {}};
const ProfPageForm CEUNZTabPage::kForm = {244, 0, kUNZ, {}};
const ProfPageForm CEUNGTabPage::kForm = {245, 0, kUNG, {}};
const ProfPageForm CEUNETabPage::kForm = {248, 0, kUNE, {}};
const ProfPageForm CEUNHTabPage::kForm = {249, 0, kUNH, {}};
const ProfPageForm CEUNTTabPage::kForm = {250, 0, kUNT, {}};
const ProfPageForm CIICSTabPage::kForm = {252, 0, kICS, {}};
const ProfPageForm CIICETabPage::kForm = {253, 0, kICE, {}};
const ProfPageForm CIGSTabPage::kForm = {256, 0, kGS, {}};
const ProfPageForm CIGETabPage::kForm = {261, 0, kGE, {}};
const ProfPageForm CISTTabPage::kForm = {293, 0, kST, {}};
const ProfPageForm CISETabPage::kForm = {294, 0, kSE, {}};
const ProfPageForm CTENDTabPage::kForm = {301, 0, kEND, {}};
const ProfPageForm CTMHDTabPage::kForm = {306, 0, kMHD, {}};
const ProfPageForm CTMTRTabPage::kForm = {295, 0, kMTR, {}};
