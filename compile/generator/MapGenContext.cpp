/*
 * Obtains, fills and releases the context that a map compile works in. OpenMapGenContext requests
 * the context first and its areas second, because the area pointers are stored in it;
 * CloseMapGenContext frees formats and areas before the context for the same reason. AreaSizes and
 * Slots must list the areas in one order, which the unpacking in OpenMapGenContext follows too.
 */
#include "compile/generator/MapGenContext.h"

#include "compile/generator/MapDataFormat.h"
#include "compile/generator/ServiceWrappers.h"

#include <string_view>

namespace csgen {
namespace {

// The seven areas, the literal index and the offsets of the wide 'H' records.
constexpr int kAreaSlots = kMapWorkAreaCount + 2;

// The sizes of one request, ended by 0 as the wrapper expects.
constexpr std::array<std::int32_t, kAreaSlots + 1> AreaSizes() {
    // The braces zero the array, and the code below fills every element but the last, which stays
    // 0 as the end mark.
    std::array<std::int32_t, kAreaSlots + 1> sizes{};
    for (int k = 0; k < kMapWorkAreaCount; ++k)
        sizes[k] = kMapWorkAreaSizes[k];
    sizes[kMapWorkAreaCount] = sizeof(LiteralIndex);
    sizes[kMapWorkAreaCount + 1] = sizeof(WideQualificationRecords);
    return sizes;
}
constexpr auto kAreaSizes = AreaSizes();

std::array<void*, kAreaSlots> Slots(const MapGenContext& context) {
    std::array<void*, kAreaSlots> slots{};
    for (int k = 0; k < kMapWorkAreaCount; ++k)
        slots[k] = context.areas[k];
    slots[kMapWorkAreaCount] = context.literalIndex;
    slots[kMapWorkAreaCount + 1] = context.wideQualifications;
    return slots;
}

std::string_view PlatformName(const CSGCB& control) {
    const std::string_view name(control.platform, sizeof control.platform);
    // A name that fills the whole field has no null; find then gives npos and substr keeps the
    // full width.
    return name.substr(0, name.find('\0'));
}

} // namespace

MapGenContext* OpenMapGenContext(ServiceEnvironment& environment, CSGCB& control) {
    void* contextArea[1] = {};
    const std::int32_t contextSize[2] = {sizeof(MapGenContext), 0};
    if (AllocWorkAreas(environment, 0, 0, contextArea, contextSize) != kRcOk)
        return nullptr;
    auto* context = static_cast<MapGenContext*>(contextArea[0]);
    context->environment = &environment;
    context->control = &control;
    std::array<void*, kAreaSlots> slots{};
    if (AllocWorkAreas(environment, 0, 0, slots, kAreaSizes) != kRcOk) {
        // The same list goes back with 1 as the second argument, the form CloseMapGenContext uses
        // to free, so that storage from a partly met request is returned before the context is.
        AllocWorkAreas(environment, 1, 0, slots, kAreaSizes);
        AllocWorkAreas(environment, 1, 0, contextArea, contextSize);
        return nullptr;
    }
    for (int k = 0; k < kMapWorkAreaCount; ++k)
        context->areas[k] = static_cast<unsigned char*>(slots[k]);
    context->literalIndex = static_cast<LiteralIndex*>(slots[kMapWorkAreaCount]);
    context->wideQualifications = static_cast<WideQualificationRecords*>(slots[kMapWorkAreaCount + 1]);
    context->convert = SelectHostConversions(PlatformName(control));
    // A 32-bit conversion other than the plain copy is taken to mean that the host's byte order
    // differs.
    context->reversesByteOrder = context->convert.int32 != CopyBytes;
    return context;
}

bool CloseMapGenContext(MapGenContext* context) {
    if (!context)
        return true;
    ServiceEnvironment& environment = *context->environment;
    FreeGenDataFormat(*context, context->format);
    FreeGenDataFormat(*context, context->secondFormat);
    std::array<void*, kAreaSlots> slots = Slots(*context);
    bool freed = AllocWorkAreas(environment, 1, 0, slots, kAreaSizes) == kRcOk;
    void* contextArea[1] = {context};
    const std::int32_t contextSize[2] = {sizeof(MapGenContext), 0};
    // The call stands left of && so that it runs even if freeing the areas failed; with freed
    // first, short-circuiting would skip it.
    freed = AllocWorkAreas(environment, 1, 0, contextArea, contextSize) == kRcOk && freed;
    return freed;
}

} // namespace csgen
