#include "mapedit/MapeditClasses.h"

#include "core/ObjectFactory.h"
#include "mapedit/MapHeaderObject.h"

void RegisterMapeditClasses() {
    RegisterObjectClass<CMapHeaderObject>();
}
