#include "partner/PartnerClasses.h"

#include "core/ObjectFactory.h"
#include "partner/ProfContRcvObject.h"
#include "partner/ProfTPObject.h"
#include "partner/RecUsageObject.h"
#include "partner/SendUsageObject.h"

void RegisterPartnerClasses() {
    RegisterObjectClass<CProfTPObject>();
    RegisterObjectClass<CProfContRcvObject>();
    RegisterObjectClass<CRecUsageObject>();
    RegisterObjectClass<CSendUsageObject>();
}
