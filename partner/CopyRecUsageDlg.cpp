/*
 * Describes the receive usage copy dialog as constant tables and leaves running it to the base
 * class. The form joins the map list, the edits and the nickname lists, each control paired with
 * the row field it shows. The one step added in code is PrepareCopy, which has the object rebuild
 * the routing key in the copy's row.
 */
#include "partner/CopyRecUsageDlg.h"

#include "core/EDIObject.h"
#include "partner/PartnerNicknames.h"
#include "partner/UsageKinds.h"

namespace {
using namespace usage::rcv;
constexpr int kInternalIdField = 5;
constexpr int kMapRelation = 0;

constexpr UsageCopyControl kEdits[] = {{CCopyRecUsageDlg::kInternalIdEdit, kInternalIdField},
                                       {CCopyRecUsageDlg::kSenderEdit, kSender},
                                       {CCopyRecUsageDlg::kReceiverEdit, kReceiver},
                                       {CCopyRecUsageDlg::kReleaseEdit, kRelease},
                                       {CCopyRecUsageDlg::kVersionEdit, kVersion},
                                       {CCopyRecUsageDlg::kAgencyEdit, kAgency}};
// Each list has its own partner condition: the sender takes the EDI one and the receiver the
// application one.
constexpr UsageCopyNicknames kNicknames[] = {
    {CCopyRecUsageDlg::kSenderList, kSenderNickname, kEdiPartnerWhere},
    {CCopyRecUsageDlg::kReceiverList, kReceiverNickname, kApplicationPartnerWhere}};
// The form has static lifetime, so it outlives each dialog constructed with it.
constexpr UsageCopyForm kForm{CCopyRecUsageDlg::kTemplateId,
                              {CCopyRecUsageDlg::kMapList, kMap},
                              kEdits,
                              kNicknames,
                              kMapRelation,
                              kActive};
} // namespace

CCopyRecUsageDlg::CCopyRecUsageDlg() : CCopyUsageDlg(kForm) {}

BOOL CCopyRecUsageDlg::PrepareCopy() {
    // The object's answer is passed on as it is, so a key that cannot be built counts as a failed
    // preparation.
    return Object()->BuildRoutingKey(Row());
}
