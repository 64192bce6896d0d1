/*
 * Writes a small map with its source and target, takes it through the model load and the code
 * generation, and turns the code back into text a test can compare. A test writes its rows first
 * and then calls Load, or Generate, which loads by itself. Model needs one of the two to have got
 * as far as the model, and Builder needs Generate.
 */
#include "tests/compile/MapCSCompileDbFixture.h"

#include "compile/transform/MapCSOpcode.h"
#include "tests/support/StandardsFixture.h"

#include <cstring>

namespace {

constexpr int kMapKind = 500;

// Copied rather than cast, since a word in the code need not be aligned. The bytes are taken in
// the host's order, so a little-endian target reads right on a little-endian host.
uint32_t Word(const uint8_t* at) {
    uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}

uint16_t Half(const uint8_t* at) {
    uint16_t value;
    std::memcpy(&value, at, 2);
    return value;
}

} // namespace

void MapCSCompileDbFixture::SetUp() {
    DataFormatDbTest::SetUp();
    if (IsSkipped() || HasFailure())
        return;
    m_maps = std::make_unique<MapFixture>(m_db->Direct(), m_db->Qualifier());
}

void MapCSCompileDbFixture::TearDown() {
    // Released in reverse order of creation, and before the base class takes down the database
    // beneath them.
    m_builder.reset();
    m_model.reset();
    m_manager.reset();
    m_maps.reset();
    DataFormatDbTest::TearDown();
}

void MapCSCompileDbFixture::WriteFormatToDtdMap(const std::string& map,
                                                const std::vector<MapFixture::Node>& nodes) {
    m_maps->XmlDictionary(kXmlDictionary);
    m_maps->Dtd(kXmlDictionary, kDtd, "part", {"<!ELEMENT part (name, part*)>", "<!ELEMENT name (#PCDATA)>"});
    m_maps->Header(map, false, "SAMPLE", "ORDERS");
    m_maps->Document(map, 0, "S", 1, "F", "SAMPLE", "ORDERS");
    m_maps->Document(map, 1, "T", 2, "X", kXmlDictionary, kDtd);
    m_maps->References(map, {{1, "P", 0, "\\L ORDER\\\\", "F", "SAMPLE", "ORDERS"},
                             {2, "P", 0, "\\R ORDHDR\\\\", "F", "SAMPLE", "ORDERS"},
                             {20, "L", -1, "COUNT"}});
    m_maps->Nodes(map, nodes);
}

void MapCSCompileDbFixture::WriteStandard(const std::string& dictionary) {
    StandardsFixture(m_db->Direct(), m_db->Qualifier()).WriteDictionary(dictionary, StandardsFixture::kSmall);
}

bool MapCSCompileDbFixture::Load(const std::string& map) {
    m_manager = OpenForEdit(kMapKind, {map}, m_row);
    if (!m_manager)
        return false;
    // The model stays in place when its load fails, so a test can still look at what was read.
    m_model = std::make_unique<CMapCSModel>();
    return m_model->Load(*m_row);
}

bool MapCSCompileDbFixture::Generate(const std::string& map) {
    if (!Load(map))
        return false;
    m_builder = CMapCSBuilder::ForModel(map, *m_model);
    return m_builder->Generate(*m_model);
}

std::vector<std::string> MapCSCompileDbFixture::Code() const {
    std::vector<std::string> lines;
    const CMapCSCodeBuffer& code = m_model->GetCodeBuffer();
    const uint8_t* bytes = code.GetData();
    // A record is an opcode word, its length, its operand count and then the operands. Bytes too
    // few for a head end the walk.
    for (std::size_t at = 0; at + kInstrHeadSize <= code.GetSize();) {
        const uint16_t length = Half(bytes + at + 4);
        const uint16_t count = Half(bytes + at + 6);
        char head[32];
        std::snprintf(head, sizeof head, "@%zu %08X", at, Word(bytes + at));
        std::string line = head;
        for (int k = 0; k < count; ++k) {
            const uint8_t* operand = bytes + at + kInstrHeadSize + kOperandSize * k;
            line += " (" + std::to_string(int16_t(Half(operand))) + "," +
                    std::to_string(int16_t(Half(operand + 2))) + "," +
                    std::to_string(int32_t(Word(operand + 4))) + ")";
        }
        // Only a length of exactly one word beyond head and operands means a trailing word: 8 + 8
        // + 4 = 20 with one operand.
        if (length == kInstrHeadSize + kOperandSize * count + kTrailingWordSize)
            line += " -> " + std::to_string(int32_t(Word(bytes + at + length - kTrailingWordSize)));
        lines.push_back(line);
        // A zero length would never move the offset on; the record is listed before the walk
        // stops.
        if (length == 0)
            break;
        at += length;
    }
    return lines;
}
