// Times a stretch of work and reports the seconds it took through the message service.
#pragma once

#include <string>

class CStopwatch {
public:
    void Start();
    void Stop();
    // Reports "<label> <seconds> seconds" as message 3.
    void Report(const std::string& label);
    double GetSeconds() const { return m_dSeconds; }

private:
    long long m_lStartTicks = 0;
    long long m_lEndTicks = 0;
    double m_dSeconds = 0.0;
};
