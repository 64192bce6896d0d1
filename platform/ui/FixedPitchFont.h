// The fixed-width font texts laid out in columns read in (a DTD's ATTLIST lines): DejaVu Sans Mono, or the
// system's monospaced font where that is missing, at pointSize tenths of a point.
#pragma once

#include "platform/ui/Font.h"

CFont FixedPitchFont(int pointSize);
