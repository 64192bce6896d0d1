// While one lives, a fill gives the window events a turn before every row, as on a machine slow enough
// that each row takes the whole interval: a test can then act at a chosen row (press Stop Loading, close
// the window). The interval in force before comes back after.
#pragma once

#include "objmgr/FillPacer.h"

class FillTurnsPerRow {
public:
    FillTurnsPerRow() : m_previous(CFillPacer::GetInterval()) { CFillPacer::SetInterval({}); }
    ~FillTurnsPerRow() { CFillPacer::SetInterval(m_previous); }
    FillTurnsPerRow(const FillTurnsPerRow&) = delete;
    FillTurnsPerRow& operator=(const FillTurnsPerRow&) = delete;

private:
    CFillPacer::Clock::duration m_previous;
};
