// CPreferencesDlg: the user's personal settings in one dialog (start-up, message log, the selected
// system's display colour, list windows); each setting goes to the object that owns it. The object also
// carries a colour change: a notice of kind 3 names it as sender, and list frames read its colour.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

class CEDILogicalDB;
class IMainFrameSettings;

class CPreferencesDlg : public CDialog {
    DECLARE_DYNAMIC(CPreferencesDlg)

public:
    static constexpr UINT kTemplateId = 140;
    enum Control {
        kMaximizeMainWindow = 1036,
        kDisableLogging = 1041,
        kMessageAgeDays = 1053,
        kRestoreListWindows = 1266,
        kColorSwatch = 1268,
        kColorCaption = 1269,
        kChangeColor = 1270,
        kDeleteOldMessages = 1731,
        kMultilineTabs = 2124,
        kSingleLineTabs = 2126,
        kTreeView = 2123,
    };
    // The modal result when there is no selected system to work on.
    static constexpr int kInitFailed = 3;

    // Reads the current settings from their owners.
    explicit CPreferencesDlg(CWnd* parent);
    ~CPreferencesDlg() override;

    // Makes this (never shown) object the carrier of a colour change of `system`, which it leaves alone.
    void CarryColor(COLORREF color, CEDILogicalDB* system);
    COLORREF GetColor() const { return m_color; }
    CEDILogicalDB* GetSystem() const { return m_pSystem; }

    BOOL OnInitDialog() override;
    void OnOK() override;

    int m_nListDisplayMode = 0;
    std::string m_strColorCaption = "Color of ";
    int m_bRestoreListWindows = 0;
    int m_bDeleteOldMessages = 0;
    int m_bDisableLogging = 0;
    int m_bMaximizeMainWindow = 0;
    int m_nMessageAgeDays = 0;
    COLORREF m_color = 0x808080;
    IMainFrameSettings* m_pMainFrame = nullptr;
    CEDILogicalDB* m_pSystem = nullptr;
    BOOL m_bSystemFoundOpen = FALSE;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnChangeColor();
    void OnPaint() override;
    void OnDeleteOldToggle();
    void OnDaysKillFocus();

private:
    // The system selected in the main frame, found open or made here; FALSE when there is none.
    BOOL FindSelectedSystem(std::string& systemName);
};
