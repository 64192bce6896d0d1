/*
 * Runs the shared General page on the field form and adds one rule of its own, the default data
 * type and length of a new field.
 */
#include "dataformat/ADFFieldTabPageGeneral.h"

#include "core/EDIObRow.h"
#include "core/TypedValue.h"
#include "dataformat/ADFGeneralPageForms.h"
#include "objmgr/EDIObManager.h"

IMPLEMENT_DYNCREATE(CADFFieldTabPageGeneral, CADFTabPageGeneral)

namespace {
// The same column that edit 2203 of kFieldControls is bound to; the two numbers must change
// together.
constexpr int kFieldLengthField = 4;
constexpr const char* kNewDataType = "CH";
constexpr const char* kNewLength = "1";
} // namespace

CADFFieldTabPageGeneral::CADFFieldTabPageGeneral() : CADFTabPageGeneral(adf::kFieldGeneralPage) {}

BOOL CADFFieldTabPageGeneral::LoadKindFields() {
    // Without a document, or for a field that is not new, the row keeps its values and the load
    // goes on.
    if (m_pDocument == nullptr || m_pDocument->GetAction() != CEDIObManager::actionNew)
        return TRUE;
    // Defaults, not changes: the new field is not modified by them.
    const std::string type = kNewDataType;
    const std::string length = kNewLength;
    if (!m_pRow->SetValue(adf::kDataTypeField, tcText, &type, FALSE, FALSE) ||
        !m_pRow->SetValue(kFieldLengthField, tcText, &length, FALSE, FALSE))
        return FALSE;
    m_pRow->ClearColumnModified(adf::kDataTypeField);
    m_pRow->ClearColumnModified(kFieldLengthField);
    return TRUE;
}
