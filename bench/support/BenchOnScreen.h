// The start of a benchmark that shows the client's windows (map trees with their images): the offscreen
// platform started and the client's images installed before the benchmark's system is made.
#pragma once

#include "bench/support/BenchSystem.h"

// The benchmark's system (see BenchSystem::IsReady) on the offscreen platform with the client's images.
BenchSystem BenchSystemOnScreen(BenchDriver driver);
