#include "core/CoreClasses.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObject.h"
#include "core/EDIVLObject.h"
#include "core/ObjectFactory.h"

void RegisterCoreClasses() {
    // By object type: the base stored object serves every type without a class of its own.
    RegisterObjectClass<CEDIObject>();
    RegisterObjectClass<CEDIVLObject>();
    // By name: the application state restores open systems from their class name.
    CRuntimeClass::Register(RUNTIME_CLASS(CEDILogicalDB));
}
