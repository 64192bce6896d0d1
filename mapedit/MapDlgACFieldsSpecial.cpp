/*
 * Runs the two modal dialogs that edit a literal or a variable entry as a value and a length.
 * InitEntry takes the value out of the caller's text and keeps pointers to text and length;
 * OnInitDialog then shows them, and OnOK checks the input before writing back through those
 * pointers. The base class drives the sequence, while the derived classes supply the name check
 * and the length that a blank stands for.
 */
#include "mapedit/MapDlgACFieldsSpecial.h"

#include "compile/generator/SpecialLiterals.h"
#include "platform/base/StrUtil.h"
#include "platform/base/Utf8Text.h"
#include "platform/ui/DataExchange.h"
#include "services/MessageLog.h"
#include "services/ObjectStateRegistry.h"

IMPLEMENT_DYNAMIC(CDlgMapACFieldsSpecial, CEDIDialog)
IMPLEMENT_DYNAMIC(CDlgMapACFieldsLit, CDlgMapACFieldsSpecial)
IMPLEMENT_DYNAMIC(CDlgMapACFieldsVar, CDlgMapACFieldsSpecial)

namespace {
constexpr const char* kModule = "MapDlgACFieldsSpecial.cpp";
constexpr UINT kNameRefused = 15852;
constexpr UINT kNameMissing = 15854;
} // namespace

const ACFieldsSpecialForm CDlgMapACFieldsLit::kForm = {
    211, "DLG_MAP_APPLCNTL_LIT", "&LIT ", 1759, 1760, 11, 15831, 15833, 15871};
const ACFieldsSpecialForm CDlgMapACFieldsVar::kForm = {
    212, "DLG_MAP_APPLCNTL_VAR", "&VAR ", 1761, 1762, 35, 15851, 15853, 15891};

CDlgMapACFieldsSpecial::CDlgMapACFieldsSpecial(const ACFieldsSpecialForm& form)
    : CEDIDialog(form.templateId, nullptr), m_form(form) {}

CDlgMapACFieldsSpecial::~CDlgMapACFieldsSpecial() {
    ReleaseState(FALSE);
}

std::string CDlgMapACFieldsSpecial::ValueOf(const std::string& text, const std::string& prefix) {
    const std::string trimmed = str::TrimLeft(text, " ");
    // The search runs on an upper-cased copy and the position is applied to the original, so the
    // two must match byte for byte in length. "  &lit Abc" with prefix "&LIT " yields "Abc".
    const std::size_t at = str::Upper(trimmed).find(prefix);
    return at == std::string::npos ? std::string() : trimmed.substr(at + prefix.size());
}

BOOL CDlgMapACFieldsSpecial::InitEntry(std::string* text, LONG* length) {
    if (text == nullptr || length == nullptr)
        return FALSE;
    // Both pointers must stay valid until the dialog has ended, because OnOK writes through them.
    m_pText = text;
    m_pLength = length;
    m_bReady = FALSE;
    m_value = ValueOf(*text, m_form.prefix);
    m_nLength = int(*length);
    // A later call takes the new text and length but does not register the dialog again.
    if (m_bRegistered)
        return TRUE;
    if (IObjectStateRegistry* registry = GetObjectStateRegistry()) {
        if (!registry->RegisterObject(this, kStateKind, m_form.stateName))
            return FALSE;
        m_bRegistered = TRUE;
        registry->RestoreObjectState(this);
    }
    return TRUE;
}

BOOL CDlgMapACFieldsSpecial::OnInitDialog() {
    if (!m_bInitialised) {
        m_valueEdit.Attach(UINT(m_form.valueId), this, 0);
        m_lengthEdit.Attach(UINT(m_form.lengthId), this, 0);
        m_ok.Attach(IDOK, this, 0);
        m_cancel.Attach(IDCANCEL, this, 0);
        CEDIDialog::OnInitDialog();
    }
    SetControlStates(TRUE);
    // DoDataExchange does nothing until this flag is set, so it has to come before UpdateData.
    m_bReady = TRUE;
    if (!UpdateData(FALSE)) {
        GetMessageLog().ReportMessage(kModule, __LINE__, m_form.loadFailedMessage);
        ReleaseState(TRUE);
        EndDialog(m_form.initFailedEnd);
        return TRUE;
    }
    m_valueEdit.LimitText(kValueLimit);
    m_lengthEdit.LimitText(kLengthDigits);
    if (!m_bInitialised) {
        PlaceWindow();
        m_bInitialised = TRUE;
    }
    return TRUE;
}

void CDlgMapACFieldsSpecial::SetControlStates(BOOL editable) {
    m_valueEdit.Enable(editable);
    m_lengthEdit.Enable(editable);
    m_ok.Enable(editable);
    m_cancel.Enable(TRUE);
}

void CDlgMapACFieldsSpecial::DoDataExchange(CDataExchange* exchange) {
    if (!m_bReady)
        return;
    CEDIDialog::DoDataExchange(exchange);
    DDX_Text(exchange, m_form.valueId, m_value);
    if (!exchange->m_bSaveAndValidate) {
        // A length of zero or less is shown as an empty field.
        std::string shown = m_nLength > 0 ? std::to_string(m_nLength) : std::string();
        DDX_Text(exchange, m_form.lengthId, shown);
        return;
    }
    // The field is read as text first, so a blank becomes 0 and does not reach the numeric
    // conversion.
    std::string typed;
    DDX_Text(exchange, m_form.lengthId, typed);
    if (str::Trim(typed, " ").empty())
        m_nLength = 0;
    else
        DDX_Text(exchange, m_form.lengthId, m_nLength);
}

void CDlgMapACFieldsSpecial::OnOK() {
    // The caller's text and length change only after every check has passed; a refusal leaves them
    // alone and the dialog open.
    if (!UpdateData(TRUE) || !ValidateValue())
        return;
    // The blank length is filled in before the maximum is tested. A literal "ABC" gets 3; a
    // variable gets 35, exactly its maximum.
    if (m_nLength < 1)
        m_nLength = BlankLength();
    if (m_nLength > m_form.maxLength) {
        GetMessageLog().ReportMessage(kModule, __LINE__, m_form.tooLongMessage, m_form.maxLength);
        return;
    }
    *m_pText = m_form.prefix + m_value;
    *m_pLength = LONG(m_nLength);
    ReleaseState(TRUE);
    EndDialog(IDOK);
}

void CDlgMapACFieldsSpecial::OnCancel() {
    ReleaseState(TRUE);
    EndDialog(IDCANCEL);
}

CDlgMapACFieldsLit::CDlgMapACFieldsLit(CWnd*) : CDlgMapACFieldsSpecial(kForm) {}

int CDlgMapACFieldsLit::BlankLength() const {
    // An empty literal still takes one position.
    return std::max(1, int(utf8::CharCount(GetValue())));
}

CDlgMapACFieldsVar::CDlgMapACFieldsVar(CWnd*) : CDlgMapACFieldsSpecial(kForm) {}

BOOL CDlgMapACFieldsVar::Init(std::string* text, LONG* length, int mapType) {
    // Set before the dialog runs, since ValidateName derives the direction from it.
    m_nMapType = mapType;
    return InitEntry(text, length);
}

UINT CDlgMapACFieldsVar::NameRefusal(const std::string& name, BOOL send) {
    // Leading blanks are skipped for this judgement only; the entry text keeps the value as typed.
    const std::string typed = str::TrimLeft(name, " ");
    const std::string upper = str::Upper(typed);
    if (upper.empty())
        return kNameMissing;
    // A name that starts like a special variable must be one the map's direction may use, spelt as the
    // translator spells it; other names must not start like a number, a position, a special literal or an
    // expression.
    if (upper.starts_with("VL"))
        return csgen::LookupSpecialVariable(typed.c_str(), int(typed.size()), send != FALSE) != 0
                   ? 0
                   : kNameRefused;
    // The test uses the upper-cased name, so "price" is refused for its P just as "9A" is for its
    // digit.
    const char first = upper.front();
    return (first >= '0' && first <= '9') || first == 'P' || first == '&' || first == '(' ? kNameRefused : 0;
}

BOOL CDlgMapACFieldsVar::ValidateName() {
    const UINT refusal = NameRefusal(GetValue(), m_nMapType == 0);
    if (refusal == 0)
        return TRUE;
    GetMessageLog().ReportMessage(kModule, __LINE__, refusal);
    return FALSE;
}
