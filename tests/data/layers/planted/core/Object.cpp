#include "core/Object.h"
#include "shell/App.h"
// #include "shell/Frame.h"
