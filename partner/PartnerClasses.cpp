#include "partner/PartnerClasses.h"

#include "core/ObjectFactory.h"
#include "partner/ProfContRcvObject.h"
#include "partner/ProfTPObject.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "partner/RecUsageObject.h"
#include "partner/SendUsageObject.h"

void RegisterPartnerClasses() {
    RegisterObjectClass<CProfTPObject>();
    RegisterObjectClass<CProfContRcvObject>();
    RegisterObjectClass<CRecUsageObject>();
    RegisterObjectClass<CSendUsageObject>();
    // By name: the editor pages the page registry names.
    CRuntimeClass::Register(RUNTIME_CLASS(CProfTPTabPageGeneral));
}
