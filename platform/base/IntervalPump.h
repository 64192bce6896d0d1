// Waiting window events run from a long loop at most once an interval: the window still paints and its
// Cancel still works, without the cost of an event run for every row read.
#pragma once

#include <chrono>

class CIntervalPump {
public:
    static constexpr std::chrono::milliseconds kDefaultInterval{50};

    explicit CIntervalPump(std::chrono::milliseconds interval = kDefaultInterval) : m_interval(interval) {}

    // Runs the waiting events now and starts a new interval.
    void Run();

    // Runs the waiting events once the interval since the last run has passed.
    void Tick() {
        if (std::chrono::steady_clock::now() >= m_next)
            Run();
    }

private:
    std::chrono::milliseconds m_interval;
    std::chrono::steady_clock::time_point m_next{};
};
