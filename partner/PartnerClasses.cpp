#include "partner/PartnerClasses.h"

#include "core/ObjectFactory.h"
#include "partner/ContTabPageComment.h"
#include "partner/ContTabPageGeneral.h"
#include "partner/ProfACTabPageGeneral.h"
#include "partner/ProfADTabPageGeneral.h"
#include "partner/ProfAPTabPageGeneral.h"
#include "partner/ProfAppDefsObject.h"
#include "partner/ProfCRTabPageGeneral.h"
#include "partner/ProfContRcvObject.h"
#include "partner/ProfLPTabPageGeneral.h"
#include "partner/ProfMBTabPageGeneral.h"
#include "partner/ProfMailboxObject.h"
#include "partner/ProfNOTabPageGeneral.h"
#include "partner/ProfNPTabPageGeneral.h"
#include "partner/ProfNSTabPageGeneral.h"
#include "partner/ProfNetSecObject.h"
#include "partner/ProfNetworkObject.h"
#include "partner/ProfPETabPageGeneral.h"
#include "partner/ProfRZTabPageGeneral.h"
#include "partner/ProfTPObject.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "partner/RecUsageObject.h"
#include "partner/SendUsageObject.h"
#include "partner/TPContTabPage.h"

void RegisterPartnerClasses() {
    RegisterObjectClass<CProfTPObject>();
    RegisterObjectClass<CProfContRcvObject>();
    RegisterObjectClass<CProfMailboxObject>();
    RegisterObjectClass<CProfNetworkObject>();
    RegisterObjectClass<CProfAppDefsObject>();
    RegisterObjectClass<CProfNetSecObject>();
    RegisterObjectClass<CRecUsageObject>();
    RegisterObjectClass<CSendUsageObject>();
    // By name: the editor pages the page registry names (trading partners, contacts, system profiles).
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CProfTPTabPageGeneral), RUNTIME_CLASS(CContTabPageGeneral),
          RUNTIME_CLASS(CContTabPageComment), RUNTIME_CLASS(CTPContTabPage),
          RUNTIME_CLASS(CProfACTabPageGeneral), RUNTIME_CLASS(CProfPETabPageGeneral),
          RUNTIME_CLASS(CProfRZTabPageGeneral), RUNTIME_CLASS(CProfLPTabPageGeneral),
          RUNTIME_CLASS(CProfADTabPageGeneral), RUNTIME_CLASS(CProfAPTabPageGeneral),
          RUNTIME_CLASS(CProfCRTabPageGeneral), RUNTIME_CLASS(CProfNPTabPageGeneral),
          RUNTIME_CLASS(CProfNOTabPageGeneral), RUNTIME_CLASS(CProfNSTabPageGeneral),
          RUNTIME_CLASS(CProfMBTabPageGeneral)})
        CRuntimeClass::Register(page);
}
