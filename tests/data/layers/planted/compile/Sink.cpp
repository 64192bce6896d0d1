#include "exchange/File.h"
