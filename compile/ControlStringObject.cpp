/*
 * Answers what an export asks about a map's control string: which types go along and which usages
 * of the map to offer. GetExportOptions has to run first, because the flags it stores decide
 * whether GetUsageExportInfo offers anything. The map's type is then carried from one
 * GetUsageExportInfo call to the next, so those calls depend on their order.
 */
#include "compile/ControlStringObject.h"

#include "compile/TaggedExportFile.h"
#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "exchange/MapUsageSelection.h"
#include "exchange/exportoptions/ExportControlStringDlg.h"
#include "services/MessageLog.h"

IMPLEMENT_DYNCREATE(CControlStringObject, CEDIObject)

namespace {
constexpr const char* kModule = "Ctlstrob";
constexpr UINT kMapTypeUnknown = 16882;
constexpr int kMapNameField = 0;
constexpr int kMapHeaderRelation = 1;
// DIR of the map header: 0 send, 1 receive, 2 data transformation.
constexpr int kMapTypeField = 5;
constexpr int kSendUsage = 202;
constexpr int kMapRule = 222;
} // namespace

BOOL CControlStringObject::GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow*) {
    // Cleared before the file is checked, so that a refused file does not leave the Select of an
    // earlier question in force.
    m_selectFlags = 0;
    if (!IsTaggedExportFile(file, kModule, __LINE__))
        return FALSE;
    CExportControlStringDlg dialog;
    return dialog.AskExportTypes(*this, options, m_selectFlags);
}

int CControlStringObject::ReadMapType(CEDIObject& header) {
    CEDIObRow* row = nullptr;
    LONG mapType = -1;
    if (!header.ReadFirstRow(row, FALSE, TRUE) || row == nullptr || row->GetValue(kMapTypeField) == nullptr ||
        !ConvertTypedValue(tcInteger, &mapType, header.GetFieldType(kMapTypeField),
                           row->GetValue(kMapTypeField))) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kMapTypeUnknown);
        return -1;
    }
    return int(mapType);
}

BOOL CControlStringObject::GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                                              std::string& keyText, std::string& title, int& keyIndex) {
    enabled = FALSE;
    // Without Select the call still succeeds, with enabled FALSE and the map header left unopened.
    if ((m_selectFlags & kSelectUsages) == 0)
        return TRUE;
    if (row == nullptr)
        return FALSE;
    CEDIObject* header = row->OpenChild(kMapHeaderRelation, GetAction(), TRUE, nullptr, nullptr, TRUE);
    if (header == nullptr)
        return FALSE;
    if (kind == kSendUsage)
        m_nMapType = ReadMapType(*header);
    // The child taken off the row is owned here; header dangles from this line on, so the type has
    // to be read before it.
    delete row->TakeChildObject(kMapHeaderRelation);
    DescribeMapUsages(m_nMapType, kind, row, kMapNameField, enabled, queryName, keyText, title, keyIndex);
    // Map rules are the last kind asked: the next object reads its map's type again.
    if (kind == kMapRule)
        m_nMapType = -1;
    return TRUE;
}
