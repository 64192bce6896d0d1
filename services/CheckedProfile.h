// The application's checked profile write: a failed write is reported (12001) and answered FALSE.
#pragma once

#include "platform/base/Types.h"

#include <string>

class ProfileStore;

BOOL WriteProfileStringChecked(ProfileStore& profile, const std::string& section, const std::string& key,
                               const std::string& value);
