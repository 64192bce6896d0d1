/*
 * Defines the segment pages of the envelope profiles as data: a table for each page pairs dialog
 * controls with row fields, and the page's kForm joins that table to its dialog template. The
 * pages of one profile kind share one row, so their field numbers continue from table to table and
 * must not overlap. Control IDs follow no such rule and have to match the dialog templates. Apart
 * from the entries written out in full, the tables are built with E, which gives every edit the
 * same behaviour.
 */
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
VL_IMPLEMENT_FORM_PAGE(CTSTXTabPage)
VL_IMPLEMENT_FORM_PAGE(CUBGTabPage)
VL_IMPLEMENT_FORM_PAGE(CUEGTabPage)
VL_IMPLEMENT_FORM_PAGE(CUGSTabPage)
VL_IMPLEMENT_FORM_PAGE(CUGETabPage)
VL_IMPLEMENT_FORM_PAGE(CUSTTabPage)
VL_IMPLEMENT_FORM_PAGE(CUSETabPage)
VL_IMPLEMENT_FORM_PAGE(CXISATabPage)
VL_IMPLEMENT_FORM_PAGE(CXIEATabPage)
VL_IMPLEMENT_FORM_PAGE(CXGSTabPage)
VL_IMPLEMENT_FORM_PAGE(CXGETabPage)
VL_IMPLEMENT_FORM_PAGE(CXSTTabPage)
VL_IMPLEMENT_FORM_PAGE(CXSETabPage)

namespace {
// An element's edit: capitals, the text reaching the row through the data exchange on save.
constexpr ProfPageControl E(int id, int field) {
    // E(1884, 1) is an edit on control 1884 for field 1. Without kCtlWriteThrough among the flags,
    // typing alone does not change the row.
    return {id, ProfControlKind::Edit, field, kCtlUpperCase, false};
}

// The control IDs are not in field order: field 9 is control 1936, field 11 is 1905, and fields 12
// to 17 run down from 1943 to 1938. Each pair therefore has to be written out rather than counted
// up.
constexpr ProfPageControl kUNB[] = {E(1884, 1),  E(1935, 2),  E(1885, 3),  E(1900, 4),  E(1901, 5),
                                    E(1902, 6),  E(1903, 7),  E(1904, 8),  E(1936, 9),  E(1937, 10),
                                    E(1905, 11), E(1943, 12), E(1942, 13), E(1941, 14), E(1940, 15),
                                    E(1939, 16), E(1938, 17), E(1906, 18)};
// The E profile's fields run on from page to page: UNB 1 to 18, UNZ 19 and 20, UNG 21 to 33, UNE
// 34 and 35, UNH 36 to 44, UNT 45 and 46. A field inserted in one table shifts all that follow.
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
// IDs fall as fields rise, from 1963 for field 13 to 1956 for field 20.
constexpr ProfPageControl kGS[] = {E(1963, 13), E(1962, 14), E(1961, 15), E(1960, 16),
                                   E(1959, 17), E(1958, 18), E(1957, 19), E(1956, 20)};
constexpr ProfPageControl kGE[] = {E(1964, 21), E(1965, 22)};
constexpr ProfPageControl kST[] = {E(1966, 23), E(1967, 24)};
constexpr ProfPageControl kSE[] = {E(1968, 25), E(1969, 26)};
// The T tables are not in field order: STX, the last of them, holds fields 1 to 12, END holds 13,
// MHD 14 to 19 and MTR 20.
constexpr ProfPageControl kEND[] = {E(1971, 13)};
constexpr ProfPageControl kMHD[] = {E(1984, 14), E(1985, 15), E(1986, 16),
                                    E(1987, 17), E(1988, 18), E(1989, 19)};
constexpr ProfPageControl kMTR[] = {E(1970, 20)};
// IDs run backwards here, so control ID and field add up to 1984 in every pair.
constexpr ProfPageControl kSTX[] = {E(1983, 1), E(1982, 2),  E(1981, 3),  E(1980, 4),
                                    E(1979, 5), E(1978, 6),  E(1977, 7),  E(1976, 8),
                                    E(1975, 9), E(1974, 10), E(1973, 11), E(1972, 12)};
// The U profile starts again at field 1: BG 1 to 7, EG 8 to 11, GS 12 to 19, GE 20 and 21, ST 22
// and 23, SE 24 and 25.
constexpr ProfPageControl kBG[] = {E(2040, 1), E(2041, 2), E(2042, 3), E(2043, 4),
                                   E(2044, 5), E(2045, 6), E(2046, 7)};
constexpr ProfPageControl kEG[] = {E(2036, 8), E(2037, 9), E(2038, 10), E(2039, 11)};
// The I, U and X profiles each need their own GS table, because the same eight elements sit at
// fields 13, 12 and 19 onwards and use different controls.
constexpr ProfPageControl kUGS[] = {E(2028, 12), E(2029, 13), E(2030, 14), E(2031, 15),
                                    E(2032, 16), E(2033, 17), E(2034, 18), E(2035, 19)};
constexpr ProfPageControl kUGE[] = {E(2026, 20), E(2027, 21)};
constexpr ProfPageControl kUST[] = {E(2024, 22), E(2025, 23)};
constexpr ProfPageControl kUSE[] = {E(2022, 24), E(2023, 25)};
// The security information is a password the partner chose: its case is kept as typed.
constexpr ProfPageControl kISA[] = {
    E(1990, 1),  E(1991, 2),
    E(1992, 3),  {1993, ProfControlKind::Edit, 4, 0, false},
    E(1994, 5),  E(1995, 6),
    E(1996, 7),  E(1997, 8),
    E(2000, 9),  E(2001, 10),
    E(2002, 11), E(2003, 12),
    E(2004, 13), E(2005, 14),
    E(2006, 15), {2007, ProfControlKind::Separator, 16, kCtlUpperCase | kCtlDeleteClears, false}};
// Follows the sixteen ISA fields; the X profile then goes on with GS at 19 to 26, GE at 27 and 28,
// ST at 29 and 30, SE at 31 and 32.
constexpr ProfPageControl kIEA[] = {E(2016, 17), E(2017, 18)};
constexpr ProfPageControl kXGS[] = {E(2008, 19), E(2009, 20), E(2010, 21), E(2011, 22),
                                    E(2012, 23), E(2013, 24), E(2014, 25), E(2015, 26)};
constexpr ProfPageControl kXGE[] = {E(2018, 27), E(2019, 28)};
// These two IDs lie far from the 1884 to 2046 range of the other tables.
constexpr ProfPageControl kXST[] = {E(1194, 29), E(1195, 30)};
constexpr ProfPageControl kXSE[] = {E(2020, 31), E(2021, 32)};
} // namespace

// The first value is the dialog template and the third the control table; the empty braces mean
// the page has no markers. A table paired with the wrong template would name controls that dialog
// does not have.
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
// Template numbers follow neither page nor field order, so each must be looked up: the T pages use
// 301, 306, 295 and 305.
const ProfPageForm CTENDTabPage::kForm = {301, 0, kEND, {}};
const ProfPageForm CTMHDTabPage::kForm = {306, 0, kMHD, {}};
const ProfPageForm CTMTRTabPage::kForm = {295, 0, kMTR, {}};
const ProfPageForm CTSTXTabPage::kForm = {305, 0, kSTX, {}};
const ProfPageForm CUBGTabPage::kForm = {319, 0, kBG, {}};
const ProfPageForm CUEGTabPage::kForm = {316, 0, kEG, {}};
const ProfPageForm CUGSTabPage::kForm = {315, 0, kUGS, {}};
const ProfPageForm CUGETabPage::kForm = {314, 0, kUGE, {}};
const ProfPageForm CUSTTabPage::kForm = {313, 0, kUST, {}};
const ProfPageForm CUSETabPage::kForm = {312, 0, kUSE, {}};
const ProfPageForm CXISATabPage::kForm = {307, 0, kISA, {}};
const ProfPageForm CXIEATabPage::kForm = {309, 0, kIEA, {}};
const ProfPageForm CXGSTabPage::kForm = {308, 0, kXGS, {}};
const ProfPageForm CXGETabPage::kForm = {310, 0, kXGE, {}};
// The X profile's ST page uses 318, outside the 307 to 311 run of its other pages.
const ProfPageForm CXSTTabPage::kForm = {318, 0, kXST, {}};
const ProfPageForm CXSETabPage::kForm = {311, 0, kXSE, {}};
