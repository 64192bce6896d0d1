/*
 * Implements the run-time class support that lets a column definition be created dynamically.
 */
#include "editor/CtlMultiColListColDef.h"

IMPLEMENT_DYNCREATE(CCtlMultiColListColDef, CObject)
