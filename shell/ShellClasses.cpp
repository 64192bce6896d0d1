#include "shell/ShellClasses.h"

#include "core/ObjectFactory.h"
#include "shell/CfgAppStateObject.h"
#include "shell/CfgListDocObject.h"
#include "shell/EDIEditFrame.h"
#include "shell/EDIListDoc.h"
#include "shell/EDIListFrame.h"
#include "shell/EDIListTabView.h"
#include "shell/EDITreeView.h"
#include "shell/EventLogTabPageGeneral.h"
#include "shell/MainFrame.h"
#include "shell/TreeDoc.h"
#include "shell/TreeFrame.h"

void RegisterShellClasses() {
    // By object type.
    RegisterObjectClass<CCfgListDocObject>();
    RegisterObjectClass<CCfgAppStateObject>();
    // By name: the documents, frames and views of the document templates, the windows the application
    // state reopens, and the editor page the page registry names.
    for (const CRuntimeClass* byName :
         {RUNTIME_CLASS(CEDIListDoc), RUNTIME_CLASS(CEDIListFrame), RUNTIME_CLASS(CEDIListTabView),
          RUNTIME_CLASS(CEDIEditFrame), RUNTIME_CLASS(CTreeDoc), RUNTIME_CLASS(CTreeFrame),
          RUNTIME_CLASS(CEDITreeView), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CEventLogTabPageGeneral)})
        CRuntimeClass::Register(byName);
}
