// The data transformation map compiled through its header object as the Compile action runs it (SQLite and
// the PostgreSQL test server): the map's own control string, the header row and the documents' strings
// written in the map's save, each document compiled once, nothing written when a document fails or the
// compile is cancelled.
#include "compile/MapCSGenATA.h"
#include "compile/generator/HostMsgLog.h"
#include "compile/generator/MessageServiceSink.h"
#include "compile/generator/ServiceEnvironment.h"
#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "platform/base/StrUtil.h"
#include "tests/compile/MapCSCompileDbFixture.h"
#include "tests/services/MessageLogFakes.h"
#include "tests/support/LoadedObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kMapKind = 500;
constexpr UINT kMsgTP0305 = 16723;

// The host messages of the generators as they are reported: the id and the first value.
class HostMessages : public csgen::IMessageServiceSink {
public:
    HostMessages() { csgen::SetMessageServiceSink(this); }
    ~HostMessages() override { csgen::SetMessageServiceSink(nullptr); }
    void ReportMessage(std::string_view, int, UINT id,
                       std::span<const csgen::MessageArgument> arguments) override {
        const auto* first = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
        reports.push_back(std::to_string(id) + " " + (first ? *first : std::string()));
    }
    std::vector<std::string> reports;
};

class MapCSGenATADbTest : public MapCSCompileDbFixture {
protected:
    void SetUp() override {
        MapCSCompileDbFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        GetMessageLog().SetStatusWindowFactory([this] {
            auto window = std::make_unique<FakeStatusWindow>();
            m_window = window.get();
            return window;
        });
        ASSERT_TRUE(GetMessageLog().Open());
        ASSERT_NE(GetMessageLog().BeginStatusOutput(), nullptr);
    }

    // A map between the documents with the loop node 1 of the source format and below it the command node 2
    // "\20\\ = 1" on the local variable COUNT.
    void WriteMap(const std::string& map, const std::string& source, const std::string& target) {
        m_maps->XmlDictionary(kXmlDictionary);
        m_maps->Dtd(kXmlDictionary, kDtd, "part",
                    {"<!ELEMENT part (name, part*)>", "<!ELEMENT name (#PCDATA)>"});
        WriteAnotherMap(map, source, target);
    }
    // WriteMap for a second map, beside the DTD the first one wrote.
    void WriteAnotherMap(const std::string& map, const std::string& source, const std::string& target) {
        m_maps->Header(map, false, "SAMPLE", "ORDERS");
        for (const auto& [id, direction, syntax] : {std::tuple{0, "S", source}, std::tuple{1, "T", target}}) {
            const bool format = syntax == "F";
            m_maps->Document(map, id, direction, id + 1, syntax, format ? "SAMPLE" : kXmlDictionary,
                             format ? "ORDERS" : kDtd);
        }
        m_maps->LocalVariable(map, "COUNT", "N");
        const std::string loop = source == "F" ? "\\L ORDER\\\\" : "\\1 part\\\\";
        m_maps->References(map, {{1, "P", 0, loop, source}, {20, "L", -1, "COUNT"}});
        m_maps->Nodes(map, {{0, -1, 0, "R", ""}, {1, 0, 10, "M", "L", -1, 1}, {2, 1, 10, "C", "A"}});
        m_maps->Commands(map, {{1, 2, 10, "\\20\\\\ = 1"}});
    }

    bool CompileMap(const std::string& map) { return CompileMapOn(*m_system, map); }
    static bool CompileMapOn(CEDILogicalDB& system, const std::string& map) {
        auto manager = LoadFirstObject(system, kMapKind, {map});
        return manager && manager->GetObject()->Compile();
    }

    // MAPID, CSLINUM, CSCONT and CSTYPE of the map's rows; the header row's MAPID.
    TextRows MapRows() {
        TextRows rows = Query("SELECT MAPID, CSLINUM, CSCONT, CSTYPE FROM " + Qualified("EDIMAPCSTDET") +
                              " ORDER BY MAPID, CSLINUM");
        for (auto& row : Query("SELECT MAPID FROM " + Qualified("EDIMAPCSTHDR")))
            rows.push_back({"HDR", row[0]});
        return rows;
    }
    TextRows DocumentStrings() {
        return Query("SELECT DISTINCT MAPID, CSTYPE FROM " + Qualified("EDICSTX") + " ORDER BY MAPID");
    }
    std::string CompileRequired(const std::string& map) {
        return Query("SELECT COMPREQD FROM " + Qualified("EDIMAPHEAD") +
                     " WHERE MAPID = " + SqlText(map))[0][0];
    }
    void StoreOldString(const std::string& map) {
        Execute("INSERT INTO " + Qualified("EDIMAPCSTHDR") + " (MAPID, GENDATE, GENTIME) VALUES (" +
                SqlText(map) + ", '20200101', '1200')");
        Execute("INSERT INTO " + Qualified("EDIMAPCSTDET") +
                " (MAPID, GENDATE, GENTIME, CSBYTES, CSLINUM, CSCONT, CSTYPE) VALUES (" + SqlText(map) +
                ", '20200101', '1200', 44, 1, '0', 'MP')");
    }

    // "compiled" or "failed", and the first of the messages shown.
    std::string Described(bool compiled, const std::vector<UINT>& shown) const {
        return std::string(compiled ? "compiled" : "failed") +
               (shown.empty() ? std::string() : " " + m_messages->TextOf(shown.front()));
    }

    FakeStatusWindow* m_window = nullptr;
    HostMessages m_hostMessages;
};

TEST_P(MapCSGenATADbTest, AFormatOnBothSidesIsCompiledOnceBesideTheMapsOwnString) {
    WriteMap("M1", "F", "F");
    ASSERT_TRUE(CompileMap("M1")) << m_messages->AllTexts();
    EXPECT_EQ(MapRows(), (TextRows{{"M1", "1", "0", "MP"}, {"HDR", "M1"}}));
    EXPECT_EQ(DocumentStrings(), (TextRows{{"ORDERS", "DF"}}));
    EXPECT_EQ(CompileRequired("M1"), "N");
    EXPECT_EQ(m_window->lines,
              (std::vector<std::string>{"Reading map database tables", "Compiling Map control string for M1",
                                        "Compiling ADF control string for SAMPLE/ORDERS"}));

    // Compiled again, the rows are replaced.
    ASSERT_TRUE(CompileMap("M1")) << m_messages->AllTexts();
    EXPECT_EQ(MapRows(), (TextRows{{"M1", "1", "0", "MP"}, {"HDR", "M1"}}));
    EXPECT_EQ(DocumentStrings(), (TextRows{{"ORDERS", "DF"}}));
}

TEST_P(MapCSGenATADbTest, AnXmlOnlyMapWritesOnlyItsOwnString) {
    WriteMap("MX", "X", "X");
    ASSERT_TRUE(CompileMap("MX")) << m_messages->AllTexts();
    ASSERT_EQ(MapRows().size(), 2u);
    EXPECT_EQ(DocumentStrings(), TextRows{});
}

// The compile through the map's object reads the command rows whole once: its look for a first mapping
// fetches the map's name alone, and leaves nothing behind that would make the compile's own read fetch every
// column through it.
TEST_P(MapCSGenATADbTest, TheCommandRowsAreReadWholeOnce) {
    WriteMap("M1", "F", "X");
    std::vector<std::string> reads;
    CEDIDatabase* db = m_system->GetDatabaseFor(kMapKind);
    db->SetStatementObserver([&reads](const std::string& sql) {
        if (sql.find("EDIMAPCMDS") != std::string::npos)
            reads.push_back(sql.substr(0, sql.find(" FROM ")));
    });
    const bool compiled = CompileMap("M1");
    db->SetStatementObserver(nullptr);
    ASSERT_TRUE(compiled) << m_messages->AllTexts();
    EXPECT_EQ(reads, (std::vector<std::string>{"SELECT MAPID", "SELECT PARENTID,SEQNO,VERSION,COMMAND"}));
}

TEST_P(MapCSGenATADbTest, AStandardTransactionIsCompiledUnderItsStandardAndTransactionNames) {
    WriteStandard("X1");
    m_maps->Header("ME", false);
    m_maps->Document("ME", 0, "S", 1, "E", "X1", "T001");
    m_maps->LocalVariable("ME", "COUNT", "N");
    m_maps->References("ME", {{20, "L", -1, "COUNT"}});
    m_maps->Nodes("ME", {{0, -1, 0, "R", ""}, {1, 0, 10, "C", "A"}});
    m_maps->Commands("ME", {{1, 1, 10, "\\20\\\\ = 1"}});
    ASSERT_TRUE(CompileMap("ME")) << m_messages->AllTexts();
    EXPECT_EQ(DocumentStrings(), (TextRows{{"X1T001", "STD"}}));
    EXPECT_EQ(m_window->lines.back(), "Compiling EDI standard control string for X1/T001");
}

TEST_P(MapCSGenATADbTest, AFormatThatFailsToCompileStoresNothing) {
    WriteMap("M1", "F", "X");
    StoreOldString("M1");
    Execute("UPDATE " + Qualified("EDIADFHEADER") + " SET GENRTCDE = 'NOSUCHFIELD' WHERE ADFNAME = 'ORDERS'");
    const TextRows before = MapRows();
    EXPECT_FALSE(CompileMap("M1"));
    EXPECT_EQ(m_hostMessages.reports, std::vector<std::string>{std::to_string(kMsgTP0305) + " NOSUCHFIELD"});
    EXPECT_EQ(MapRows(), before);
    EXPECT_EQ(DocumentStrings(), TextRows{});
}

TEST_P(MapCSGenATADbTest, CancelWhileReadingLeavesTheStoredStringAlone) {
    WriteMap("M1", "F", "X");
    StoreOldString("M1");
    const TextRows before = MapRows();
    m_window->cancel = true;
    EXPECT_FALSE(CompileMap("M1"));
    EXPECT_EQ(m_window->lines, std::vector<std::string>{"Reading map database tables"});
    EXPECT_EQ(MapRows(), before);
    EXPECT_EQ(DocumentStrings(), TextRows{});
}

// The status window's first line throws: what memory running out reports apart from any other exception.
TEST_P(MapCSGenATADbTest, AnExceptionDuringTheCompileIsReportedAndStoresNothing) {
    struct ThrowingWindow : FakeStatusWindow {
        std::function<void()> raise;
        void AddLine(const std::string& text) override {
            if (text == "Reading map database tables")
                raise();
            FakeStatusWindow::AddLine(text);
        }
    };
    const struct {
        std::function<void()> raise;
        std::vector<UINT> messages;
        const char* text;
    } cases[] = {
        {[] { throw std::bad_alloc(); },
         {16710},
         "16710 - Insufficient Storage to continue.  Compile stopped.  Map name is \"M1\"."},
        {[] { throw std::runtime_error("disk gone"); }, {16751, 16752}, "16752 - Exception text: disk gone."},
    };
    WriteMap("M1", "F", "X");
    StoreOldString("M1");
    const TextRows before = MapRows();
    for (const auto& c : cases) {
        GetMessageLog().Close();
        GetMessageLog().SetStatusWindowFactory([&c] {
            auto window = std::make_unique<ThrowingWindow>();
            window->raise = c.raise;
            return window;
        });
        ASSERT_TRUE(GetMessageLog().Open());
        ASSERT_NE(GetMessageLog().BeginStatusOutput(), nullptr);
        TakeMessages();
        EXPECT_FALSE(CompileMap("M1"));
        const std::vector<UINT> shown = TakeMessages();
        EXPECT_TRUE(std::search(shown.begin(), shown.end(), c.messages.begin(), c.messages.end()) !=
                    shown.end())
            << m_messages->AllTexts();
        EXPECT_NE(m_messages->AllTexts().find(c.text), std::string::npos) << m_messages->AllTexts();
        EXPECT_EQ(MapRows(), before);
        EXPECT_EQ(DocumentStrings(), TextRows{});
    }
}

// Two clients compile two maps of one data format at the same moment, round after round, each in a process
// of its own as two programs would: both writes of the format's string end as they would one after the
// other, with no database error, and the rows stored are one compile's string whole.
TEST_P(MapCSGenATADbTest, TwoMapsOfOneFormatCompiledAtOnceBothEndCleanly) {
    if (TestDriver() != ScratchDatabase::Driver::PostgreSQL)
        GTEST_SKIP() << "SQLite lets one client write at a time; the clash is the shared server's";
    constexpr int kRounds = 50;
    WriteMap("M1", "F", "X");
    WriteAnotherMap("M2", "F", "X");
    int ready[2];
    int go[2];
    int results[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(results), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other client: a connection of its own. It leaves with _exit, so that nothing of the parent's
        // (its connections above all) is closed from here.
        CEDILogicalDB other;
        const bool connected = other.SetDefinition("SYSB", m_db->DataSource(), str::Lower(m_db->Qualifier()));
        for (int round = 0; round < kRounds; ++round) {
            char signal = 'r';
            if (write(ready[1], &signal, 1) != 1 || read(go[0], &signal, 1) != 1)
                _exit(1);
            const bool compiled = connected && CompileMapOn(other, "M2");
            const std::vector<UINT> shown = TakeMessages();
            std::string line = compiled && shown.empty() ? "ok" : Described(compiled, shown);
            std::replace(line.begin(), line.end(), '\n', ' ');
            line += '\n';
            if (write(results[1], line.data(), line.size()) != ssize_t(line.size()))
                _exit(1);
        }
        _exit(0);
    }
    FILE* fromChild = fdopen(results[0], "r");
    ASSERT_NE(fromChild, nullptr);
    int failed = 0;
    for (int round = 0; round < kRounds; ++round) {
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1);
        signal = 'g';
        ASSERT_EQ(write(go[1], &signal, 1), 1);
        const bool compiled = CompileMap("M1");
        char line[4096] = {};
        ASSERT_NE(fgets(line, sizeof line, fromChild), nullptr);
        const std::string other = line;
        const std::vector<UINT> shown = TakeMessages();
        if (!compiled || other != "ok\n" || !shown.empty()) {
            ++failed;
            ADD_FAILURE() << "round " << round << ": M1 " << Described(compiled, shown) << "; M2 " << other;
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    fclose(fromChild);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(failed, 0) << "of " << kRounds << " rounds";
    // One compile's rows: numbered from 1 on, continued on all but the last, of one date and time.
    const TextRows rows = Query("SELECT CSLINUM, CSCONT, GENDATE || GENTIME FROM " + Qualified("EDICSTX") +
                                " WHERE MAPID = 'ORDERS' AND CSTYPE = 'DF' ORDER BY CSLINUM");
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i][0], std::to_string(i + 1));
        EXPECT_EQ(rows[i][1], i + 1 == rows.size() ? "0" : "1");
        EXPECT_EQ(rows[i][2], rows[0][2]);
    }
}

TEST_P(MapCSGenATADbTest, GeneratorStatesReportTheirHostMessageOrNothing) {
    CMapCSGenATA driver;
    csgen::CHostMsgLog log;
    csgen::ServiceEnvironment environment;
    csgen::ServiceTable table;
    csgen::InitCbs(environment, table, nullptr, nullptr, nullptr, &driver, &log);
    char textArea[180];
    std::memset(textArea, ' ', sizeof textArea);
    std::memcpy(textArea, "TRADPARTNER", 11);
    for (int state : {0, 3, 4, 70, 310, 321})
        driver.ReportGeneratorState(state, environment, textArea, 1);
    EXPECT_EQ(m_hostMessages.reports, std::vector<std::string>{});
    driver.ReportGeneratorState(305, environment, textArea, 1);
    EXPECT_EQ(m_hostMessages.reports, std::vector<std::string>{std::to_string(kMsgTP0305) + " TRADPARTNER"});
}

DATAFORMAT_DB_TEST_SUITE(MapCSGenATADbTest);

} // namespace
