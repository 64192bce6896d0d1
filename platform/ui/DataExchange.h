// Dialog data exchange: DDX_ functions move a member to its control (loading) or back (saving), DDV_
// functions check the saved value. A refused value is reported to the user, the focus goes back to the
// control, and the exchange ends with CUserException, so the dialog stays open.
#pragma once

#include <functional>

#include "platform/base/Types.h"

#include <string>

class CWnd;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control with that id (CResourceException when the dialog has none); remembered for Fail.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    // Focuses the last prepared control (selecting an edit's text) and throws CUserException.
    [[noreturn]] void Fail();
    // The control prepared last, or nullptr.
    CWnd* LastControl() const;

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;

private:
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;
};

void DDX_Text(CDataExchange* dx, int id, std::string& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
// The radio group that starts at `id` (up to the next WS_GROUP control): the index of the checked button,
// -1 for none.
void DDX_Radio(CDataExchange* dx, int id, int& value);
void DDX_CBString(CDataExchange* dx, int id, std::string& value);
void DDX_CBStringExact(CDataExchange* dx, int id, std::string& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& value);
void DDX_LBString(CDataExchange* dx, int id, std::string& value);
void DDX_LBIndex(CDataExchange* dx, int id, int& value);

// Loading limits the last edit to that many characters; saving refuses a longer text.
void DDV_MaxChars(CDataExchange* dx, const std::string& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* dx, int value, int minValue, int maxValue);
void DDV_MinMaxUInt(CDataExchange* dx, UINT value, UINT minValue, UINT maxValue);
void DDV_MinMaxDouble(CDataExchange* dx, double value, double minValue, double maxValue);

// Runs one exchange over `window` in the given direction, as UpdateData does for dialogs and form views:
// FALSE when a validation failed (the user has been told) or another error was shown.
BOOL RunDataExchange(CWnd* window, BOOL saveAndValidate, const std::function<void(CDataExchange*)>& exchange);
