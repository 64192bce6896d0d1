// A data format as a document definition: one element per kind and name however often it is named, uses
// with their occurrence and images, names without their own row kept and still expanded, a format
// structure that contains itself read once, a load that fails on an unknown member type empty, and the same
// statements for a load whatever the size of the format.
#include "core/EDIObject.h"
#include "dataformat/ADFElements.h"
#include "dataformat/ADFHeaderDetails.h"
#include "dataformat/DataFormatKinds.h"
#include "editor/DocDefMessages.h"
#include "platform/ui/Wnd.h"
#include "tests/dataformat/DataFormatDbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

// These tests write a small dictionary into a database, load one format from it into a
// CADFHeaderDetails and compare the resulting graph of elements and uses with the rows. SetUp
// writes the rows the tests share, Load opens the format's row and calls InitLabels before the
// definition's own Load, and m_details keeps the result for the checks. The graph is read back as
// indented text from Dump or element by element through FindElement, while a ProgressRecorder can
// listen and cancel. Row changes have to be made before Load runs.
constexpr const char* kDict = DataFormatFixture::kSampleDictionary;

// The loading dialog's side: each progress message with its texts; Cancel on the definition once the
// message `cancelAt` is heard.
class ProgressRecorder : public CWnd {
public:
    // One handler serves the four messages. `message` is captured by value because the loop
    // variable is gone by the time a message arrives.
    ProgressRecorder() {
        for (UINT message : {WM_DOCDEF_LOADKIND, WM_DOCDEF_LOADNAMES, WM_DOCDEF_LOADPHASE, WM_DOCDEF_LOADITEM})
            MapMessage(message, [this, message](WPARAM wParam, LPARAM lParam) {
                // A parameter is either a small number or a pointer to text: 0 and 1 are printed
                // as numbers, anything larger is read as a C string. A count of 2 would be
                // followed as an address, so the messages heard here must keep to 0, 1 or text.
                const auto text = [](std::uintptr_t value) {
                    return value > 1 ? std::string(reinterpret_cast<const char*>(value)) : std::to_string(value);
                };
                // Message numbers are relative to WM_USER: WM_USER + 93 with a text and 0 becomes
                // "93 Data Format Loop 0". The text is copied, so the entry outlives the sender's
                // buffer.
                heard.push_back(std::to_string(message - WM_USER) + " " + text(wParam) + " " + text(lParam));
                // The entry is stored before the comparison, so the cancelling message is itself
                // in `heard`, and later messages are still recorded. An empty `cancelAt` matches
                // nothing, since an entry begins with a number.
                if (definition && heard.back() == cancelAt)
                    definition->Cancel();
                return LRESULT(0);
            });
    }
    std::vector<std::string> heard;
    std::string cancelAt;
    // Not owned; the fixture's Load points it at the definition about to be loaded. While it is
    // null the recorder just listens.
    CDocumentDetail* definition = nullptr;
};

class ADFHeaderDetailsTest : public DataFormatDbTest {
protected:
    void SetUp() override {
        DataFormatDbTest::SetUp();
        // A skip or failure in the base SetUp does not end this override, so the state is checked
        // before the writer is used.
        if (IsSkipped() || HasFailure())
            return;
        DataFormatFixture& w = Writer();
        const std::string raw = DataFormatFixture::kRawIds;
        w.Field(kDict, "F1", "AN", 7);
        w.Field(kDict, "F2", "N0", 4);
        w.Structure(kDict, "S1");
        w.Member(5204, kDict, "S1", 1, "F2", "FIELD");
        // S1 contains itself, which would recurse without end if members were simply expanded. The
        // stored Max Use of -3 comes back as 1, as does the 0 on S1's use in R1.
        w.Member(5204, kDict, "S1", 2, "S1", "STRUCT", -3);
        w.Member(5204, kDict, "S1", 3, "GONE", "FIELD");
        w.Record(kDict, "R1", raw, "11");
        w.Member(5203, kDict, "R1", 1, "F1", "FIELD");
        w.Member(5203, kDict, "R1", 2, "S1", "STRUCT", 0);
        // SX gets a member row but no structure row, so it loads as not found and still carries
        // F1. GONE above has neither.
        w.Member(5203, kDict, "R1", 3, "SX", "STRUCT", 4);
        w.Member(5204, kDict, "SX", 1, "F1", "FIELD");
        w.Loop(kDict, "L1", raw);
        w.Member(5202, kDict, "L1", 1, "L2", "LOOP", 5);
        w.Loop(kDict, "L2", raw);
        w.Member(5202, kDict, "L2", 1, "R1", "REC", 3);
        w.Format(kDict, "FMT", raw);
        // R1 is used here once and under L2 up to three times, so one record element has to serve
        // two uses that differ.
        w.Member(5201, kDict, "FMT", 1, "R1", "REC");
        w.Member(5201, kDict, "FMT", 2, "L1", "LOOP", 5);
    }

    // Loads the format (nullptr row when `withRow` is false) into m_details.
    BOOL Load(const std::string& format, bool withRow = true, ProgressRecorder* progress = nullptr) {
        CEDIObRow* row = nullptr;
        // Declared outside the `if` so that the manager the row was opened with stays alive until
        // the load has returned. A row left null stands for a format that was not found.
        std::unique_ptr<CEDIObManager> manager;
        if (withRow) {
            manager = OpenForEdit(adf::kFormatKind, {kDict, format}, row);
            EXPECT_NE(manager, nullptr);
        }
        m_details = std::make_unique<CADFHeaderDetails>();
        // Set before InitLabels, so that a cancel can reach the definition whichever message comes
        // first.
        if (progress)
            progress->definition = m_details.get();
        EXPECT_TRUE(m_details->InitLabels(progress, kDict, format, -1));
        return m_details->Load(row);
    }

    // Each use as "type name max flags repeat image" (the image a closed item shows: repeating, error), indented by depth; an element met again on the path is
    // shown and not entered.
    static void Dump(const CElement& element, int depth, std::vector<const CElement*>& path, std::string& out) {
        path.push_back(&element);
        for (int i = 0; i < element.GetChildCount(); ++i) {
            const CElementChild& use = *element.GetChild(i);
            const CElement& member = *use.GetElement();
            out += std::string(std::size_t(depth), ' ') + std::to_string(member.GetType()) + " " +
                   member.GetName() + (member.IsDefined() ? "" : " (not found)") + " max " +
                   std::to_string(use.GetDeclaredMaxUse()) + " flags " + std::to_string(use.GetFlags()) +
                   (use.IsRepeating() ? " repeats" : "") + " image " + std::to_string(use.GetImage(FALSE, FALSE)) +
                   "\n";
            // `path` holds the elements from the root down to this one, compared by address, which
            // works because a kind and name share one element. S1 inside S1 is printed and not
            // entered, while R1 under L2 is expanded a second time because the first visit was
            // popped.
            if (std::find(path.begin(), path.end(), &member) == path.end())
                Dump(member, depth + 1, path, out);
        }
        path.pop_back();
    }
    std::string Dump() const {
        std::string out;
        std::vector<const CElement*> path;
        // The root itself is not printed, its members start at depth 0. It must exist, so this
        // cannot follow a failed load.
        Dump(*m_details->GetRootElement(), 0, path, out);
        return out;
    }

    std::unique_ptr<CADFHeaderDetails> m_details;
};

TEST_P(ADFHeaderDetailsTest, EachNameIsOneElementAndEachMemberRowOneUse) {
    ASSERT_TRUE(Load("FMT"));
    // R1 has image 8 under the format and 10 under L2, where its Max Use is 3: the image depends
    // on the use, not just on the element. No line says "repeats", not even L1 with Max Use 5,
    // because that flag is not derived from the count.
    EXPECT_EQ(Dump(), "4 R1 max 1 flags 0 image 8\n"
                      " 6 F1 max 1 flags 0 image 0\n"
                      " 5 S1 max 1 flags 1 image 3\n"
                      "  6 F2 max 1 flags 0 image 0\n"
                      "  5 S1 max 1 flags 1 image 3\n"
                      "  6 GONE (not found) max 1 flags 0 image 2\n"
                      " 5 SX (not found) max 4 flags 1 image 7\n"
                      "  6 F1 max 1 flags 0 image 0\n"
                      "3 L1 max 5 flags 0 image 15\n"
                      " 3 L2 max 5 flags 0 image 15\n"
                      "  4 R1 max 3 flags 0 image 10\n"
                      "   6 F1 max 1 flags 0 image 0\n"
                      "   5 S1 max 1 flags 1 image 3\n"
                      "    6 F2 max 1 flags 0 image 0\n"
                      "    5 S1 max 1 flags 1 image 3\n"
                      "    6 GONE (not found) max 1 flags 0 image 2\n"
                      "   5 SX (not found) max 4 flags 1 image 7\n"
                      "    6 F1 max 1 flags 0 image 0\n");
    const CElement* record = m_details->FindElement(CADFHeaderDetails::record, "R1");
    ASSERT_NE(record, nullptr);
    // Equal addresses, not just equal names, show that the use and the lookup share one element.
    EXPECT_EQ(m_details->GetRootElement()->GetChild(0)->GetElement(), record);
    const CElement* field = m_details->FindElement(CADFHeaderDetails::field, "F2");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetDataType(), "N0");
    EXPECT_EQ(field->GetMaxLength(), 4);
    EXPECT_EQ(m_details->GetTypeName(), "F");
    EXPECT_EQ(m_details->GetName(), "Data Format");
    EXPECT_EQ(m_details->GetRootImage(FALSE), 18);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_P(ADFHeaderDetailsTest, ElementsKeepTheirRecordIdentificationAndFormatMembersTheirArea) {
    Execute("UPDATE " + Qualified("EDIADFHDRMEM") + " SET AREA = 'DETAIL' WHERE MEMBERNAME = 'L1'");
    ASSERT_TRUE(Load("FMT"));
    const auto* root = dynamic_cast<const CADFHdrElement*>(m_details->GetRootElement());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetRecordIdInfoName(), DataFormatFixture::kRawIds);
    // L2 is reached through L1 alone, so this also covers a loop that is not a direct member of
    // the format.
    const auto* loop =
        dynamic_cast<const CADFLoopElement*>(m_details->FindElement(CADFHeaderDetails::loop, "L2"));
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->GetRecordIdInfoName(), DataFormatFixture::kRawIds);
    const auto* record =
        dynamic_cast<const CADFRecElement*>(m_details->FindElement(CADFHeaderDetails::record, "R1"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetRecordIdInfoName(), DataFormatFixture::kRawIds);
    EXPECT_EQ(record->GetRecordId(), "11");
    EXPECT_NE(dynamic_cast<const CADFStructElement*>(m_details->FindElement(CADFHeaderDetails::structure, "S1")),
              nullptr);
    EXPECT_NE(dynamic_cast<const CADFFieldElement*>(m_details->FindElement(CADFHeaderDetails::field, "F1")),
              nullptr);

    // Only a format's members are format members; a loop's uses are plain.
    const auto* loopUse = dynamic_cast<const CADFChildOfHdr*>(m_details->GetRootElement()->GetChild(1));
    // The cast tells the use's class: L1 is the format's second member, hence index 1.
    ASSERT_NE(loopUse, nullptr);
    EXPECT_EQ(loopUse->GetArea(), "DETAIL");
    EXPECT_EQ(dynamic_cast<const CADFChildOfHdr*>(loop->GetChild(0)), nullptr);
}

TEST_P(ADFHeaderDetailsTest, AnInfiniteLoopUseRepeatsWithMaxUseOne) {
    // The row keeps its stored Max Use of 5; the infinite flag overrides it, and the use reports
    // 1.
    Execute("UPDATE " + Qualified("EDIADFHDRMEM") + " SET INFLOOP = 1 WHERE MEMBERNAME = 'L1'");
    ASSERT_TRUE(Load("FMT"));
    const CElementChild& loopUse = *m_details->GetRootElement()->GetChild(1);
    EXPECT_TRUE(loopUse.IsRepeating());
    EXPECT_EQ(loopUse.GetDeclaredMaxUse(), 1);
}

TEST_P(ADFHeaderDetailsTest, AnUnknownMemberTypeFailsNamingTheTableAndLeavesItEmpty) {
    // The bad row is R1's last, so the format, its loops and R1 itself have been read when the
    // load fails. The checks below show that these are dropped too.
    Writer().Member(5203, kDict, "R1", 9, "F1", "BOGUS");
    EXPECT_FALSE(Load("FMT"));
    EXPECT_EQ(TakeMessages(), std::vector<UINT>{11701});
    EXPECT_TRUE(WasLastShown("Invalid member type was encountered in the \"" + Qualified("EDIADFRECMEM") +
                             "\"  database table.  Invalid value is \"BOGUS\"."));
    EXPECT_EQ(m_details->GetRootElement(), nullptr);
    EXPECT_EQ(m_details->FindElement(CADFHeaderDetails::record, "R1"), nullptr);
}

TEST_P(ADFHeaderDetailsTest, NoRowGivesARootMarkedNotFound) {
    // FMT and its member rows are in the database, but the null row decides: the load succeeds
    // with an undefined root and reads no members. Its image is 20, against 18 for a root that was
    // found.
    ASSERT_TRUE(Load("FMT", false));
    ASSERT_NE(m_details->GetRootElement(), nullptr);
    EXPECT_FALSE(m_details->GetRootElement()->IsDefined());
    EXPECT_EQ(m_details->GetRootElement()->GetChildCount(), 0);
    EXPECT_EQ(m_details->GetRootImage(FALSE), 20);
}

TEST_P(ADFHeaderDetailsTest, CancelInTheRecordPassKeepsThePartialTree) {
    ProgressRecorder progress;
    progress.cancelAt = "93 Data Format Record 0";
    ASSERT_TRUE(Load("FMT", true, &progress));
    // Loops are read in rounds: L1's members name L2, which brings a second loop round before the
    // records. After the cancel R1's own row is still read and its member phase announced, but no
    // member is attached, so S1 is never named. The format's two uses came earlier and stay.
    EXPECT_EQ(progress.heard, (std::vector<std::string>{
                                  "91 0 F", "92 " + std::string(kDict) + " FMT", "93 Data Format 0", "94 FMT 0",
                                  "93 Data Format Header Member 1", "93 Data Format Loop 0", "94 L1 0",
                                  "93 Data Format Loop Member 1", "93 Data Format Loop 0", "94 L2 0",
                                  "93 Data Format Loop Member 1", "93 Data Format Record 0", "94 R1 0",
                                  "93 Data Format Record Member 1"}));
    const CElement* record = m_details->FindElement(CADFHeaderDetails::record, "R1");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetChildCount(), 0);
    EXPECT_EQ(m_details->FindElement(CADFHeaderDetails::structure, "S1"), nullptr);
    EXPECT_EQ(m_details->GetRootElement()->GetChildCount(), 2);
}

// A format ten times the size in both directions sends the same statements: each table is read once per
// load, not once per element.
TEST_P(ADFHeaderDetailsTest, TheStatementsOfALoadDoNotGrowWithTheFormat) {
    std::vector<std::vector<std::string>> sent;
    for (const auto& [dictionary, size] : {std::pair{"SMALL", DataFormatFixture::FormatSize{2, 3}},
                                           std::pair{"LARGE", DataFormatFixture::FormatSize{20, 30}}}) {
        // Each size in a dictionary of its own, the format named as its dictionary.
        Writer().WriteRecordsFormat(dictionary, dictionary, size);
        CEDIObRow* row = nullptr;
        const auto manager = OpenForEdit(adf::kFormatKind, {dictionary, dictionary}, row);
        ASSERT_NE(manager, nullptr);
        CADFHeaderDetails details;
        ASSERT_TRUE(details.InitLabels(nullptr, dictionary, dictionary, -1));
        // Drops the statements sent by writing and opening, so that the next call returns those of
        // the load alone.
        TakeStatements();
        ASSERT_TRUE(details.Load(row));
        sent.push_back(TakeStatements());
        // The last field of the last record, as the writer names them.
        char last[16];
        // For 20 records of 30 fields this is "R0020F30"; finding it shows that the larger load
        // reached its end.
        std::snprintf(last, sizeof last, "R%04dF%02d", size.records, size.fieldsPerRecord);
        const CElement* field = details.FindElement(CADFHeaderDetails::field, last);
        ASSERT_NE(field, nullptr) << dictionary;
        EXPECT_EQ(field->GetDataType(), "CH");
        EXPECT_EQ(details.GetRootElement()->GetChildCount(), size.records);
    }
    // The texts are equal although the dictionaries are named SMALL and LARGE, so this also
    // requires that the names do not appear in the recorded SQL.
    EXPECT_EQ(sent[0], sent[1]);
    const auto readsFields = [](const std::string& sql) { return sql.find("EDIADFFIELD") != std::string::npos; };
    EXPECT_EQ(std::count_if(sent[1].begin(), sent[1].end(), readsFields), 1);
}

// TEST_P bodies run only for an instantiated suite.
DATAFORMAT_DB_TEST_SUITE(ADFHeaderDetailsTest);

} // namespace
