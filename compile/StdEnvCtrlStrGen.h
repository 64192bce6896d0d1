// CStdEnvCtrlStrGen: the compile driver of an envelope standard. It loads the standard into the standard
// loader and runs the envelope generator for the system's server platform with itself as the record store.
// The new rows of the standard's control string and its header row (MAPID and the first record's
// generation date and time) wait in the driver until the envelope standard's save that follows the compile
// writes them, in the save's own transaction with the standard's update stamp: a failed compile or a
// rolled-back save leaves the stored string as it was.
#pragma once

#include "compile/StoredControlStringSet.h"
#include "compile/generator/CtrlString.h"
#include "core/CtrlString.h"

#include <string>

class CStdEnvCtrlStrGen : public ::CCtrlString, public csgen::CCtrlString {
public:
    BOOL Compile(CEDILogicalDB* system, CEDIObRow* row) override;
    // Writes the compiled rows, replacing the old ones, in the transaction the caller holds.
    BOOL PrepareSaveObjects(BOOL unlock) override;
    BOOL WroteControlString() override { return m_system != nullptr; }
    // Every record of the compile goes to the envelope's one set.
    csgen::CControlStringSet* GetCtrlStrSet(const csgen::ControlStringKey& key) override;

    // The generator's status of the last compile: 0, 1 no server platform, 3 the set not opened, 4 the
    // loader failed, or the generator's reason code.
    int GetState() const { return m_state; }

private:
    // The system whose rows wait for the save; null while none do.
    CEDILogicalDB* m_system = nullptr;
    std::string m_name;
    CStoredControlStringSet m_set;
    int m_state = 0;
};
