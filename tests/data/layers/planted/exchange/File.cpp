#include "compile/Sink.h"
