// The two small dialogs of the application control fields that build a special entry: "&LIT Support"
// (211) makes a fixed literal, "&VAR Support" (212) a variable reference. Each edits a value and a length
// and on OK hands back the entry text (its prefix and the value) and the length; the two differ only in
// the facts of their form and in how a name and a blank length are judged.
#pragma once

#include "editor/CtlButton.h"
#include "editor/CtlEdit.h"
#include "editor/EDIDialog.h"

#include <string>

// What sets the two dialogs apart, one row each.
struct ACFieldsSpecialForm {
    UINT templateId;
    const char* stateName;
    const char* prefix; // "&LIT " or "&VAR ", followed by the value in the entry text
    int valueId;
    int lengthId;
    int maxLength;
    UINT tooLongMessage;
    UINT loadFailedMessage;
    int initFailedEnd; // the dialog's end when setting up failed
};

class CDlgMapACFieldsSpecial : public CEDIDialog {
    DECLARE_DYNAMIC(CDlgMapACFieldsSpecial)

public:
    static constexpr int kValueLimit = 11;
    static constexpr int kLengthDigits = 2;

    ~CDlgMapACFieldsSpecial() override;

    // The value of an entry text: what follows the first prefix (found in any letter case once leading blanks
    // are skipped), in its own case; empty without the prefix.
    static std::string ValueOf(const std::string& text, const std::string& prefix);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    const std::string& GetValue() const { return m_value; }
    int GetLength() const { return m_nLength; }

protected:
    explicit CDlgMapACFieldsSpecial(const ACFieldsSpecialForm& form);

    // Keeps the caller's text and length, takes the value from the text and registers the dialog once.
    BOOL InitEntry(std::string* text, LONG* length);
    void DoDataExchange(CDataExchange* exchange) override;
    // FALSE after the dialog's own message keeps the dialog open.
    virtual BOOL ValidateValue() { return TRUE; }
    // The length a blank or zero length stands for.
    virtual int BlankLength() const = 0;
    void SetControlStates(BOOL editable);

private:
    const ACFieldsSpecialForm& m_form;
    std::string* m_pText = nullptr;
    LONG* m_pLength = nullptr;
    std::string m_value;
    int m_nLength = 0;
    BOOL m_bReady = FALSE;
    BOOL m_bInitialised = FALSE;
    CCtlEdit m_valueEdit;
    CCtlEdit m_lengthEdit;
    CCtlButton m_ok;
    CCtlButton m_cancel;
};

class CDlgMapACFieldsLit : public CDlgMapACFieldsSpecial {
    DECLARE_DYNAMIC(CDlgMapACFieldsLit)

public:
    static const ACFieldsSpecialForm kForm;

    explicit CDlgMapACFieldsLit(CWnd* parent = nullptr);
    BOOL Init(std::string* text, LONG* length) { return InitEntry(text, length); }

protected:
    int BlankLength() const override;
};

class CDlgMapACFieldsVar : public CDlgMapACFieldsSpecial {
    DECLARE_DYNAMIC(CDlgMapACFieldsVar)

public:
    static const ACFieldsSpecialForm kForm;
    static constexpr int kDefaultLength = 35;

    explicit CDlgMapACFieldsVar(CWnd* parent = nullptr);
    // Map type 0 send, 1 receive: it decides which special variables the name may be.
    BOOL Init(std::string* text, LONG* length, int mapType);

    // The message that refuses the name (0 when it is acceptable): 15854 when it is blank, 15852 when it
    // starts like something else than a variable, or names a special variable the direction may not use.
    static UINT NameRefusal(const std::string& name, BOOL send);
    BOOL ValidateName();

protected:
    BOOL ValidateValue() override { return ValidateName(); }
    int BlankLength() const override { return kDefaultLength; }

private:
    int m_nMapType = 0;
};
