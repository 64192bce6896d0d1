#include "partner/PartnerClasses.h"

#include "core/ObjectFactory.h"
#include "partner/ProfAppDefsObject.h"
#include "partner/ProfContRcvObject.h"
#include "partner/ProfMailboxObject.h"
#include "partner/ProfNetSecObject.h"
#include "partner/ProfNetworkObject.h"
#include "partner/ProfTPObject.h"
#include "partner/RecUsageObject.h"
#include "partner/SendUsageObject.h"

void RegisterPartnerClasses() {
    RegisterObjectClass<CProfTPObject>();
    RegisterObjectClass<CProfContRcvObject>();
    RegisterObjectClass<CProfMailboxObject>();
    RegisterObjectClass<CProfNetworkObject>();
    RegisterObjectClass<CProfAppDefsObject>();
    RegisterObjectClass<CProfNetSecObject>();
    RegisterObjectClass<CRecUsageObject>();
    RegisterObjectClass<CSendUsageObject>();
}
