#include "mapedit/MapeditClasses.h"

#include "core/ObjectFactory.h"
#include "editor/MapItem.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapNamedRefDocList.h"
#include "mapedit/MapNode.h"

void RegisterMapeditClasses() {
    // By object type.
    RegisterObjectClass<CMapHeaderObject>();
    // By name: the map model's classes with dynamic creation.
    for (const CRuntimeClass* byName :
         {RUNTIME_CLASS(CMapItem), RUNTIME_CLASS(CMapNode), RUNTIME_CLASS(CMapNamedRefDocList)})
        CRuntimeClass::Register(byName);
}
