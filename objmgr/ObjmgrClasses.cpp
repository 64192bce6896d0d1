#include "objmgr/ObjmgrClasses.h"

#include "core/ObjectFactory.h"
#include "objmgr/CfgQueryObject.h"
#include "objmgr/CfgReportObject.h"
#include "objmgr/EDIObManager.h"

void RegisterObjmgrClasses() {
    // By object type.
    RegisterObjectClass<CCfgQueryObject>();
    RegisterObjectClass<CCfgReportObject>();
    // By name: the editor document template and the application state's open editors.
    CRuntimeClass::Register(RUNTIME_CLASS(CEDIObManager));
}
