/*
 * Makes CInteger creatable from an archive, although its value is neither written nor read.
 */
#include "shell/Integer.h"

IMPLEMENT_SERIAL(CInteger, CObject, 0x408)

void CInteger::Serialize(CArchive&) {}
