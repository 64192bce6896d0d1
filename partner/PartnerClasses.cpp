#include "partner/PartnerClasses.h"

#include "core/ObjectFactory.h"
#include "partner/ProfContRcvObject.h"
#include "partner/ProfTPObject.h"

void RegisterPartnerClasses() {
    RegisterObjectClass<CProfTPObject>();
    RegisterObjectClass<CProfContRcvObject>();
}
