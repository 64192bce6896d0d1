/*
 * Enters the classes of the data formats in two run-time registries with one call: object classes
 * go to the object factory through a template, editor pages to CRuntimeClass. Code that creates an
 * object or a page then needs no header of the class itself. Nothing is returned or kept here, so
 * the call has to come before the first such creation.
 */
#include "dataformat/DataFormatClasses.h"

#include "core/ObjectFactory.h"
#include "dataformat/ADFDictionaryObject.h"
#include "dataformat/ADFDictionaryTabPageGeneral.h"
#include "dataformat/ADFFieldObject.h"
#include "dataformat/ADFFieldTabPageGeneral.h"
#include "dataformat/ADFHeaderTabPageGeneral.h"
#include "dataformat/ADFHeaderTabPageRaw.h"
#include "dataformat/ADFRecordIDInfoTabPageGeneral.h"
#include "dataformat/ADFRecordTabPageGeneral.h"
#include "dataformat/ADFTabPageGeneral.h"
#include "dataformat/ADFHeaderObject.h"
#include "dataformat/ADFHeaderTabPageOverview.h"
#include "dataformat/ADFLoopObject.h"
#include "dataformat/ADFMemberObjects.h"
#include "dataformat/ADFMemberTabPage.h"
#include "dataformat/ADFRecordIDInfoObject.h"
#include "dataformat/ADFRecordObject.h"
#include "dataformat/ADFStructureObject.h"

void RegisterDataFormatClasses() {
    // Only the class is passed, not its kind, and a new object class needs a call of its own in
    // this list.
    RegisterObjectClass<CADFDictionaryObject>();
    RegisterObjectClass<CADFRecordIDInfoObject>();
    RegisterObjectClass<CADFHeaderObject>();
    RegisterObjectClass<CADFLoopObject>();
    RegisterObjectClass<CADFRecordObject>();
    RegisterObjectClass<CADFStructureObject>();
    RegisterObjectClass<CADFFieldObject>();
    RegisterObjectClass<CADFHeaderMemberObject>();
    RegisterObjectClass<CADFLoopMemberObject>();
    RegisterObjectClass<CADFRecordMemberObject>();
    RegisterObjectClass<CADFStructureMemberObject>();
    // The editor's pages, found by their class names.
    CRuntimeClass::Register(RUNTIME_CLASS(CADFHeaderTabPageOverview));
    // A page is looked up by text, so one left out here still compiles and is missed only when it
    // is asked for. Renaming a page class changes the text to look for.
    CRuntimeClass::Register(RUNTIME_CLASS(CADFHeaderTabPageRecords));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFLoopTabPageRecords));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFRecordTabPageStructures));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFStructureTabPageFields));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFDictionaryTabPageGeneral));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFRecordIDInfoTabPageGeneral));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFHeaderTabPageGeneral));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFLoopTabPageGeneral));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFRecordTabPageGeneral));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFStructureTabPageGeneral));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFFieldTabPageGeneral));
    CRuntimeClass::Register(RUNTIME_CLASS(CADFHeaderTabPageRaw));
}
