/*
 * Compiles a data transformation map into its control string, then the source and target documents
 * it names into theirs. Compile wraps DoCompile, which loads the model, builds the map's image,
 * puts it into a row set and goes through the documents. The document generators call back into
 * this object through GetCtrlStrSet to find the set their rows belong to, so m_current and
 * m_currentName must be set while they run. The sets stay open in the driver until
 * PrepareSaveObjects saves them together; a failed or cancelled compile drops them in Discard.
 */
#include "compile/MapCSGenATA.h"

#include "compile/ControlStringRows.h"
#include "compile/generator/ADFControlString.h"
#include "compile/generator/DataFormatRecords.h"
#include "compile/generator/HostErrorReport.h"
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/StandardControlString.h"
#include "compile/standard/OldStandard.h"
#include "compile/transform/MapCSBuilder.h"
#include "compile/transform/MapCSMapModel.h"
#include "compile/transform/MapCSRowReader.h"
#include "compile/transform/TargetPlatform.h"
#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/ObjectManager.h"
#include "dataformat/DTADF.h"
#include "exchange/ControlStringHeader.h"
#include "platform/base/Exceptions.h"
#include "services/MessageLog.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <new>
#include <vector>

namespace {

constexpr const char* kModule = "mapcsgenata";

constexpr UINT kMsgWriteFailed = 16708;
constexpr UINT kMsgOutOfMemory = 16710;
constexpr UINT kMsgUnexpectedException = 16751;
constexpr UINT kMsgExceptionText = 16752;

// Kind 701 is the header object that PrepareSaveObjects prepares; 702, 706 and 707 are the row
// sets of the map, its formats and its EDI transactions.
constexpr int kMapHeaderKind = 701;
constexpr int kMapRowsKind = 702;
constexpr int kFormatRowsKind = 706;
constexpr int kTransactionRowsKind = 707;
constexpr int kMapIdField = 0;

constexpr const char* kMapType = "MP";
constexpr const char* kFormatType = "DF  ";
constexpr const char* kTransactionType = "STD ";

constexpr std::size_t kExceptionTextLimit = 255;

// Generator states that end a document's compile well, besides 0.
constexpr std::array<int, 3> kAcceptedStates = {70, 310, 321};
// States whose failure the driver itself knows: the rows not opened, the loader failed.
constexpr int kStateNotOpened = 3;
// The generator is not run in either case, so no generator message is reported for these two.
constexpr int kStateLoadFailed = 4;

// A state missing from this table is not reported by ReportGeneratorState; the accepted states are
// not in it either.
struct StateMessage {
    int state;
    const char* messageId;
};
constexpr StateMessage kStateMessages[] = {
    {305, "TP0305"}, {316, "TP0316"}, {319, "TP0319"}, {482, "TP0482"}};

constexpr std::size_t kInsertWidth = 18;

std::string Prefix(const std::string& text, std::size_t length) {
    return text.substr(0, std::min(text.size(), length));
}

// Fills a fixed field without a terminator: longer text is cut at the field's size, and shorter
// text leaves the remaining bytes as they were, zero in the control blocks cleared beforehand.
template <std::size_t N> void CopyField(char (&field)[N], const std::string& text) {
    std::memcpy(field, text.data(), std::min(text.size(), N));
}

} // namespace

CMapCSGenATA::CMapCSGenATA() = default;
CMapCSGenATA::~CMapCSGenATA() = default;

// Exceptions of the types caught here become messages and a FALSE result, so they take the same
// way through Discard as an ordinary failure.
BOOL CMapCSGenATA::Compile(CEDILogicalDB* system, CEDIObRow* row) {
    if (system == nullptr || row == nullptr)
        return FALSE;
    BOOL ok = FALSE;
    // std::bad_alloc has to be caught ahead of std::exception, its base, or running out of memory
    // would be reported as an unexpected exception.
    try {
        ok = DoCompile(*row);
    } catch (const std::bad_alloc&) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kMsgOutOfMemory, m_mapName);
    } catch (const CMemoryException&) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kMsgOutOfMemory, m_mapName);
    } catch (const CException& exception) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kMsgUnexpectedException);
        GetMessageLog().ReportMessage(kModule, __LINE__, kMsgExceptionText,
                                      Prefix(exception.GetErrorMessage(), kExceptionTextLimit));
    } catch (const std::exception& exception) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kMsgUnexpectedException);
        GetMessageLog().ReportMessage(kModule, __LINE__, kMsgExceptionText,
                                      Prefix(exception.what(), kExceptionTextLimit));
    }
    m_formatRows.Clear();
    // A cancel that arrives after the last step still turns a finished compile into a failed one,
    // so that nothing of it is saved.
    if (ok && Cancelled())
        ok = FALSE;
    if (!ok)
        Discard(*row);
    return ok;
}

BOOL CMapCSGenATA::DoCompile(CEDIObRow& row) {
    CMessageLog& log = GetMessageLog();
    // The system is taken from the row's own object; the argument of Compile is only checked for
    // null.
    m_system = row.GetObject()->GetLogicalDB();
    m_context = EDIObjectContext{nullptr, m_system};
    m_mapName = RowString(row, kMapIdField);
    m_platform = m_system->GetPlatform();
    m_model = std::make_unique<CMapCSModel>();
    // Emptied first so that no rows of an earlier compile are used, and shared before Load because
    // CompileADF's loader gets the same store.
    m_formatRows.Clear();
    m_model->GetDocList().ShareFormatRows(&m_formatRows);

    log.AddStatusLine("Reading map database tables");
    if (!m_model->Load(row) || Cancelled())
        return FALSE;
    // The map's row set is opened before the builder runs, so a set that cannot be opened ends the
    // compile before any image is generated.
    m_mapSet = std::make_unique<CStoredControlStringSet>();
    if (!m_mapSet->Open(*m_system, kMapRowsKind, m_mapName, kMapType))
        return FALSE;

    log.AddStatusLine("Compiling Map control string for " + m_mapName);
    // The platform is set outside the builder, so it has to be in place before the builder is made
    // and run.
    SetTargetPlatform(ParseTargetPlatform(m_platform));
    m_builder = CMapCSBuilder::ForModel(m_mapName, *m_model);
    if (!m_builder->Generate(*m_model) || Cancelled())
        return FALSE;
    if (!UpdateCtrlStr() || Cancelled())
        return FALSE;
    return CompileDocuments();
}

// Compiles a document once even if the map names it several times, and stops at the first failure.
// For the benchmark map of 1000 elements the key "F DICT1000 FMT1000" leads to CompileADF, while
// "X BENCHXML OUT" is noted and passes without a compile, as does any syntax other than F and E.
BOOL CMapCSGenATA::CompileDocuments() {
    const CMapCSDocList& documents = m_model->GetDocList();
    for (int i = 0; i < documents.GetCount(); ++i) {
        const CMapCSDocument& document = *documents.GetDocument(i);
        const std::string key = document.syntax + " " + document.dictionaryName + " " + document.docName;
        if (std::find(m_compiledKeys.begin(), m_compiledKeys.end(), key) != m_compiledKeys.end())
            continue;
        // The keys last as long as the driver, so a second Compile on the same driver would skip
        // the documents noted here.
        m_compiledKeys.push_back(key);
        BOOL compiled = TRUE;
        if (document.syntax == "F") {
            GetMessageLog().AddStatusLine("Compiling ADF control string for " + document.dictionaryName +
                                          "/" + document.docName);
            compiled = CompileADF(document.dictionaryName, document.docName);
        } else if (document.syntax == "E") {
            GetMessageLog().AddStatusLine("Compiling EDI standard control string for " +
                                          document.dictionaryName + "/" + document.docName);
            compiled = CompileStd(document.dictionaryName, document.docName);
        }
        if (!compiled || Cancelled())
            return FALSE;
    }
    return TRUE;
}

// Replaces the map's rows in the open set: the old ones are marked deleted, then the new image's
// rows are added. The first failure skips the remaining rows and is reported once.
BOOL CMapCSGenATA::UpdateCtrlStr() {
    BOOL ok = m_mapSet->MarkAllRowsDeleted();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[9] = {};
    char time[5] = {};
    std::strftime(date, sizeof date, "%Y%m%d", &local);
    std::strftime(time, sizeof time, "%H%M", &local);
    // Kept in members because the header row prepared at save time must carry the same stamp as
    // the rows; 5 March at 14:07 gives a date ending in "0305" and the time "1407".
    m_genDate = date;
    m_genTime = time;

    // The span only views the builder's memory, so m_builder must stay alive until the rows are
    // cut.
    const std::span<const std::byte> image(reinterpret_cast<const std::byte*>(m_builder->GetImageData()),
                                           m_builder->GetImageSize());
    for (const csgen::ControlStringRow& row :
         SplitControlStringImage(image, m_mapName, m_genDate, m_genTime)) {
        if (!ok)
            break;
        ok = m_mapSet->AddRow(row);
    }
    if (!ok) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kMsgWriteFailed, m_mapName);
        return FALSE;
    }
    // From here on PrepareSaveObjects has something to save; Discard takes the mark back.
    m_wroteMapString = TRUE;
    return TRUE;
}

// The driver owns the set through m_opened, and the returned pointer stays valid while that vector
// grows, since only the unique_ptr moves. A set that fails to open is dropped and null returned.
CStoredControlStringSet* CMapCSGenATA::OpenCtrlStrObject(int kind, const std::string& name,
                                                         const std::string& type) {
    auto set = std::make_unique<CStoredControlStringSet>();
    if (!set->Open(*m_system, kind, name, type))
        return nullptr;
    m_opened.push_back(std::move(set));
    return m_opened.back().get();
}

// Runs opening, loading and generating in turn, each only while state is 0, so the first failure
// decides the result.
BOOL CMapCSGenATA::CompileADF(const std::string& dictionary, const std::string& format) {
    m_currentName = format;
    m_current = OpenCtrlStrObject(kFormatRowsKind, format, kFormatType);
    int state = m_current ? 0 : kStateNotOpened;
    CDTADF loader;
    loader.ShareRows(&m_formatRows);
    if (state == 0 && !loader.LoadADF(&m_context, dictionary, format, 1))
        state = kStateLoadFailed;
    if (state == 0) {
        csgen::CDataFormatRecords records(loader);
        csgen::CHostMsgLog messages;
        csgen::ServiceEnvironment environment;
        csgen::ServiceTable table;
        csgen::InitCbs(environment, table, &records, nullptr, nullptr, this, &messages);
        // Blank-filled because the generator leaves its message values here, and
        // ReportGeneratorState cuts them out at fixed widths.
        char textArea[csgen::CSGCB::kTextAreaLength];
        std::memset(textArea, ' ', sizeof textArea);
        csgen::CSGCB control;
        std::memset(&control, 0, sizeof control);
        control.length = sizeof control;
        CopyField(control.eyeCatcher, "CSGCB   ");
        CopyField(control.name, format);
        control.textArea = textArea;
        CopyField(control.platform, m_platform);
        // During this call the generator asks GetCtrlStrSet for its row set, which is why this
        // object was passed to InitCbs.
        state = csgen::CompileADFControlString(environment, nullptr, control);
        ReportGeneratorState(state, environment, textArea, control.textValueCount);
    }
    // Ends the callback's access to this set; m_opened still holds it for the save.
    m_current = nullptr;
    // State 310, for example, becomes 0 and the compile goes on, while 305 has been reported above
    // and fails the map.
    if (std::find(kAcceptedStates.begin(), kAcceptedStates.end(), state) != kAcceptedStates.end())
        state = 0;
    return state == 0;
}

BOOL CMapCSGenATA::CompileStd(const std::string& standard, const std::string& transaction) {
    // The row set's name joins at most eight characters of each part without padding: "MB100" and
    // "T" give "MB100T".
    m_currentName = Prefix(standard, 8) + Prefix(transaction, 8);
    m_current = OpenCtrlStrObject(kTransactionRowsKind, m_currentName, kTransactionType);
    int state = m_current ? 0 : kStateNotOpened;
    COldStandard loader;
    if (state == 0 &&
        !loader.LoadStd(m_system, standard.c_str(), transaction.c_str(), COldStandard::kStandardTransaction))
        state = kStateLoadFailed;
    if (state == 0) {
        csgen::CHostMsgLog messages;
        csgen::ServiceEnvironment environment;
        csgen::ServiceTable table;
        csgen::InitCbs(environment, table, nullptr, nullptr, &loader, this, &messages);
        csgen::StandardControlBlock control;
        std::memset(&control, 0, sizeof control);
        control.length = sizeof control;
        CopyField(control.eyeCatcher, "CSGCB   ");
        CopyField(control.standardId, standard);
        CopyField(control.transactionId, transaction);
        CopyField(control.platform, m_platform);
        state = csgen::CompileStandardControlString(environment, nullptr, control);
        // The transaction's generator leaves no values behind.
        ReportGeneratorState(state, environment, "", 0);
    }
    m_current = nullptr;
    if (std::find(kAcceptedStates.begin(), kAcceptedStates.end(), state) != kAcceptedStates.end())
        state = 0;
    return state == 0;
}

void CMapCSGenATA::ReportGeneratorState(int state, csgen::ServiceEnvironment& environment,
                                        const char* textArea, int valueCount) {
    const auto message = std::find_if(std::begin(kStateMessages), std::end(kStateMessages),
                                      [state](const StateMessage& m) { return m.state == state; });
    if (message == std::end(kStateMessages))
        return;
    // A negative count becomes 0, and a large one is held to the whole values that fit the text
    // area. Three values start at offsets 0, 18 and 36; with a count of 0 the text is not read, so
    // CompileStd can pass an empty one.
    const std::size_t count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(valueCount, 0)), 0,
                                                      csgen::CSGCB::kTextAreaLength / kInsertWidth);
    std::vector<std::string> values;
    for (std::size_t i = 0; i < count; ++i)
        values.emplace_back(textArea + kInsertWidth * i, kInsertWidth);
    csgen::ReportHostErrorValues(environment, message->messageId, values);
}

// The generators' callback for the set to work on: a record type starting with "MP" means the
// map's own set, otherwise the key must name the document being compiled. Null means there is no
// such set.
csgen::CControlStringSet* CMapCSGenATA::GetCtrlStrSet(const csgen::ControlStringKey& key) {
    if (std::memcmp(key.recordType, kMapType, 2) == 0)
        return m_mapSet.get();
    // Compares no more characters than the current name has, so whatever follows it in the
    // fixed-width key, padding included, does not matter.
    if (m_current &&
        std::strncmp(key.name, m_currentName.c_str(), std::min(m_currentName.size(), sizeof key.name)) == 0)
        return m_current;
    return nullptr;
}

// Saves the header first and then the map's and documents' sets in one call; a header that fails
// leaves the sets unsaved. With no compiled map string there is nothing to do, which counts as
// success.
BOOL CMapCSGenATA::PrepareSaveObjects(BOOL) {
    if (!m_mapSet || !m_wroteMapString)
        return TRUE;
    const std::unique_ptr<CEDIObject> header =
        PrepareControlStringHeader(m_context, kMapHeaderKind, m_mapName, m_genDate, m_genTime);
    if (!header || !header->Save(FALSE))
        return FALSE;
    std::vector<CStoredControlStringSet*> sets{m_mapSet.get()};
    for (const auto& set : m_opened)
        sets.push_back(set.get());
    return CStoredControlStringSet::SaveSets(sets);
}

// Asking also pumps the status messages, so the checks between the steps are what lets a cancel be
// noticed during a long compile.
BOOL CMapCSGenATA::Cancelled() {
    return GetMessageLog().PumpStatusMessages();
}

// Clears the manager's modified flag, if the row's object has a manager, and drops the sets with
// their unsaved rows, so that a later PrepareSaveObjects finds nothing to write.
void CMapCSGenATA::Discard(CEDIObRow& row) {
    if (IObjectManager* manager = row.GetObject()->GetManager())
        manager->SetModifiedFlag(FALSE);
    m_opened.clear();
    m_mapSet.reset();
    m_wroteMapString = FALSE;
}
