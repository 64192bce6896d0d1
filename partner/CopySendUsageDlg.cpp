/*
 * Describes the send usage's controls to the shared copy dialog in one constant form and supplies
 * the step between storing the controls and confirming the copy key. That step reads the chosen
 * map name back from the copy's row, looks up its map header and writes the header's data format
 * into the same row. A failed lookup returns FALSE, with the control values already stored in the
 * row.
 */
#include "partner/CopySendUsageDlg.h"

#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "objmgr/Query.h"
#include "partner/PartnerNicknames.h"
#include "partner/UsageKinds.h"

namespace {
using namespace usage::snd;
constexpr int kMapHeaderKind = 500;
constexpr int kMapNameColumn = 0;
constexpr int kDataFormatColumn = 8;
constexpr int kMapRelation = 0;

constexpr UsageCopyControl kEdits[] = {{CCopySendUsageDlg::kInternalIdEdit, kInternalId}};
constexpr UsageCopyNicknames kNicknames[] = {
    {CCopySendUsageDlg::kReceiverList, kReceiverNickname, kEdiPartnerWhere},
    {CCopySendUsageDlg::kSenderList, kSenderNickname, kApplicationPartnerWhere}};
constexpr UsageCopyForm kForm{CCopySendUsageDlg::kTemplateId,
                              {CCopySendUsageDlg::kMapList, kMap},
                              kEdits,
                              kNicknames,
                              kMapRelation,
                              kActive};
} // namespace

CCopySendUsageDlg::CCopySendUsageDlg() : CCopyUsageDlg(kForm) {}

BOOL CCopySendUsageDlg::PrepareCopy() {
    const std::string map = CtlFieldText(Row(), kMap);
    if (map.empty())
        return FALSE;
    CQuery query(kMapHeaderKind);
    if (!query.LoadColumns())
        return FALSE;
    // The order here fixes the result cells: the name is cell 0 and the data format, catalogue
    // column 8, is cell 1.
    query.SetSelectedColumns({kMapNameColumn, kDataFormatColumn});
    // The map name is bound: a quote is a map-name character.
    query.SetBoundWhere("MAPID = ?", {map});
    if (!query.Execute(Object()->GetLogicalDB(), nullptr, FALSE) || query.GetRowCount() != 1)
        return FALSE;
    const std::string format(query.GetRows()[0]->GetCell(1));
    return Row()->SetValue(kDataFormat, tcText, &format, TRUE, TRUE);
}
