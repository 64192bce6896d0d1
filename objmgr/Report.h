// CReport: one stored report, a TReport row: a name, the object type it reports on, the layout it prints (a
// layout name shared by the reports of the type, or a layout file of the user's choice) and the stored
// query whose filter conditions select its records (or none: the user picks a query each time it runs). It
// reads, writes, deletes and runs its row; a run hands layout, selection and system to the report manager.
#pragma once

#include "platform/base/Object.h"
#include "platform/base/Types.h"

#include <string>

class CComboBox;
class CEDILogicalDB;
class CListBox;
class CQuery;
struct PrinterSettings;

// TReport's columns.
enum TReportColumn {
    rptColType = 0,
    rptColName = 1,
    rptColLayoutName = 2,
    rptColLayoutFile = 3,
    rptColQueryName = 4,
    rptColWindowTitle = 5,
    rptColFlags = 6,
};

class CReport : public CObject {
public:
    // RptFlags: 0 an editable report; 1 read-only, offered in the lists; 2 and above read-only, in no list.
    static constexpr int kEditable = 0;
    static constexpr int kHidden = 2;

    CReport(const std::string& name, int reportType);
    explicit CReport(int reportType);

    // The type's display name, from a stored object of the type; FALSE when the type has none.
    BOOL LoadTypeName();
    // Reads the stored row; FALSE when there is none or it cannot be read. An empty name loads nothing.
    BOOL Load();
    // Writes the row of an editable, named report (a pre-defined layout's file resolved again first); every
    // value is measured before anything is written. Anything else writes nothing and succeeds.
    BOOL Save();
    // Asks (13151), then deletes the row; a read-only report is refused (13152).
    BOOL Delete();
    // Prints (toPrinter) or previews the report on the system (the configuration database for the
    // configuration's own types), asking for a query when it has none.
    BOOL Run(CEDILogicalDB* system, BOOL toPrinter);

    const std::string& GetName() const { return m_strName; }
    void SetName(const std::string& name) { m_strName = name; }
    int GetReportType() const { return m_nReportType; }
    const std::string& GetTypeName() const { return m_strTypeName; }
    int GetFlags() const { return m_nFlags; }
    void SetFlags(int flags) { m_nFlags = flags; }
    const std::string& GetLayoutName() const { return m_strLayoutName; }
    void SetLayoutName(const std::string& name) { m_strLayoutName = name; }
    const std::string& GetLayoutFile() const { return m_strLayoutFile; }
    void SetLayoutFile(const std::string& file) { m_strLayoutFile = file; }
    const std::string& GetWindowTitle() const { return m_strWindowTitle; }
    void SetWindowTitle(const std::string& title) { m_strWindowTitle = title; }
    const std::string& GetQueryName() const { return m_strQueryName; }
    void SetQueryName(const std::string& name) { m_strQueryName = name; }
    BOOL IsCustomLayout() const { return m_bCustomLayout; }
    void SetCustomLayout(BOOL custom) { m_bCustomLayout = custom; }
    BOOL IsQueryAtRunTime() const { return m_bQueryAtRunTime; }
    void SetQueryAtRunTime(BOOL atRunTime) { m_bQueryAtRunTime = atRunTime; }

private:
    BOOL RunWithQuery(CEDILogicalDB* system, BOOL toPrinter);
    // Whether the report's layout is the one its type's objects print their detail with.
    BOOL IsOwnDetailLayout() const;
    BOOL PrintEachRecord(CEDILogicalDB* system, CQuery& query, BOOL toPrinter);
    static BOOL ChoosePrinter(PrinterSettings& printer);

    std::string m_strName;
    int m_nReportType;
    std::string m_strTypeName;
    int m_nFlags = kEditable;
    std::string m_strLayoutName;
    std::string m_strLayoutFile;
    std::string m_strWindowTitle;
    std::string m_strQueryName;
    BOOL m_bCustomLayout = FALSE;
    BOOL m_bQueryAtRunTime = FALSE;
};

// The layout file of the first stored report of the type whose layout name is the text; empty when none.
std::string GetReportLayoutName(int reportType, const std::string& layoutName);
// The names of the type's reports offered in lists (RptFlags below 2), each once, with the type as item
// data; the first selected. TRUE only when every row was read.
BOOL FillReportListBox(int reportType, CListBox* listBox);
// The type's distinct non-empty layout names; the first selected. TRUE only when every row was read.
BOOL FillLayoutCombo(int reportType, CComboBox* comboBox);
