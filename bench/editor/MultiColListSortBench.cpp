// Sorting 100,000 rows of the multi-column list by a typed numeric column, as a click on the column's title
// sorts them (the comparison of the rows' typed values, the list's reordering and the view's update),
// against std::sort of the same values. Prints both times and the ratio.
#include "bench/support/BenchSystem.h"
#include "core/TypedValue.h"
#include "editor/CtlMultiColList.h"
#include "platform/ui/UiApplication.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {
constexpr int kRows = 100000;
constexpr UINT kNumber = 1;
constexpr UINT kName = 2;
} // namespace

int main() {
    ui::StartHeadless();
    CWnd window;
    CCtlMultiColList list;
    if (!window.CreateEx(0, "sort", WS_POPUP | WS_VISIBLE, CRect{0, 0, 400, 300}, nullptr) ||
        !list.Create(LVS_REPORT | WS_VISIBLE, CRect{0, 0, 400, 300}, &window, 1) ||
        !list.AddColumn(kNumber, "Number", tcInteger, LVCFMT_RIGHT, 0, 90, -1, FALSE) ||
        !list.AddColumn(kName, "Name", tcText, LVCFMT_LEFT, 0, 200, -1, FALSE) || !list.Initialize())
        return 1;

    std::mt19937 random(20240101);
    std::uniform_int_distribution<LONG> draw(-1000000, 1000000);
    std::vector<LONG> values(kRows);
    const std::vector<UINT> order{kNumber, kName};
    const std::vector<int> types{tcInteger, tcText};
    for (LONG& value : values) {
        value = draw(random);
        const std::vector<const void*> typed{&value, nullptr};
        list.AddItemEx({std::to_string(value), "Row " + std::to_string(value)}, &order, &types, &typed, 0);
    }
    ui::ProcessPendingEvents();

    std::vector<LONG> plain = values;
    auto start = BenchClock::now();
    std::sort(plain.begin(), plain.end());
    const double baseline = SecondsSince(start);

    CRect title;
    list.GetHeader().GetItemRect(0, &title);
    start = BenchClock::now();
    ui::ClickMouse(list.GetHeader(), title.CenterPoint());
    const double sorted = SecondsSince(start);

    const bool ascending = list.GetItemCount() == kRows &&
                           list.GetColumnText(0, kNumber) == std::to_string(plain.front()) &&
                           list.GetColumnText(kRows - 1, kNumber) == std::to_string(plain.back());
    PrintComparison("std::sort of the values:", long(plain.size()), baseline,
                    "list sorted by its title:", long(list.GetItemCount()), sorted);
    window.DestroyWindow();
    return ascending ? 0 : 1;
}
