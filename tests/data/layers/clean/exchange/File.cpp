#include "compile/Sink.h"
#include "core/Object.h"
