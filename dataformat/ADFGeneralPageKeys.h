// What the General page of a data-format editor shows now in one of its key controls (dictionary,
// record-ID info, name), typed but not yet saved: the other pages of the editor ask it when they are shown.
#pragma once

#include "platform/base/Types.h"

#include <string>

class CEDIEditTabPage;

// FALSE (text untouched) when the editor's first page is no General page to ask.
BOOL AskGeneralPageKey(const CEDIEditTabPage& page, int control, std::string& text);
