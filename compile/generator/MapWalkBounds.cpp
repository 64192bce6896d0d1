/*
 * Keeps the open loops and key-break blocks as last-in, first-out stacks in fixed arrays of the
 * context, and the qualifier indexes as a counted list laid over one of its work areas. Three
 * counters in the context hold the fill levels. An add compares its counter with the capacity
 * before it touches a slot, and taking from an empty stack has no effect.
 */
#include "compile/generator/MapWalkBounds.h"

#include "compile/generator/MapGenStatus.h"

namespace csgen {
namespace {

// Follows the byte size of the area: 100 bytes would give 50 indexes.
constexpr std::int32_t kMaxQualifierIndexes = kMapWorkAreaSizes[kQualifierIndexArea] / sizeof(std::int16_t);

std::int16_t* QualifierArea(const MapGenContext& context) {
    return reinterpret_cast<std::int16_t*>(context.areas[kQualifierIndexArea]);
}

} // namespace

bool PushOpenLoop(MapGenContext& context, std::int32_t loopStartOffset) {
    if (context.openLoopCount == kMaxOpenLoops) {
        SetGenStatus(context, kMapGenAreaFull);
        return false;
    }
    context.openLoops[context.openLoopCount++] = loopStartOffset;
    return true;
}

std::int32_t PopOpenLoop(MapGenContext& context) {
    return context.openLoopCount == 0 ? -1 : context.openLoops[--context.openLoopCount];
}

KeyBreakBlock* OpenKeyBreakBlock(MapGenContext& context) {
    if (context.keyBreakDepth == kMaxKeyBreakBlocks) {
        SetGenStatus(context, kMapGenAreaFull);
        return nullptr;
    }
    KeyBreakBlock& block = context.keyBreaks[context.keyBreakDepth++];
    // Closing a block only lowers the depth, so a reused slot still holds the earlier block's
    // values until this line.
    block = KeyBreakBlock{};
    return &block;
}

KeyBreakBlock* InnermostKeyBreakBlock(MapGenContext& context) {
    return context.keyBreakDepth == 0 ? nullptr : &context.keyBreaks[context.keyBreakDepth - 1];
}

void CloseKeyBreakBlock(MapGenContext& context) {
    if (context.keyBreakDepth > 0)
        --context.keyBreakDepth;
}

bool AppendQualifierIndex(MapGenContext& context, std::int16_t structureIndex) {
    if (context.qualifierCount == kMaxQualifierIndexes) {
        SetGenStatus(context, kMapGenAreaFull);
        return false;
    }
    QualifierArea(context)[context.qualifierCount++] = structureIndex;
    return true;
}

std::span<const std::int16_t> QualifierIndexes(const MapGenContext& context) {
    // The span looks into the area itself: entries appended after a clear overwrite what an
    // earlier span shows.
    return {QualifierArea(context), std::size_t(context.qualifierCount)};
}

void ClearQualifierIndexes(MapGenContext& context) {
    context.qualifierCount = 0;
}

} // namespace csgen
