#include "compile/MapCtrlStrGenSR.h"

#include "compile/generator/HostErrorReport.h"
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/MapControlString.h"
#include "compile/generator/ServiceEnvironment.h"
#include "compile/maploader/OldMap.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "editor/CtlText.h"
#include "exchange/ControlStringHeader.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr const char* kModule = "mapctrlstrgensr";
constexpr UINT kNoServerPlatform = 16884;

constexpr int kMapHeaderKind = 701;
constexpr int kMapRowsKind = 702;
constexpr int kFormatRowsKind = 703;

// The map header's columns the compile reads.
constexpr int kMapIdField = 0;
constexpr int kAdfIdField = 4;

enum State { kNoPlatform = 1, kSetNotOpened = 3, kLoadFailed = 4 };

// Generator states that end the compile well, besides 0.
constexpr std::array<int, 3> kAcceptedStates = {csgen::kMapGenNoApplicationControl,
                                                csgen::kMapGenSegmentNotMapped,
                                                csgen::kMapGenQualifiedMappingMissing};

constexpr std::size_t kInsertWidth = 18;
constexpr std::size_t kLongFieldWidth = 30; // the first insert of 451 and 452

// The host message of a generator state, empty when it has none. A qualifying field that is not defined
// (402, 403) fails the compile like any other field; told with the text of a mapped field that is not
// defined, the user learns which name to mend instead of seeing a compile fail without a word.
std::string MessageId(int state) {
    const bool hasMessage = (state >= 300 && state <= 321) || state == 400 || state == 401 ||
                            (state >= 450 && state <= 452) || (state >= 480 && state <= 482);
    if (state == 402 || state == 403)
        state = 300;
    else if (!hasMessage)
        return {};
    return "TP0" + std::to_string(state);
}

template <std::size_t N> void CopyField(char (&field)[N], const std::string& text) {
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

std::string Trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace

CMapCtrlStrGenSR::CMapCtrlStrGenSR() = default;
CMapCtrlStrGenSR::~CMapCtrlStrGenSR() = default;

csgen::CControlStringSet* CMapCtrlStrGenSR::GetCtrlStrSet(const csgen::ControlStringKey& key) {
    if (std::memcmp(key.recordType, "MP", 2) == 0)
        return &m_mapSet;
    const std::size_t length = std::min<std::size_t>(
        std::find_if(key.name, key.name + sizeof key.name, [](char c) { return c == ' ' || c == '\0'; }) -
            key.name,
        sizeof key.name);
    if (std::string(key.name, length) == m_adfId)
        return &m_formatSet;
    return m_secondSet.get();
}

BOOL CMapCtrlStrGenSR::Compile(CEDILogicalDB* system, CEDIObRow* row) {
    m_state = 0;
    m_wrote = FALSE;
    if (system == nullptr || row == nullptr)
        return FALSE;
    m_system = system;
    m_mapId = CtlFieldText(row, kMapIdField);
    m_adfId = CtlFieldText(row, kAdfIdField);
    if (!m_mapSet.Open(*system, kMapRowsKind, m_mapId, "MP") ||
        !m_formatSet.Open(*system, kFormatRowsKind, m_adfId, "AD")) {
        m_state = kSetNotOpened;
        return FALSE;
    }
    COldMap loader;
    if (!loader.LoadMap(system, m_mapId)) {
        m_state = kLoadFailed;
        return FALSE;
    }
    // The standard's target format gets its set before the generator runs, so that a set that cannot be
    // opened stops the compile here rather than showing later as a record that could not be stored.
    m_secondSet.reset();
    if (const csgen::CDataFormatRecordHandler* second = loader.GetAdf()) {
        m_secondSet = std::make_unique<CStoredControlStringSet>();
        if (!m_secondSet->Open(*system, kFormatRowsKind, second->GetAdfName(), "AD")) {
            m_secondSet.reset();
            m_state = kSetNotOpened;
            return FALSE;
        }
    }
    csgen::CHostMsgLog log;
    csgen::ServiceEnvironment environment;
    csgen::ServiceTable table;
    if (csgen::InitCbs(environment, table, &loader.GetFirstAdf(), &loader, &loader.GetStandard(), this,
                       &log) != 1) {
        m_state = kLoadFailed;
        return FALSE;
    }
    const std::string& platform = system->GetPlatform();
    if (platform.empty()) {
        // The generator has no message for this state; without one the failed compile would look like a
        // compile that did nothing wrong.
        m_state = kNoPlatform;
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoServerPlatform, m_mapId.c_str());
        return FALSE;
    }
    char textArea[csgen::CSGCB::kTextAreaLength];
    std::memset(textArea, ' ', sizeof textArea);
    csgen::CSGCB control;
    std::memset(&control, 0, sizeof control);
    control.length = sizeof control;
    CopyField(control.eyeCatcher, "CSGCB   ");
    CopyField(control.name, m_mapId);
    control.textArea = textArea;
    CopyField(control.platform, platform);
    m_state = csgen::CompileMapControlString(environment, nullptr, control);
    if (m_state != 0) {
        ReportState(environment, textArea, control.textValueCount);
        if (std::find(kAcceptedStates.begin(), kAcceptedStates.end(), m_state) == kAcceptedStates.end())
            return FALSE;
    }
    // 310 ends the generation before anything is written. The rows stay in the sets until the map header's
    // save writes them with the header in its transaction.
    m_wrote = m_mapSet.FirstAddedRow() != nullptr;
    return TRUE;
}

void CMapCtrlStrGenSR::ReportState(csgen::ServiceEnvironment& environment, const char* textArea,
                                   int valueCount) const {
    const std::string messageId = MessageId(m_state);
    if (messageId.empty())
        return;
    const bool longFirst = m_state == 451 || m_state == 452;
    std::vector<std::string> values;
    std::size_t at = 0;
    for (int i = 0; i < std::clamp(valueCount, 0, 5); ++i) {
        const std::size_t width = longFirst && i == 0 ? kLongFieldWidth : kInsertWidth;
        if (at + width > csgen::CSGCB::kTextAreaLength)
            break;
        values.push_back(Trimmed(std::string(textArea + at, width)));
        at += width;
    }
    csgen::ReportHostErrorValues(environment, messageId, values);
}

BOOL CMapCtrlStrGenSR::PrepareSaveObjects(BOOL) {
    const csgen::ControlStringRow* first = m_mapSet.FirstAddedRow();
    if (!m_wrote || first == nullptr || m_system == nullptr)
        return TRUE;
    EDIObjectContext context{nullptr, m_system};
    const std::unique_ptr<CEDIObject> header =
        PrepareControlStringHeader(context, kMapHeaderKind, m_mapId, first->genDate, first->genTime);
    CStoredControlStringSet* const sets[] = {&m_mapSet, &m_formatSet, m_secondSet.get()};
    return header && header->Save(FALSE) && CStoredControlStringSet::SaveSets(sets);
}
