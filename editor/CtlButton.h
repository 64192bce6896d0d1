// CCtlButton: the program's check box and radio button: a layer button with the family's owner, id, style
// flags and read-only and enabled states.
#pragma once

#include "editor/CtlControl.h"
#include "platform/ui/Button.h"

class CCtlButton : public CCtlControl<CButton> {};
