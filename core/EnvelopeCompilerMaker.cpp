/*
 * Keeps the installed maker in a function-local static, so installing it during static
 * initialisation already works.
 */
#include "core/EnvelopeCompilerMaker.h"

namespace {
EnvelopeCompilerMaker& Maker() {
    static EnvelopeCompilerMaker maker;
    return maker;
}
} // namespace

void SetEnvelopeCompilerMaker(EnvelopeCompilerMaker maker) {
    Maker() = std::move(maker);
}

std::unique_ptr<CCtrlString> MakeEnvelopeCompiler() {
    return Maker() ? Maker()() : nullptr;
}
