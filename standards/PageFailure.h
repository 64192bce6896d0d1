// How the pages of this folder give up: message 10511 with the page's internal error number, then the
// editor closes without a save question.
#pragma once

#include "platform/base/Types.h"

class CEDIEditTabPage;

// Always FALSE.
BOOL FailPage(CEDIEditTabPage& page, int internalErrorId);
