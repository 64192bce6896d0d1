#include "standards/StandardsClasses.h"

#include "core/ObjectFactory.h"
#include "standards/StdDictObject.h"
#include "standards/StdDictTabPageGeneral.h"
#include "standards/StdElemObject.h"
#include "standards/StdSegmObject.h"
#include "standards/TrxHandles.h"
#include "standards/XLationEntryObjects.h"
#include "standards/XLationTabPages.h"
#include "standards/XLationTableObjects.h"
#include "standards/XMLDTDHeaderObject.h"
#include "standards/XMLDTDTabPageGeneral.h"
#include "standards/XMLDTDTabPageView.h"
#include "standards/XMLDictTabPageGeneral.h"
#include "standards/XMLDictionaryObject.h"

void RegisterStandardsClasses() {
    // By object type.
    RegisterObjectClass<CStdDictObject>();
    RegisterObjectClass<CTrxHandles>();
    RegisterObjectClass<CStdSegmObject>();
    RegisterObjectClass<CStdElemObject>();
    RegisterObjectClass<CCodelistObject>();
    RegisterObjectClass<CFXTableObject>();
    RegisterObjectClass<CRXTableObject>();
    RegisterObjectClass<CCodelistEntryObject>();
    RegisterObjectClass<CFXTableEntryObject>();
    RegisterObjectClass<CRXTableEntryObject>();
    RegisterObjectClass<CXMLDictionaryObject>();
    RegisterObjectClass<CXMLDTDHeaderObject>();
    // By name: the editor pages the page registry names.
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CStdDictTabPageGeneral), RUNTIME_CLASS(CCodeListTabPage),
          RUNTIME_CLASS(CForwardXLationTabPage), RUNTIME_CLASS(CReverseXLationTabPage)})
        CRuntimeClass::Register(page);
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CXMLDictTabPageGeneral), RUNTIME_CLASS(CXMLDTDTabPageGeneral),
          RUNTIME_CLASS(CXMLDTDTabPageView)})
        CRuntimeClass::Register(page);
}
