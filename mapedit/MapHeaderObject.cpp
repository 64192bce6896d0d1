#include "mapedit/MapHeaderObject.h"

#include "core/EDIObRow.h"
#include "core/MapCompilerMaker.h"
#include "core/ObjectRegistry.h"
#include "core/TypedValue.h"
#include "exchange/EIFile.h"
#include "exchange/MapUsageSelection.h"
#include "exchange/exportoptions/ExportMapDlg.h"
#include "mapedit/MapCopyDlg.h"
#include "mapedit/MapMessageIds.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

#include <array>
#include <functional>
#include <iterator>
#include <vector>

IMPLEMENT_DYNCREATE(CMapHeaderObject, CMemberOwnerObject)

namespace {
constexpr const char* kModule = "MapHeaderObject.cpp";
constexpr int kTransformationPagesKind = 5551;
constexpr UINT kNotAvailable = 11599;

// The document definitions a send or receive map needs, in the order they are asked for.
constexpr std::array kRequiredFields = {mapfield::headStdId, mapfield::headTrnId,
                                        mapfield::headDictionaryName, mapfield::headAdfId};

// The usages (or rules) that a delete or rename of the map takes along, by map type.
int UsageRelationOf(LONG mapType) {
    if (mapType == mapfield::mapSend)
        return CMapHeaderObject::kSendUsageRelation;
    if (mapType == mapfield::mapReceive)
        return CMapHeaderObject::kReceiveUsageRelation;
    return CMapHeaderObject::kRuleRelation;
}

// MAPBASE takes a number only as a small integer; other values go through its code texts.
BOOL WriteMapBase(CEDIObRow* row, LONG base) {
    return row->SetValue(mapfield::headMapBase, tcSmallInt, &base, FALSE, TRUE);
}

constexpr KeyLink kMapNameKey[] = {{mapfield::headMapId, 0}};
constexpr RelationDesc kControlStringHeader{701, RELATION_PART, kMapNameKey};

CEDIObject* OpenChildFor(CEDIObRow* row, int relation, int action) {
    return row ? row->OpenChild(relation, action, FALSE, nullptr, nullptr, TRUE) : nullptr;
}

// Every detail table of a map starts with the map's name.
constexpr int kDetailMapIdField = 0;

// Whether the map has rows in the relation: its first row, of the map's name alone and in any order. A child
// made for this look does not stay on the row: the compile's own read of the same table would find it there
// and fetch every column, sorted, through it.
BOOL ReadHasRows(CEDIObRow& row, int relation, int action, BOOL& has) {
    has = FALSE;
    const BOOL held = row.GetChild(FALSE, relation, action, FALSE, nullptr, nullptr) != nullptr;
    CEDIObject* rows = row.OpenChildSelecting(relation, action, FALSE, nullptr, nullptr, TRUE,
                                              {kDetailMapIdField}, ListOrder::any);
    if (rows == nullptr)
        return FALSE;
    CEDIObRow* first = nullptr;
    const BOOL read = rows->ReadFirstRow(first, FALSE, TRUE);
    has = first != nullptr;
    delete first;
    rows->CloseSet();
    if (!held)
        delete row.TakeChildObject(relation);
    return read;
}
} // namespace

int CMapHeaderObject::GetUsageRelation(LONG mapType) {
    return UsageRelationOf(mapType);
}

int CMapHeaderObject::AskCopyName(CEDIObRow* newRow) {
    return newRow != nullptr ? CMapCopyDlg::Ask(*this, *newRow) : IDCANCEL;
}

int CMapHeaderObject::GetListObjectType() {
    return RowInteger(GetCurrentRow(), mapfield::headMapType) == mapfield::mapTransformation
               ? kTransformationPagesKind
               : GetObjectType();
}

BOOL CMapHeaderObject::CanCompile() {
    return IsEditable();
}

BOOL CMapHeaderObject::CanShowUsages() {
    return TRUE;
}

BOOL CMapHeaderObject::ValidateRow(CEDIObRow* row) {
    if (row == nullptr || !row->IsModified() || GetImportsWholeTable())
        return TRUE;
    const LONG mapType = RowInteger(row, mapfield::headMapType);
    if (mapType == mapfield::mapSend || mapType == mapfield::mapReceive) {
        if (!WriteMapBase(row, mapType == mapfield::mapSend ? 1 : 0))
            return FALSE;
        for (int field : kRequiredFields) {
            const std::string text = RowText(row, field);
            if (text.find_first_not_of(' ') == std::string::npos) {
                GetMessageLog().ReportMessage(kModule, __LINE__, mapmsg::kRequiredField,
                                              row->GetFieldCaption(field));
                return FALSE;
            }
        }
        return TRUE;
    }
    // A data transformation map keeps the base it was stored with: flipping it would hang an imported map's
    // tree on the other document. A new one starts source based.
    if (RowInteger(row, mapfield::headMapBase) < 0)
        return WriteMapBase(row, 0);
    return TRUE;
}

BOOL CMapHeaderObject::GetCompiler(CCtrlString*& driver) {
    driver = nullptr;
    CEDIObRow* row = GetCurrentRow();
    const LONG mapType = RowInteger(row, mapfield::headMapType);
    const BOOL transformation = mapType == mapfield::mapTransformation;
    BOOL hasMappings = FALSE;
    if (row == nullptr ||
        !ReadHasRows(*row, transformation ? kCommandRelation : kSegmentRelation, GetAction(), hasMappings))
        return FALSE;
    if (!hasMappings) {
        GetMessageLog().ReportMessage(kModule, __LINE__, mapmsg::kNoMappingCommands);
        return FALSE;
    }
    std::unique_ptr<CCtrlString> compiler;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            compiler = transformation ? MakeTransformationMapCompiler() : MakeSendReceiveMapCompiler();
            return TRUE;
        }))
        return FALSE;
    if (!compiler) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kNotAvailable);
        return FALSE;
    }
    driver = compiler.release();
    m_pCompileDriver = driver;
    return TRUE;
}

BOOL CMapHeaderObject::Compile() {
    const BOOL compiled = CEDIObject::Compile();
    // The compile operation has deleted the driver.
    m_pCompileDriver = nullptr;
    return compiled;
}

BOOL CMapHeaderObject::AfterCompile() {
    return WriteRowText(GetCurrentRow(), mapfield::headCompileRequired, "0", TRUE);
}

CMemberRows CMapHeaderObject::Members() {
    if (GetAction() != opImport)
        return CMemberRows(*this, {&kControlStringHeader});
    // The file's detail rows take the place of the replaced map's own, which would otherwise stand in the
    // way of the rows of the same keys and outlive the rows the new map no longer has.
    CMemberRows details(*this, {});
    for (int relation : kDetailRelations)
        details.Add(GetRelation(relation));
    return details;
}

BOOL CMapHeaderObject::DeleteRecord() {
    if (!CMemberOwnerObject::DeleteRecord())
        return FALSE;
    // A map replaced by an import keeps what refers to it.
    if (GetAction() == opImport)
        return TRUE;
    CEDIObRow* row = GetCurrentRow();
    return ForMapDependents(row, opDelete, [](CEDIObject& child) { return child.DeleteAllRows(); });
}

BOOL CMapHeaderObject::RenameRecord(CEDIObRow* oldRow, CEDIObRow* newRow) {
    if (!CMemberOwnerObject::RenameRecord(oldRow, newRow))
        return FALSE;
    CEDIObRow* row = GetCurrentRow();
    return ForMapDependents(row, opRename,
                            [&](CEDIObject& child) { return child.RenameAllRows(oldRow, newRow); });
}

// The usages or rules and the control string of the map, then its own detail rows: a list window's delete
// or rename reads none of them, and left behind they would stay under the old name, where a later map of
// that name would find them.
BOOL CMapHeaderObject::ForMapDependents(CEDIObRow* row, int operation,
                                        const std::function<BOOL(CEDIObject&)>& action) {
    std::vector<int> relations{UsageRelationOf(RowInteger(row, mapfield::headMapType)),
                               kControlStringRelation};
    relations.insert(relations.end(), std::begin(kDetailRelations), std::end(kDetailRelations));
    for (int relation : relations) {
        CEDIObject* child = OpenChildFor(row, relation, operation);
        if (child == nullptr || !action(*child))
            return FALSE;
    }
    return TRUE;
}

BOOL CMapHeaderObject::GetExportOptions(ExportOptions& options, CEIFile* file, CEDIObRow*) {
    CExportMapDlg dialog;
    if (file != nullptr)
        dialog.SetFileFormat(file->GetFileFormat());
    return dialog.AskExportTypes(*this, options, m_selectFlags);
}

BOOL CMapHeaderObject::GetUsageExportInfo(int kind, BOOL& enabled, CEDIObRow* row, std::string& queryName,
                                          std::string& keyText, std::string& title, int& keyIndex) {
    enabled = FALSE;
    const LONG mapType = RowInteger(row, mapfield::headMapType);
    if ((m_selectFlags & kSelectUsages) == 0 || mapType < 0)
        return TRUE;
    DescribeMapUsages(int(mapType), kind, row, mapfield::headMapId, enabled, queryName, keyText, title,
                      keyIndex);
    return TRUE;
}
