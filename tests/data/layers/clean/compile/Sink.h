#include "../services/Log.h"
