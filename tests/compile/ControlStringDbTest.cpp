// The control-string kinds on a defined system: deleting a map's control string removes its header and
// detail rows and marks its map to be compiled in one save, or changes nothing when the map is held
// elsewhere; each kind names the editor that compiles it.
#include "compile/ControlStringObject.h"
#include "compile/EnvelopeCtlStrObj.h"
#include "core/ObjectFactory.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/support/FixtureRows.h"
#include "tests/support/LoadedObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kMapControlString = 701;
constexpr int kEnvelopeControlString = 704;
constexpr UINT kHeldByOther = 11661;

class ControlStringDbTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        for (const char* map : {"M1", "M2"}) {
            Execute("INSERT INTO " + Qualified("EDIMAPHEAD") +
                    " (MAPID, LOGLOCK, DESCRIPT, STDID, TRNID, DICTIONARYNAME, ADFID, MAPTYPE, MAPBASE, "
                    "COMPREQD) VALUES (" +
                    SqlText(map) + ", '', 'Map', 'X12V4010', '850', 'SAMPLE', 'ORDERS', 'S', 'S', 'N')");
            Execute("INSERT INTO " + Qualified("EDIMAPCSTHDR") + " (MAPID, GENDATE, GENTIME) VALUES (" +
                    SqlText(map) + ", '20260101', '1200')");
            for (int line = 1; line <= 2; ++line)
                Execute("INSERT INTO " + Qualified("EDIMAPCSTDET") +
                        " (MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE) VALUES (" +
                        SqlText(map) + ", '20260101', '1200', 44, " + std::to_string(line) + ", '0', 'MP')");
        }
    }

    BOOL Delete(const std::string& map) {
        auto manager = LoadFirstObject(*m_system, kMapControlString, {map});
        return manager && manager->GetObject()->Delete(TRUE, nullptr);
    }

    // MAPID of the header and detail rows, COMPREQD and LOGLOCK of the map headers.
    TextRows Stored() {
        TextRows rows = Query("SELECT 'HDR', MAPID FROM " + Qualified("EDIMAPCSTHDR") + " ORDER BY MAPID");
        for (auto& row :
             Query("SELECT 'DET', MAPID FROM " + Qualified("EDIMAPCSTDET") + " ORDER BY MAPID, CSLINUM"))
            rows.push_back(row);
        for (auto& row :
             Query("SELECT MAPID, COMPREQD, LOGLOCK FROM " + Qualified("EDIMAPHEAD") + " ORDER BY MAPID"))
            rows.push_back(row);
        return rows;
    }
};

// The compile mark "1" is stored as "Y" through the column's display exit.
TEST_P(ControlStringDbTest, DeletingAControlStringTakesItsRowsAndMarksItsMapToBeCompiled) {
    ASSERT_TRUE(Delete("M1")) << m_messages->AllTexts();
    EXPECT_EQ(Stored(),
              (TextRows{{"HDR", "M2"}, {"DET", "M2"}, {"DET", "M2"}, {"M1", "Y", ""}, {"M2", "N", ""}}));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{});
}

TEST_P(ControlStringDbTest, AMapHeldElsewhereStopsTheDeleteWithNothingChanged) {
    Execute("UPDATE " + Qualified("EDIMAPHEAD") + " SET LOGLOCK = 'SOMEONE' WHERE MAPID = 'M1'");
    const TextRows before = Stored();
    TakeMessages();
    EXPECT_FALSE(Delete("M1"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{kHeldByOther}) << m_messages->AllTexts();
    EXPECT_EQ(Stored(), before);
}

TEST_P(ControlStringDbTest, EachKindNamesTheEditorThatCompilesIt) {
    std::unique_ptr<CEDIObject> map(CreateEDIObject(kMapControlString));
    ASSERT_NE(dynamic_cast<CControlStringObject*>(map.get()), nullptr);
    EXPECT_EQ(map->GetCompileObjectType(), 500);
    std::unique_ptr<CEDIObject> envelope(CreateEDIObject(kEnvelopeControlString));
    ASSERT_NE(dynamic_cast<CEnvelopeCtlStrObj*>(envelope.get()), nullptr);
    EXPECT_EQ(envelope->GetCompileObjectType(), 305);
}

DATAFORMAT_DB_TEST_SUITE(ControlStringDbTest);

} // namespace
