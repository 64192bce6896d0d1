/*
 * Keeps the one global host that the rules reach through GetRuleHost, with base answers that set
 * no minimum length and no practical maximum until SetRuleHost installs another.
 */
#include "core/rules/RuleHost.h"

namespace {
CRuleHost g_defaultHost;
CRuleHost* g_host = &g_defaultHost;
} // namespace

std::string CRuleHost::GetFieldCaption(CEDIObRow*, int) {
    return {};
}
int CRuleHost::GetMinimumLength(CEDIObRow*, int) {
    return 0;
}
int CRuleHost::GetMaximumLength(CEDIObRow*, int) {
    return INT_MAX;
}
std::string CRuleHost::GetFieldText(CEDIObRow*, int) {
    return {};
}
int CRuleHost::GetObjectType(CEDIObRow*) {
    return 0;
}
BOOL CRuleHost::IsImporting(CEDIObRow*) {
    return FALSE;
}
BOOL CRuleHost::HasEditorView(CEDIObRow*) {
    return FALSE;
}
BOOL CRuleHost::IsSaving(CEDIObRow*) {
    return FALSE;
}
BOOL CRuleHost::StoreValue(CEDIObRow*, int, int, const void*) {
    return FALSE;
}
ChildLookup CRuleHost::FindChildRecord(CEDIObRow*, int) {
    return ChildLookup::NotOpened;
}
ChildLookup CRuleHost::ReadChildFirstRowInteger(CEDIObRow*, int, int, LONG&) {
    // The value is left untouched, so a caller may use it only after Found.
    return ChildLookup::NotOpened;
}
void CRuleHost::Beep() {}

void SetRuleHost(CRuleHost* host) {
    // A null host brings back the default, so g_host is never null and GetRuleHost needs no test.
    g_host = host ? host : &g_defaultHost;
}
CRuleHost& GetRuleHost() {
    return *g_host;
}
