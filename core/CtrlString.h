// CCtrlString: the compile driver that an object kind hands out from GetCompiler for the Compile action;
// the caller deletes it after use.
#pragma once

#include "platform/base/Types.h"

class CEDILogicalDB;
class CEDIObRow;

class CCtrlString {
public:
    virtual ~CCtrlString() = default;
    // Compiles the object of the row and stores its control string in the system's database; FALSE after
    // reporting its own failure.
    virtual BOOL Compile(CEDILogicalDB* system, CEDIObRow* row) = 0;
    // Makes the control-string objects that the compile filled ready to be written by the save that
    // follows the compile (unlock: the save's flag); FALSE after reporting the failure.
    virtual BOOL PrepareSaveObjects(BOOL /*unlock*/) { return TRUE; }
    // FALSE when the compile ended without writing a control string (nothing to mark compiled).
    virtual BOOL WroteControlString() { return TRUE; }
};
