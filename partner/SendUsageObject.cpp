/*
 * Keeps a send usage's stored byte and its edited parts in step, checks the usage's keys and
 * switches active usages. Fetching unpacks the byte after the base class has read the row, and
 * storing packs it again before the base class takes over. A save as the root object runs the
 * active switch, then stamps the change, then calls the base save; a failure at any step ends it.
 */
#include "partner/SendUsageObject.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "partner/ActiveUsageSwitch.h"
#include "partner/CopySendUsageDlg.h"
#include "partner/UsageKinds.h"
#include "partner/UsageSave.h"
#include "partner/UsageValidationByte.h"
#include "platform/base/Utf8Text.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

IMPLEMENT_DYNCREATE(CSendUsageObject, CEDIObject)

namespace {
using namespace usage::snd;
constexpr const char* kModule = "sndusage";
constexpr UINT kGenericProfile = 15303;
constexpr UINT kGenericInternalId = 15304;
constexpr UINT kGenericFormatTooLong = 15306;
constexpr UINT kActiveUsageLocked = 15308;
constexpr UINT kReceiverRequired = 15309;
// "&" and a routing code of at most three characters name a generic usage.
constexpr std::size_t kGenericIdLength = 4;
constexpr std::size_t kGenericFormatLength = 8;
constexpr std::size_t kGenericProfileLength = 7;

// The two masks share no bit, so the flags stay independent: both set give 0xC0, the first alone
// 0x80.
constexpr ValidationFlagBit kSendFlags[] = {
    {kEnforceHierarchy, 0x80},
    {kStructureDataCheck, 0x40},
};
constexpr ValidationByteLayout kSendByte{kValidationByte, kSendFlags, kLevel};

constexpr int kUsageKeyFields[] = {kInternalId, kMap, kDataFormat, kReceiverNickname, kSenderNickname};
constexpr ActiveUsageLayout kSendSwitch{
    kActive, kIndicator, kActiveTestRelation, kActiveProductionRelation, kUsageKeyFields, kActiveUsageLocked};

BOOL Refuse(int line, UINT message) {
    GetMessageLog().ReportMessage(kModule, line, message);
    return FALSE;
}
} // namespace

int CSendUsageObject::GetFieldLength(int field, CEDIObRow* row) {
    // With a row at hand the level has length 1. Without one, and for every other field, the base
    // class answers, and it is always passed a null row.
    if (field == kLevel && row != nullptr)
        return 1;
    return CEDIObject::GetFieldLength(field, nullptr);
}

BOOL CSendUsageObject::FetchRowValues(CEDIObRow* row) {
    if (!CEDIObject::FetchRowValues(row))
        return FALSE;
    try {
        // A row read without the byte's parts (a cascade binds only what it changes) has nothing to fill.
        return !IsFieldBound(kValidationByte) || !IsFieldBound(kLevel) ||
               UnpackValidationByte(row, kSendByte);
    } catch (...) {
        // An exception raised while unpacking is reported and turned into FALSE, so callers see an
        // ordinary failed fetch.
        ReportCurrentException(kModule, __LINE__);
        return FALSE;
    }
}

BOOL CSendUsageObject::StoreRowValues(CEDIObRow* row, BOOL all) {
    // A row read without the byte's parts keeps the byte it was read with.
    if (IsFieldBound(kValidationByte) && IsFieldBound(kLevel) && !PackValidationByte(row, kSendByte))
        return FALSE;
    return CEDIObject::StoreRowValues(row, all);
}

BOOL CSendUsageObject::ValidateRow(CEDIObRow* row) {
    // A usage nested under another object, or handled by an action that is not an edit, goes
    // straight to the base check.
    if (GetRoot() == this && IsUsageEditAction(GetAction())) {
        const std::string internalId = CtlFieldText(row, kInternalId);
        // Only a changed ID is judged, so a stored usage can be edited elsewhere without its old
        // ID being refused.
        if (!internalId.empty() && row->IsColumnModified(kInternalId)) {
            if (internalId.front() == '&') {
                // "&ABC" counts four characters and passes; "&ABCD" counts five and is refused.
                if (utf8::CharCount(internalId) > kGenericIdLength)
                    return Refuse(__LINE__, kGenericInternalId);
                // A generic usage serves every receiving partner.
                const std::string none;
                if (!row->SetValue(kReceiverNickname, tcText, &none, FALSE, TRUE))
                    return FALSE;
                if (utf8::CharCount(CtlFieldText(row, kDataFormat)) > kGenericFormatLength)
                    return Refuse(__LINE__, kGenericFormatTooLong);
            } else if (CtlFieldText(row, kReceiverNickname).empty()) {
                return Refuse(__LINE__, kReceiverRequired);
            }
        }
        const std::string profile = CtlFieldText(row, kEnvelopeProfile);
        // The length test comes first, so front() is not reached for an empty profile. "&ABCDEF"
        // has seven characters and passes, "&ABCDEFG" is refused, and a longer profile without "&"
        // is accepted here.
        if (utf8::CharCount(profile) > kGenericProfileLength && profile.front() == '&')
            return Refuse(__LINE__, kGenericProfile);
    }
    return CEDIObject::ValidateRow(row);
}

BOOL CSendUsageObject::CheckActiveUsage(CEDIObRow* row) {
    return SwitchActiveUsage(*this, row, kSendSwitch);
}

BOOL CSendUsageObject::CheckChildSave(CEDIObRow* row) {
    const CEDIObject* parent = GetParentObject();
    // Without a parent, or under another send usage, nothing is switched at this point.
    if (parent == nullptr || parent->GetObjectType() == usage::kSendUsageKind)
        return TRUE;
    return CheckActiveUsage(row);
}

BOOL CSendUsageObject::Save(BOOL unlock) {
    if (GetRoot() == this && !CheckActiveUsage(GetCurrentRow()))
        return FALSE;
    // The stamp is applied to nested usages too, and a refused switch returns before anything is
    // stamped.
    return StampUsageChange(*this, kStampRelation, kStampPosition) && CEDIObject::Save(unlock);
}

int CSendUsageObject::AskCopyName(CEDIObRow* newRow) {
    CCopySendUsageDlg dialog;
    return dialog.Ask(*this, *newRow);
}
