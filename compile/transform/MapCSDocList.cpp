/*
 * Turns each row of the map's document relation into a CMapCSDocument and a loaded definition,
 * kept in two parallel vectors under one index. Load passes the rows to LoadDocument, which picks
 * the definition's class by the syntax letter, fills it through the matching child relation and
 * calls AddDocument only when that worked. ShareFormatRows has to come before Load, because the
 * pointer is handed to a data format's definition as it is made.
 */
#include "compile/transform/MapCSDocList.h"

#include "compile/transform/MapCSRowReader.h"
#include "core/EDIObRow.h"
#include "core/EDIObject.h"
#include "dataformat/ADFHeaderDetails.h"
#include "services/MessageLog.h"
#include "standards/DTDElementDetail.h"
#include "standards/StdTrxDetails.h"

namespace {

constexpr const char* kModule = "mapcsdoclist";
constexpr UINT kMsgDocumentNotLoaded = 16753;

// The map header's relation to its documents, and each document's relation to its definition's row.
constexpr int kSyntaxRelation = 15;
constexpr int kDataFormatRelation = 3;
constexpr int kTransactionRelation = 7;
constexpr int kDtdRelation = 11;

enum SyntaxField : int {
    syntaxUniqueId = 1,
    syntaxType = 2,
    syntaxSyntax = 4,
    syntaxDictionary = 5,
    syntaxDocName = 6
};

std::unique_ptr<CDocumentDetail> MakeDefinition(const std::string& syntax, CADFDictionaryRows* formatRows) {
    if (syntax == "F") {
        auto format = std::make_unique<CADFHeaderDetails>();
        format->ShareRows(formatRows);
        return format;
    }
    if (syntax == "E")
        return std::make_unique<CStdTrxDetails>();
    return std::make_unique<CDTDElementDetail>();
}

// Has to choose as MakeDefinition does, or a definition would be loaded from another kind's row:
// both treat every letter but "F" and "E" as a DTD.
int DefinitionRelation(const std::string& syntax) {
    return syntax == "F" ? kDataFormatRelation : syntax == "E" ? kTransactionRelation : kDtdRelation;
}

// The column holds the side as the letter "S" or "T" (its display exit's codes); a numeric 1 also names
// the target.
int32_t SideOf(const std::string& type) {
    return type == "T" || type == "1" ? 1 : 0;
}

// The definition built from the first row of its relation; FALSE without such a row.
BOOL LoadDefinition(CEDIObRow& syntaxRow, const std::string& syntax, CDocumentDetail& definition) {
    const int relation = DefinitionRelation(syntax);
    CEDIObject* root = syntaxRow.OpenChild(relation, CEDIObject::opBrowse, FALSE, nullptr, nullptr, TRUE);
    if (!root)
        return FALSE;
    // Held until the return, since definition.Load still uses rootRow after the set is closed.
    std::unique_ptr<CEDIObject> owned(syntaxRow.TakeChildObject(relation));
    CEDIObRow* rootRow = nullptr;
    BOOL loaded = root->ReadFirstRow(rootRow, FALSE, TRUE) && rootRow != nullptr;
    root->CloseSet();
    return loaded && definition.Load(rootRow);
}

} // namespace

CMapCSDocList::CMapCSDocList() = default;
CMapCSDocList::~CMapCSDocList() = default;

BOOL CMapCSDocList::Load(CEDIObRow& mapRow) {
    // Every field: a document's definition is opened through the values of its row.
    return ReadRelationRows(mapRow, kSyntaxRelation, {},
                            [this](CEDIObRow& row) { return LoadDocument(row); });
}

BOOL CMapCSDocList::LoadDocument(CEDIObRow& syntaxRow) {
    CMapCSDocument document;
    document.uniqueId = RowNumber(syntaxRow, syntaxUniqueId);
    document.side = SideOf(RowString(syntaxRow, syntaxType));
    document.syntax = RowString(syntaxRow, syntaxSyntax);
    document.dictionaryName = RowString(syntaxRow, syntaxDictionary);
    document.docName = RowString(syntaxRow, syntaxDocName);
    std::unique_ptr<CDocumentDetail> definition = MakeDefinition(document.syntax, m_pFormatRows);
    // The labels are set before the definition is loaded; if InitLabels fails, the relation is not
    // opened at all.
    const BOOL loaded = definition->InitLabels(nullptr, document.dictionaryName, document.docName, -1) &&
                        LoadDefinition(syntaxRow, document.syntax, *definition);
    if (!loaded) {
        GetMessageLog().ReportMessage(kModule, __LINE__, kMsgDocumentNotLoaded, document.dictionaryName,
                                      document.docName);
        return FALSE;
    }
    AddDocument(document, std::move(definition));
    return TRUE;
}

void CMapCSDocList::AddDocument(const CMapCSDocument& document, std::unique_ptr<CDocumentDetail> definition) {
    CMapCSDocument added = document;
    // Sides 0, 1, 0 added in turn get the positions 0, 0, 1. Any other side makes at() throw
    // before either vector has grown, so the two stay in step.
    added.position = m_sideCounts.at(added.side)++;
    m_documents.push_back(std::move(added));
    m_definitions.push_back(std::move(definition));
}

// An index out of range gives nullptr. The pointer holds only until the next AddDocument, which
// may move the vector's elements.
const CMapCSDocument* CMapCSDocList::GetDocument(int index) const {
    return index >= 0 && index < GetCount() ? &m_documents[index] : nullptr;
}

// Unlike a document's pointer, this one outlasts later additions: only the owning pointers move,
// not the definitions.
CDocumentDetail* CMapCSDocList::GetDefinition(int index) const {
    return index >= 0 && index < GetCount() ? m_definitions[index].get() : nullptr;
}
