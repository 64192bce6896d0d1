#include "editor/EditorClasses.h"

#include "core/ObjectFactory.h"
#include "editor/CommentObject.h"
#include "editor/CustomObject.h"
#include "editor/CustomTabPageGeneral.h"
#include "editor/EDIEditTabView.h"
#include "editor/TabPageComments.h"

void RegisterEditorClasses() {
    // By object type.
    RegisterObjectClass<CCommentObject>();
    RegisterObjectClass<CCustomObject>();
    // By name: the view of the editor document template, and the editor pages the page registry names.
    for (const CRuntimeClass* byName : {RUNTIME_CLASS(CEDIEditTabView), RUNTIME_CLASS(CTabPageComments),
                                        RUNTIME_CLASS(CCustomTabPageGeneral)})
        CRuntimeClass::Register(byName);
}
