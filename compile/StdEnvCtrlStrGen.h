// CStdEnvCtrlStrGen: the compile driver of an envelope standard. It loads the standard into the standard
// loader, runs the envelope generator for the system's server platform with itself as the record store,
// and on success writes the new rows of the standard's control string together with its header row (MAPID
// and the first record's generation date and time), replacing the old ones in one transaction. A failed
// compile writes nothing and leaves the stored string as it was.
#pragma once

#include "compile/StoredControlStringSet.h"
#include "compile/generator/CtrlString.h"
#include "core/CtrlString.h"

#include <string>

class CStdEnvCtrlStrGen : public ::CCtrlString, public csgen::CCtrlString {
public:
    BOOL Compile(CEDILogicalDB* system, CEDIObRow* row) override;
    // Every record of the compile goes to the envelope's one set.
    csgen::CControlStringSet* GetCtrlStrSet(const csgen::ControlStringKey& key) override;

    // The generator's status of the last compile: 0, 1 no server platform, 3 the set not opened, 4 the
    // loader failed, or the generator's reason code.
    int GetState() const { return m_state; }

private:
    BOOL Save(CEDILogicalDB& system);

    std::string m_name;
    CStoredControlStringSet m_set;
    int m_state = 0;
};
