#include "compile/generator/HostMemory.h"

#include <algorithm>
#include <cstdlib>

namespace csgen {

namespace {

LargeAreaList& Areas() {
    static LargeAreaList areas;
    return areas;
}

AllocationGate& Gate() {
    static AllocationGate gate;
    return gate;
}

void* AllocateLarge(std::int32_t size) {
    void* address = std::calloc(1, static_cast<std::size_t>(size));
    if (!address) {
        return nullptr;
    }
    LargeAreaList& areas = Areas();
    auto empty =
        std::find_if(areas.slots.begin(), areas.slots.end(), [](const LargeArea& a) { return !a.handle; });
    if (empty != areas.slots.end()) {
        *empty = {address, address};
    } else {
        areas.slots.push_back({address, address});
    }
    ++areas.live;
    return address;
}

// Frees the area when the list holds it; false when it does not.
bool FreeLarge(void* address) {
    LargeAreaList& areas = Areas();
    auto slot = std::find_if(areas.slots.begin(), areas.slots.end(),
                             [address](const LargeArea& a) { return a.handle && a.address == address; });
    if (slot == areas.slots.end()) {
        return false;
    }
    std::free(slot->handle);
    *slot = {nullptr, nullptr};
    if (--areas.live == 0) {
        areas.slots.clear();
    }
    return true;
}

} // namespace

void* FxxGetm(ServiceEnvironment& environment, std::int32_t size) {
    void* area = nullptr;
    if (size >= 0 && (!Gate() || Gate()(size))) {
        area = size <= kHeapAreaLimit ? std::calloc(1, std::max<std::size_t>(size, 1)) : AllocateLarge(size);
    }
    if (!area) {
        environment.returnCode = kRcNoMemory;
        environment.reasonCode = 0;
    }
    return area;
}

void FxxFrem(void* area, std::int32_t size) {
    if (!area) {
        return;
    }
    // The list is asked whatever the size says, so a caller that passes the wrong size cannot make a large
    // area go back to the heap.
    if (!FreeLarge(area)) {
        std::free(area);
    }
}

const LargeAreaList& GetLargeAreaList() {
    return Areas();
}

void SetAllocationGate(AllocationGate gate) {
    Gate() = std::move(gate);
}

} // namespace csgen
