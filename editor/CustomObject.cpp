#include "editor/CustomObject.h"

#include "core/ObjectFactory.h"

IMPLEMENT_DYNCREATE(CCustomObject, CEDIObject)

namespace {
const bool g_registered = [] {
    RegisterObjectClass("CCustomObject", []() -> CEDIObject* { return new CCustomObject; });
    return true;
}();
} // namespace

int CCustomObject::GetFieldLength(int field, CEDIObRow* row) {
    return field == kLabelField ? kLabelLength : CEDIObject::GetFieldLength(field, row);
}
