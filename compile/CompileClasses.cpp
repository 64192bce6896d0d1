#include "compile/CompileClasses.h"

#include "compile/ControlStringObject.h"
#include "core/ObjectFactory.h"

void RegisterCompileClasses() {
    RegisterObjectClass<CControlStringObject>();
}
