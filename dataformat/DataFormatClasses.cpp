#include "dataformat/DataFormatClasses.h"

#include "core/ObjectFactory.h"
#include "dataformat/ADFDictionaryObject.h"
#include "dataformat/ADFFieldObject.h"
#include "dataformat/ADFHeaderObject.h"
#include "dataformat/ADFLoopObject.h"
#include "dataformat/ADFMemberObjects.h"
#include "dataformat/ADFRecordIDInfoObject.h"
#include "dataformat/ADFRecordObject.h"
#include "dataformat/ADFStructureObject.h"

namespace {
template <class Object> void Register(const char* className) {
    RegisterObjectClass(className, []() -> CEDIObject* { return new Object; });
}
} // namespace

void RegisterDataFormatClasses() {
    Register<CADFDictionaryObject>("CADFDictionaryObject");
    Register<CADFRecordIDInfoObject>("CADFRecordIDInfoObject");
    Register<CADFHeaderObject>("CADFHeaderObject");
    Register<CADFLoopObject>("CADFLoopObject");
    Register<CADFRecordObject>("CADFRecordObject");
    Register<CADFStructureObject>("CADFStructureObject");
    Register<CADFFieldObject>("CADFFieldObject");
    Register<CADFHeaderMemberObject>("CADFHeaderMemberObject");
    Register<CADFLoopMemberObject>("CADFLoopMemberObject");
    Register<CADFRecordMemberObject>("CADFRecordMemberObject");
    Register<CADFStructureMemberObject>("CADFStructureMemberObject");
}
