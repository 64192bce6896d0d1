// What a map header lists and prints: the query of its usages (send and receive usages, or the rules of a
// data transformation map) and its detail report.
#include "core/EDIObRow.h"
#include "core/EDIObSet.h"
#include "core/ReportRunner.h"
#include "core/TypedValue.h"
#include "mapedit/MapHeaderObject.h"
#include "mapedit/MapMessageIds.h"
#include "mapedit/MapRowValues.h"
#include "mapedit/MapTableFields.h"
#include "objmgr/Query.h"
#include "services/MessageLog.h"
#include "services/RetryLoop.h"

namespace {
constexpr const char* kModule = "MapHeaderUsages.cpp";
constexpr const char* kDetailFormat = "Detail Format";
constexpr const char* kMapLayout = "MAPO.RPT";
constexpr const char* kTransformationLayout = "MAPDTHDR.RPT";

// A restriction of the usage list: a text value on a column of the usage table.
struct UsageParameter {
    int column;
    std::string value;
};

// The usage query of each map type with the header fields that restrict it (column, header field).
struct UsageQuery {
    int kind;
    const char* name;
    std::vector<std::pair<int, int>> restrictions;
};

UsageQuery UsageQueryOf(LONG mapType) {
    if (mapType == mapfield::mapSend)
        return {202, "Map Send Usages", {{1, mapfield::headMapId}, {2, mapfield::headAdfId}}};
    if (mapType == mapfield::mapReceive)
        return {203, "Map Receive Usages", {{1, mapfield::headMapId}, {2, mapfield::headTrnId}}};
    return {222, "Map Rules", {{0, mapfield::headMapId}}};
}

// The syntax of the rules' SYNTAX column for a document definition's syntax letter.
std::string RuleSyntaxOf(const std::string& syntax) {
    if (syntax == "F")
        return "adf";
    if (syntax == "E")
        return "edi";
    return "xml";
}

// The rule columns restricted by the base document definition: SYNTAX, DICTID, DOCID.
constexpr int kRuleSyntaxColumn = 13;
constexpr int kRuleDictionaryColumn = 2;
constexpr int kRuleDocumentColumn = 1;
} // namespace

BOOL CMapHeaderObject::GetUsages(std::vector<std::unique_ptr<CQuery>>& queries) {
    std::unique_ptr<CEDIObRow> loaded;
    CEDIObRow* row = CurrentOrStoredRow(loaded);
    if (row == nullptr)
        return FALSE;
    const LONG mapType = RowInteger(row, mapfield::headMapType);
    const UsageQuery usage = UsageQueryOf(mapType);
    CQuery* query = nullptr;
    if (!RunWithRetry(kModule, __LINE__, [&] {
            queries.push_back(std::make_unique<CQuery>(usage.name, usage.kind));
            query = queries.back().get();
            return TRUE;
        }))
        return FALSE;
    const std::string name = RowText(row, mapfield::headMapId);
    // The map name is bound to the condition: a quote in it never meets the statement.
    if (!query->Load() || !query->BindFilterValue(0, name))
        return FALSE;
    std::vector<UsageParameter> parameters;
    for (const auto& [column, field] : usage.restrictions)
        parameters.push_back({column, RowText(row, field)});
    if (usage.kind == 222) {
        CEDIObRow* base = nullptr;
        if (!GetBaseSyntaxRow(row, base, loaded != nullptr))
            return FALSE;
        if (base == nullptr) {
            GetMessageLog().ReportMessage(kModule, __LINE__, mapmsg::kNoBaseDocument, name);
            return FALSE;
        }
        parameters.push_back({kRuleSyntaxColumn, RuleSyntaxOf(RowText(base, mapfield::syntaxSyntax))});
        parameters.push_back({kRuleDictionaryColumn, RowText(base, mapfield::syntaxDictionaryName)});
        parameters.push_back({kRuleDocumentColumn, RowText(base, mapfield::syntaxDocName)});
    }
    for (const UsageParameter& parameter : parameters)
        if (!query->AddParameter(&parameter.value, parameter.column, tcText))
            return FALSE;
    return TRUE;
}

BOOL CMapHeaderObject::PrintDetail(const std::string* title, const PrinterSettings* printer,
                                   const std::vector<int>& keyColumns, const std::vector<int>& keyTypes,
                                   const std::vector<const void*>& keyValues) {
    IReportRunner* runner = GetReportRunner();
    if (runner == nullptr || keyColumns.size() < keyValues.size() || keyTypes.size() < keyValues.size())
        return FALSE;
    std::string layout = runner->GetReportLayoutName(GetObjectType(), kDetailFormat);
    // The map's own layouts only: any other layout stored under the name prints nothing.
    if (GetObjectType() != 500 || layout != kMapLayout)
        return TRUE;
    // Reading the printed map reopens this object's set; an editor printing its own map keeps the row it
    // edits as the current row, or a later compile or save would start without it and take the editor's
    // own lock for another user's.
    struct KeepCurrentRow {
        CEDIObject& object;
        CEDIObRow* const row;
        ~KeepCurrentRow() { object.SetCurrentRow(row); }
    } keep{*this, GetCurrentRow()};
    if (!Open(&keyValues, &keyColumns, &keyTypes, nullptr, nullptr, nullptr, FALSE, TRUE, FALSE, TRUE))
        return FALSE;
    std::unique_ptr<CEDIObRow> row(NewRow());
    if (row == nullptr || !LoadRow(row.get()))
        return FALSE;
    if (RowInteger(row.get(), mapfield::headMapType) == mapfield::mapTransformation)
        layout = kTransformationLayout;
    std::string selection;
    const BOOL built = RunWithRetry(kModule, __LINE__, [&] {
        selection.clear();
        const std::string table = GetTableName(FALSE);
        for (std::size_t i = 0; i < keyValues.size(); ++i) {
            selection += (i > 0 ? " AND " : "") + table + ".";
            GetObSet()->AppendColumnEquals(keyColumns[i], selection, keyValues[i], keyTypes[i]);
        }
        return TRUE;
    });
    return built && runner->RunReport(layout, selection, GetObjectType(), GetLogicalDB(),
                                      title ? *title : std::string(), printer, title == nullptr);
}
