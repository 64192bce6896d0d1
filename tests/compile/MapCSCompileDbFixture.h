// What the data transformation compile's database tests share: the sample data format of the data-format
// tests as a map's source, a small DTD as its target, the map's compile model loaded from its header row
// as the compile reads it, and the instruction records of the code read back one a line.
#pragma once

#include "compile/transform/MapCSBuilder.h"
#include "compile/transform/MapCSMapModel.h"
#include "tests/compile/transform/TransformTestSupport.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/support/MapFixture.h"

#include <memory>
#include <string>
#include <vector>

class MapCSCompileDbFixture : public DataFormatDbTest {
protected:
    static constexpr const char* kXmlDictionary = "XMLDICT";
    static constexpr const char* kDtd = "PARTS";

    void SetUp() override;
    void TearDown() override;

    // A map from the sample format ORDERS (document 0) to the DTD PARTS (document 1) with the nodes, the
    // references 1 "L ORDER" and 2 "R ORDHDR" of the format and 20 of the local variable COUNT (which the
    // map holds only when a test adds it).
    void WriteFormatToDtdMap(const std::string& map, const std::vector<MapFixture::Node>& nodes);
    // The small standard of the standards fixture, its transaction T001 among others.
    void WriteStandard(const std::string& dictionary);

    // The map's model read from its header row; false when the load failed.
    bool Load(const std::string& map);
    // The load and the image; false when either failed.
    bool Generate(const std::string& map);
    CMapCSModel& Model() { return *m_model; }
    CMapCSBuilder& Builder() { return *m_builder; }
    // "@offset opcode (kind,second,value)... [-> trailing word]" for each record of the code (little-endian).
    std::vector<std::string> Code() const;

    std::unique_ptr<MapFixture> m_maps;

private:
    PlatformScope m_platform{kTargetLittleEndian};
    std::unique_ptr<CEDIObManager> m_manager;
    CEDIObRow* m_row = nullptr;
    std::unique_ptr<CMapCSModel> m_model;
    std::unique_ptr<CMapCSBuilder> m_builder;
};
