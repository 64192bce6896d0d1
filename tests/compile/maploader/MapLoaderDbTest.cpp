// The send/receive map loader on SQLite and PostgreSQL over maps saved through the map objects: the map
// header, the segment usages with their occurrence chains, loop ends and qualifiers, the element usages
// with their notes, occurrence and qualifier chains and rules, the failures that stop a load, and the
// statements one load sends.
#include "compile/generator/HostMsgLog.h"
#include "compile/maploader/OldMap.h"
#include "core/EDIObject.h"
#include "core/ObjectRegistry.h"
#include "services/MessageLog.h"
#include "tests/compile/TooWideNumberMessage.h"
#include "tests/compile/maploader/MapLoaderFixture.h"
#include "tests/compile/maploader/MapRecordPrinter.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/services/MessageLogFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using maploader::Ask;
using maploader::ElementMapping;
using maploader::FieldOf;
using maploader::MapAnswer;
using maploader::MapDefinition;
using maploader::RecordAt;
using maploader::SegmentMapping;
using SU = maprec::SegmentUsageRecord;
using EU = maprec::ElementUsageRecord;

// The first occurrence of the loop LP of T15, qualified as the base HL node 1 of level code "20".
const SegmentMapping kHLLoop{
    .table = 1, .position = 100, .occurrence = 1, .path = "&H", .node = "1", .parentNode = "1", .hl03 = "20"};

std::string Blanks(std::size_t n) {
    return std::string(n, ' ');
}

// Record fields have a fixed width and no terminator, so the width must be given; reading them as
// C strings would run into the next field.
std::string Text(const char* field, std::size_t width) {
    return std::string(field, width);
}

// Gives each test a system holding the standards, and helpers that save a map through the map
// objects, load it and read the answers back as records.
class MapLoaderDbTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        // A failed ASSERT or a skip in the base SetUp only returns from that method, so it has to
        // be checked here before the database and the system are used.
        if (IsSkipped() || HasFailure())
            return;
        maploader::WriteStandards(m_db->Direct(), m_db->Qualifier());
        EDIObjectContext context{nullptr, m_system.get()};
        // This copy of the data format belongs to the test and serves to work out expected short
        // names independently of the loader.
        ASSERT_TRUE(m_format.LoadADF(&context, "SAMPLE", "ORDERS", 0));
    }

    // Drops the messages of a successful save, so that a later TakeMessages returns only what
    // loading or asking reported. A failed ASSERT here ends Save, not the test that called it.
    void Save(const MapDefinition& map) {
        ASSERT_TRUE(maploader::SaveMap(*m_system, map))
            << m_messages->AllTexts() << ::testing::PrintToString(m_messages->Ids());
        TakeMessages();
    }
    bool Load(COldMap& loader, const std::string& map) {
        // Cleared before the load, so the list holds the statements of this load and of the
        // requests that follow it, without those of the save.
        m_statements.clear();
        return loader.LoadMap(m_system.get(), map) != FALSE;
    }
    // The short name the map's data format gives the path below its prefix.
    std::string ShortName(const std::string& path) {
        std::string name;
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value.
        EXPECT_TRUE(m_format.GetShortName(m_format.GetPathPrefix() + path, name)) << path;
        return name;
    }
    // Cuts or fills the text to the width and adds the brackets the record printer writes: "ZZ" at
    // width 4 becomes "[ZZ  ]". Callers that compare a bare field take the brackets off again with
    // substr(1, width).
    static std::string Padded(const std::string& text, std::size_t width) {
        std::string padded = text.substr(0, width);
        padded.resize(width, ' ');
        return "[" + padded + "]";
    }
    // The segment usages from the sequence on, by their sequence.
    static std::map<int, SU> Usages(COldMap& loader, int from) {
        const MapAnswer answer = Ask(loader, 5, from);
        EXPECT_EQ(answer.returnCode, 0);
        std::map<int, SU> usages;
        for (int i = 0; i < answer.count; ++i) {
            const SU record = RecordAt<SU>(answer.records, std::size_t(i));
            // Sequences may have gaps, so they serve as keys and not as positions. Two records
            // with the same sequence would fall together and show up in the size checks.
            usages[record.CURSGSEQ] = record;
        }
        return usages;
    }
    // Asks for the elements of one usage and keeps the order of the answer, so element sequence n
    // stands at index n - 1. The request also makes these the elements that requests 9 and 29 are
    // answered from.
    static std::vector<EU> Elements(COldMap& loader, int sequence, const std::string& segment) {
        const MapAnswer answer = Ask(loader, 6, sequence, 0, segment);
        EXPECT_EQ(answer.returnCode, 0) << segment;
        std::vector<EU> elements;
        for (int i = 0; i < answer.count; ++i)
            elements.push_back(RecordAt<EU>(answer.records, std::size_t(i)));
        return elements;
    }

    // Holds the ORDERS data format of SAMPLE, loaded anew for each test.
    COldADF m_format;
};

TEST_P(MapLoaderDbTest, MapHeaderRecordNamesEightApplicationControlFieldsAtMost) {
    // A control row without a path keeps its name, such as &SENDER, while one with a path is
    // stored under the short name of the structure and field together.
    Save({.name = "MHDR",
          .mapType = "",
          .description = "A description of thirty chars.",
          .applControls = {{"", "&SENDER", 5}, {"ORDTRL", "QTY", 7}, {"", "&RECEIVER", 12}}});
    // The map objects always store a type: an empty one only comes from outside the client.
    Execute("UPDATE " + Qualified("EDIMAPHEAD") + " SET MAPTYPE = '' WHERE MAPID = 'MHDR'");
    COldMap loader;
    ASSERT_TRUE(Load(loader, "MHDR")) << loader.GetLoadError() << m_messages->AllTexts();
    // The last argument comes back in the record's map field, filled to 16 characters, in place of
    // the plain map name.
    const MapAnswer answer = Ask(loader, 3, 0, 0, "", "MHDR  KEY BYTES");
    ASSERT_EQ(answer.returnCode, 0);
    ASSERT_EQ(answer.count, 1);
    const auto header = RecordAt<maprec::MapHeaderRecord>(answer.records);
    // An empty map type is written as a zero byte, which the printer shows as \0, and not as a
    // blank.
    const std::string expected = "map=[MHDR  KEY BYTES ]\n"
                                 "STDID=[MS      ]\nTRNID=[T05     ]\nADFID=[ORDERS          ]\n"
                                 "MAPTYPE=[\\0]\nCOMPREQD=[Y]\nDESCRIPT=" +
                                 Padded("A description of thirty chars.", 46) +
                                 "\nentry1=" + Padded("&SENDER", 16) +
                                 "\nlength1=5\nentry2=" + Padded(ShortName("ORDTRL\\QTY"), 16) +
                                 "\nlength2=7\nentry3=" + Padded("&RECEIVER", 16) + "\nlength3=12\n";
    // Three rows were saved, so entries 4 to 8 must be blank with length 0.
    std::string blankEntries;
    for (int i = 4; i <= 8; ++i)
        blankEntries +=
            "entry" + std::to_string(i) + "=" + Padded("", 16) + "\nlength" + std::to_string(i) + "=0\n";
    EXPECT_EQ(maploader::Print(header),
              expected + blankEntries + "CMPCHK=[N]\nblanks=" + Padded("", 23) + "\n");

    // A ninth row is never read: its field, which the data format does not have, reports nothing.
    std::vector<maploader::ApplControl> nine(8, {"", "&V", 1});
    // Eight valid rows fill the record, which leaves the unknown field in ninth place.
    nine.push_back({"NOSUCH", "FIELD", 3});
    Save({.name = "MNINE", .applControls = nine});
    COldMap ninth;
    ASSERT_TRUE(Load(ninth, "MNINE"));
    const MapAnswer eight = Ask(ninth, 3, 0);
    EXPECT_EQ(eight.returnCode, 0) << m_messages->AllTexts();
    EXPECT_TRUE(TakeMessages().empty());
    // A field the data format does not have among the first eight is an incomplete structure.
    Save({.name = "MBAD", .applControls = {{"NOSUCH", "FIELD", 3}}});
    COldMap bad;
    // The load itself succeeds, because the control fields are only looked up when the header
    // record is asked for.
    ASSERT_TRUE(Load(bad, "MBAD"));
    const MapAnswer incomplete = Ask(bad, 3, 0);
    EXPECT_EQ(incomplete.returnCode, csgen::kRcRecordError);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{16749});
}

TEST_P(MapLoaderDbTest, AMapWithoutRowsGetsOneBaseRecordPerSegment) {
    // Without segment rows there is nothing to select or to chain, so the answer shows the bare
    // transaction: five segments, numbered from 1.
    Save({.name = "M05A"});
    COldMap loader;
    ASSERT_TRUE(Load(loader, "M05A")) << loader.GetLoadError() << m_messages->AllTexts();
    // No second data format is kept for this map; an envelope type F standard is the case that
    // loads one.
    EXPECT_EQ(loader.GetAdf(), nullptr);
    const std::map<int, SU> usages = Usages(loader, 1);
    ASSERT_EQ(usages.size(), 5u);
    const char* segments[] = {"ST      ", "EL1     ", "EL4     ", "REF     ", "SE      "};
    for (int s = 1; s <= 5; ++s) {
        const SU& r = usages.at(s);
        const std::string printed = maploader::Print(r);
        EXPECT_EQ(Text(r.TPTID, 16), "M05A" + Blanks(12)) << printed;
        EXPECT_EQ(r.NXTLPOCC + r.NXTSGOCC + r.FLTSGSEQ, 0) << printed;
        EXPECT_EQ(r.SELECTED, 'N') << printed;
        EXPECT_EQ(r.LASTSEG, s == 5 ? 'L' : ' ') << printed;
        EXPECT_EQ(Text(r.STDID, 8) + Text(r.SEGID, 8) + Text(r.SEQNO, 3),
                  "MS      " + std::string(segments[s - 1]) + "00" + std::to_string(s))
            << printed;
        // The fourth segment, REF, is the only one allowed more than one use.
        EXPECT_EQ(r.MAXUSE, s == 4 ? 5 : 1) << printed;
        EXPECT_EQ(Text(r.LOOPID, 8), "&0" + Blanks(6)) << printed;
        EXPECT_EQ(r.LOOPNDX, 0) << printed;
        // Both qualifier types are blank, no element is mapped and the reserved byte is blank.
        EXPECT_EQ(std::string(1, r.LPQUATYP) + r.SGQUATYP + r.GENFLAG + r.reserved, "  N ") << printed;
    }
    // Past the last usage the two requests differ: 5, which answers from a sequence on, gives an
    // empty list, while 7, which wants that one record, fails with a not-found reason.
    EXPECT_EQ(Ask(loader, 5, 6).count, 0);
    const MapAnswer none = Ask(loader, 7, 6);
    EXPECT_EQ(none.returnCode, csgen::kRcRecordError);
    EXPECT_EQ(none.reasonCode, csgen::kReasonNotFound);
    // The HL record of a usage without HL qualification: none.
    const MapAnswer noHl = Ask(loader, 29, 4, 0);
    EXPECT_EQ(noHl.returnCode, csgen::kRcRecordError);
    EXPECT_EQ(noHl.reasonCode, csgen::kReasonNotFound);
}

TEST_P(MapLoaderDbTest, ASegmentDefinedThreeTimesChainsItsExtensionsAndCarriesItsQualifiers) {
    // The three occurrences of position 40 are qualified in three ways: by occurrence number, by
    // the value "ZZ" in element 1, and by a data structure. They become types "N", "D" and "M"
    // below.
    Save({.name = "M05B",
          .segments =
              {{.table = 1, .position = 40, .occurrence = 1, .qualifyingOccurrence = 3},
               {.table = 1, .position = 40, .occurrence = 2, .qualifyingPosition = 1, .qualifier = "ZZ"},
               {.table = 1, .position = 40, .occurrence = 3, .path = "ORDTRL"}},
          .elements = {
              {.table = 1, .position = 40, .occurrence = 1, .elementPosition = 2, .path = "ORDTRL"}}});
    COldMap loader;
    ASSERT_TRUE(Load(loader, "M05B")) << loader.GetLoadError() << m_messages->AllTexts();
    std::map<int, SU> usages = Usages(loader, 1);
    ASSERT_EQ(usages.size(), 5u) << "the base records stop at the transaction's last segment";
    const SU& first = usages.at(4);
    // Sequences 1 to 5 are the base usages, so the second and third occurrence get 6 and 7 and the
    // chain runs 4, 6, 7 and ends with 0.
    EXPECT_EQ(FieldOf(first, maploader::kSegmentUsageFields, "NXTSGOCC"), "6") << maploader::Print(first);
    EXPECT_EQ(first.SELECTED, 'Y');
    // GENFLAG follows the element mappings: occurrence 1 has one, while occurrence 2, at sequence
    // 6, has none and gets "N".
    EXPECT_EQ(first.GENFLAG, 'Y');
    EXPECT_EQ(first.SGQUATYP, 'N');
    EXPECT_EQ(Text(first.SEGQUAL, 16), "3" + Blanks(15));
    EXPECT_EQ(first.LPQUATYP, ' ');

    usages = Usages(loader, 6);
    ASSERT_EQ(usages.size(), 2u);
    const SU& second = usages.at(6);
    EXPECT_EQ(second.NXTSGOCC, 7) << maploader::Print(second);
    EXPECT_EQ(second.SELECTED, 'Y');
    EXPECT_EQ(second.GENFLAG, 'N');
    EXPECT_EQ(second.SGQUATYP, 'D');
    // The qualifier of type "D" is built from the element id in eight characters, the usage
    // sequence in four digits and the element sequence in four digits: "E1", 0006, 0001.
    EXPECT_EQ(Text(second.SEGQUAL, 16), "E1      00060001");
    EXPECT_EQ(Text(second.SEQNO, 3), "004") << "an extension keeps its node's position";
    const SU& third = usages.at(7);
    EXPECT_EQ(third.NXTSGOCC, 0);
    EXPECT_EQ(third.SGQUATYP, 'M');
    EXPECT_EQ(Text(third.SEGQUAL, 16), Padded(ShortName("ORDTRL"), 16).substr(1, 16));
    EXPECT_EQ(Ask(loader, 7, 7).returnCode, 0);

    // The "D" qualification's rule: at the qualifying element, with the qualifying value, the first time the
    // usage's elements are asked for; it moves there, so the next time the element is as the map left it.
    std::vector<EU> elements = Elements(loader, 6, "REF");
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(std::string(1, elements[0].SELECTED) + elements[0].RULES, "YY");
    // This must come between the two element requests: the second one builds the elements again
    // without the rule.
    MapAnswer rule = Ask(loader, 29, 6, 1);
    ASSERT_EQ(rule.returnCode, 0);
    // The rule holds nothing but the qualifying value: length 2 and the text "ZZ". The other
    // fields are blank or 0.
    EXPECT_EQ(maploader::Print(RecordAt<maprec::RuleRecord>(rule.records)),
              "TPTID=[M05B            ]\nCURSGSEQ=6\nCURDESEQ=1\nTRNSLN=[        ]\n"
              "USREXTR=[        ]\nVALTBLN=[        ]\nDTEETD=0\nSUBSTOFF=0\nSUBSTLEN=0\n"
              "CNSTL=0\nCNSTV=" +
                  Padded("", 80) + "\nQUALLEN=2\nQUALTEXT=" + Padded("ZZ", 45) +
                  "\nACCUMS=" + Padded("", 16) + "\nreserved=[ ]\n");
    elements = Elements(loader, 6, "REF");
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(std::string(1, elements[0].SELECTED) + elements[0].RULES, "NN") << "asked for again";
    rule = Ask(loader, 29, 6, 1);
    EXPECT_EQ(rule.returnCode, 8);
    EXPECT_EQ(rule.reasonCode, csgen::kReasonNotFound);
}

TEST_P(MapLoaderDbTest, ALoopMappedAgainReservesItsBodyAndEndsIt) {
    // The loop at position 100 is mapped three times, and the segment at position 110 only inside
    // the first two occurrences, so the third shows what a loop without mapped content leaves
    // behind.
    Save({.name = "M15",
          .transaction = "T15",
          .segments = {kHLLoop,
                       {.table = 1, .position = 100, .occurrence = 2},
                       {.table = 1, .position = 100, .occurrence = 3},
                       {.table = 1,
                        .position = 110,
                        .occurrence = 1,
                        .parentTable = 1,
                        .parentPosition = 100,
                        .parentOccurrence = 1},
                       {.table = 1,
                        .position = 110,
                        .occurrence = 2,
                        .parentTable = 1,
                        .parentPosition = 100,
                        .parentOccurrence = 2}}});
    COldMap loader;
    ASSERT_TRUE(Load(loader, "M15")) << loader.GetLoadError() << m_messages->AllTexts();
    const std::map<int, SU> base = Usages(loader, 1);
    ASSERT_EQ(base.size(), 15u);
    const SU& loop = base.at(10);
    // The base usages end at 15, so the second occurrence of the loop starts at 16. The loop is
    // five segments long, which puts the third at 16 + 5 = 21.
    EXPECT_EQ(loop.NXTLPOCC, 16) << maploader::Print(loop);
    EXPECT_EQ(loop.LOOPNDX, 5);
    EXPECT_EQ(Text(loop.LOOPID, 8), "&1LP    ");
    EXPECT_EQ(loop.LPQUATYP, 'H');
    // Sequence 11 is position 110 inside the first occurrence; the segment after it is not mapped.
    EXPECT_EQ(base.at(11).SELECTED, 'Y');
    EXPECT_EQ(base.at(12).SELECTED, 'N');

    const std::map<int, SU> second = Usages(loader, 16);
    std::vector<int> sequences;
    for (const auto& [sequence, record] : second)
        sequences.push_back(sequence);
    // The second occurrence reserves 16 to 20, but only the loop start, the mapped segment and the
    // loop end get a record; 18 and 19 stay empty.
    EXPECT_EQ(sequences, (std::vector<int>{16, 17, 20}));
    EXPECT_EQ(second.at(16).NXTLPOCC, 21);
    EXPECT_EQ(second.at(17).SELECTED, 'Y');
    EXPECT_EQ(Text(second.at(17).SEGID, 8), "N1      ");
    const SU& end = second.at(20);
    // The end record is written although its segment is not mapped, "N", because "L" marks where
    // the occurrence closes.
    EXPECT_EQ(Text(end.SEGID, 8) + end.SELECTED + end.LASTSEG, "PER     NL") << maploader::Print(end);
    const std::map<int, SU> third = Usages(loader, 21);
    // Nothing is mapped inside the third occurrence, so only its start at 21 and its end at 25
    // remain.
    EXPECT_EQ(third.size(), 2u);
    EXPECT_EQ(third.count(25), 1u);
    EXPECT_EQ(third.at(25).LASTSEG, 'L');

    // With element 0, request 29 returns the HL record of a usage; with an element sequence it
    // returns that element's rule.
    const MapAnswer hl = Ask(loader, 29, 10, 0);
    ASSERT_EQ(hl.returnCode, 0);
    const auto h = RecordAt<maprec::HLRecord>(hl.records);
    // Node numbers are right-aligned in five characters. The node and its parent are both 1 for
    // this base node, so no parent level code is filled in, and the path &H appears as the field
    // that supplies the level code.
    EXPECT_EQ(maploader::Print(h),
              "map=[M15             ]\nCURSGSEQ=10\nzero=0\nblanks1=" + Padded("", 24) +
                  "\nzero1=0\nzero2=0\nzero3=0\nzero4=0\nparentNode=[    1]\nnode=[    1]\n"
                  "hl03=[20]\nparentHl03=[  ]\nhl03Field=" +
                  Padded("&H", 16) + "\nhlFieldHl03=" + Padded("", 16) +
                  "\nhlFieldParentHl03=" + Padded("", 16) + "\nblanks2=" + Padded("", 18) +
                  "\nzeroLength=0\nblanks3=" + Padded("", 62) + "\n");
    // The second occurrence of the same loop has no HL qualification of its own and does not
    // inherit that of the first.
    const MapAnswer noHl = Ask(loader, 29, 16, 0);
    EXPECT_EQ(noHl.returnCode, csgen::kRcRecordError);
    EXPECT_EQ(noHl.reasonCode, csgen::kReasonNotFound);
}

TEST_P(MapLoaderDbTest, AnEnvelopeTypeFStandardLoadsTheSecondDataFormat) {
    // The map differs from the plain ones only in its standard, so the extra data format can only
    // come from the envelope type.
    Save({.name = "MF05", .standard = maploader::kEnvelopeF});
    COldMap loader;
    ASSERT_TRUE(Load(loader, "MF05")) << loader.GetLoadError() << m_messages->AllTexts();
    ASSERT_NE(loader.GetAdf(), nullptr);
    EXPECT_EQ(loader.GetAdf()->GetAdfName(), "ORDERS");
}

TEST_P(MapLoaderDbTest, LoadsThatFail) {
    // A qualifying structure the data format does not have.
    Save({.name = "MQX", .segments = {{.table = 1, .position = 40, .occurrence = 1, .path = "NOSUCH"}}});
    COldMap missing;
    EXPECT_FALSE(Load(missing, "MQX"));
    EXPECT_EQ(missing.GetLoadError(), COldMap::kErrorQualifierNotFound);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15881});
    // The message has to give the full path with the format's prefix, and the table and position
    // of the segment, so that the mapping can be found.
    EXPECT_NE(m_messages->TextOf(15881).find("\"" + m_format.GetPathPrefix() + "NOSUCH\""), std::string::npos)
        << m_messages->TextOf(15881);
    EXPECT_NE(m_messages->TextOf(15881).find("\"REF\" segment in table 1 at position 40"), std::string::npos);

    // A "D" qualification by the element of sequence 10,000: four digits cannot name it.
    maploader::WriteWideComposite(m_db->Direct(), m_db->Qualifier());
    // A composite takes a sequence of its own before its components, so component 9999 of the
    // composite at position 1 gets 1 + 9999 = 10,000, one more than the four digits of the
    // qualifier can hold.
    Save({.name = "MWIDE",
          .transaction = "TBG",
          .segments = {{.table = 1,
                        .position = 20,
                        .occurrence = 1,
                        .qualifyingPosition = 1,
                        .qualifyingSubPosition = 9999,
                        .qualifier = "X"}}});
    COldMap tooFar;
    EXPECT_FALSE(Load(tooFar, "MWIDE"));
    EXPECT_EQ(tooFar.GetLoadError(), COldMap::kErrorStep);
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15883});
    EXPECT_EQ(Ask(tooFar, 7, 2).reasonCode, csgen::kReasonNotFound) << "no record written";

    COldMap unknown;
    EXPECT_FALSE(Load(unknown, "NOMAP"));
    // An unknown map name is told apart from a load that broke off by its own error code.
    EXPECT_EQ(unknown.GetLoadError(), csgen::kErrorNotFound);

    // Cancel in the status window ends the walk without a message.
    Save({.name = "M05A"});
    CMessageLog log;
    log.SetStore(m_messages.get());
    log.SetStatusWindowFactory(
        []() -> std::unique_ptr<IExecStatusWindow> { return std::make_unique<FakeStatusWindow>(); });
    // This can still return early without harm, as the global log has not been replaced yet.
    ASSERT_TRUE(log.Open());
    CMessageLog& previous = GetMessageLog();
    SetMessageLog(&log);
    log.BeginStatusOutput();
    // The cancel is set before the load starts, so the walk finds it right away. It has to follow
    // BeginStatusOutput, which opens the status output it refers to.
    log.CancelStatus();
    COldMap cancelled;
    EXPECT_FALSE(Load(cancelled, "M05A"));
    EXPECT_EQ(cancelled.GetLoadError(), COldMap::kErrorCancelled);
    EXPECT_TRUE(TakeMessages().empty());
    log.EndStatusOutput();
    // The log is a local object, so the global one must be put back before the test ends, or later
    // tests would use a destroyed log.
    SetMessageLog(&previous);
}

// The host reads a segment's qualifying occurrence and HL node numbers back into 16 bits: a stored number
// past them stops the load with a message naming the row, the column and the number, and nothing is kept; the
// map loads again once the number is back.
TEST_P(MapLoaderDbTest, ASegmentNumberTooWideForItsHostFieldStopsTheLoad) {
    // Each row saves a valid map and then raises one column past the largest signed 16-bit number,
    // 32767. Cut to 16 bits, 40000 would turn into -25536. The key is the map, table, position and
    // occurrence that the message must name.
    const struct {
        const char* map;
        const char* column;
        const char* number;
        const char* transaction;
        SegmentMapping segment;
        const char* key;
    } cases[] = {
        {"MQO",
         "QUALOCCURNO",
         "40000",
         "T05",
         {.table = 1, .position = 40, .occurrence = 1, .qualifyingOccurrence = 3},
         "MQO 1 40 1"},
        {"MHN", "HLNODENO", "40000", "T15", kHLLoop, "MHN 1 100 1"},
        {"MHP", "HLPARENTNODENO", "100000", "T15", kHLLoop, "MHP 1 100 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        Save({.name = c.map, .transaction = c.transaction, .segments = {c.segment}});
        // The number that was saved is remembered, so that the same row can be made valid again
        // below.
        const std::string stored = Query("SELECT " + std::string(c.column) + " FROM " +
                                         Qualified("EDIMAPSEG") + " WHERE MAPID = '" + c.map + "'")
                                       .at(0)
                                       .at(0);
        // Changes the column directly in the table, so the number does not have to pass through
        // the map objects.
        const auto store = [&](const std::string& number) {
            Execute("UPDATE " + Qualified("EDIMAPSEG") + " SET " + c.column + " = " + number +
                    " WHERE MAPID = '" + c.map + "'");
        };
        store(c.number);
        COldMap wide;
        EXPECT_FALSE(Load(wide, c.map));
        EXPECT_EQ(TakeMessages(), std::vector<UINT>{15884});
        const std::string expected =
            TooWideNumberMessage(c.number, "\"" + std::string(c.column) + "\" in " +
                                               GetObjectDisplayName(5502) + " \"" + c.key + "\"");
        EXPECT_NE(m_messages->AllTexts().find(expected), std::string::npos) << m_messages->AllTexts();
        // Request 5 from sequence 1 would return every usage, so a count of 0 shows that not even
        // the segments before the bad row were kept.
        EXPECT_EQ(Ask(wide, 5, 1).count, 0) << "nothing of a failed load is kept";

        store(stored);
        // A new loader on the corrected row shows that the number alone stopped the load.
        COldMap restored;
        EXPECT_TRUE(Load(restored, c.map)) << restored.GetLoadError() << m_messages->AllTexts();
    }
}

TEST_P(MapLoaderDbTest, ElementUsagesNumberCompositesAndPairNotesByOrder) {
    Save({.name = "M05E"});
    COldMap loader;
    ASSERT_TRUE(Load(loader, "M05E")) << loader.GetLoadError() << m_messages->AllTexts();
    const std::vector<EU> el1 = Elements(loader, 2, "EL1");
    // The nine records come from only four positions: C3 is followed by its components K1 to K3
    // and C2 by K4 and K5, each with a sequence of its own.
    ASSERT_EQ(el1.size(), 9u);
    struct Expected {
        const char* id;
        std::int16_t repeat;
        char required;
        const char* type;
    };
    // Components carry -1 where elements and composites have a repeat count, and the type fills
    // two characters, so "R" is followed by a blank.
    const Expected expected[] = {{"E1", 1, 'M', "ID"},  {"C3", 1, 'O', "CD"},  {"K1", -1, 'M', "AN"},
                                 {"K2", -1, 'O', "AN"}, {"K3", -1, 'O', "AN"}, {"E3", 2, 'O', "N0"},
                                 {"C2", 1, 'O', "CD"},  {"K4", -1, 'M', "ID"}, {"K5", -1, 'O', "R "}};
    for (std::size_t i = 0; i < el1.size(); ++i) {
        const EU& e = el1[i];
        const std::string printed = maploader::Print(e);
        EXPECT_EQ(e.CURSGSEQ, 2) << printed;
        EXPECT_EQ(e.CURDESEQ, int(i) + 1) << printed;
        // SEQNO equals the element sequence here because no element is mapped twice; an extension
        // keeps the SEQNO of its base.
        EXPECT_EQ(e.SEQNO, int(i) + 1) << printed;
        EXPECT_EQ(Text(e.DEID, 8), Padded(expected[i].id, 8).substr(1, 8)) << printed;
        EXPECT_EQ(e.DEREP, expected[i].repeat) << printed;
        EXPECT_EQ(e.DEREQ, expected[i].required) << printed;
        EXPECT_EQ(Text(e.DETYPE, 2), expected[i].type) << printed;
        EXPECT_EQ(std::string(1, e.SELECTED) + e.RULES + e.LASTDE, i == 8 ? "NNL" : "NN ") << printed;
        EXPECT_EQ(e.NXTDEOCC + e.QUADEOCC + e.QUADESEQ, 0) << printed;
    }
    // The note over positions 1-4 names the element sequences of those positions.
    EXPECT_EQ(el1[0].DEREL, 'P');
    // Positions 1 to 4 are E1, C3, E3 and C2. The three components of C3 move E3 to sequence 6 and
    // C2 to 7, so the note reads 1, 2, 6, 7, and a 0 follows the last number.
    EXPECT_EQ((std::vector<int>(el1[0].DERNO, el1[0].DERNO + 5)), (std::vector<int>{1, 2, 6, 7, 0}));
    EXPECT_EQ(el1[1].DEREL, ' ');

    const std::vector<EU> el4 = Elements(loader, 3, "EL4");
    ASSERT_EQ(el4.size(), 4u);
    // Two notes on one segment land on different elements, "R" on the first and "C" on the second;
    // the others stay blank.
    EXPECT_EQ(std::string(1, el4[0].DEREL) + el4[1].DEREL + el4[2].DEREL + el4[3].DEREL, "RC  ");
    EXPECT_EQ(el4[0].DERNO[0], 3);
    EXPECT_EQ(el4[1].DERNO[1], 2);
    EXPECT_EQ(el4[2].DERNO[0] + el4[3].DERNO[0], 0);
    EXPECT_EQ(el4[3].DEREQ, '\0') << "an empty requirement";
    // The elements of the segment asked for last answer the element services.
    const MapAnswer one = Ask(loader, 9, 3, 4);
    ASSERT_EQ(one.returnCode, 0);
    EXPECT_EQ(Text(RecordAt<EU>(one.records).DEID, 8), "E4      ");
    // EL4 has four elements, so sequence 5 is the first that does not exist.
    EXPECT_EQ(Ask(loader, 9, 3, 5).reasonCode, csgen::kReasonNotFound);
    EXPECT_EQ(Ask(loader, 29, 3, 1).reasonCode, csgen::kReasonNotFound) << "no rule";
}

TEST_P(MapLoaderDbTest, ElementsMappedAgainChainTheirOccurrencesByQualifier) {
    const ElementMapping el4{
        .table = 1, .position = 30, .occurrence = 1, .elementPosition = 2, .path = "ORDTRL", .field = "QTY"};
    const ElementMapping ref{
        .table = 1, .position = 40, .occurrence = 1, .elementPosition = 2, .qualifyingPosition = 1};
    std::vector<ElementMapping> elements;
    // Maps the same element three times, told apart only by the mapping occurrence and without a
    // qualifier.
    for (int n = 1; n <= 3; ++n) {
        ElementMapping e = el4;
        e.mappingOccurrence = n;
        elements.push_back(e);
    }
    elements.push_back({.table = 1, .position = 30, .occurrence = 1, .elementPosition = 1, .path = "ORDTRL"});
    int n = 0;
    // The value "A" comes twice, so the four mappings cover both kinds of link: another occurrence
    // of the same value, and the first occurrence of a different one.
    for (const char* value : {"A", "B", "A", "C"}) {
        ElementMapping e = ref;
        e.mappingOccurrence = ++n;
        e.qualifier = value;
        elements.push_back(e);
    }
    Save({.name = "M05Q",
          .segments = {{.table = 1, .position = 30, .occurrence = 1},
                       {.table = 1, .position = 40, .occurrence = 1}},
          .elements = elements});
    COldMap loader;
    ASSERT_TRUE(Load(loader, "M05Q")) << loader.GetLoadError() << m_messages->AllTexts();

    // Unqualified: base -> second -> third through NXTDEOCC, the extensions last and marked.
    const std::vector<EU> el4Usages = Elements(loader, 3, "EL4");
    // Four base elements plus one extension for each of the two repeated mappings.
    ASSERT_EQ(el4Usages.size(), 6u);
    // Sequences start at 1 and vector indexes at 0.
    const auto at = [](const std::vector<EU>& usages, int sequence) -> const EU& {
        return usages[std::size_t(sequence - 1)];
    };
    EXPECT_EQ(at(el4Usages, 2).NXTDEOCC, 5) << maploader::Print(at(el4Usages, 2));
    EXPECT_EQ(at(el4Usages, 5).NXTDEOCC, 6);
    EXPECT_EQ(at(el4Usages, 6).NXTDEOCC, 0);
    for (const int sequence : {5, 6}) {
        const EU& e = at(el4Usages, sequence);
        // Every extension is marked "L", not just the last one, and repeats the id and SEQNO of
        // the element it extends.
        EXPECT_EQ(std::string(1, e.SELECTED) + e.LASTDE + Text(e.DEID, 2), "YLE2") << maploader::Print(e);
        EXPECT_EQ(e.SEQNO, 2);
        EXPECT_EQ(Text(e.FLDSTRN, 16), Padded(ShortName("ORDTRL\\QTY"), 16).substr(1, 16));
    }
    // A mapping without rule columns: selected, with the structure's name, and no rule.
    const EU& plain = at(el4Usages, 1);
    EXPECT_EQ(std::string(1, plain.SELECTED) + plain.RULES, "YN");
    // Without a field, the structure's short name goes to STRID and FLDSTRN stays blank.
    EXPECT_EQ(Text(plain.STRID, 16), Padded(ShortName("ORDTRL"), 16).substr(1, 16));
    EXPECT_EQ(Text(plain.FLDSTRN, 16), Blanks(16));

    // Qualified "A", "B", "A", "C": B hangs on the base's QUADEOCC, the second A on its NXTDEOCC, C on B's
    // QUADEOCC; all of them name element 1 as their qualifier.
    const std::vector<EU> refUsages = Elements(loader, 4, "REF");
    // REF has two base elements, and the mappings after the first "A" add three more, at sequences
    // 3 to 5.
    ASSERT_EQ(refUsages.size(), 5u);
    struct Link {
        int sequence;
        int next;
        int otherValue;
        const char* value;
    };
    // From sequence 2, QUADEOCC leads to 3 for "B" and from there to 5 for "C", while NXTDEOCC
    // leads to 4 for the second "A". A 0 ends either chain.
    for (const Link link : {Link{2, 4, 3, "A"}, Link{3, 0, 5, "B"}, Link{4, 0, 0, "A"}, Link{5, 0, 0, "C"}}) {
        const EU& e = at(refUsages, link.sequence);
        EXPECT_EQ(e.NXTDEOCC, link.next) << maploader::Print(e);
        EXPECT_EQ(e.QUADEOCC, link.otherValue) << maploader::Print(e);
        EXPECT_EQ(e.QUADESEQ, 1) << maploader::Print(e);
        EXPECT_EQ(e.RULES, 'Y');
        const MapAnswer rule = Ask(loader, 29, 4, link.sequence);
        ASSERT_EQ(rule.returnCode, 0);
        const auto r = RecordAt<maprec::RuleRecord>(rule.records);
        EXPECT_EQ(r.QUALLEN, 1);
        // Reads one character more than the value, to see that the field is filled with blanks
        // behind it.
        EXPECT_EQ(Text(r.QUALTEXT, 2), std::string(link.value) + " ");
    }
    // Element 1 supplies the qualifying value and is not qualified itself.
    EXPECT_EQ(at(refUsages, 1).QUADESEQ, 0);
}

TEST_P(MapLoaderDbTest, AnElementMappedToAnUnknownStructureFailsItsSegment) {
    Save({.name = "M05U",
          .segments = {{.table = 1, .position = 30, .occurrence = 1}},
          .elements = {
              {.table = 1, .position = 30, .occurrence = 1, .elementPosition = 1, .path = "NOSUCH"}}});
    COldMap loader;
    // The load does not look at element mappings, so the unknown structure only shows when the
    // elements of this segment are asked for.
    ASSERT_TRUE(Load(loader, "M05U")) << loader.GetLoadError() << m_messages->AllTexts();
    const MapAnswer failed = Ask(loader, 6, 3, 0, "EL4");
    EXPECT_EQ(failed.returnCode, csgen::kRcRecordError);
    EXPECT_EQ(failed.count, 0);
    // Asking for a single element after the failure must find nothing, or a half-built list would
    // answer as if it were complete.
    EXPECT_EQ(Ask(loader, 9, 3, 1).reasonCode, csgen::kReasonNotFound)
        << "nothing of the failed build is kept";
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{15882});
    EXPECT_NE(m_messages->TextOf(15882).find("\"EL4\" segment in table 1 at position 30"), std::string::npos)
        << m_messages->TextOf(15882);
}

TEST_P(MapLoaderDbTest, OneLoadAndEveryElementRequestReadEachTableOnce) {
    // Mapping all four elements of EL4 would reveal a statement sent per element, as the two
    // occurrences of REF would reveal one per usage.
    std::vector<ElementMapping> elements;
    for (int position = 1; position <= 4; ++position)
        elements.push_back({.table = 1, .position = 30, .occurrence = 1, .elementPosition = position});
    Save({.name = "M05S",
          .segments = {{.table = 1, .position = 30, .occurrence = 1},
                       {.table = 1, .position = 40, .occurrence = 1},
                       {.table = 1, .position = 40, .occurrence = 2}},
          .elements = elements});
    COldMap loader;
    ASSERT_TRUE(Load(loader, "M05S")) << loader.GetLoadError() << m_messages->AllTexts();
    const std::map<int, SU> usages = Usages(loader, 1);
    for (const auto& [sequence, record] : usages)
        EXPECT_EQ(Ask(loader, 6, sequence, 0, Text(record.SEGID, 8)).returnCode, 0) << sequence;
    // Sequence 6 is the second occurrence of REF, which the loop above leaves out if the base
    // usages end at 5.
    EXPECT_EQ(Ask(loader, 6, 6, 0, "REF").returnCode, 0);
    std::map<std::string, int> perTable;
    // The list was cleared when the load began, so it covers the load and all element requests,
    // but not the save.
    for (const std::string& statement : m_statements) {
        if (!statement.starts_with("SELECT"))
            continue;
        // Steps over the six characters of " FROM " to the table name, which ends at the next
        // blank.
        const std::size_t from = statement.find(" FROM ") + 6;
        std::string table = statement.substr(from, statement.find(' ', from) - from);
        // Drops a schema in front of the name. Without a dot, rfind returns npos, and npos + 1
        // wraps to 0, which keeps the whole name.
        table = table.substr(table.rfind('.') + 1);
        ++perTable[table];
    }
    // Exactly one read per table: 0 would mean the table was not used, more that rows are fetched
    // again for a segment or an element.
    for (const char* table : {"EDIMAPHEAD", "EDIMAPAPPLCNTL", "EDIMAPSEG", "EDIMAPELE", "EDISTDSGD",
                              "EDISTDSGN", "EDISTDDED", "EDISTDDEH"})
        EXPECT_EQ(perTable[table], 1) << table << " " << ::testing::PrintToString(perTable);
}

// The TEST_P bodies above are only patterns until the suite is instantiated with its parameters,
// so this line is what makes them run.
DATAFORMAT_DB_TEST_SUITE(MapLoaderDbTest);

} // namespace
