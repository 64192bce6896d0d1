// The data-format loaders: the short records with their unique 16-character names, the long records with
// the members' own names, the header record, the answers to record requests and the loads that fail.
#include "compile/generator/DataFormatRecords.h"
#include "compile/generator/ServiceDispatcher.h"
#include "core/EDIObject.h"
#include "dataformat/DTADF.h"
#include "dataformat/OldADF.h"
#include "tests/dataformat/DataFormatDbFixture.h"
#include "tests/dataformat/HostRecordPrint.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

// The tests store a format with long and repeated names, load it through COldADF for short records
// or CDTADF for long ones, and ask for its records as the generator does. A request is a
// fixed-offset parameter block, and the answer is written into a caller's area after its first 16
// bytes, then printed by a host layout. The loader class, the last argument of LoadADF, the
// block's list width and the area size all have to agree on the form. The last test sends the same
// requests through the service dispatcher.
constexpr const char* kDict = DataFormatFixture::kSampleDictionary;
// Exactly 16 characters, so it fills the name field of a request without padding and is not cut in
// the short form.
constexpr const char* kFormat = "FORMAT16CHARSXYZ";

// A request's parameter block: the format name at 16, the list name at 32 and the sequence number after it.
std::string Parameters(const std::string& list, const std::string& seq, bool longForm) {
    // The list name's width moves the sequence number: it starts at 48 in the short form and at 62
    // in the long one, giving blocks of 51 and 65 bytes.
    const std::size_t listWidth = longForm ? 30 : 16;
    std::string block(32 + listWidth + 3, '\0');
    // The format name is padded with blanks, while unused bytes of the list name and sequence stay
    // NUL. The loader therefore has to accept a list name that ends at a NUL.
    block.replace(16, 16, std::string(kFormat).append(16, ' ').substr(0, 16));
    block.replace(32, list.size(), list);
    block.replace(32 + listWidth, seq.size(), seq);
    return block;
}

class ADFLoaderTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // The system comes from the base SetUp, so it can be taken only after the check above.
        m_context.system = m_system.get();
        DataFormatFixture& w = Writer();
        const std::string raw = DataFormatFixture::kRawIds;
        w.Field(kDict, "F1", "CH", 5);
        w.Field(kDict, "F2", "NU", 3);
        // Its first 16 characters, "CUSTOMER-ADDRESS", are also those of CUSTOMER-ADDRESS-REC, so
        // the two collide once names are cut for the short form.
        w.Field(kDict, "CUSTOMER-ADDRESS-FLD", "AN", 30);
        w.Structure(kDict, "S1");
        w.Member(5204, kDict, "S1", 1, "F2", "FIELD");
        w.Record(kDict, "HEADER-RECORD-LONGNAME", raw, "01");
        w.Member(5203, kDict, "HEADER-RECORD-LONGNAME", 1, "F1", "FIELD");
        w.Member(5203, kDict, "HEADER-RECORD-LONGNAME", 2, "CUSTOMER-ADDRESS-FLD", "FIELD");
        w.Member(5203, kDict, "HEADER-RECORD-LONGNAME", 3, "S1", "STRUCT", 2);
        w.Record(kDict, "CUSTOMER-ADDRESS-REC", raw, "02");
        w.Member(5203, kDict, "CUSTOMER-ADDRESS-REC", 1, "F1", "FIELD");
        // S1 is placed here with Max Use 3 and in the header record with 2, so a list per placing
        // can be told from a list per name.
        w.Member(5203, kDict, "CUSTOMER-ADDRESS-REC", 2, "S1", "STRUCT", 3);
        w.Record(kDict, "DET", raw, "03");
        w.Member(5203, kDict, "DET", 1, "F2", "FIELD");
        w.Loop(kDict, "LOOPA", raw);
        w.Member(5202, kDict, "LOOPA", 1, "DET", "REC");
        w.Member(5202, kDict, "LOOPA", 2, "CUSTOMER-ADDRESS-REC", "REC", 4);
        w.Loop(kDict, "LOOPB", raw);
        // DET is the first record of both loops, which makes its name and its field's repeat in
        // the short form.
        w.Member(5202, kDict, "LOOPB", 1, "DET", "REC");
        w.Format(kDict, kFormat, raw);
        w.Member(5201, kDict, kFormat, 1, "HEADER-RECORD-LONGNAME", "REC");
        w.Member(5201, kDict, kFormat, 2, "LOOPA", "LOOP", 5);
        w.Member(5201, kDict, kFormat, 3, "LOOPB", "LOOP", 7);
        // Makes this placing of S1 depend on F1. The long form reports that name with count 1, the
        // short form keeps the stored 3.
        Execute("UPDATE " + Qualified("EDIADFRECMEM") +
                " SET OCCURSDEPNAME = 'F1' WHERE RECORDNAME = 'CUSTOMER-ADDRESS-REC' AND MEMBERNAME = 'S1'");
        Execute("UPDATE " + Qualified("EDIADFHEADER") +
                " SET TRADPARTIDFLD = 'TRADING-PARTNER-FIELD-30-CHARS', BEGRECID = 'HEADER-RECORD-LONGNAME', "
                "ENDRECID = 'DET', GENRTCDE = 'ROUTE', INTSNDQ = 'ZZ', EDITPID = 'PARTNER', CMDELIM = 'Y', "
                "RECDELIM = '~', UNICODE = '37', TXTDELIM = '\"', TXTQUAL = 'QUOTES' WHERE ADFNAME = '" +
                std::string(kFormat) + "'");
        // Discards messages raised so far, so that a test sees those of its own loads.
        TakeMessages();
    }

    // Every entry of the list from "000" to the end, one line each, from the entry name on.
    static std::string List(const COldADF& loader, const std::string& list, bool longForm) {
        const HostLayout& layout = longForm ? LongEntryLayout() : ShortEntryLayout();
        const std::size_t size = longForm ? 114 : 56;
        std::string out;
        // The loop ends at the first status other than found. An unknown list therefore gives an
        // empty string, just as a list without entries would.
        for (int seq = 0;; ++seq) {
            char digits[4];
            std::snprintf(digits, sizeof digits, "%03d", seq);
            // The first 16 bytes belong to the caller and are skipped when printing. The blank
            // fill keeps stray NULs out of the output.
            std::vector<char> area(16 + size, ' ');
            if (loader.rtdrsse(Parameters(list, digits, longForm), area) != ADFRecordStatus::found)
                return out;
            // The 4 skips the leading fields adf, list, seq and blank, which repeat from entry to
            // entry or follow from the request.
            out += PrintHostRecord(layout, std::span(area).subspan(16), " ", 4) + "\n";
        }
    }

    EDIObjectContext m_context{nullptr, nullptr};
};

TEST_P(ADFLoaderTest, TheShortFormGivesEveryListAndFieldAUniqueShortName) {
    COldADF loader;
    ASSERT_TRUE(loader.LoadADF(&m_context, kDict, kFormat, 0));
    const struct {
        const char* list;
        const char* entries;
    } lists[] = {
        {kFormat, "name=[] tag=[SH] count=1 \n"
                  "name=[HEADER-RECORD-LO] tag=[ST] count=0 \n"
                  "name=[DET] tag=[ST] count=0 \n"
                  "name=[DET1] tag=[ST] count=0 \n"},
        {"HEADER-RECORD-LO", "name=[01] tag=[SH] count=1 \n"
                             "name=[F1] tag=[CH] count=5 \n"
                             "name=[CUSTOMER-ADDRESS] tag=[AN] count=30 \n"
                             "name=[S1] tag=[ST] count=1 \n"},
        {"S1", "name=[] tag=[SH] count=2 \n"
               "name=[F2] tag=[NU] count=3 \n"},
        // The loop stands for its first record: the record's ID, the loop's Max Use.
        {"DET", "name=[03] tag=[SH] count=5 \n"
                "name=[F21] tag=[NU] count=3 \n"
                "name=[CUSTOMER-ADDRES1] tag=[ST] count=0 \n"},
        {"CUSTOMER-ADDRES1", "name=[02] tag=[SH] count=4 \n"
                             "name=[F11] tag=[CH] count=5 \n"
                             "name=[S11] tag=[ST] count=1 \n"},
        {"S11", "name=[] tag=[SH] count=3 \n"
                "name=[F22] tag=[NU] count=3 \n"},
        {"DET1", "name=[03] tag=[SH] count=7 \n"
                 "name=[F23] tag=[NU] count=3 \n"},
        {"LOOPA", ""},
        {"F21", ""},
    };
    for (const auto& list : lists)
        EXPECT_EQ(List(loader, list.list, false), list.entries) << list.list;
    EXPECT_EQ(loader.GetPathPrefix(), "\\FORMAT16CHARSXYZ\\");
    std::string name;
    // The path uses the members' own names and includes the loop, although the loop has no short
    // list. That is what tells this F2 from the one under LOOPA, which is F21.
    EXPECT_TRUE(loader.GetShortName("\\FORMAT16CHARSXYZ\\LOOPB\\DET\\F2", name));
    EXPECT_EQ(name, "F23");
    EXPECT_FALSE(loader.GetShortName("", name));
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_P(ADFLoaderTest, TheLongFormKeepsTheMembersOwnNamesAndTheLastListOfAName) {
    CDTADF loader;
    ASSERT_TRUE(loader.LoadADF(&m_context, kDict, kFormat, 1));
    const struct {
        const char* list;
        const char* entries;
    } lists[] = {
        {kFormat, "name=[] odo=[] tag=[SH] count=1 \n"
                  "name=[HEADER-RECORD-LONGNAME] odo=[] tag=[ST] count=0 \n"
                  "name=[LOOPA] odo=[] tag=[ST] count=0 \n"
                  "name=[LOOPB] odo=[] tag=[ST] count=0 \n"},
        {"HEADER-RECORD-LONGNAME", "name=[01] odo=[] tag=[SH] count=1 \n"
                                   "name=[F1] odo=[] tag=[CH] count=5 \n"
                                   "name=[CUSTOMER-ADDRESS-FLD] odo=[] tag=[AN] count=30 \n"
                                   "name=[S1] odo=[] tag=[ST] count=1 \n"},
        // The structure's later placing, with an occurs-depending-on name: count 1.
        {"S1", "name=[] odo=[F1] tag=[SH] count=1 \n"
               "name=[F2] odo=[] tag=[NU] count=3 \n"},
        {"LOOPA", "name=[] odo=[] tag=[SH] count=5 \n"
                  "name=[DET] odo=[] tag=[ST] count=0 \n"
                  "name=[CUSTOMER-ADDRESS-REC] odo=[] tag=[ST] count=0 \n"},
        {"DET", "name=[03] odo=[] tag=[SH] count=1 \n"
                "name=[F2] odo=[] tag=[NU] count=3 \n"},
        {"CUSTOMER-ADDRESS-REC", "name=[02] odo=[] tag=[SH] count=4 \n"
                                 "name=[F1] odo=[] tag=[CH] count=5 \n"
                                 "name=[S1] odo=[] tag=[ST] count=1 \n"},
        {"LOOPB", "name=[] odo=[] tag=[SH] count=7 \n"
                  "name=[DET] odo=[] tag=[ST] count=0 \n"},
    };
    for (const auto& list : lists)
        EXPECT_EQ(List(loader, list.list, true), list.entries) << list.list;
}

TEST_P(ADFLoaderTest, TheHeaderRecordCarriesTheFormatsColumnsAndTheRequestsName) {
    COldADF shortLoader;
    CDTADF longLoader;
    ASSERT_TRUE(shortLoader.LoadADF(&m_context, kDict, kFormat, 0));
    ASSERT_TRUE(longLoader.LoadADF(&m_context, kDict, kFormat, 1));
    // Sizes exclude the caller's 16 bytes. The same stored columns are expected in both forms, cut
    // to 16 characters in the short one: the 30-character partner field becomes
    // "TRADING-PARTNER-".
    const struct {
        const COldADF& loader;
        const HostLayout& layout;
        std::size_t size;
        const char* tradingPartner;
        const char* beginning;
    } forms[] = {
        {shortLoader, ShortHeaderLayout(), 352, "TRADING-PARTNER-", "HEADER-RECORD-LO"},
        {longLoader, LongHeaderLayout(), 508, "TRADING-PARTNER-FIELD-30-CHARS", "HEADER-RECORD-LONGNAME"},
    };
    for (const auto& form : forms) {
        // The '#' fill shows which bytes the loader wrote.
        std::vector<char> area(16 + form.size, '#');
        std::string parameters = Parameters("", "", form.size == 508);
        // The length is given because the literal contains NULs: 9 letters and 7 NULs make 16. The
        // request is still answered, so the name is echoed from the request and not compared with
        // the loaded format.
        parameters.replace(16, 16, "OTHERNAME\0\0\0\0\0\0\0", 16);
        ASSERT_EQ(form.loader.rtdrsfd(parameters, area), ADFRecordStatus::found);
        EXPECT_EQ(std::string(area.data(), 16), std::string(16, '#')) << "the caller's own bytes stay";
        // The second name takes the request's 16 bytes (30 in the long form: the name and what follows).
        EXPECT_EQ(PrintHostRecord(form.layout, std::span(area).subspan(16)),
                  std::string("name=[OTHERNAME\\x00\\x00\\x00\\x00\\x00\\x00\\x00]\n"
                              "descript=[Format]\n"
                              "name2=[OTHERNAME\\x00\\x00\\x00\\x00\\x00\\x00\\x00") +
                      (form.size == 508
                           ? "\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00"
                           : "") +
                      "]\n"
                      "ddname=[APPFILE]\nfiletype=[TD]\nblanks=[]\nrecidpos=1\nrecidlen=2\nrecidtype=[CH]\n"
                      "tradpartidfld=[" +
                      form.tradingPartner +
                      "]\n"
                      "begrecid=[" +
                      form.beginning +
                      "]\n"
                      "endrecid=[DET]\nblank=[]\ngenrtcde=[ROUTE]\nblanks2=[]\nintsndq=[ZZ]\nintsndid=[]\n"
                      "intrcvq=[]\nintrcvid=[]\nappltpid=[]\neditpid=[PARTNER]\nreserved=[]\ncmdelim=[Y]\n"
                      "recdelim=[~]\nunicode=[37]\ntxtdelim=[\"]\ntxtqual=[QUOTES]\nblanks3=[]\n")
            << form.size;
    }
}

TEST_P(ADFLoaderTest, AnEntryRequestAnswersTheEntryOrEndsTheList) {
    COldADF loader;
    ASSERT_TRUE(loader.LoadADF(&m_context, kDict, kFormat, 0));
    std::vector<char> area(16 + 56, '#');
    ASSERT_EQ(loader.rtdrsse(Parameters("S11", "001", false), area), ADFRecordStatus::found);
    // The list name comes back with the request's NUL padding, while the entry's own name is
    // padded with blanks. The sequence is echoed as well.
    EXPECT_EQ(
        PrintHostRecord(ShortEntryLayout(), std::span(area).subspan(16), " "),
        "adf=[FORMAT16CHARSXYZ] list=[S11\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00\\x00] "
        "seq=[001] blank=[] name=[F22] tag=[NU] count=3 ");
    // S11 has the entries 000 and 001, so 002 is past its end, and a negative number is answered
    // the same way. F22 exists as a field but heads no list, so it counts as an unknown one.
    const struct {
        const char* list;
        const char* seq;
        ADFRecordStatus status;
    } misses[] = {
        {"S11", "002", ADFRecordStatus::endOfList},
        {"S11", "-1", ADFRecordStatus::endOfList},
        {"NOLIST", "000", ADFRecordStatus::listNotFound},
        {"F22", "000", ADFRecordStatus::listNotFound},
    };
    for (const auto& miss : misses) {
        // A fresh area for each miss, so that a single stray write shows up.
        std::vector<char> untouched(16 + 56, '#');
        EXPECT_EQ(loader.rtdrsse(Parameters(miss.list, miss.seq, false), untouched), miss.status)
            << miss.list;
        EXPECT_EQ(untouched, std::vector<char>(16 + 56, '#')) << miss.list;
    }
    // One byte short of the 72 an entry needs. The entry exists, so the status is about the area
    // alone.
    std::vector<char> small(16 + 55);
    EXPECT_EQ(loader.rtdrsse(Parameters("S11", "000", false), small), ADFRecordStatus::badArea);
}

TEST_P(ADFLoaderTest, LoadsThatFailNameWhy) {
    DataFormatFixture& w = Writer();
    const std::string raw = DataFormatFixture::kRawIds;
    // A member row that names nothing (an empty key name).
    w.Field(kDict, "", "CH", 1);
    w.Record(kDict, "RNONAME", raw, "05");
    w.Member(5203, kDict, "RNONAME", 1, "", "FIELD");
    w.Format(kDict, "NONAME", raw);
    w.Member(5201, kDict, "NONAME", 1, "RNONAME", "REC");
    // Sequence numbers have three digits: a thousandth member cannot be asked for.
    w.Record(kDict, "RWIDE", raw, "06");
    // The head takes 000, which leaves 001 to 999 for members; the thousandth is one too many.
    for (int i = 1; i <= 1000; ++i)
        w.Member(5203, kDict, "RWIDE", i, "F1", "FIELD");
    w.Format(kDict, "WIDE", raw);
    w.Member(5201, kDict, "WIDE", 1, "RWIDE", "REC");
    // A Max Use past a 16-bit count.
    w.Format(kDict, "HUGEUSE", raw);
    // 40000 is above 32767, the largest signed 16-bit value.
    w.Member(5201, kDict, "HUGEUSE", 1, "DET", "REC", 40000);
    TakeMessages();

    const struct {
        const char* format;
        bool longForm;
        std::vector<UINT> messages;
        const char* text;
    } cases[] = {
        {"NONAME", false, {16749}, "The data format contains one or more incomplete structures."},
        {"NONAME", true, {}, ""},
        {"WIDE", false, {16754}, "\"\\WIDE\\RWIDE\" has more than 999 members"},
        {"WIDE", true, {16754}, "\"\\WIDE\\RWIDE\" has more than 999 members"},
        {"HUGEUSE", true, {15884}, "The value 40000 of \"MAXUSE\" in Data Format Record \"\\HUGEUSE\\DET\""},
        {"MISSING", false, {14382}, "The data format no longer exists.  It was \"MISSING\"."},
    };
    for (const auto& c : cases) {
        // The class and the last argument of LoadADF are chosen from the same flag, so that they
        // cannot disagree.
        std::unique_ptr<COldADF> loader =
            c.longForm ? std::make_unique<CDTADF>() : std::make_unique<COldADF>();
        // An empty message list doubles as the expectation that the load succeeds. For that case
        // the text is empty too, and searching for an empty string always finds it.
        EXPECT_EQ(loader->LoadADF(&m_context, kDict, c.format, c.longForm ? 1 : 0), c.messages.empty())
            << c.format;
        EXPECT_EQ(TakeMessages(), c.messages) << c.format;
        EXPECT_NE(m_messages->AllTexts().find(c.text), std::string::npos)
            << c.format << m_messages->AllTexts();
    }
}

// Record group 32 through the dispatcher: the answer lands after the caller's 16 bytes, a miss sets the
// environment's codes and writes nothing.
TEST_P(ADFLoaderTest, TheGeneratorsRecordRequestsReachTheLoader) {
    using namespace csgen;
    COldADF loader;
    ASSERT_TRUE(loader.LoadADF(&m_context, kDict, kFormat, 0));
    CDataFormatRecords records(loader);
    ServiceEnvironment environment{};
    ServiceTable table{};
    // The data-format records are the one provider wired in; the other slots stay null, so the
    // requests below must keep to that record group.
    InitCbs(environment, table, &records, nullptr, nullptr, nullptr, nullptr);
    const ServiceEntry entry = MakeServiceEntry("DATABASE", 5);
    const struct {
        std::int16_t function;
        const char* list;
        const char* seq;
        std::int16_t areaLength;
        std::int32_t returnCode;
        std::int32_t reasonCode;
        const char* record; // from offset 16, up to the first '#'; empty when nothing is written
    } cases[] = {
        {2, "", "", 368, 0, 0, "FORMAT16CHARSXYZFormat"},
        {6, "DET1", "001", 72, 0, 0, "FORMAT16CHARSXYZDET1"},
        {6, "DET1", "002", 72, 8, 4, ""},
        {6, "NOLIST", "000", 72, 8, 0, ""},
        {6, "DET1", "000", 71, 8, 8, ""},
    };
    for (const auto& c : cases) {
        struct {
            RSCB control;
            std::array<char, 400> area;
        } blocks{};
        blocks.control.recordGroup = kGroupDataFormat;
        const std::string parameters = Parameters(c.list, c.seq, false);
        // The key starts with the format name, so the block's first 16 bytes are left out. That
        // leaves 35 bytes: 16 for the format, 16 for the list and 3 for the sequence.
        std::memcpy(blocks.control.key, parameters.data() + 16, parameters.size() - 16);
        // Has to come before the length is set, because the length lies within this same area and
        // the fill would overwrite it.
        blocks.area.fill('#');
        auto& data = *reinterpret_cast<RSDB*>(blocks.area.data());
        data.length = c.areaLength;
        // The environment is shared by the cases, so codes left by a miss are cleared before the
        // next request.
        environment.returnCode = environment.reasonCode = 0;
        fxxzc(entry, environment, FunctionBlock{4, c.function}, DatabaseRequest{&blocks.control, &data});
        EXPECT_EQ(environment.returnCode, c.returnCode) << c.list << c.seq;
        EXPECT_EQ(environment.reasonCode, c.reasonCode) << c.list << c.seq;
        const std::string written(blocks.area.data() + 16, std::size_t(c.areaLength) - 16);
        EXPECT_EQ(written.substr(0, std::strlen(c.record)), c.record) << c.list << c.seq;
        // An empty expected record matches any prefix, so a miss needs this separate check that
        // the fill is intact.
        if (*c.record == '\0')
            EXPECT_EQ(written.find_first_not_of('#'), std::string::npos) << c.list << c.seq;
    }
}

// Instantiates the suite, without which its TEST_P bodies would not run.
DATAFORMAT_DB_TEST_SUITE(ADFLoaderTest);

} // namespace
