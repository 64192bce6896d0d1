#include "exchange/File.h"
#  include "core/Object.h"
