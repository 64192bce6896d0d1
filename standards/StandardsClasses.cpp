/*
 * Makes the classes of this folder known to the program, so that other code can create them
 * without naming them in its source. Data objects are registered by object type through a
 * template, while editor pages and the two map side classes are registered by their runtime class,
 * which is looked up by name.
 */
#include "standards/StandardsClasses.h"

#include "core/ObjectFactory.h"
#include "standards/DTDElementDetail.h"
#include "standards/EnvTabPageAttr.h"
#include "standards/StdDictObject.h"
#include "standards/StdDictTabPageGeneral.h"
#include "standards/StdElemObject.h"
#include "standards/StdElemTabPageGeneral.h"
#include "standards/StdEnvelopeObject.h"
#include "standards/StdNoteObject.h"
#include "standards/StdNotesTabPageGen.h"
#include "standards/StdPartDetailTabPage.h"
#include "standards/StdSegmObject.h"
#include "standards/StdSegmTabPageGeneral.h"
#include "standards/StdTranDetailTabPage.h"
#include "standards/StdTranObject.h"
#include "standards/StdTranTabPageGeneral.h"
#include "standards/StdTrxNotesTabPageGen.h"
#include "standards/StdTxDocDetCtl.h"
#include "standards/TrxHandles.h"
#include "standards/XLationEntryObjects.h"
#include "standards/XLationTabPages.h"
#include "standards/XLationTableObjects.h"
#include "standards/XMLDTDHeaderObject.h"
#include "standards/XMLDTDTabPageGeneral.h"
#include "standards/XMLDTDTabPageView.h"
#include "standards/XMLDictTabPageGeneral.h"
#include "standards/XMLDictionaryObject.h"

// A new class needs its header above and an entry in the block that matches how it is looked up,
// by type or by name.
void RegisterStandardsClasses() {
    // By object type.
    RegisterObjectClass<CStdDictObject>();
    RegisterObjectClass<CTrxHandles>();
    RegisterObjectClass<CStdSegmObject>();
    RegisterObjectClass<CStdElemObject>();
    // Tables and their entries are separate object classes, so registering a table does not cover
    // its entry class.
    RegisterObjectClass<CCodelistObject>();
    RegisterObjectClass<CFXTableObject>();
    RegisterObjectClass<CRXTableObject>();
    RegisterObjectClass<CCodelistEntryObject>();
    RegisterObjectClass<CFXTableEntryObject>();
    RegisterObjectClass<CRXTableEntryObject>();
    RegisterObjectClass<CXMLDictionaryObject>();
    RegisterObjectClass<CXMLDTDHeaderObject>();
    RegisterObjectClass<CStdNoteObject>();
    RegisterObjectClass<CStdTranObject>();
    RegisterObjectClass<CStdTrxNoteObject>();
    RegisterObjectClass<CStdEnvelopeObject>();
    // By name: the editor pages the page registry names.
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CStdDictTabPageGeneral), RUNTIME_CLASS(CCodeListTabPage),
          RUNTIME_CLASS(CForwardXLationTabPage), RUNTIME_CLASS(CReverseXLationTabPage)})
        CRuntimeClass::Register(page);
    // The list holds pointers to runtime class objects that are static members of their classes,
    // so they stay valid after the loop's temporary list is gone.
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CXMLDictTabPageGeneral), RUNTIME_CLASS(CXMLDTDTabPageGeneral),
          RUNTIME_CLASS(CXMLDTDTabPageView)})
        CRuntimeClass::Register(page);
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CStdSegmTabPageGeneral), RUNTIME_CLASS(CStdSegDetailTabPage),
          RUNTIME_CLASS(CStdElemTabPageGeneral), RUNTIME_CLASS(CStdElemDetailTabPage),
          RUNTIME_CLASS(CStdSegNotesTabPageGen), RUNTIME_CLASS(CStdCDNotesTabPageGen)})
        CRuntimeClass::Register(page);
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CStdTranTabPageGeneral), RUNTIME_CLASS(CStdTranDetailTabPage),
          RUNTIME_CLASS(CStdTrxNotesTabPageGen)})
        CRuntimeClass::Register(page);
    // RUNTIME_CLASS works here because the page declares DECLARE_DYNCREATE, which also lets an
    // instance be made from the runtime class alone.
    CRuntimeClass::Register(RUNTIME_CLASS(CEnvTabPageAttr));
    // By name: the definition a map side loads for a DTD (type "X") and the tree control its pane shows
    // a DTD or a standard transaction (type "E") with.
    for (const CRuntimeClass* definition : {RUNTIME_CLASS(CDTDElementDetail), RUNTIME_CLASS(CStdTxDocDetCtl)})
        CRuntimeClass::Register(definition);
}
