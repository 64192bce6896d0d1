#include "partner/PartnerClasses.h"

#include "core/ObjectFactory.h"
#include "partner/ContTabPageComment.h"
#include "partner/ContTabPageGeneral.h"
#include "partner/ProfContRcvObject.h"
#include "partner/ProfTPObject.h"
#include "partner/ProfTPTabPageGeneral.h"
#include "partner/RecUsageObject.h"
#include "partner/SendUsageObject.h"
#include "partner/TPContTabPage.h"

void RegisterPartnerClasses() {
    RegisterObjectClass<CProfTPObject>();
    RegisterObjectClass<CProfContRcvObject>();
    RegisterObjectClass<CRecUsageObject>();
    RegisterObjectClass<CSendUsageObject>();
    // By name: the editor pages the page registry names.
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CProfTPTabPageGeneral), RUNTIME_CLASS(CContTabPageGeneral),
          RUNTIME_CLASS(CContTabPageComment), RUNTIME_CLASS(CTPContTabPage)})
        CRuntimeClass::Register(page);
}
