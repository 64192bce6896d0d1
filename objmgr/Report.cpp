/*
 * Loads, saves, deletes and runs the stored reports of an object type, and fills the lists that
 * offer them. Each stored report is a row reached through a StoredReportSet by type and name. A
 * run settles the system and the query first, asking for a query when the report has none. It then
 * either hands the layout and a selection text to the report manager, or prints the selected
 * records through the object manager when the layout is the type's own detail format.
 */
#include "objmgr/Report.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObSet.h"
#include "core/EDIObject.h"
#include "core/TypedValue.h"
#include "core/TypedValueRep.h"
#include "core/WaitCursor.h"
#include "objmgr/EDIObManager.h"
#include "objmgr/ObManagerHost.h"
#include "objmgr/PrinterSettings.h"
#include "objmgr/Query.h"
#include "objmgr/QuerySelectDlg.h"
#include "objmgr/ReportHost.h"
#include "objmgr/ReportManager.h"
#include "platform/base/StrUtil.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "services/MessageLog.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {
constexpr const char* kModule = "Report";
// The report of a type that its objects' own detail print runs.
constexpr const char* kDetailFormat = "Detail Format";
constexpr UINT kDeleteQuestion = 13151;
constexpr UINT kReadOnly = 13152;
// The client configuration's own types run on the configuration database.
constexpr int kConfigurationTypes[] = {0, 1, 3, 4, 5, 6, 7};

const std::string* Text(CEDIObSet* set, int column) {
    return set->GetColumnString(column, TRUE, TRUE);
}

// Walks the stored reports of the type, handing each row's set to visit until it answers false. FALSE when a
// column could not be read or a move failed.
BOOL WalkReports(int reportType, const std::function<bool(CEDIObSet&)>& visit) {
    // The empty name asks for the reports of the type instead of a single one.
    const StoredReportSet stored(reportType, "");
    CEDIObSet* set = stored.Get();
    if (set == nullptr)
        return FALSE;
    try {
        while (!set->IsEOF()) {
            // A visitor that stops early gives the same FALSE as a failed read, so a caller that
            // stops on purpose cannot use the result to tell them apart.
            if (!visit(*set))
                return FALSE;
            if (!set->MoveNext())
                return FALSE;
        }
    } catch (...) {
        return FALSE;
    }
    return TRUE;
}
} // namespace

CReport::CReport(const std::string& name, int reportType) : m_strName(name), m_nReportType(reportType) {}

CReport::CReport(int reportType) : m_nReportType(reportType) {}

BOOL CReport::LoadTypeName() {
    CEDIObject object;
    if (!object.Init(m_nReportType))
        return FALSE;
    m_strTypeName = object.GetTypeName();
    return TRUE;
}

BOOL CReport::Load() {
    if (m_strTypeName.empty() && !LoadTypeName())
        return FALSE;
    // A report without a name has no row to read: only its type name is loaded, and that counts as
    // success.
    if (m_strName.empty())
        return TRUE;
    const StoredReportSet stored(m_nReportType, m_strName);
    CEDIObSet* set = stored.Get();
    if (set == nullptr)
        return FALSE;
    try {
        // A name with no row is no report: nothing is read from an empty set.
        if (set->IsEOF())
            return FALSE;
        const std::string* layoutName = Text(set, rptColLayoutName);
        const std::string* layoutFile = Text(set, rptColLayoutFile);
        const std::string* queryName = Text(set, rptColQueryName);
        const std::string* title = Text(set, rptColWindowTitle);
        const void* flags = set->GetColumnValue(rptColFlags);
        // Checked before the first member is set, so a column that cannot be read leaves the
        // report's stored fields as they were.
        if (!layoutName || !layoutFile || !queryName || !title || !flags)
            return FALSE;
        m_strLayoutName = *layoutName;
        m_strLayoutFile = *layoutFile;
        m_strQueryName = *queryName;
        // An empty title falls back to the report's name. Below, an empty layout name marks a
        // custom layout and an empty query name a query to be chosen at each run.
        m_strWindowTitle = title->empty() ? m_strName : *title;
        m_nFlags = int(tv::Long(flags));
        m_bCustomLayout = m_strLayoutName.empty();
        m_bQueryAtRunTime = m_strQueryName.empty();
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

BOOL CReport::Save() {
    // A report that is not editable or has no name answers TRUE with nothing written.
    if (m_nFlags != kEditable || m_strName.empty())
        return TRUE;
    // A named layout takes its file from the stored reports of the type; if none carries that
    // layout name the file comes back empty and the save fails. A custom layout keeps the file it
    // has.
    if (!m_bCustomLayout)
        m_strLayoutFile = GetReportLayoutName(m_nReportType, m_strLayoutName);
    if (m_strLayoutFile.empty())
        return FALSE;
    try {
        const StoredReportSet stored(m_nReportType, m_strName);
        CEDIObSet* set = stored.Get();
        if (set == nullptr)
            return FALSE;
        const std::pair<int, const std::string*> texts[] = {{rptColLayoutName, &m_strLayoutName},
                                                            {rptColLayoutFile, &m_strLayoutFile},
                                                            {rptColQueryName, &m_strQueryName},
                                                            {rptColWindowTitle, &m_strWindowTitle}};
        // A new report's key row is written before the rest: every value is measured first, so a report
        // that does not fit leaves nothing behind.
        if (!set->FitsColumn(rptColName, m_strName))
            return FALSE;
        for (const auto& [column, text] : texts)
            if (!set->FitsColumn(column, *text))
                return FALSE;
        // No row yet, so one is added with only type and name. The other values then take the same
        // path as those of an existing report.
        if (set->IsEOF() || set->IsBOF()) {
            const LONG type = m_nReportType;
            set->AddNew();
            if (!set->SetFieldValue(rptColType, tcSmallInt, &type, nullptr, nullptr) ||
                !set->SetFieldValue(rptColName, tcText, &m_strName, nullptr, nullptr) || !set->Update())
                return FALSE;
        }
        for (const auto& [column, text] : texts)
            if (!set->SetFieldValue(column, tcText, text, nullptr, nullptr))
                return FALSE;
        // Copied to a LONG because the field is passed by address; Load reads it back with
        // tv::Long.
        const LONG flags = m_nFlags;
        return set->SetFieldValue(rptColFlags, tcSmallInt, &flags, nullptr, nullptr) && set->ExecuteUpdate();
    } catch (...) {
        return FALSE;
    }
}

BOOL CReport::Delete() {
    if (GetMessageLog().ReportMessage(kModule, __LINE__, kDeleteQuestion) != IDYES)
        return FALSE;
    const StoredReportSet stored(m_nReportType, m_strName);
    CEDIObSet* set = stored.Get();
    if (set == nullptr || set->IsEOF())
        return FALSE;
    // Judged by the flags in the stored row, not by m_nFlags, so it holds for a report object that
    // was never loaded.
    if (tv::Long(set->GetColumnValue(rptColFlags)) != kEditable) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kReadOnly);
        return FALSE;
    }
    return set->ExecuteDelete();
}

BOOL CReport::Run(CEDILogicalDB* system, BOOL toPrinter) {
    IReportHost* host = GetReportHost();
    if (host == nullptr)
        return FALSE;
    // The caller's system is replaced for these types: a report of type 4 runs on the
    // configuration database, one of type 304 on the system passed in.
    for (int type : kConfigurationTypes)
        if (m_nReportType == type)
            system = host->GetConfigDB();
    if (!m_bQueryAtRunTime && !m_strQueryName.empty())
        return RunWithQuery(system, toPrinter);
    // The query chosen here serves this run only.
    const std::string stored = m_strQueryName;
    // The dialog writes its choice into m_strQueryName, where RunWithQuery reads it; the stored
    // name is put back whether or not the run succeeds.
    const BOOL chosen = CQuerySelectDlg(this).DoModal() == IDOK && !m_strQueryName.empty();
    const BOOL result = chosen && RunWithQuery(system, toPrinter);
    m_strQueryName = stored;
    return result;
}

// A printed report goes where the print dialog says, as every print of the program does: a printer or a
// PDF file, so that a machine without a printer still prints.
BOOL CReport::ChoosePrinter(PrinterSettings& printer) {
    IObManagerHost* host = GetObManagerHost();
    // Without a host no printer can be chosen, which counts as a cancelled dialog.
    return host != nullptr && host->RunPrinterSetup(printer) == IDOK;
}

BOOL CReport::RunWithQuery(CEDILogicalDB* system, BOOL toPrinter) {
    IReportHost* host = GetReportHost();
    CReportManager* manager = host ? host->GetReportManager() : nullptr;
    if (system == nullptr || manager == nullptr)
        return FALSE;
    CQuery query(m_strQueryName, m_nReportType);
    // A query that is gone selects nothing: its report is not run over every record.
    if (!query.Load() || query.IsMissing())
        return FALSE;
    // Both must hold: the layout reads a data file and is the type's detail format. Any other
    // layout is run once with the selection as text.
    if (manager->ReadsDataFile(m_strLayoutFile) && IsOwnDetailLayout())
        return PrintEachRecord(system, query, toPrinter);
    // Borrowed for BuildWhere, which takes the table name from it. From here each path must reach
    // ReleaseSet, so exceptions are caught before it.
    CEDIObSet* set = system->GetSet(m_nReportType);
    if (set == nullptr)
        return FALSE;
    std::string selection;
    BOOL result = FALSE;
    try {
        PrinterSettings printer;
        // The order matters: prompted values are asked before the print dialog, and cancelling
        // either one stops the report from running. Without toPrinter no dialog appears and the
        // manager gets no printer.
        result = query.BuildWhere(selection, set) && (!toPrinter || ChoosePrinter(printer)) &&
                 manager->RunReport(m_strLayoutFile, selection, m_nReportType, system, m_strWindowTitle,
                                    toPrinter ? &printer : nullptr, toPrinter);
    } catch (...) {
        result = FALSE;
    }
    system->ReleaseSet(set);
    return result;
}

BOOL CReport::IsOwnDetailLayout() const {
    // Compares the file stored for the layout named "Detail Format" with this report's file,
    // ignoring case.
    return str::EqualsNoCase(GetReportLayoutName(m_nReportType, kDetailFormat), m_strLayoutFile);
}

// The kind's own print writes the data file its layout reads, record by record: the records the query
// selects are printed as the print of the kind's list prints them.
BOOL CReport::PrintEachRecord(CEDILogicalDB* system, CQuery& query, BOOL toPrinter) {
    // Run for its rows, whose typed keys address the records to print.
    if (!query.Execute(system, nullptr, TRUE))
        return FALSE;
    CEDIObManager manager;
    // The manager lives for this print only; no window closes it.
    manager.m_bAutoDelete = FALSE;
    // The key columns and types come from the query, in the order in which GetKeys lists each
    // row's values below.
    if (!manager.Init(system, m_nReportType, nullptr) ||
        !manager.InitSelectionKeys(&query.GetKeyColumns(), &query.GetKeyTypes(), FALSE))
        return FALSE;
    for (const QueryRowSet::Row& row : query.GetRows())
        if (!manager.AddSelection(row->GetKeys()))
            return FALSE;
    // A query that selects nothing is a success with nothing printed.
    if (manager.GetSelectionCount() == 0)
        return TRUE;
    // The window title is passed only when the output does not go to a printer.
    return manager.PrintSelected(FALSE, toPrinter ? nullptr : &m_strWindowTitle);
}

std::string GetReportLayoutName(int reportType, const std::string& layoutName) {
    std::string found;
    // The walk's result is ignored, since stopping at a match also gives FALSE. The first report
    // with exactly this layout name decides; with no match the text stays empty.
    WalkReports(reportType, [&](CEDIObSet& set) {
        const std::string* name = Text(&set, rptColLayoutName);
        const std::string* file = Text(&set, rptColLayoutFile);
        if (name == nullptr || file == nullptr)
            return false;
        if (*name != layoutName)
            return true;
        found = *file;
        return false;
    });
    return found;
}

BOOL FillReportListBox(int reportType, CListBox* listBox) {
    CCaptureWaitCursor wait;
    listBox->ResetContent();
    std::set<std::string> listed;
    const BOOL result = WalkReports(reportType, [&](CEDIObSet& set) {
        const std::string* name = Text(&set, rptColName);
        const void* flags = set.GetColumnValue(rptColFlags);
        const void* type = set.GetColumnValue(rptColType);
        if (name == nullptr || flags == nullptr || type == nullptr)
            return false;
        // The flags are tested first, so a hidden report does not use up its name and a visible
        // one of the same name is still listed. Each entry carries its report type as item data.
        if (tv::Long(flags) < CReport::kHidden && listed.insert(*name).second)
            listBox->SetItemData(listBox->AddString(*name), DWORD_PTR(tv::Long(type)));
        return true;
    });
    // Done even after a failed walk, when the list holds the reports read so far.
    listBox->SetCurSel(0);
    return result;
}

BOOL FillLayoutCombo(int reportType, CComboBox* comboBox) {
    CCaptureWaitCursor wait;
    comboBox->ResetContent();
    std::set<std::string> listed;
    const BOOL result = WalkReports(reportType, [&](CEDIObSet& set) {
        const std::string* name = Text(&set, rptColLayoutName);
        if (name == nullptr)
            return false;
        // Reports may share a layout, so each name is added once. Empty names belong to custom
        // layouts and are left out.
        if (!name->empty() && listed.insert(*name).second)
            comboBox->AddString(*name);
        return true;
    });
    comboBox->SetCurSel(0);
    return result;
}
