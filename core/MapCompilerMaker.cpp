/*
 * Holds the two makers in function-local statics, constructed at first use, so one can be
 * installed even during another file's static initialization.
 */
#include "core/MapCompilerMaker.h"

namespace {
MapCompilerMaker& SendReceiveMaker() {
    static MapCompilerMaker maker;
    return maker;
}

MapCompilerMaker& TransformationMaker() {
    static MapCompilerMaker maker;
    return maker;
}

// Calling an empty std::function would throw std::bad_function_call, so an empty maker is tested
// for first.
std::unique_ptr<CCtrlString> MakeWith(const MapCompilerMaker& maker) {
    return maker ? maker() : nullptr;
}
} // namespace

void SetSendReceiveMapCompilerMaker(MapCompilerMaker maker) {
    SendReceiveMaker() = std::move(maker);
}

void SetTransformationMapCompilerMaker(MapCompilerMaker maker) {
    TransformationMaker() = std::move(maker);
}

std::unique_ptr<CCtrlString> MakeSendReceiveMapCompiler() {
    return MakeWith(SendReceiveMaker());
}

std::unique_ptr<CCtrlString> MakeTransformationMapCompiler() {
    return MakeWith(TransformationMaker());
}
