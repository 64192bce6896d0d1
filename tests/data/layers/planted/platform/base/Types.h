#include "services/Log.h"
