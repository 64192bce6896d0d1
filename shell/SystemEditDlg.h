// CSystemEditDlg: the "System" dialog in which the user adds an installed system or edits one: name,
// server platform, ODBC data source, qualifier (kept in TLogicalDB) and display colour (kept in the
// system's per-user state).
#pragma once

#include "editor/EDIDialog.h"

#include <string>

class CEDILogicalDB;
class CEDIObSet;

class CSystemEditDlg : public CEDIDialog {
    DECLARE_DYNCREATE(CSystemEditDlg)

public:
    static constexpr UINT kTemplateId = 213;
    enum Control {
        kSystemName = 1764,
        kDataSource = 1765,
        kQualifier = 1766,
        kPlatform = 1821,
        kColorSwatch = 1268,
        kChangeColor = 1270,
    };
    // The modal result when the dialog could not be set up (neither IDOK nor IDCANCEL).
    static constexpr int kInitFailed = 3;

    CSystemEditDlg();
    ~CSystemEditDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    std::string m_strDataSource;
    std::string m_strQualifier;
    std::string m_strSystemName;
    std::string m_strPlatform;
    BOOL m_bNewSystem = FALSE;
    BOOL m_bBorrowed = TRUE;
    COLORREF m_color = 0x808080;
    CEDILogicalDB* m_pSystem = nullptr;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChangeColor();
    void OnPaint() override;

private:
    // Steps of the initialisation; FALSE closes the dialog. `set` is the TLogicalDB set to hand back.
    BOOL LoadSystem(CEDIObSet*& set);
    BOOL FillLists();
    // Steps of OK after the transfer; FALSE leaves the dialog open.
    BOOL CheckEntries();
    void ShowNewColor();
    BOOL WriteSystemRow(CEDIObSet*& set);
};
