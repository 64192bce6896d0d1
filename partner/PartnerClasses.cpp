/*
 * Makes the partner classes known by registering each of them once, in a single function that
 * keeps no state and returns no result. Object classes go through RegisterObjectClass, which is
 * given nothing but the type; tab pages go through CRuntimeClass::Register, which is given the
 * page's runtime class record. Taking that record names a static member of the page class, so the
 * full class definition is needed, hence the long include list. The function has to run before the
 * first object or page is created through these registrations.
 */
#include "partner/PartnerClasses.h"

#include "core/ObjectFactory.h"
#include "partner/CntlNumObject.h"
#include "partner/ContTabPageComment.h"
#include "partner/ContTabPageGeneral.h"
#include "partner/EnvpDefaultsObject.h"
#include "partner/EnvpSegmentTabPages.h"
#include "partner/EnvpTabPageGeneral.h"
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
#include "partner/RuleUsageObject.h"
#include "partner/SendUsageObject.h"
#include "partner/TPContTabPage.h"
#include "partner/TPControlNumbers.h"
#include "partner/TPRuleUsgTabPageGen.h"
#include "partner/TPTabPages.h"
#include "partner/UsageEnvelopePages.h"
#include "partner/UsageExitPages.h"
#include "partner/UsageGeneralPages.h"
#include "partner/UsageVLOptionPages.h"

// The object classes come first and the pages follow in three lists, but no step here reads what
// an earlier one registered. A class that is left out still compiles; the gap shows only when
// something asks for the class at run time. A page class that is renamed or removed, by contrast,
// stops the build here, because the lists name types and not strings.
void RegisterPartnerClasses() {
    RegisterObjectClass<CProfTPObject>();
    RegisterObjectClass<CProfContRcvObject>();
    RegisterObjectClass<CProfMailboxObject>();
    RegisterObjectClass<CProfNetworkObject>();
    RegisterObjectClass<CProfAppDefsObject>();
    RegisterObjectClass<CProfNetSecObject>();
    // The receive usage, the send usage and the map rule are separate classes with separate
    // registrations. Their pages are split over the first two page lists below: the rule's General
    // page and the Exits pages of rules and send usages stand in the first, the other usage pages
    // in the second.
    RegisterObjectClass<CRecUsageObject>();
    RegisterObjectClass<CSendUsageObject>();
    RegisterObjectClass<CRuleUsageObject>();
    // One registration for each of the five envelope defaults classes, as the template takes a
    // single type. Another such class would need its own line here and its pages in the last list.
    RegisterObjectClass<CEEnvpDefaultsObject>();
    RegisterObjectClass<CIEnvpDefaultsObject>();
    RegisterObjectClass<CTEnvpDefaultsObject>();
    RegisterObjectClass<CUEnvpDefaultsObject>();
    RegisterObjectClass<CXEnvpDefaultsObject>();
    // The page for these records, CTPControlNumbers, is the last entry of the last page list.
    RegisterObjectClass<CCntlNumObject>();
    // By name: the editor pages the page registry names (trading partners, contacts, system profiles, usages
    // and map rules).
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CProfTPTabPageGeneral), RUNTIME_CLASS(CContTabPageGeneral),
          RUNTIME_CLASS(CContTabPageComment),   RUNTIME_CLASS(CTPContTabPage),
          RUNTIME_CLASS(CProfACTabPageGeneral), RUNTIME_CLASS(CProfPETabPageGeneral),
          RUNTIME_CLASS(CProfRZTabPageGeneral), RUNTIME_CLASS(CProfLPTabPageGeneral),
          RUNTIME_CLASS(CProfADTabPageGeneral), RUNTIME_CLASS(CProfAPTabPageGeneral),
          RUNTIME_CLASS(CProfCRTabPageGeneral), RUNTIME_CLASS(CProfNPTabPageGeneral),
          RUNTIME_CLASS(CProfNOTabPageGeneral), RUNTIME_CLASS(CProfNSTabPageGeneral),
          RUNTIME_CLASS(CProfMBTabPageGeneral), RUNTIME_CLASS(CTPTabPageCoInfo),
          RUNTIME_CLASS(CTPTabPageEDIOpt),      RUNTIME_CLASS(CTPTabPageVLProc),
          RUNTIME_CLASS(CTPTabPageUser),        RUNTIME_CLASS(CTPSendUsgTabPageExits),
          RUNTIME_CLASS(CTPRuleUsgTabPageGen),  RUNTIME_CLASS(CTPRuleUsgTabPageExits)})
        CRuntimeClass::Register(page);
    // The usages' General, VL Options and envelope pages.
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CTPSendUsgTabPageGen), RUNTIME_CLASS(CTPRecUsgTabPageGen),
          RUNTIME_CLASS(CTPSendUsgTabPageVLOpt), RUNTIME_CLASS(CTPRecUsgTabPageVLOpt),
          RUNTIME_CLASS(CTPRuleUsgTabPageVLOpt), RUNTIME_CLASS(CTPSendUsgTabPageEnv),
          RUNTIME_CLASS(CTPRuleUsgTabPageEnv), RUNTIME_CLASS(CTPRecUsgTabPageEnv)})
        CRuntimeClass::Register(page);
    // The envelope profiles' General and segment pages, and the page of a control-numbers record.
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CProfEETabPageGeneral), RUNTIME_CLASS(CProfIETabPageGeneral),
          RUNTIME_CLASS(CProfTETabPageGeneral), RUNTIME_CLASS(CProfUETabPageGeneral),
          RUNTIME_CLASS(CProfXETabPageGeneral), RUNTIME_CLASS(CEUNBTabPage),
          RUNTIME_CLASS(CEUNZTabPage),          RUNTIME_CLASS(CEUNGTabPage),
          RUNTIME_CLASS(CEUNETabPage),          RUNTIME_CLASS(CEUNHTabPage),
          RUNTIME_CLASS(CEUNTTabPage),          RUNTIME_CLASS(CIICSTabPage),
          RUNTIME_CLASS(CIICETabPage),          RUNTIME_CLASS(CIGSTabPage),
          RUNTIME_CLASS(CIGETabPage),           RUNTIME_CLASS(CISTTabPage),
          RUNTIME_CLASS(CISETabPage),           RUNTIME_CLASS(CTENDTabPage),
          RUNTIME_CLASS(CTMHDTabPage),          RUNTIME_CLASS(CTMTRTabPage),
          RUNTIME_CLASS(CTSTXTabPage),          RUNTIME_CLASS(CUBGTabPage),
          RUNTIME_CLASS(CUEGTabPage),           RUNTIME_CLASS(CUGSTabPage),
          RUNTIME_CLASS(CUGETabPage),           RUNTIME_CLASS(CUSTTabPage),
          RUNTIME_CLASS(CUSETabPage),           RUNTIME_CLASS(CXISATabPage),
          RUNTIME_CLASS(CXIEATabPage),          RUNTIME_CLASS(CXGSTabPage),
          RUNTIME_CLASS(CXGETabPage),           RUNTIME_CLASS(CXSTTabPage),
          RUNTIME_CLASS(CXSETabPage),           RUNTIME_CLASS(CTPControlNumbers)})
        CRuntimeClass::Register(page);
}
