/*
 * Ties the compile code to the core: the factory learns two object classes, and each maker returns
 * a new driver per call, so compiles share no driver state.
 */
#include "compile/CompileClasses.h"

#include "compile/ControlStringObject.h"
#include "compile/EnvelopeCtlStrObj.h"
#include "compile/MapCSGenATA.h"
#include "compile/MapCtrlStrGenSR.h"
#include "core/MapCompilerMaker.h"
#include "core/ObjectFactory.h"

void RegisterCompileClasses() {
    RegisterObjectClass<CControlStringObject>();
    RegisterObjectClass<CEnvelopeCtlStrObj>();
    SetTransformationMapCompilerMaker([] { return std::make_unique<CMapCSGenATA>(); });
    SetSendReceiveMapCompilerMaker([] { return std::make_unique<CMapCtrlStrGenSR>(); });
}
