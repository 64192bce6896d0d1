#include "core/Object.h"
