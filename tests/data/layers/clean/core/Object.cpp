#include "core/Object.h"
#include "Helper.h"
#include "services/Log.h"
#include "copybook/Parser.h"
#include <vector>
