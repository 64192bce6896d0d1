// Lays out the data transformation control string: a 96-byte header and the eight sections (document
// entries of each side, element records of each side, variable records, constant descriptors, code,
// constant data), end to end in this order, in the host's form. The host reads the image as one block,
// so every offset and width is fixed.
#pragma once

#include "compile/language/MapCSModel.h"
#include "compile/transform/MapCSByteBuffer.h"
#include "compile/transform/MapCSDocument.h"
#include "compile/transform/MapCSElementTable.h"
#include "compile/transform/MapCSSectionSizes.h"

#include <memory>
#include <span>
#include <string>

class CMapCSModel;

class CMapCSBuilder {
public:
    static constexpr int kHeaderSize = 96;
    static constexpr int kDocEntrySize = 136;

    CMapCSBuilder(std::string mapName, std::span<const CMapCSDocument> documents, CMapCSConstPool& constants,
                  CMapCSElementTable& sourceElements, CMapCSElementTable& targetElements,
                  CMapCSVariableTable& variables, CMapCSCodeBuffer& code);

    // A builder over the collections of a loaded model.
    static std::unique_ptr<CMapCSBuilder> ForModel(std::string mapName, CMapCSModel& model);

    // Builds the whole image of the model this builder was made over: each document's root symbols, the
    // jump over the variable routines, the routines and start-up records of the command processor, the
    // walk of the map tree, the element records, then the header and sections. False after reporting.
    bool Generate(CMapCSModel& model);

    // Gives every section room for what it is expected to hold in all, before it is written; a section
    // already larger keeps its block.
    void ReserveSections(const CMapCSSectionSizes& sizes);
    // Appends the symbol's element record to the table of its side, its name to the constant data; a
    // symbol without a record appends nothing.
    void EmitElementRecord(const CMapCSSymbol& symbol);
    // Pads the constant data, writes the header and appends every section. False, and no image, when a
    // section holds a value refused on the way (reported then).
    bool WriteHeader();
    // Appends the document entries of side 0 (source) or 1 (target), in document list order.
    void WriteDocEntries(int side);

    const uint8_t* GetImageData() const { return m_image.GetData(); }
    std::size_t GetImageSize() const { return m_image.GetSize(); }
    const CMapCSByteBuffer& GetImage() const { return m_image; }

private:
    int32_t CountDocuments(int side) const;

    std::string m_mapName;
    CMapCSByteBuffer m_image;
    std::span<const CMapCSDocument> m_documents;
    CMapCSConstPool& m_constants;
    CMapCSElementTable& m_sourceElements;
    CMapCSElementTable& m_targetElements;
    CMapCSVariableTable& m_variables;
    CMapCSCodeBuffer& m_code;
};
