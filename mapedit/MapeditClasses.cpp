#include "mapedit/MapeditClasses.h"

#include "core/ObjectFactory.h"
#include "editor/MapItem.h"
#include "mapedit/MapCreateChoicePages.h"
#include "mapedit/MapCreatePageConfirm.h"
#include "mapedit/MapCreatePageMapName.h"
#include "mapedit/MapCreatePageSelect.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapDlgACFields.h"
#include "mapedit/MapDlgACFieldsSpecial.h"
#include "mapedit/MapDlgQualElementAdd.h"
#include "mapedit/MapDlgQualElementRun.h"
#include "mapedit/MapDlgQualElementEdit.h"
#include "mapedit/MapDlgQualElementEditPrev.h"
#include "mapedit/MapDERuleDateEdit.h"
#include "mapedit/MapDlgCmdEditVariants.h"
#include "mapedit/MapDlgDupName.h"
#include "mapedit/MapDlgElement.h"
#include "mapedit/MapDlgElementAttrib.h"
#include "mapedit/MapDlgHL.h"
#include "mapedit/MapDlgListNames.h"
#include "mapedit/MapDlgQualEleOccur.h"
#include "mapedit/MapDlgQualOccur.h"
#include "mapedit/MapDlgQualSegElement.h"
#include "mapedit/MapDlgQualSegOccur.h"
#include "mapedit/MapDlgVarProps.h"
#include "mapedit/MapDocDefPane.h"
#include "mapedit/MapElementObject.h"
#include "mapedit/MapGlobalVariableGeneral.h"
#include "mapedit/MapGlobalVariableObject.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapNamedRefDocList.h"
#include "mapedit/MapNode.h"
#include "mapedit/MapPane.h"
#include "mapedit/MapQualifyDialogs.h"
#include "mapedit/MapPaneVarList.h"
#include "mapedit/MapSegmentObject.h"
#include "mapedit/MapSyntaxObject.h"
#include "mapedit/MapTabPageDetails.h"
#include "mapedit/MapTabPageDetailsAnyToAny.h"
#include "mapedit/MapTabPageGeneral.h"
#include "mapedit/MapTabPageGeneralAnyToAny.h"
#include "mapedit/MapTreeCtl.h"

void RegisterMapeditClasses() {
    // By object type.
    RegisterObjectClass<CMapHeaderObject>();
    RegisterObjectClass<CMapSegmentObject>();
    RegisterObjectClass<CMapElementObject>();
    RegisterObjectClass<CMapSyntaxObject>();
    RegisterObjectClass<CMapGlobalVariableObject>();
    // By name: the map model's classes, the date-edit rule and the editor pages, with dynamic creation.
    for (const CRuntimeClass* byName :
         {RUNTIME_CLASS(CMapItem), RUNTIME_CLASS(CMapNode), RUNTIME_CLASS(CMapNamedRefDocList),
          RUNTIME_CLASS(CMapDERuleDateEdit), RUNTIME_CLASS(CMapGlobalVariableGeneral)})
        CRuntimeClass::Register(byName);
    // The editor pages the page registry creates by name.
    for (const CRuntimeClass* page :
         {RUNTIME_CLASS(CMapTabPageGeneral), RUNTIME_CLASS(CMapTabPageGeneralAnyToAny),
          RUNTIME_CLASS(CMapTabPageDetails)})
        CRuntimeClass::Register(page);
    // The Create a Map wizard, its pages and the map name dialogs.
    for (const CRuntimeClass* wizardClass :
         {RUNTIME_CLASS(CMapCreateWizard), RUNTIME_CLASS(CMapCreatePageMapName),
          RUNTIME_CLASS(CMapCreatePageMapType), RUNTIME_CLASS(CMapCreatePageSyntax),
          RUNTIME_CLASS(CMapCreatePageSTDComply), RUNTIME_CLASS(CMapCreatePageConfirm),
          RUNTIME_CLASS(CMapCreatePageSelect), RUNTIME_CLASS(CMapDlgListNames),
          RUNTIME_CLASS(CMapDlgDupName)})
        CRuntimeClass::Register(wizardClass);
    // The Details page of data transformation maps, the panes its splitters create by class, the
    // document-definition panes of its sides and the command tree.
    for (const CRuntimeClass* details : {RUNTIME_CLASS(CMapTabPageDetailsAnyToAny), RUNTIME_CLASS(CMapPane),
                                         RUNTIME_CLASS(CMapDocDefPane), RUNTIME_CLASS(CMapDocDefPaneSource),
                                         RUNTIME_CLASS(CMapDocDefPaneTarget), RUNTIME_CLASS(CMapTreeCtl)})
        CRuntimeClass::Register(details);
    // The command tree's editors and its Qualify by Occurrence Number dialog.
    for (const CRuntimeClass* editor : {RUNTIME_CLASS(CMapDlgCmdEdit), RUNTIME_CLASS(CMapDlgCmdRegEdit),
                                        RUNTIME_CLASS(CMapDlgCmdRegEditNew), RUNTIME_CLASS(CMapDlgCmdSpcEdit),
                                        RUNTIME_CLASS(CMapDlgCmdSpcEditNew), RUNTIME_CLASS(CMapDlgQualOccur)})
        CRuntimeClass::Register(editor);
    // The Details page's qualification dialogs, installed in the page's dialog seam.
    for (const CRuntimeClass* dialog :
         {RUNTIME_CLASS(CDlgMapQualSegOccur), RUNTIME_CLASS(CDlgMapQualEleOccur)})
        CRuntimeClass::Register(dialog);
    InstallMapQualifyDialog(MapQualifyDialog::segmentByOccurrence,
                            [](CWnd* page) { return std::make_unique<CDlgMapQualSegOccur>(page); });
    InstallMapQualifyDialog(MapQualifyDialog::segmentByElement,
                            [](CWnd* page) { return std::make_unique<CDlgMapQualSegElement>(page); });
    InstallMapQualifyDialog(MapQualifyDialog::hierarchicalLoop,
                            [](CWnd* page) { return std::make_unique<CDlgMapHL>(page); });
    InstallMapQualifyDialog(MapQualifyDialog::elementByOccurrence,
                            [](CWnd* page) { return std::make_unique<CDlgMapQualEleOccur>(page); });
    // The application control fields of send and receive maps and their &LIT and &VAR dialogs.
    for (const CRuntimeClass* fields : {RUNTIME_CLASS(CDlgMapACFields), RUNTIME_CLASS(CDlgMapACFieldsLit),
                                        RUNTIME_CLASS(CDlgMapACFieldsVar)})
        CRuntimeClass::Register(fields);
    // The element qualification dialogs and the window of a qualification's earlier data.
    for (const CRuntimeClass* qualification :
         {RUNTIME_CLASS(CDlgMapQualElementAdd), RUNTIME_CLASS(CDlgMapQualElementEdit),
          RUNTIME_CLASS(CDlgMapQualElementEditPrev)})
        CRuntimeClass::Register(qualification);
    InstallMapElementDialogs();
    // The mapping data element editor and its attribute windows.
    for (const CRuntimeClass* editor :
         {RUNTIME_CLASS(CDlgMapElement), RUNTIME_CLASS(CDlgMapElementAttribWindow),
          RUNTIME_CLASS(CDlgMapElementAttrib), RUNTIME_CLASS(CDlgMapElementFldAttrib)})
        CRuntimeClass::Register(editor);
    InstallMapElementEditor();
    // The variable panes of the Details page and their Variable Properties dialog.
    for (const CRuntimeClass* variables : {RUNTIME_CLASS(CMapPaneVar), RUNTIME_CLASS(CMapPaneVarList),
                                           RUNTIME_CLASS(CMapPaneVarLocal), RUNTIME_CLASS(CMapPaneVarGlobal),
                                           RUNTIME_CLASS(CMapPaneVarSpecial), RUNTIME_CLASS(CMapDlgVarProps)})
        CRuntimeClass::Register(variables);
}
