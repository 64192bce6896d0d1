#include "compile/CompileClasses.h"

#include "compile/ControlStringObject.h"
#include "compile/EnvelopeCtlStrObj.h"
#include "core/ObjectFactory.h"

void RegisterCompileClasses() {
    RegisterObjectClass<CControlStringObject>();
    RegisterObjectClass<CEnvelopeCtlStrObj>();
}
