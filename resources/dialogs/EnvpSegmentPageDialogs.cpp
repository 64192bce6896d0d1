// The segment pages of the E, I and T envelope profiles: one row per element, its column name as the label
// and its edit beside it, in element order from the top; the long segments continue in a right-hand column.
// The I interchange header's first element, the sub-element separator, is a drop-down list of byte values.
#include "resources/dialogs/ClientDialogs.h"

#include "platform/ui/WindowStyles.h"

#include <array>
#include <cstddef>

namespace {
struct Element {
    int id;
    const char* column;
};

constexpr DWORD kField = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDropList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr short kTop = 6;
constexpr short kRowHeight = 13;
constexpr short kColumnX[] = {7, 168};
constexpr short kLabelWidth = 36;
constexpr short kEditWidth = 110;
constexpr short kSeparatorWidth = 80;
constexpr short kSeparatorListHeight = 150;

// Label and control of each element; the first `leftRows` stand left, the rest right. With `separatorFirst`
// the first element is the separator drop-down.
template <std::size_t N>
constexpr std::array<DialogControl, 2 * N>
SegmentControls(const Element (&elements)[N], std::size_t leftRows = N, bool separatorFirst = false) {
    std::array<DialogControl, 2 * N> controls{};
    for (std::size_t i = 0; i < N; ++i) {
        const bool right = i >= leftRows;
        const short x = kColumnX[right ? 1 : 0];
        const short y = short(kTop + kRowHeight * short(right ? i - leftRows : i));
        controls[2 * i] = {ControlKind::Static, -1, elements[i].column, SS_LEFT, x, short(y + 2),
                           kLabelWidth,         8};
        controls[2 * i + 1] = separatorFirst && i == 0 ? DialogControl{ControlKind::ComboBox,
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
                                                                       kField,
                                                                       short(x + kLabelWidth + 3),
                                                                       y,
                                                                       kEditWidth,
                                                                       12};
    }
    return controls;
}

constexpr DialogTemplate Page(UINT id, const char* title, std::span<const DialogControl> controls) {
    return {id, title, WS_CHILD, 0, 0, 0, 327, 150, "MS Sans Serif", 8, controls};
}

// The E kind's right-hand UNB column runs in falling control ids.
constexpr Element kUNB[] = {
    {1884, "UNB01"}, {1935, "UNB02"}, {1885, "UNB03"}, {1900, "UNB04"}, {1901, "UNB05"}, {1902, "UNB06"},
    {1903, "UNB07"}, {1904, "UNB08"}, {1936, "UNB09"}, {1937, "UNB10"}, {1905, "UNB11"}, {1943, "UNB12"},
    {1942, "UNB13"}, {1941, "UNB14"}, {1940, "UNB15"}, {1939, "UNB16"}, {1938, "UNB17"}, {1906, "UNB18"}};
constexpr Element kUNZ[] = {{1908, "UNZ01"}, {1907, "UNZ02"}};
constexpr Element kUNG[] = {{1909, "UNG01"}, {1910, "UNG02"}, {1911, "UNG03"}, {1912, "UNG04"},
                            {1913, "UNG05"}, {1914, "UNG06"}, {1915, "UNG07"}, {1916, "UNG08"},
                            {1920, "UNG09"}, {1919, "UNG10"}, {1918, "UNG11"}, {1921, "UNG12"},
                            {1917, "UNG13"}};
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

constexpr auto kUNBControls = SegmentControls(kUNB, 11);
constexpr auto kUNZControls = SegmentControls(kUNZ);
constexpr auto kUNGControls = SegmentControls(kUNG, 11);
constexpr auto kUNEControls = SegmentControls(kUNE);
constexpr auto kUNHControls = SegmentControls(kUNH);
constexpr auto kUNTControls = SegmentControls(kUNT);
constexpr auto kICSControls = SegmentControls(kICS, std::size(kICS), true);
constexpr auto kICEControls = SegmentControls(kICE);
constexpr auto kGSControls = SegmentControls(kGS);
constexpr auto kGEControls = SegmentControls(kGE);
constexpr auto kSTControls = SegmentControls(kST);
constexpr auto kSEControls = SegmentControls(kSE);
constexpr auto kENDControls = SegmentControls(kEND);
constexpr auto kMHDControls = SegmentControls(kMHD);
constexpr auto kMTRControls = SegmentControls(kMTR);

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
};

constexpr auto PagePointers() {
    std::array<const DialogTemplate*, std::size(kPages)> pointers{};
    for (std::size_t i = 0; i < pointers.size(); ++i)
        pointers[i] = &kPages[i];
    return pointers;
}
constexpr auto kPagePointers = PagePointers();
} // namespace

const std::span<const DialogTemplate* const> kEnvpSegmentPageDialogs = kPagePointers;
