/*
 * Builds the two queries that find the usages naming an envelope profile. GetUsages takes the
 * profile's name from the row, and the object's kind decides the envelope letter for the send
 * query. The five derived classes share this code and differ here only in the kind they report.
 * The queries are handed over with their filters set but are not executed here.
 */
#include "partner/EnvpDefaultsObject.h"

#include "core/EDIObRow.h"
#include "editor/CtlText.h"
#include "objmgr/Query.h"

#include <array>
#include <utility>

IMPLEMENT_DYNAMIC(CEnvpDefaultsObject, CEDIObject)
IMPLEMENT_DYNCREATE(CEEnvpDefaultsObject, CEnvpDefaultsObject)
IMPLEMENT_DYNCREATE(CIEnvpDefaultsObject, CEnvpDefaultsObject)
IMPLEMENT_DYNCREATE(CTEnvpDefaultsObject, CEnvpDefaultsObject)
IMPLEMENT_DYNCREATE(CUEnvpDefaultsObject, CEnvpDefaultsObject)
IMPLEMENT_DYNCREATE(CXEnvpDefaultsObject, CEnvpDefaultsObject)

namespace {
constexpr int kNameField = 0;
constexpr int kSendUsageKind = 202;
constexpr int kReceiveUsageKind = 203;
// Positions in the usage tables' column catalogues.
constexpr int kSendEnvelopeColumn = 4;   // STDENVID
constexpr int kSendProfileColumn = 5;    // STDPROF
constexpr int kReceiveProfileColumn = 6; // STDPROF
constexpr const char* kEquals = " = ";

// The envelope letter each profile kind stands for.
constexpr std::array<std::pair<int, const char*>, 5> kEnvelopeLetters = {
    {{112, "E"}, {113, "I"}, {114, "T"}, {115, "U"}, {116, "X"}}};

// Maps a profile kind to its letter, so 114 gives "T"; a kind outside the table gives an empty
// string.
const char* EnvelopeLetter(int kind) {
    for (const auto& [profileKind, letter] : kEnvelopeLetters)
        if (profileKind == kind)
            return letter;
    return "";
}
} // namespace

BOOL CEnvpDefaultsObject::GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) {
    std::unique_ptr<CEDIObRow> loaded;
    CEDIObRow* row = CurrentOrStoredRow(loaded);
    if (row == nullptr)
        return FALSE;
    const std::string name = CtlFieldText(row, kNameField);

    auto send = std::make_unique<CQuery>(kSendUsageKind);
    // The condition's literal stays empty: the name is bound, so a quote in it never meets the statement.
    if (!send->LoadColumns() ||
        !send->AddFilter(kSendEnvelopeColumn, EnvelopeLetter(GetObjectType()), kEquals, FALSE) ||
        !send->AddFilter(kSendProfileColumn, "", kEquals, FALSE) || !send->BindFilterValue(1, name))
        return FALSE;
    // From here on the caller's list holds the send query, even if the receive query fails and the
    // result is FALSE.
    queries.push_back(std::move(send));

    auto receive = std::make_unique<CQuery>(kReceiveUsageKind);
    // The bound value goes by filter position, counted from 0: the name is the only filter here,
    // so it is 0, while in the send query it follows the envelope letter and is 1.
    if (!receive->LoadColumns() || !receive->AddFilter(kReceiveProfileColumn, "", kEquals, FALSE) ||
        !receive->BindFilterValue(0, name))
        return FALSE;
    queries.push_back(std::move(receive));
    return TRUE;
}
