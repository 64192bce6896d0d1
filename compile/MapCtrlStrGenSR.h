// CMapCtrlStrGenSR: the compile driver of a send or receive map. It loads the map into the map loader, runs
// the send/receive map generator for the system's server platform with itself as the record store, turns
// the generator's state into its host message, and on success keeps the new rows of the map's string and of
// its data formats' parts until the map header's save writes them, with the map's control-string header row
// (MAPID and the first record's generation date and time), in the transaction that marks the map compiled.
// A failed, cancelled or stopped compile, or one that ends before a string is written, stores nothing and
// leaves the stored strings as they were.
#pragma once

#include "compile/StoredControlStringSet.h"
#include "compile/generator/CtrlString.h"
#include "core/CtrlString.h"

#include <memory>
#include <string>

class CMapCtrlStrGenSR : public ::CCtrlString, public csgen::CCtrlString {
public:
    CMapCtrlStrGenSR();
    ~CMapCtrlStrGenSR() override;

    BOOL Compile(CEDILogicalDB* system, CEDIObRow* row) override;
    // "MP" the map's set; a key naming the map's data format that format's set; any other name the set of
    // the standard's target data format, opened by the compile when the standard names one, else none.
    csgen::CControlStringSet* GetCtrlStrSet(const csgen::ControlStringKey& key) override;
    // FALSE after a state that counts as success but wrote no string (310: a selected mandatory segment is
    // not mapped), so the map stays marked as needing a compile.
    BOOL WroteControlString() override { return m_wrote; }
    // Writes the control-string header row and the sets' deletes and new rows in the caller's transaction.
    BOOL PrepareSaveObjects(BOOL unlock) override;

    // The generator's state of the last compile: 0, 1 no server platform, 3 a set not opened, 4 the loader
    // or environment failed, or the generator's status.
    int GetState() const { return m_state; }

private:
    void ReportState(csgen::ServiceEnvironment& environment, const char* textArea, int valueCount) const;

    std::string m_adfId;
    std::string m_mapId;
    CEDILogicalDB* m_system = nullptr;
    CStoredControlStringSet m_mapSet;
    CStoredControlStringSet m_formatSet;
    std::unique_ptr<CStoredControlStringSet> m_secondSet;
    int m_state = 0;
    BOOL m_wrote = FALSE;
};
