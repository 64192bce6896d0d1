/*
 * Joins the finished sections of a compiled map into one contiguous image. The builder borrows the
 * model's tables, constant pool and code buffer, and owns only the map name and the image. Element
 * records go in first, since each one also adds its name to the constant data. WriteHeader then
 * pads that data, turns section sizes into offsets, and appends header, document entries and
 * sections in the order the offsets assume. Anything added to a section later is absent from the
 * image.
 */
#include "compile/transform/MapCSBuilder.h"

#include "compile/language/MapCSModelServices.h"
#include "compile/language/MapCmdDataType.h"
#include "compile/transform/TargetPlatform.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char kEyeCatcher[] = "VLCTRLSTR";               // written with its zero byte
constexpr std::array<char, 3> kRelease = {'4', '1', '0'}; // release digits, no terminator
// Counts the closing zero, so at most 16 bytes of the map name are stored.
constexpr std::size_t kMapNameWidth = 17;
constexpr std::size_t kDocNameUnits = 31;
constexpr std::size_t kDocKindUnits = 4;

// Links between element records are stored as indexes, with -1 for a missing parent, child or
// sibling.
int32_t RecordIndex(const CMapCSSymbol* symbol) {
    return symbol ? symbol->elementIndex : -1;
}

} // namespace

// Only the name is taken over; the document array and the five collections are referenced and must
// outlive the builder.
CMapCSBuilder::CMapCSBuilder(std::string mapName, std::span<const CMapCSDocument> documents,
                             CMapCSConstPool& constants, CMapCSElementTable& sourceElements,
                             CMapCSElementTable& targetElements, CMapCSVariableTable& variables,
                             CMapCSCodeBuffer& code)
    : m_mapName(std::move(mapName)), m_documents(documents), m_constants(constants),
      m_sourceElements(sourceElements), m_targetElements(targetElements), m_variables(variables),
      m_code(code) {}

// The sizes are totals, not additions. Generate calls this twice: before the walk for code,
// constants and variables, and after it for the element records and their names.
void CMapCSBuilder::ReserveSections(const CMapCSSectionSizes& sizes) {
    m_sourceElements.Reserve(sizes.elementRecords[0]);
    m_targetElements.Reserve(sizes.elementRecords[1]);
    m_variables.Reserve(sizes.variableRecords);
    m_constants.Reserve(sizes.constants, sizes.dataBytes);
    m_code.Reserve(sizes.codeBytes);
}

void CMapCSBuilder::EmitElementRecord(const CMapCSSymbol& symbol) {
    if (!symbol.hasRecord)
        return;
    CMapCSElementTable& table = symbol.targetSide ? m_targetElements : m_sourceElements;
    table.AddElementRecord(m_constants.AddName(symbol.uniqueName), symbol.documentPosition,
                           RecordIndex(symbol.recordParent), RecordIndex(symbol.firstRecordChild),
                           RecordIndex(symbol.nextRecordSibling), symbol.recordPosition,
                           DataTypeCode(symbol.dataType), NodeKindClass(symbol.nodeKind));
}

// Uses the same side test as WriteDocEntries, so the counts and offsets in the header agree with
// the entries written.
int32_t CMapCSBuilder::CountDocuments(int side) const {
    return static_cast<int32_t>(std::count_if(m_documents.begin(), m_documents.end(),
                                              [side](const CMapCSDocument& d) { return d.side == side; }));
}

void CMapCSBuilder::WriteDocEntries(int side) {
    for (const CMapCSDocument& document : m_documents) {
        if (document.side != side)
            continue;
        // Written in place: the three texts fill their widths with zero units, the last word is zero.
        uint8_t* entry = m_image.Extend(kDocEntrySize);
        // The fields start at bytes 0, 62, 124 and 132: two names of 31 two-byte units, a kind of
        // 4 units, and a four-byte word, 136 bytes in all.
        CopyTextToTarget16(document.dictionaryName, entry, kDocNameUnits);
        CopyTextToTarget16(document.docName, entry + 2 * kDocNameUnits, kDocNameUnits);
        CopyTextToTarget16(GetDocKindText(document.syntax), entry + 4 * kDocNameUnits, kDocKindUnits);
        constexpr std::size_t kTextBytes = 2 * (2 * kDocNameUnits + kDocKindUnits);
        static_assert(kTextBytes + 4 == kDocEntrySize);
        std::memset(entry + kTextBytes, 0, kDocEntrySize - kTextBytes);
    }
}

bool CMapCSBuilder::WriteHeader() {
    // Padding changes the size of the constant data, so it has to come before any size is read for
    // the offsets and the total.
    m_constants.AlignData();
    if (m_constants.HasFailed() || m_code.GetBuffer().HasFailed())
        return false;

    // The order here is the order in the image; the offsets below and the final append loop both
    // rely on it.
    const CMapCSByteBuffer* sections[] = {&m_sourceElements.GetRecords(),
                                          &m_targetElements.GetRecords(),
                                          &m_variables.GetRecords(),
                                          &m_constants.GetDescriptors(),
                                          &m_code.GetBuffer(),
                                          &m_constants.GetData()};
    const int32_t counts[] = {CountDocuments(0),           CountDocuments(1),
                              m_sourceElements.GetCount(), m_targetElements.GetCount(),
                              m_variables.GetCount(),      m_constants.GetCount()};
    int32_t offsets[8];
    // With one document on each side, the document entries start at 96 and 232 and the source
    // element records at 368. Each later section starts where the one before it ends, up to
    // offsets[7] for the constant data.
    offsets[0] = kHeaderSize;
    offsets[1] = offsets[0] + kDocEntrySize * counts[0];
    offsets[2] = offsets[1] + kDocEntrySize * counts[1];
    for (std::size_t k = 0; k < std::size(sections) - 1; ++k)
        offsets[3 + k] = offsets[2 + k] + static_cast<int32_t>(sections[k]->GetSize());
    const auto total = static_cast<int32_t>(offsets[7] + m_constants.GetData().GetSize());

    // Zeroed first, so the unused tail of the map name and bytes 34 and 35 stay zero.
    uint8_t header[kHeaderSize] = {};
    PutTargetInt32(header, GetTargetPlatform());
    std::memcpy(header + 4, kEyeCatcher, sizeof kEyeCatcher);
    std::memcpy(header + 14, kRelease.data(), kRelease.size());
    std::memcpy(header + 17, m_mapName.data(), std::min(m_mapName.size(), kMapNameWidth - 1));
    // Converts the eye-catcher, release and map name together, bytes 4 to 33. The integers lie
    // outside this range because PutTargetInt32 already stores them in the host's form.
    ToTargetText(header + 4, 30);
    PutTargetInt32(header + 36, total);
    for (std::size_t k = 0; k < std::size(counts); ++k)
        PutTargetInt32(header + 40 + 4 * k, counts[k]);
    for (std::size_t k = 0; k < std::size(offsets); ++k)
        PutTargetInt32(header + 64 + 4 * k, offsets[k]);

    // The length is known by now: the image is gathered in one block of exactly that size.
    m_image.Init(static_cast<std::size_t>(total), CMapCSByteBuffer::kInitialCapacity);
    m_image.Append(header, sizeof header);
    WriteDocEntries(0);
    WriteDocEntries(1);
    for (const CMapCSByteBuffer* section : sections)
        m_image.Append(section->GetData(), section->GetSize());
    return true;
}
