// The segment pages of the E, I, T, U and X envelope profiles: one row per element, its column name as the
// label and its edit beside it, in element order from the top; the long segments continue in a right-hand
// column. The sub-element separator (the I interchange header's first element, the X header's last) is a
// drop-down list of byte values; the elements that carry passwords echo dots.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

#include <array>
#include <cstddef>

namespace {
// Builds the page templates at compile time from short element tables. SegmentControls turns each
// table into a label and an input per element, Page wraps the result in a template of fixed size,
// and kPages collects the templates. PagePointers then takes their addresses, and the exported
// span exposes those pointers. Each stage only refers to the one before it, so the control arrays,
// the pages and the pointer array all have to be objects with static lifetime.
struct Element {
    // Goes to the input control; the label beside it gets -1.
    int id;
    const char* column;
    // Defaults to false, so a table row names it only when the input must be masked.
    bool secret = false;
};

constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// With a first row at 6 and a step of 13, the eleventh row starts at 136 and its edit ends at 148,
// just inside the page height of 150. A twelfth would start at 149, so a column holds at most
// eleven rows.
constexpr short kTop = 6;
constexpr short kRowHeight = 13;
// An input starts 39 to the right of its column, at 46 or 207. With a width of 110 it ends at 156,
// clear of the right column, or at 317, inside the page width of 327.
constexpr short kColumnX[] = {7, 168};
constexpr short kLabelWidth = 36;
constexpr short kEditWidth = 110;
constexpr short kSeparatorWidth = 80;
// Includes the dropped list, not just the closed box, so it does not affect the spacing of the
// rows.
constexpr short kSeparatorListHeight = 150;

// The largest size_t value, which no element index reaches, so the comparison in SegmentControls
// never selects a drop-down.
constexpr std::size_t kNoSeparator = std::size_t(-1);

// Label and control of each element; the first `leftRows` stand left, the rest right. The element at
// `separatorAt` is the separator drop-down.
template <std::size_t N>
constexpr std::array<DialogControl, 2 * N> SegmentControls(const Element (&elements)[N],
                                                           std::size_t leftRows = N,
                                                           std::size_t separatorAt = kNoSeparator) {
    // Element i fills slots 2i and 2i + 1, so the array has no gaps and each label comes directly
    // before its input.
    std::array<DialogControl, 2 * N> controls{};
    for (std::size_t i = 0; i < N; ++i) {
        // With the default leftRows of N this is never true and the page has one column.
        const bool right = i >= leftRows;
        const short x = kColumnX[right ? 1 : 0];
        // The row count starts again at the top of the right column. With leftRows 11, element 11
        // gets row 0 and y 6, and element 15 gets row 4 and y 6 + 13 * 4 = 58. The casts are
        // needed because the arithmetic yields a wider type, which braces would refuse to narrow.
        const short y = short(kTop + kRowHeight * short(right ? i - leftRows : i));
        // The label is set 2 lower than its input to line up with the text inside it.
        controls[2 * i] = {ControlKind::Static, -1, elements[i].column, SS_LEFT, x, short(y + 2),
                           kLabelWidth,         8};
        // The separator test comes first, so the secret flag has no effect on that element.
        controls[2 * i + 1] = i == separatorAt
                                  ? DialogControl{ControlKind::ComboBox,
                                                  elements[i].id,
                                                  "",
                                                  kDropList,
                                                  short(x + kLabelWidth + 3),
                                                  y,
                                                  kSeparatorWidth,
                                                  kSeparatorListHeight}
                                  : DialogControl{ControlKind::Edit,
                                                  elements[i].id,
                                                  "",
                                                  elements[i].secret ? kField | ES_PASSWORD : kField,
                                                  short(x + kLabelWidth + 3),
                                                  y,
                                                  kEditWidth,
                                                  12};
    }
    return controls;
}

// Stores a view of the controls, not a copy. Pass a named array such as kUNBControls; a temporary
// result of SegmentControls would be gone before the template is used.
constexpr DialogTemplate Page(UINT id, const char* title, std::span<const DialogControl> controls) {
    return {id, title, WS_CHILD, 0, 0, 0, 327, 150, "MS Sans Serif", 8, controls};
}

// The E kind's right-hand UNB column runs in falling control ids.
constexpr Element kUNB[] = {{1884, "UNB01"}, {1935, "UNB02"}, {1885, "UNB03"}, {1900, "UNB04"},
                            {1901, "UNB05"}, {1902, "UNB06"}, {1903, "UNB07"}, {1904, "UNB08"},
                            {1936, "UNB09"}, {1937, "UNB10"}, {1905, "UNB11"}, {1943, "UNB12", true},
                            {1942, "UNB13"}, {1941, "UNB14"}, {1940, "UNB15"}, {1939, "UNB16"},
                            {1938, "UNB17"}, {1906, "UNB18"}};
constexpr Element kUNZ[] = {{1908, "UNZ01"}, {1907, "UNZ02"}};
// Position in the table decides the row, not the id: UNG09 to UNG13 use 1920, 1919, 1918, 1921 and
// 1917. Sorting by id would reorder the page.
constexpr Element kUNG[] = {{1909, "UNG01"},      {1910, "UNG02"}, {1911, "UNG03"}, {1912, "UNG04"},
                            {1913, "UNG05"},      {1914, "UNG06"}, {1915, "UNG07"}, {1916, "UNG08"},
                            {1920, "UNG09"},      {1919, "UNG10"}, {1918, "UNG11"}, {1921, "UNG12"},
                            {1917, "UNG13", true}};
constexpr Element kUNE[] = {{1922, "UNE01"}, {1923, "UNE02"}};
constexpr Element kUNH[] = {{1924, "UNH01"}, {1925, "UNH02"}, {1926, "UNH03"},
                            {1927, "UNH04"}, {1928, "UNH05"}, {1929, "UNH06"},
                            {1930, "UNH07"}, {1931, "UNH08"}, {1932, "UNH09"}};
constexpr Element kUNT[] = {{1933, "UNT01"}, {1934, "UNT02"}};
constexpr Element kICS[] = {{1944, "ICS01"}, {1945, "ICS02"}, {1946, "ICS03"}, {1947, "ICS04"},
                            {1948, "ICS05"}, {1949, "ICS06"}, {1950, "ICS07"}, {1951, "ICS08"},
                            {1952, "ICS09"}, {1953, "ICS10"}};
constexpr Element kICE[] = {{1954, "ICE01"}, {1955, "ICE02"}};
constexpr Element kGS[] = {{1963, "GS01"}, {1962, "GS02"}, {1961, "GS03"}, {1960, "GS04"},
                           {1959, "GS05"}, {1958, "GS06"}, {1957, "GS07"}, {1956, "GS08"}};
constexpr Element kGE[] = {{1964, "GE01"}, {1965, "GE02"}};
constexpr Element kST[] = {{1966, "ST01"}, {1967, "ST02"}};
constexpr Element kSE[] = {{1968, "SE01"}, {1969, "SE02"}};
constexpr Element kEND[] = {{1971, "END01"}};
constexpr Element kMHD[] = {{1984, "MHD01"}, {1985, "MHD02"}, {1986, "MHD03"},
                            {1987, "MHD04"}, {1988, "MHD05"}, {1989, "MHD06"}};
constexpr Element kMTR[] = {{1970, "MTR01"}};
constexpr Element kSTX[] = {{1983, "STX01"}, {1982, "STX02"},       {1981, "STX03"}, {1980, "STX04"},
                            {1979, "STX05"}, {1978, "STX06"},       {1977, "STX07"}, {1976, "STX08"},
                            {1975, "STX09"}, {1974, "STX10", true}, {1973, "STX11"}, {1972, "STX12"}};
constexpr Element kBG[] = {{2040, "BG01"}, {2041, "BG02", true}, {2042, "BG03"}, {2043, "BG04"},
                           {2044, "BG05"}, {2045, "BG06"},       {2046, "BG07"}};
constexpr Element kEG[] = {{2036, "EG01"}, {2037, "EG02"}, {2038, "EG03"}, {2039, "EG04"}};
// Repeats the column names of kGS with other ids, as kXGS does again, so a column name alone does
// not identify a control.
constexpr Element kUGS[] = {{2028, "GS01"}, {2029, "GS02"}, {2030, "GS03"}, {2031, "GS04"},
                            {2032, "GS05"}, {2033, "GS06"}, {2034, "GS07"}, {2035, "GS08"}};
constexpr Element kUGE[] = {{2026, "GE01"}, {2027, "GE02"}};
constexpr Element kUST[] = {{2024, "ST01"}, {2025, "ST02"}};
constexpr Element kUSE[] = {{2022, "SE01"}, {2023, "SE02"}};
// The ids skip from 1997 to 2000 between ISA08 and ISA09, so an id cannot be computed from the
// element number.
constexpr Element kISA[] = {{1990, "ISA01"}, {1991, "ISA02", true}, {1992, "ISA03"}, {1993, "ISA04", true},
                            {1994, "ISA05"}, {1995, "ISA06"},       {1996, "ISA07"}, {1997, "ISA08"},
                            {2000, "ISA09"}, {2001, "ISA10"},       {2002, "ISA11"}, {2003, "ISA12"},
                            {2004, "ISA13"}, {2005, "ISA14"},       {2006, "ISA15"}, {2007, "ISA16"}};
constexpr Element kIEA[] = {{2016, "IEA01"}, {2017, "IEA02"}};
constexpr Element kXGS[] = {{2008, "GS01"}, {2009, "GS02"}, {2010, "GS03"}, {2011, "GS04"},
                            {2012, "GS05"}, {2013, "GS06"}, {2014, "GS07"}, {2015, "GS08"}};
constexpr Element kXGE[] = {{2018, "GE01"}, {2019, "GE02"}};
constexpr Element kXST[] = {{1194, "ST01"}, {1195, "ST02"}};
constexpr Element kXSE[] = {{2020, "SE01"}, {2021, "SE02"}};

// Eleven rows fill the left column and the other seven of the eighteen go right.
constexpr auto kUNBControls = SegmentControls(kUNB, 11);
constexpr auto kUNZControls = SegmentControls(kUNZ);
constexpr auto kUNGControls = SegmentControls(kUNG, 11);
constexpr auto kUNEControls = SegmentControls(kUNE);
constexpr auto kUNHControls = SegmentControls(kUNH);
constexpr auto kUNTControls = SegmentControls(kUNT);
// The separator index is the third argument, so the row count has to be written out even though it
// equals the default. Index 0 makes ICS01 the drop-down.
constexpr auto kICSControls = SegmentControls(kICS, std::size(kICS), 0);
constexpr auto kICEControls = SegmentControls(kICE);
constexpr auto kGSControls = SegmentControls(kGS);
constexpr auto kGEControls = SegmentControls(kGE);
constexpr auto kSTControls = SegmentControls(kST);
constexpr auto kSEControls = SegmentControls(kSE);
constexpr auto kENDControls = SegmentControls(kEND);
constexpr auto kMHDControls = SegmentControls(kMHD);
constexpr auto kMTRControls = SegmentControls(kMTR);
// Twelve elements are one too many for a single column, so STX12 stands alone at the top right.
constexpr auto kSTXControls = SegmentControls(kSTX, 11);
constexpr auto kBGControls = SegmentControls(kBG);
constexpr auto kEGControls = SegmentControls(kEG);
constexpr auto kUGSControls = SegmentControls(kUGS);
constexpr auto kUGEControls = SegmentControls(kUGE);
constexpr auto kUSTControls = SegmentControls(kUST);
constexpr auto kUSEControls = SegmentControls(kUSE);
// The separator index is 15, the last of sixteen elements, so ISA16 becomes the drop-down in the
// fifth row on the right.
constexpr auto kISAControls = SegmentControls(kISA, 11, std::size(kISA) - 1);
constexpr auto kIEAControls = SegmentControls(kIEA);
constexpr auto kXGSControls = SegmentControls(kXGS);
constexpr auto kXGEControls = SegmentControls(kXGE);
constexpr auto kXSTControls = SegmentControls(kXST);
constexpr auto kXSEControls = SegmentControls(kXSE);

// Some titles occur more than once, such as "Functional Group Header (GS)" under 256, 315 and 308,
// so a page has to be told apart by its id. The ids are not in ascending order, which rules out a
// binary search.
constexpr DialogTemplate kPages[] = {
    Page(243, "Interchange Header (UNB)", kUNBControls),
    Page(244, "Interchange Trailer (UNZ)", kUNZControls),
    Page(245, "Functional Group Header (UNG)", kUNGControls),
    Page(248, "Functional Group Trailer (UNE)", kUNEControls),
    Page(249, "Message Header (UNH)", kUNHControls),
    Page(250, "Message Trailer (UNT)", kUNTControls),
    Page(252, "Interchange Header (ICS)", kICSControls),
    Page(253, "Interchange Trailer (ICE)", kICEControls),
    Page(256, "Functional Group Header (GS)", kGSControls),
    Page(261, "Functional Group Trailer (GE)", kGEControls),
    Page(293, "Transaction Set Header (ST)", kSTControls),
    Page(294, "Transaction Set Trailer (SE)", kSEControls),
    Page(301, "Interchange Trailer (END)", kENDControls),
    Page(306, "Message Header (MHD)", kMHDControls),
    Page(295, "Message Trailer (MTR)", kMTRControls),
    Page(305, "Interchange Header (STX)", kSTXControls),
    Page(319, "Interchange Header (BG)", kBGControls),
    Page(316, "Interchange Trailer (EG)", kEGControls),
    Page(315, "Functional Group Header (GS)", kUGSControls),
    Page(314, "Functional Group Trailer (GE)", kUGEControls),
    Page(313, "Transaction Set Header (ST)", kUSTControls),
    Page(312, "Transaction Set Trailer (SE)", kUSEControls),
    Page(307, "Interchange Header (ISA)", kISAControls),
    Page(309, "Interchange Trailer (IEA)", kIEAControls),
    Page(308, "Functional Group Header (GS)", kXGSControls),
    Page(310, "Functional Group Trailer (GE)", kXGEControls),
    Page(318, "Transaction Set Header (ST)", kXSTControls),
    Page(311, "Transaction Set Trailer (SE)", kXSEControls),
};

// Sizes its result from kPages, so a page added there is exported without a change here.
constexpr auto PagePointers() {
    std::array<const DialogTemplate*, std::size(kPages)> pointers{};
    for (std::size_t i = 0; i < pointers.size(); ++i)
        pointers[i] = &kPages[i];
    return pointers;
}
// A named object is needed because the exported span only points into it.
constexpr auto kPagePointers = PagePointers();
} // namespace

// Lists the pages in the order of kPages.
const std::span<const DialogTemplate* const> kEnvpSegmentPageDialogs = kPagePointers;
