// The OK sequence every copy dialog of a stored object ends with: the copy's key must differ from the
// source's (11902), be free (the object's lookup reports 11652/11656) and the row must pass the kind's check.
#pragma once

#include "platform/base/Types.h"

#include <functional>

class CEDIObject;
class CEDIObRow;

// TRUE when the copy may be written; `beforeRowCheck` runs between the lookup and the row check (a dialog
// marks the columns its check looks at), and its FALSE stops the sequence too.
BOOL ConfirmCopyKey(CEDIObject& object, CEDIObRow& row, const std::function<BOOL()>& beforeRowCheck = {});
