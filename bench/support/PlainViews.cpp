/*
 * Fills a toolkit table or tree from a plain fetch loop and times it until the rows are painted.
 * The fetch calls back for each row, the callback adds it to the view and lets window events run
 * at intervals, and a last round of events after the fetch completes the painting. The view's own
 * row count is compared with the fetched count, and a mismatch is reported as -1 rows.
 */
#include "bench/support/PlainViews.h"

#include "platform/ui/PlainViews.h"
#include "platform/ui/UiApplication.h"

#include <chrono>
#include <vector>

namespace {
constexpr auto kEventInterval = std::chrono::milliseconds(20);
}

PlainViewFill FillPlainGrid(const std::string& dataSource, const std::string& select, long sectionRows,
                            int width, int height) {
    PlainViewFill fill;
    PlainTableView view(width, height);
    // The empty view's first events are handled before the fetch, so they are not part of the
    // figures.
    ui::ProcessPendingEvents();

    BenchClock::time_point start;
    BenchClock::time_point lastRun;
    const PlainFetch fetch = FetchPlainTexts(
        dataSource, select, sectionRows,
        [&](long row, const std::vector<std::string>& texts) {
            view.AddRow(texts);
            const bool section = row + 1 == sectionRows;
            // Rows before the section's last only collect; with a section of 50, row index 49
            // shows them at once. Later rows are shown when 20 ms have passed since the last event
            // run.
            if (!section && (row + 1 < sectionRows || BenchClock::now() - lastRun < kEventInterval))
                return;
            view.ShowAdded();
            ui::ProcessPendingEvents();
            lastRun = BenchClock::now();
            if (section && view.GetPaintedRows() >= sectionRows)
                fill.firstPaint = std::chrono::duration<double>(lastRun - start).count();
        },
        start);
    // Rows added since the last event run are still unshown at this point.
    view.ShowAdded();
    ui::ProcessPendingEvents();
    fill.seconds = SecondsSince(start);
    fill.rows = view.GetPaintedRows() == fetch.rows ? fetch.rows : -1;
    fill.toSection = fetch.toSection;
    // A result shorter than the section never reaches the section's row, so its first paint is the
    // time of the whole fill.
    if (fill.firstPaint < 0 && view.GetPaintedRows() >= fetch.rows)
        fill.firstPaint = fill.seconds;
    return fill;
}

PlainViewFill FillPlainTree(const std::string& dataSource, const std::string& select) {
    PlainViewFill fill;
    PlainTreeView view;
    ui::ProcessPendingEvents();

    BenchClock::time_point start;
    BenchClock::time_point lastRun;
    std::string text;
    const PlainFetch fetch = FetchPlainTexts(
        dataSource, select, 1,
        [&](long row, const std::vector<std::string>& texts) {
            // One string serves all rows to spare an allocation for each; cells "A" and "B" give
            // "A", TAB, "B", TAB.
            text.clear();
            for (const std::string& cell : texts)
                text.append(cell).push_back('\t');
            view.MakeChild(text, std::uint64_t(row));
            if (BenchClock::now() - lastRun >= kEventInterval) {
                ui::ProcessPendingEvents();
                lastRun = BenchClock::now();
            }
        },
        start);
    // The children must be joined before the last event run, so that their layout and painting
    // fall inside the measured time.
    view.JoinChildren();
    ui::ProcessPendingEvents();
    fill.seconds = SecondsSince(start);
    fill.rows = view.GetChildCount() == fetch.rows ? fetch.rows : -1;
    fill.toSection = fetch.toSection;
    return fill;
}
