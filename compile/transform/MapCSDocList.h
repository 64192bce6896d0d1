// The source and target documents of a data transformation map (its EDIMAPSYNTAX rows) with the document
// definition of each: a data format for SYNTAX "F", a standard transaction for "E", an XML DTD for any
// other letter. Each document knows its position among the documents of its side.
#pragma once

#include "compile/transform/MapCSDocument.h"
#include "platform/base/Types.h"

#include <array>
#include <memory>
#include <span>
#include <vector>

class CADFDictionaryRows;
class CDocumentDetail;
class CEDIObRow;

class CMapCSDocList {
public:
    CMapCSDocList();
    ~CMapCSDocList();
    CMapCSDocList(const CMapCSDocList&) = delete;
    CMapCSDocList& operator=(const CMapCSDocList&) = delete;

    // Every document of the map with its definition loaded; a definition that cannot be loaded is reported
    // (16753) and fails the load.
    BOOL Load(CEDIObRow& mapRow);
    // The data formats' definitions of later loads take their rows from `rows` (which outlives the list),
    // leaving them there for the rest of the compile.
    void ShareFormatRows(CADFDictionaryRows* rows) { m_pFormatRows = rows; }
    // Adds the document, its position being the count of its side so far; the list owns the definition.
    void AddDocument(const CMapCSDocument& document, std::unique_ptr<CDocumentDetail> definition);

    int GetCount() const { return static_cast<int>(m_documents.size()); }
    const CMapCSDocument* GetDocument(int index) const;
    CDocumentDetail* GetDefinition(int index) const;
    // Documents added so far of side 0 (source) or 1 (target).
    int32_t GetSideCount(int side) const { return m_sideCounts.at(side); }
    std::span<const CMapCSDocument> GetDocuments() const { return m_documents; }

private:
    BOOL LoadDocument(CEDIObRow& syntaxRow);

    CADFDictionaryRows* m_pFormatRows = nullptr;
    std::vector<CMapCSDocument> m_documents;
    std::vector<std::unique_ptr<CDocumentDetail>> m_definitions;
    std::array<int32_t, 2> m_sideCounts = {0, 0};
};
