// A copybook import as the dictionary page runs it: what the Execution Status Window and the message
// boxes show for errors, warnings and an unreadable path, and a second import that discards the first.
#include "copybook/CopybookParser.h"
#include "dataformat/ADFCopybookImport.h"
#include "platform/base/Seams.h"
#include "tests/services/MessageLogFakes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Runs copybook imports against fakes and checks what a user would be shown. The fixture writes a
// short copybook into a temporary folder, imports it, then compares the status window's lines, the
// message box texts and the names of the items left behind. The message box sink and the message
// log are process-wide, so SetUp installs the fakes and TearDown takes them out again. The box
// sink answers IDOK at once and keeps the text, so no test waits for a user.
struct RecordedBoxes : IMessageBoxSink {
    std::vector<std::string> texts;
    int ShowMessageBox(const std::string& text, const std::string&, UINT, UINT) override {
        texts.push_back(text);
        return IDOK;
    }
};

class ADFCopybookImport : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs that go on at the same time out of each other's folder.
        m_folder = fs::temp_directory_path() / ("vl-copybook-import-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        m_previousSink = GetMessageBoxSink();
        SetMessageBoxSink(&m_boxes);
        m_log.SetStore(&m_store);
        // The log receives ownership of the window; m_window is a plain pointer to it, null until
        // the factory has run and good only while the window lives.
        m_log.SetStatusWindowFactory([this]() -> std::unique_ptr<IExecStatusWindow> {
            auto window = std::make_unique<FakeStatusWindow>();
            m_window = window.get();
            return window;
        });
        ASSERT_TRUE(m_log.Open());
        SetMessageLog(&m_log);
    }
    void TearDown() override {
        // The import is released while the log and the sink are still installed. Both globals
        // point at members of this fixture, so they must be reset before it is destroyed.
        m_import.Release();
        SetMessageLog(nullptr);
        SetMessageBoxSink(m_previousSink);
        fs::remove_all(m_folder);
    }

    // Seven blanks go before the text, so it starts in column 8, where COBOL's area A begins; a
    // line passed as "01 R." is a level-01 entry there.
    std::string Write(const std::string& name, const std::vector<std::string>& lines) {
        const fs::path path = m_folder / name;
        std::ofstream out(path);
        for (const std::string& line : lines)
            out << "       " << line << "\n";
        return path.string();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const CCopybookItem* item : m_import.Items())
            names.push_back(item->name);
        return names;
    }

    CADFCopybookImport m_import;
    CMessageLog m_log;
    FakeLogStore m_store;
    FakeStatusWindow* m_window = nullptr;
    RecordedBoxes m_boxes;
    IMessageBoxSink* m_previousSink = nullptr;
    fs::path m_folder;
};

constexpr const char* kBlankWhenZero = "Line 2: Unsupported keyword. Skipping to next valid line (Token: BLANK).";
constexpr const char* kJustified = "Line 3: Unsupported keyword. Skipping to next valid line (Token: JUSTIFIED).";
constexpr const char* kDollar = "Line 4: Unsupported or invalid character in PIC clause (Token: $9).";

TEST_F(ADFCopybookImport, WarningsAloneAreAllShownInTheOrderFound) {
    EXPECT_TRUE(m_import.Import(Write("warn.cbl", {"01 R.", "    05 A PIC X BLANK WHEN ZERO.",
                                                   "    05 B PIC 9(3) JUSTIFIED RIGHT.", "    05 C PIC $9."})));
    EXPECT_EQ(m_window->lines, (std::vector<std::string>{"Importing...", kBlankWhenZero, kJustified, kDollar,
                                                         "Import completed."}));
    // No item is lost to a warning: A, B and C are kept although a clause of each was refused. The
    // empty name belongs to an item that stands ahead of the record.
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "R", "A", "B", "C"}));
}

TEST_F(ADFCopybookImport, AnErrorAmongWarningsIsShownAlone) {
    // The first four lines are those of the warnings test; the fifth adds the error. Exactly three
    // window lines therefore prove that the three warnings were held back.
    EXPECT_FALSE(m_import.Import(Write("error.cbl", {"01 R.", "    05 A PIC X BLANK WHEN ZERO.",
                                                     "    05 B PIC 9(3) JUSTIFIED RIGHT.", "    05 C PIC $9.",
                                                     "01 S ACCEPT."})));
    ASSERT_EQ(m_window->lines.size(), 3u);
    EXPECT_EQ(m_window->lines.front(), "Importing...");
    EXPECT_NE(m_window->lines[1].find("Line 5:"), std::string::npos) << m_window->lines[1];
    EXPECT_NE(m_window->lines[1].find("ACCEPT"), std::string::npos) << m_window->lines[1];
    EXPECT_EQ(m_window->lines.back(), "Import failed.");
    EXPECT_TRUE(m_import.Items().empty());
    EXPECT_EQ(m_boxes.texts, std::vector<std::string>{});
}

// The file message's codes are numbers: the path is never read as one, and it is shown on a line of its own.
TEST_F(ADFCopybookImport, AnUnreadablePathGivesOneMessageNamingIt) {
    const std::string path = (m_folder / "missing.cbl").string();
    EXPECT_FALSE(m_import.Import(path));
    ASSERT_EQ(m_boxes.texts.size(), 1u);
    EXPECT_NE(m_boxes.texts[0].find("The file could not be located.  Cause code: 1.  System error code: 0."),
              std::string::npos)
        << m_boxes.texts[0];
    EXPECT_EQ(m_window->lines, (std::vector<std::string>{"Importing...", path, "Import failed."}));
}

TEST_F(ADFCopybookImport, ASecondImportDiscardsTheFirst) {
    ASSERT_TRUE(m_import.Import(Write("first.cbl", {"01 REC-ONE.", "    05 A PIC X."})));
    ASSERT_TRUE(m_import.Import(Write("second.cbl", {"01 REC-TWO.", "    05 B PIC X."})));
    EXPECT_EQ(Names(), (std::vector<std::string>{"", "REC-TWO", "B"}));
    // A failed import also discards: REC-TWO is gone and nothing takes its place.
    EXPECT_FALSE(m_import.Import(Write("third.cbl", {"01 S ACCEPT."})));
    EXPECT_TRUE(m_import.Items().empty());
}

} // namespace
