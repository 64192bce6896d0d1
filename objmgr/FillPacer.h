// CFillPacer: when a fill on the user-interface thread gives the window events their turn. A turn costs
// about the same whether one row or a thousand arrived since the last one (the tree lays out its open
// branch again, the grid shows its appended block, the event loop polls its sources), so a fill yields by
// time, not per row: often enough that the window answers at once, rarely enough that the rows, not the
// event runs, take the time.
#pragma once

#include <chrono>
#include <optional>

class CFillPacer {
public:
    using Clock = std::chrono::steady_clock;
    // Well under what a user notices as a stalled window, and long enough that a turn's fixed cost is
    // spread over hundreds of rows.
    static constexpr Clock::duration kDefaultInterval = std::chrono::milliseconds(20);

    // The longest a fill keeps the window from its events; zero yields before every row.
    static Clock::duration GetInterval();
    static void SetInterval(Clock::duration interval);

    // Runs the waiting window events when this is the fill's first turn or the interval has passed since
    // its last one; TRUE when it did (the window, the query or the frame may be gone since).
    bool YieldWhenDue();
    // Whether this is the fill's first turn or the interval has passed since its last one; Yield then gives
    // the turn. A fill that readies the window for its turn first (hands it the rows taken meanwhile) asks,
    // readies, then yields telling how long readying took: readying grows with the rows taken, so the next
    // turn comes as much earlier as readying took in proportion last time, and the window's wait, taking
    // and readying together, stays within the interval.
    bool IsDue() const;
    void Yield(Clock::duration readying = Clock::duration::zero());
    // Whether the window has waited the whole interval since the last turn: a fill readying many rows
    // gives the turn part way rather than let the window wait for the rest.
    bool IsOverdue() const;

private:
    std::optional<Clock::time_point> m_lastTurn;
    // Readying time per time spent taking rows, at the last turn; until a readying was measured it is taken
    // to cost as much as the taking, so not even the first wait is stretched by it.
    double m_readyingShare = 1;
};
