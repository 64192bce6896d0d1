/*
 * Stores envelope standards and the header rows that name them, under two kinds that share one
 * header row. Import, compile and delete take separate paths: an import resets the attribute row
 * from a table of defaults by envelope type, a compile hands out a driver that Save consults
 * before the row is written, and a delete works out which envelope rows belong to the header.
 * IsEnvelopeStandardRow is the test that import and delete share. The driver pointer is held from
 * GetCompiler to the end of Compile.
 */
#include "standards/StdEnvelopeObject.h"

#include "core/EDILogicalDB.h"
#include "core/EDIObRow.h"
#include "core/EnvelopeCompilerMaker.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "editor/CtlText.h"
#include "exchange/EIFile.h"
#include "exchange/ExportLayout.h"
#include "exchange/exportoptions/ExportOptionsDlg.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"
#include "standards/EnvelopeAttributeFields.h"
#include "standards/EnvelopeDelimiterCode.h"
#include "standards/StandardsKinds.h"
#include "standards/StdEnvelopeDefaults.h"

#include <algorithm>
#include <memory>

IMPLEMENT_DYNCREATE(CStdEnvelopeObject, CMemberOwnerObject)

namespace {
constexpr const char* kModule = "stdenv";
constexpr UINT kNoSegments = 15280;
constexpr UINT kNotAvailable = 11599;
constexpr const char* kEnvelopeStandardFlag = "E";
constexpr int kEnvelopeControlStringRows = 705;
constexpr const char* kStatusIndent = "        ";

// The type must be exactly one character: "X" finds the entry with ISA and IEA, while an empty
// text, "XX" or a letter outside the table gives nullptr.
const StdEnvelopeDefault* DefaultsOf(const std::string& type) {
    if (type.size() != 1)
        return nullptr;
    const auto found = std::find_if(kStdEnvelopeDefaults.begin(), kStdEnvelopeDefaults.end(),
                                    [&](const StdEnvelopeDefault& d) { return d.type == type[0]; });
    return found != kStdEnvelopeDefaults.end() ? &*found : nullptr;
}

// The row takes a text value through a pointer to std::string, hence the local copy. An empty
// default, such as the delimiter segment of type X, is stored as empty text.
BOOL SetText(CEDIObRow* row, int field, const char* text) {
    const std::string value = text;
    return row->SetValue(field, tcText, &value, TRUE, TRUE);
}

// The table holds EBCDIC codes, so the byte goes through EnvelopeDelimiterCode with the system's
// platform before it is stored as a one-byte binary value.
BOOL SetByte(CEDIObRow* row, int field, unsigned char ebcdicCode, const std::string& platform) {
    const TypedBytes value{EnvelopeDelimiterCode(ebcdicCode, platform)};
    return row->SetValue(field, tcBinary, &value, TRUE, TRUE);
}

// The defaults in field order, stopping at the first value the row refuses.
BOOL FillDefaults(CEDIObRow* row, const StdEnvelopeDefault& d, const std::string& platform) {
    using namespace envfield;
    return SetText(row, kGroupOptional, d.groupOptional) &&
           SetByte(row, kElementDelimiter, d.elementDelimiter, platform) &&
           SetByte(row, kSubelementDelimiter, d.subelementDelimiter, platform) &&
           SetByte(row, kSegmentTerminator, d.segmentTerminator, platform) &&
           SetText(row, kDecimalNotation, d.decimalNotation) &&
           SetByte(row, kReleaseCharacter, d.releaseCharacter, platform) &&
           SetByte(row, kSegmentIdSeparator, d.segmentIdSeparator, platform) &&
           SetText(row, kDelimiterSegment, d.delimiterSegment) &&
           SetText(row, kInterchangeHeader, d.interchangeHeader) &&
           SetText(row, kGroupHeader, d.groupHeader) &&
           SetText(row, kTransactionHeader, d.transactionHeader) &&
           SetText(row, kTransactionTrailer, d.transactionTrailer) &&
           SetText(row, kGroupTrailer, d.groupTrailer) &&
           SetText(row, kInterchangeTrailer, d.interchangeTrailer);
}

// Every field but the key back to its default, or empty where it has none.
BOOL ResetToDefaults(CEDIObject& object, CEDIObRow* row) {
    // A run starts again at the first field after the key and sets the bound fields anew, so a
    // repeated run does not depend on how far an earlier one came.
    return RunWithRetry(kModule, __LINE__, [&] {
        for (int field = envfield::kStdId + 1; field < object.GetFieldCount(); ++field) {
            if (!object.IsFieldBound(field))
                continue;
            const int type = object.GetFieldType(field);
            // The buffer is made for the field's own type and length, and it is freed before the
            // result is tested, so a refused value does not leak it.
            void* value = AllocTypedValue(type, object.GetFieldLength(field, nullptr));
            const char* text = object.GetFieldDefault(field);
            const std::string defaultText = text != nullptr ? text : "";
            // Without a default text the value is stored just as it was allocated. A default that
            // does not convert stops the reset before the row is touched for that field.
            const BOOL reset = (text == nullptr || ConvertTypedValue(type, value, tcText, &defaultText)) &&
                               row->SetValue(field, type, value, FALSE, TRUE);
            FreeTypedValue(type, value);
            if (!reset)
                return FALSE;
        }
        return TRUE;
    });
}

// The control strings of the envelope standard stored in a header row, keyed by its name.
const RelationDesc& ControlStringsOfStandard() {
    // Looked up from the description of kind 305, not from this object: under kind 311 the same
    // relation number leads to the envelope standard instead of the control strings.
    return FindObjDesc(stdkind::kEnvelopeStandard)->relations[CStdEnvelopeObject::kEnvelopeRelation];
}

// Marks every row of the relation's child of the row deleted, for the save that deletes the header.
BOOL DeleteChildRows(CEDIObRow* row, int relation) {
    CEDIObject* child = row->OpenChild(relation, CEDIObject::opDelete, FALSE, nullptr, nullptr, TRUE);
    return child != nullptr && child->DeleteAllRows();
}
} // namespace

// A header named "X" with envelope type "X" is the standard itself; one named "004010" with type
// "X" is a dictionary that uses it.
BOOL CStdEnvelopeObject::IsEnvelopeStandardRow(const CEDIObRow* row) {
    return row != nullptr &&
           CtlFieldText(row, stdkind::kDictNameField) == CtlFieldText(row, envfield::kHeaderEnvelopeType);
}

BOOL CStdEnvelopeObject::CanCompile() {
    return IsEditable();
}

BOOL CStdEnvelopeObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    CExportOptionsDlg dialog(CExportOptionsDlg::kEnvelopeStandardTemplateId);
    return dialog.DoModal() == IDOK && dialog.AddExportTypes(*this, options);
}

BOOL CStdEnvelopeObject::ShouldExportRelation(CEDIObRow* row, int relation, CEIFile* file) {
    // The base class decides for other relations, for tagged files and when there is no file.
    if (GetRelation(relation).childType != kEnvelopeControlStringRows || file == nullptr ||
        file->GetFileFormat() == kLayoutTagged)
        return CMemberOwnerObject::ShouldExportRelation(row, relation, file);
    GetMessageLog().AddStatusLine(kStatusIndent + GetKeyText(row) +
                                  ": its control string is not exported (control strings travel in tagged "
                                  "files only); compile the envelope standard after the import.");
    return FALSE;
}

// The driver is cleared first, so a caller gets nullptr on the failing paths.
BOOL CStdEnvelopeObject::GetCompiler(CCtrlString*& driver) {
    driver = nullptr;
    CEDIObRow* row = GetCurrentRow();
    CEDIObject* segments = row != nullptr
                               ? row->OpenChild(kSegmentRelation, GetAction(), TRUE, nullptr, nullptr, TRUE)
                               : nullptr;
    if (segments == nullptr)
        return FALSE;
    const BOOL hasSegments = segments->HasRecords();
    // The set was opened only to learn whether there are segments; the answer is kept and the set
    // closed before a compiler is made.
    segments->CloseSet();
    if (!hasSegments) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNoSegments);
        return FALSE;
    }
    std::unique_ptr<CCtrlString> compiler;
    // The lambda itself reports success, so a missing compiler is told apart below by the empty
    // pointer and gets its own message.
    if (!RunWithRetry(kModule, __LINE__, [&] {
            compiler = MakeEnvelopeCompiler();
            return TRUE;
        }))
        return FALSE;
    if (!compiler) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNotAvailable);
        return FALSE;
    }
    // Ownership leaves the unique_ptr here. The member keeps a second, non-owning pointer to the
    // same driver, which Save needs and which must not be deleted through it.
    driver = compiler.release();
    m_pCompileDriver = driver;
    return TRUE;
}

// Clears the pointer whether or not the compile succeeded, but not before the base class returns,
// since Save may use it until then.
BOOL CStdEnvelopeObject::Compile() {
    const BOOL compiled = CMemberOwnerObject::Compile();
    // The compile operation has deleted the driver.
    m_pCompileDriver = nullptr;
    return compiled;
}

BOOL CStdEnvelopeObject::Save(BOOL unlock) {
    // The driver prepares its objects ahead of the base save; if it refuses, the standard's row is
    // not saved either. A save outside a compile goes straight to the base class.
    if (GetAction() == opCompile && m_pCompileDriver != nullptr &&
        !m_pCompileDriver->PrepareSaveObjects(unlock))
        return FALSE;
    return CMemberOwnerObject::Save(unlock);
}

BOOL CStdEnvelopeObject::DeleteMemberRows(BOOL, BOOL& keepRow) {
    // Set before the first return, so the answer is the same on all paths, failures included.
    keepRow = TRUE;
    CEDIObRow* header = GetCurrentRow();
    if (!IsEnvelopeStandardRow(header))
        return TRUE;
    return SetText(header, envfield::kHeaderKindFlag, kEnvelopeStandardFlag) && ResetAttributeRow(header);
}

// Both routes end in FillDefaults: a stored row is first reset, so fields that the type's defaults
// do not cover keep no old values, and a missing row is created.
BOOL CStdEnvelopeObject::ResetAttributeRow(CEDIObRow* header) {
    CEDIObject* attributes =
        header->OpenChild(kAttributeRelation, GetAction(), FALSE, nullptr, nullptr, TRUE);
    if (attributes == nullptr)
        return FALSE;
    CEDIObRow* row = nullptr;
    BOOL ready = FALSE;
    if (attributes->HasRecords())
        // The stored row is reset in place, so the save updates it under its key.
        ready =
            attributes->ReadFirstRow(row, FALSE, TRUE) && row != nullptr && ResetToDefaults(*attributes, row);
    else
        ready = attributes->CreateNewRow(row, FALSE) && row != nullptr;
    attributes->CloseSet();
    if (!ready)
        return FALSE;
    // An envelope type without an entry in the table is no error: the row keeps the general field
    // defaults.
    const StdEnvelopeDefault* defaults = DefaultsOf(CtlFieldText(header, envfield::kHeaderEnvelopeType));
    const CEDILogicalDB* system = GetLogicalDB();
    return defaults == nullptr ||
           FillDefaults(row, *defaults, system ? system->GetPlatform() : std::string());
}

BOOL CStdEnvelopeObject::DeleteRecord() {
    // Taken before the base class deletes the record, because the header's name and type are still
    // needed afterwards.
    CEDIObRow* header = GetCurrentRow();
    if (!CMemberOwnerObject::DeleteRecord())
        return FALSE;
    // An import replacing the standard keeps them: it prepares the attribute row again and leaves the
    // compiled strings to the next compile.
    if (GetAction() == opImport)
        return TRUE;
    return DeleteEnvelopeRows(header);
}

BOOL CStdEnvelopeObject::DeleteEnvelopeRows(CEDIObRow* header) {
    const BOOL itself = IsEnvelopeStandardRow(header);
    // Under kind 305 the control strings hang directly on the header through kEnvelopeRelation.
    // The attribute row goes only when the header is the standard itself, since dictionaries of
    // that type share it.
    if (GetObjectType() == stdkind::kEnvelopeStandard)
        return DeleteChildRows(header, kEnvelopeRelation) &&
               (!itself || DeleteChildRows(header, kAttributeRelation));
    // A dictionary header only names the envelope standard of its type, which every dictionary of that
    // type shares. The header that is that standard is the very row the standard is stored in: its own
    // control strings and attribute row go with it.
    if (!itself)
        return TRUE;
    CMemberRows strings(*this, {&ControlStringsOfStandard()});
    // The keys are read from the header now and copied into the statement, which builds its own
    // CMemberRows: it then depends on neither the header row nor the local object, only on this
    // one.
    const CMemberRows::KeyTexts keys = strings.KeysOf(header);
    const BOOL ok = ScheduleStatement(header, [this, keys] {
        CMemberRows rows(*this, {&ControlStringsOfStandard()});
        return rows.DeleteAll(keys);
    });
    return ok && DeleteChildRows(header, kAttributeRelation);
}

// Takes both shared kinds out of the member list, so that deleting a dictionary's members does not
// reach rows that other dictionaries of its type use.
CMemberRows CStdEnvelopeObject::Members() {
    CMemberRows members = CMemberOwnerObject::Members();
    members.Drop(envfield::kAttributeKind);
    members.Drop(envfield::kControlStringKind);
    return members;
}
