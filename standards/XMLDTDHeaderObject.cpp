/*
 * Turns a DTD file into text rows below its header row and says which rows go along when the DTD
 * is deleted or renamed. LoadFromFile reads line by line, and AddTextRow stores each part of a
 * line under a running number and the header's dictionary and name. A delete covers the object's
 * own members, while a rename starts from the same set and adds the map rows that name the DTD.
 */
#include "standards/XMLDTDHeaderObject.h"

#include "core/EDIObRow.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "core/WaitCursor.h"
#include "editor/CtlText.h"
#include "exchange/EIFile.h"
#include "platform/base/Seams.h"
#include "standards/DtdTextRows.h"
#include "standards/ImportXMLDTDDlg.h"
#include "standards/XmlDtdKinds.h"

#include <chrono>

IMPLEMENT_DYNCREATE(CXMLDTDHeaderObject, CMemberOwnerObject)

namespace {
// The window stays responsive during a long file without paying for a pump on every line.
constexpr auto kPumpInterval = std::chrono::milliseconds(50);

// Maps name a DTD by its dictionary and name: a rule usage in its third and second fields, a syntax row and a
// map reference in their sixth and seventh.
constexpr int kRuleUsage = 222;
constexpr int kMapSyntaxRow = 5504;
constexpr int kMapReference = 5506;
// Each pair links a field of the DTD to a field of the other row, counted from 0: the 2 here is
// the third field.
constexpr KeyLink kRuleUsageKeys[] = {{dtdkind::kDtdDictField, 2}, {dtdkind::kDtdNameField, 1}};
constexpr KeyLink kMapRowKeys[] = {{dtdkind::kDtdDictField, 5}, {dtdkind::kDtdNameField, 6}};
// Used for renaming only; DeleteMemberRows does not add these, so it does not remove maps along
// with the DTD.
constexpr RelationDesc kMapsNamingTheDtd[] = {
    {kRuleUsage, RELATION_BROWSE | RELATION_REFERENCE, kRuleUsageKeys},
    {kMapSyntaxRow, RELATION_PART, kMapRowKeys},
    {kMapReference, RELATION_PART, kMapRowKeys},
};

BOOL AddTextRow(CEDIObject& rows, const std::string& dictionary, const std::string& name, LONG seqno,
                const dtdtext::RowPart& part) {
    // SetValue takes the address of a std::string for text, hence the local copies. The chain
    // stops at the first failure, and the continuation field is set only on a part that goes on in
    // the next row.
    CEDIObRow* row = nullptr;
    const std::string data(part.data);
    const std::string cont(part.continued ? dtdtext::kContinued : std::string_view());
    return rows.CreateNewRow(row, TRUE) &&
           row->SetValue(dtdkind::kRowDataField, tcText, &data, FALSE, TRUE) &&
           row->SetValue(dtdkind::kRowSeqnoField, tcInteger, &seqno, FALSE, TRUE) &&
           row->SetValue(dtdkind::kRowNameField, tcText, &name, FALSE, TRUE) &&
           row->SetValue(dtdkind::kRowDictField, tcText, &dictionary, FALSE, TRUE) &&
           (!part.continued || row->SetValue(dtdkind::kRowContField, tcText, &cont, FALSE, TRUE));
}
} // namespace

BOOL CXMLDTDHeaderObject::LoadFromFile(const std::string&, void* data, CEDIObRow* header) {
    // The importer hands its open import file over.
    CEDIFile* file = static_cast<CEIFile*>(data);
    // data must point to a CEIFile, since the cast from void* cannot check it.
    if (file == nullptr || header == nullptr)
        return FALSE;
    std::string line;
    // As the code reads the result, a positive length is a line, a negative one the end of the
    // file and 0 an error. An end on the very first read is the empty file, which returns before
    // the child object is asked for.
    int length = file->ReadLine(line);
    if (length < 0)
        return TRUE;
    if (length == 0)
        return FALSE;
    CCaptureWaitCursor wait;
    const std::string dictionary = CtlFieldText(header, dtdkind::kDtdDictField);
    const std::string name = CtlFieldText(header, dtdkind::kDtdNameField);
    CEDIObject* rows = header->GetChild(TRUE, dtdkind::kDtdTextRelation, opNew, FALSE, nullptr, nullptr);
    if (rows == nullptr)
        return FALSE;
    // Numbers count parts, not lines: if the first line splits into three parts, they get 1 to 3
    // and the second line starts at 4.
    LONG seqno = 1;
    auto lastPump = std::chrono::steady_clock::now();
    for (; length > 0; length = file->ReadLine(line)) {
        for (const dtdtext::RowPart& part : dtdtext::SplitLine(line))
            if (!AddTextRow(*rows, dictionary, name, seqno++, part))
                return FALSE;
        // The steady clock keeps the interval right when the system time is changed. The check
        // comes after all parts of a line are stored.
        if (const auto now = std::chrono::steady_clock::now(); now - lastPump >= kPumpInterval) {
            PumpMessages();
            lastPump = now;
        }
    }
    // The loop ends on the end of the file or on an error; only the end counts as success.
    return length < 0;
}

BOOL CXMLDTDHeaderObject::HasExternalSource() {
    return TRUE;
}

BOOL CXMLDTDHeaderObject::OnImportExisting(const std::string& path, void*, CEDIObRow* row) {
    CImportXMLDTDDlg dialog;
    // The dialog opens only after Prepare succeeds, and leaving it other than with OK returns
    // FALSE.
    return row != nullptr && dialog.Prepare(*this, *row, path) && dialog.DoModal() == IDOK;
}

BOOL CXMLDTDHeaderObject::GetExportOptions(ExportOptions& options, CEIFile*, CEDIObRow*) {
    return AddExportType(1, dtdkind::kXmlDictionary, options);
}

BOOL CXMLDTDHeaderObject::DeleteMemberRows(BOOL withSelf, BOOL& keepRow) {
    keepRow = TRUE;
    // Without withSelf the text rows stay as they are and the call succeeds.
    if (!withSelf)
        return TRUE;
    CMemberRows members = Members();
    return members.DeleteAll(members.KeysOf(GetCurrentRow()));
}

CMemberRows CXMLDTDHeaderObject::RenamedRows() {
    CMemberRows rows = Members();
    for (const RelationDesc& relation : kMapsNamingTheDtd)
        rows.Add(relation);
    return rows;
}
