#include "compile/StdEnvCtrlStrGen.h"

#include "compile/generator/EnvelopeControlString.h"
#include "compile/generator/HostMsgLog.h"
#include "compile/standard/OldStandard.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "exchange/ControlStringHeader.h"
#include "platform/base/StrUtil.h"
#include "services/MessageLog.h"
#include "standards/StandardsKinds.h"

#include <memory>
#include <vector>

namespace {
constexpr const char* kModule = "stdenvcs";
constexpr int kEnvelopeDetailKind = 705;
constexpr int kEnvelopeHeaderKind = 704;
constexpr int kStdIdField = 0;
constexpr UINT kNoServerPlatform = 16883;
constexpr UINT kUnreadableEnvelope = 16890;

enum State { kNoPlatform = 1, kSetNotOpened = 3, kLoadFailed = 4 };

std::string TrimmedFieldText(const CEDIObRow* row, int field) {
    return str::TrimRight(CtlFieldText(row, field), " ");
}

COldStandard::HeaderValues HeaderOf(const CEDIObRow* row) {
    return {TrimmedFieldText(row, stdkind::kVersionField), TrimmedFieldText(row, stdkind::kReleaseField),
            TrimmedFieldText(row, stdkind::kEnvelopeTypeField),
            TrimmedFieldText(row, stdkind::kDescriptionField), TrimmedFieldText(row, stdkind::kPurposeField)};
}
} // namespace

csgen::CControlStringSet* CStdEnvCtrlStrGen::GetCtrlStrSet(const csgen::ControlStringKey&) {
    return &m_set;
}

BOOL CStdEnvCtrlStrGen::Compile(CEDILogicalDB* system, CEDIObRow* row) {
    m_name = CtlFieldText(row, kStdIdField);
    m_state = 0;
    m_system = nullptr;
    if (system == nullptr)
        return FALSE;
    if (!m_set.Open(*system, kEnvelopeDetailKind, m_name, "EV  ")) {
        m_state = kSetNotOpened;
        return FALSE;
    }
    // The row was read for the compile a moment ago: the loader answers the standard's header from it.
    const COldStandard::HeaderValues header = HeaderOf(row);
    COldStandard loader;
    if (!loader.LoadStd(system, m_name.c_str(), nullptr, COldStandard::kEnvelope, &header)) {
        m_state = kLoadFailed;
        return FALSE;
    }
    const std::string& platform = system->GetPlatform();
    if (platform.empty()) {
        // The generator has no message for this state; without one the failed compile would look like a
        // compile that did nothing wrong.
        m_state = kNoPlatform;
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoServerPlatform, m_name.c_str());
        return FALSE;
    }
    csgen::CHostMsgLog log;
    csgen::ServiceEnvironment environment;
    csgen::ServiceTable table;
    csgen::InitCbs(environment, table, nullptr, nullptr, &loader, this, &log);
    csgen::CompileEnvelopeControlString(nullptr, environment,
                                        csgen::MakeEnvelopePlatformBlock(platform.c_str()), m_name.c_str());
    m_state = environment.reasonCode;
    // The generator reports nothing itself; an envelope standard it could not read (a dictionary without
    // envelope segments, an attribute row naming a segment the standard lacks, a segment too wide) would
    // otherwise fail with no reason shown.
    if (m_state == csgen::kEnvelopeNotReadable)
        GetMessageLog().ReportMessage(kModule, __LINE__, kUnreadableEnvelope, m_name.c_str());
    if (m_state != 0 || m_set.FirstAddedRow() == nullptr)
        return FALSE;
    m_system = system;
    return TRUE;
}

BOOL CStdEnvCtrlStrGen::PrepareSaveObjects(BOOL) {
    const csgen::ControlStringRow* first = m_set.FirstAddedRow();
    if (m_system == nullptr || first == nullptr)
        return FALSE;
    EDIObjectContext context{nullptr, m_system};
    std::unique_ptr<CEDIObject> header =
        PrepareControlStringHeader(context, kEnvelopeHeaderKind, m_name, first->genDate, first->genTime);
    CStoredControlStringSet* const sets[] = {&m_set};
    return header && header->Save(FALSE) && CStoredControlStringSet::SaveSets(sets);
}
