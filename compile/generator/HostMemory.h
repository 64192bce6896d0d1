// The memory service behind ENVSERV 10 and 11. Areas up to 64512 bytes come from the heap; larger ones are
// entered in the process-wide list of large areas until they are freed. Exhaustion is answered with a null
// area and return code 4, never with an exception.
#pragma once

#include "compile/generator/ServiceEnvironment.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace csgen {

inline constexpr std::int32_t kHeapAreaLimit = 64512;

struct LargeArea {
    void* handle; // null: an empty slot
    void* address;
};

struct LargeAreaList {
    std::vector<LargeArea> slots;
    int live = 0;
};

// A zero-filled area of the size, or null with return code 4 and reason 0 in the environment (also for a
// negative size).
void* FxxGetm(ServiceEnvironment& environment, std::int32_t size);
// Frees an area obtained with FxxGetm; the size is the one it was obtained with. Null is ignored.
void FxxFrem(void* area, std::int32_t size);

const LargeAreaList& GetLargeAreaList();

// A check run before every area is obtained: when it answers false the request fails as if memory were
// exhausted (tests simulate exhaustion with it). An empty function removes it.
using AllocationGate = std::function<bool(std::int32_t size)>;
void SetAllocationGate(AllocationGate gate);

} // namespace csgen
