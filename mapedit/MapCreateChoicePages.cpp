/*
 * Turns radio button choices into column values and into the wizard's next page. Loading derives
 * the button from the row, and Next first saves the button back through UpdateData, then reads the
 * choice from the row again to decide where to go. The map type and syntax pages check that the
 * dictionaries they need exist, add the matching pages and only then move. Returning -1 from
 * OnWizardNext keeps the current page, whether a save, a list or the adding of pages failed.
 */
#include "mapedit/MapCreateChoicePages.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "mapedit/MapCreateMessageIds.h"
#include "mapedit/MapCreateWizard.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertySheet.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CMapCreatePageMapType, CMapCreatePage)
IMPLEMENT_DYNAMIC(CMapCreatePageSyntax, CMapCreatePage)
IMPLEMENT_DYNAMIC(CMapCreatePageSTDComply, CMapCreatePage)

namespace {
constexpr DWORD kBackNext = PSWIZB_BACK | PSWIZB_NEXT;

// What each syntax asks of a side: its dictionaries, the message when there are none, and the first page
// of its page set.
struct SideSyntax {
    MapWizardList dictionaries;
    UINT noDictionary[2]; // target, source
    UINT firstPage[2];    // target, source
};
// Rows follow the order of kSyntaxes and of the radio buttons, so one index serves all three. For
// example, 'E' is index 1: as a target it reports 17072 when there are no standard dictionaries
// and otherwise leads to page 345. Reordering one list means reordering the others.
constexpr SideSyntax kSideSyntaxes[] = {
    {MapWizardList::DataFormatDictionaries, {17071, 17061}, {356, 332}},
    {MapWizardList::StandardDictionaries, {17072, 17062}, {345, 344}},
    {MapWizardList::XMLDictionaries, {17073, 17063}, {304, 317}},
};
constexpr UINT kComplianceNext = 228;
} // namespace

// ---- map type ----

CMapCreatePageMapType::CMapCreatePageMapType() : CMapCreatePage(kTemplateId, "Create a Map - Map Type") {}

void CMapCreatePageMapType::DoDataExchange(CDataExchange* exchange) {
    CMapCreatePage::DoDataExchange(exchange);
    CEDIObRow* row = Wizard().GetMapRow();
    // A row without a map type falls back to data transformation, whose value 2 gives button 0; a
    // send map, value 0, gives button 2.
    int index = IndexOfMapType(RowInteger(row, mapfield::headMapType, mapfield::mapTransformation));
    DDX_Radio(exchange, kFirstRadio, index);
    if (exchange->m_bSaveAndValidate && !CMapCreateWizard::WriteMapType(row, MapTypeOfIndex(index), TRUE))
        exchange->Fail();
}

BOOL CMapCreatePageMapType::OnSetActive() {
    if (!Activate(kBackNext))
        return FALSE;
    FocusControl(kFirstRadio);
    return TRUE;
}

LRESULT CMapCreatePageMapType::OnWizardNext() {
    if (!UpdateData(TRUE))
        return -1;
    CMapCreateWizard& wizard = Wizard();
    const LONG type = wizard.GetMapType();
    // Data transformation leaves before the dictionary checks below, since each of its sides can
    // use a different syntax and is checked on its own syntax page.
    if (type == mapfield::mapTransformation)
        return wizard.AddTransformationPages() ? MoveTo(CMapCreatePageSyntax::kSourceTemplateId) : -1;
    // Both counts are taken before either is judged, so a negative count, meaning failure, is
    // never mistaken for an empty list. Send and receive maps need at least one dictionary of each
    // kind.
    const int formatDictionaries = wizard.GetListCount(MapWizardList::DataFormatDictionaries, TRUE);
    const int standardDictionaries = wizard.GetListCount(MapWizardList::StandardDictionaries, TRUE);
    // A list that could not be read has closed the wizard.
    if (formatDictionaries < 0 || standardDictionaries < 0)
        return -1;
    if (formatDictionaries == 0)
        return Stay(mapcreate::kNoDataFormatDictionaryForType);
    if (standardDictionaries == 0)
        return Stay(mapcreate::kNoStandardDictionaryForType);
    if (type == mapfield::mapSend)
        return wizard.AddSendPages() ? MoveTo(227) : -1;
    return wizard.AddReceivePages() ? MoveTo(231) : -1;
}

// ---- syntax of a document definition ----

CMapCreatePageSyntax::CMapCreatePageSyntax(BOOL source)
    : CMapCreatePage(source ? kSourceTemplateId : kTargetTemplateId,
                     source ? "Create a Map - Source Syntax Type" : "Create a Map - Target Syntax Type"),
      m_bSource(source) {}

int CMapCreatePageSyntax::IndexOfSyntax(const std::string& syntax) {
    // The length test keeps longer text such as "FX" from matching on its first letter. An empty
    // column matches nothing either, so a row with no syntax yet shows XML.
    for (int i = 0; i < 2; ++i)
        if (syntax.size() == 1 && syntax[0] == kSyntaxes[i])
            return i;
    return 2;
}

void CMapCreatePageSyntax::DoDataExchange(CDataExchange* exchange) {
    CMapCreatePage::DoDataExchange(exchange);
    // Made by the first exchange; without it the sheet is closing.
    CEDIObRow* row = Wizard().GetSyntaxRow(m_bSource);
    if (row == nullptr)
        return;
    int index = IndexOfSyntax(RowText(row, mapfield::syntaxSyntax));
    DDX_Radio(exchange, kFirstRadio, index);
    if (!exchange->m_bSaveAndValidate)
        return;
    if (!WriteRowText(row, mapfield::syntaxSyntax, std::string(1, kSyntaxes[index]), TRUE))
        exchange->Fail();
    // Accepting the button already shown may leave the value as it was, so the column is flagged
    // explicitly rather than relying on a difference.
    row->SetColumnModified(mapfield::syntaxSyntax, TRUE);
}

BOOL CMapCreatePageSyntax::OnSetActive() {
    if (!Activate(kBackNext))
        return FALSE;
    CEDIObRow* row = Wizard().GetSyntaxRow(m_bSource);
    // Focus goes to the chosen button, which relies on consecutive control ids: "X" has index 2
    // and so focuses 2233. Without a row the first button is used.
    FocusControl(kFirstRadio + (row != nullptr ? IndexOfSyntax(RowText(row, mapfield::syntaxSyntax)) : 0));
    return TRUE;
}

LRESULT CMapCreatePageSyntax::OnWizardNext() {
    if (!UpdateData(TRUE))
        return -1;
    CMapCreateWizard& wizard = Wizard();
    CEDIObRow* row = wizard.GetSyntaxRow(m_bSource);
    if (row == nullptr)
        return -1;
    const int index = IndexOfSyntax(RowText(row, mapfield::syntaxSyntax));
    const SideSyntax& syntax = kSideSyntaxes[index];
    // Only the dictionaries of this side are counted, so source and target can differ in outcome
    // for the same syntax.
    const int dictionaries = wizard.GetListCount(syntax.dictionaries, m_bSource);
    if (dictionaries < 0)
        return -1;
    if (dictionaries == 0)
        return Stay(syntax.noDictionary[m_bSource ? 1 : 0]);
    // The pages are added before the move because the first of them is the page moved to.
    if (!wizard.AddSyntaxPages(m_bSource, kSyntaxes[index]))
        return -1;
    return MoveTo(syntax.firstPage[m_bSource ? 1 : 0]);
}

// ---- compliance checking ----

CMapCreatePageSTDComply::CMapCreatePageSTDComply()
    : CMapCreatePage(kTemplateId, "Create a Map - Compliance Checking") {}

void CMapCreatePageSTDComply::DoDataExchange(CDataExchange* exchange) {
    CMapCreatePage::DoDataExchange(exchange);
    CEDIObRow* row = Wizard().GetMapRow();
    // Any nonzero value selects the second button, so a stored flag of -1 would be saved back as
    // 1.
    int index = RowInteger(row, mapfield::headComplianceCheck, 0) != 0 ? 1 : 0;
    DDX_Radio(exchange, kFirstRadio, index);
    // CMPCHK is a yes/no flag.
    const LONG all = index;
    if (exchange->m_bSaveAndValidate &&
        !row->SetValue(mapfield::headComplianceCheck, tcFlag, &all, FALSE, TRUE))
        exchange->Fail();
}

BOOL CMapCreatePageSTDComply::OnSetActive() {
    if (!Activate(kBackNext))
        return FALSE;
    FocusControl(kFirstRadio);
    return TRUE;
}

LRESULT CMapCreatePageSTDComply::OnWizardNext() {
    if (!UpdateData(TRUE))
        return -1;
    // Both answers lead to the same page and none is added here, so that page must already be in
    // the sheet.
    return MoveTo(kComplianceNext);
}
