/*
 * Drives CMessageLog against a fake store, a fake status window and scripted message boxes, and
 * checks what a report turns into: a box, a status line, a stored row or a mix of them. Fixture
 * tests start from a log that is already open, so the window exists and the options are restored
 * before their first line. The MessageLogOpenTest cases build their own log to vary what Open
 * meets. Order matters throughout: store, window factory and restored options are set before Open,
 * and a box's answer is scripted before the report that shows it.
 */
#include "services/MessageLog.h"

#include "MessageLogFakes.h"
#include "platform/base/Archive.h"
#include "platform/base/MemFile.h"
#include "platform/base/Seams.h"
#include "platform/base/StringTable.h"
#include "services/MessageBoxes.h"
#include "tests/platform/base/ArchiveBytes.h"

#include <gtest/gtest.h>

#include <cerrno>

#include <array>
#include <ctime>

namespace {

// Test-only messages, outside the client's id ranges.
constexpr UINT kHelpMessage = 990001;
constexpr UINT kQuestion = 990002;
// The numbers before each text are buttons, icon, route and help id, in that order. The help id
// 21100 is what gives kHelpMessage its F1 hint, while the 0 in kQuestion means no help.
constexpr std::array kTestStrings = {
    StringEntry{kHelpMessage, "0,3,0,21100,Look it up: %s"},
    StringEntry{kQuestion, "3,2,2,0,Save %s?"},
};

// Records whether F1 help was allowed while each box was up.
struct HelpWatchingBoxes : ScriptedMessageBoxes {
    std::vector<BOOL> helpAllowed;
    int ShowMessageBox(const std::string& text, const std::string& caption, UINT style, UINT help) override {
        // Read before the call is passed on, because the permission belongs to this one box: after
        // the report it is back to TRUE and the value could no longer be observed.
        helpAllowed.push_back(CMessageLog::IsHelpAllowed());
        return ScriptedMessageBoxes::ShowMessageBox(text, caption, style, help);
    }
};

class MessageLogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { StringTable::Install(kTestStrings); }

    void SetUp() override {
        log.SetStore(&store);
        // The log takes ownership of the window, so the fixture keeps a plain pointer to inspect
        // it. That pointer is good for as long as the log holds the window.
        log.SetStatusWindowFactory([this] {
            auto window = std::make_unique<FakeStatusWindow>();
            status = window.get();
            return window;
        });
        // The low word is the number of days to keep and the high word switches the purge on. It
        // has to be set before Open, which takes the options over during registration.
        store.restoredOptions = MAKELONG(30, 0); // no purge unless a test asks for it
        ASSERT_TRUE(log.Open());
    }

    FakeLogStore store;
    FakeStatusWindow* status = nullptr;
    // Declared after the store and therefore destroyed before it, so the pointer given to SetStore
    // stays valid for the log's whole life.
    CMessageLog log;
    // Never handed to the log: constructing it is enough for message boxes to arrive here, so it
    // must exist before a report that shows one.
    HelpWatchingBoxes boxes;
};

TEST_F(MessageLogTest, WarningShowsIdAndIconAndIsNotLogged) {
    EXPECT_EQ(log.ReportMessage("caller", 10, 12171), IDOK);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "12171 - A database error occurred while trying to update the message log.");
    EXPECT_EQ(boxes.shown[0].style, MB_OK | MB_ICONEXCLAMATION);
    // 12171 is also the message reported when a row can't be written, so storing a row for it
    // would call for the very write that failed.
    EXPECT_TRUE(store.rows.empty());
}

TEST_F(MessageLogTest, InformationShowsNoId) {
    log.ReportMessage("caller", 10, 12184);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "The option selected is not supported.");
    EXPECT_EQ(boxes.shown[0].style, MB_OK | MB_ICONINFORMATION);
}

TEST_F(MessageLogTest, OnlyAbortCancelAndIgnoreAreLogged) {
    // The answer decides, not the message alone: kQuestion leaves no row after Yes or No but
    // leaves one after Cancel.
    const struct {
        UINT id;
        int answer;
        bool logged;
    } cases[] = {{12153, IDRETRY, false},
                 {12153, IDCANCEL, true},
                 {kQuestion, IDYES, false},
                 {kQuestion, IDNO, false},
                 {kQuestion, IDCANCEL, true}};
    for (const auto& c : cases) {
        // Emptied for each case so that the count belongs to that case. The last case answers
        // Cancel, and its row remains for the checks after the loop. The list of boxes is not
        // emptied and grows to five.
        store.rows.clear();
        boxes.Answer(c.answer);
        EXPECT_EQ(log.ReportMessage("caller", 42, c.id, "it"), c.answer);
        EXPECT_EQ(store.rows.size(), c.logged ? 1u : 0u) << c.id << " answered " << c.answer;
    }
    ASSERT_EQ(store.rows.size(), 1u);
    EXPECT_EQ(store.rows[0].msgId, static_cast<LONG>(kQuestion));
    EXPECT_EQ(store.rows[0].context, "caller");
    EXPECT_EQ(store.rows[0].location, 42);
    EXPECT_EQ(store.rows[0].msg, "Save it?");
    EXPECT_EQ(boxes.shown.size(), 5u); // a box answered Cancel is not shown a second time
}

TEST_F(MessageLogTest, HelpContextAddsHintAndAllowsF1) {
    log.ReportMessage("caller", 1, kHelpMessage, "index");
    // A message without a help id follows, to show that F1 is allowed box by box and not left on
    // by the previous message.
    log.ReportMessage("caller", 2, 12171);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text,
              "990001 - Look it up: index\r\n\r\nPlease press F1 Key for additional Help");
    EXPECT_EQ(boxes.shown[0].helpId, 21100u);
    EXPECT_EQ(boxes.shown[1].helpId, 0u);
    EXPECT_EQ(boxes.helpAllowed, (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_TRUE(CMessageLog::IsHelpAllowed());
}

// Dialogs show the last reported text in their own message line: it is the text as delivered, number
// prefix and help hint included, and a later message replaces it.
TEST_F(MessageLogTest, LastMessageIsTheTextAsDelivered) {
    EXPECT_EQ(log.GetLastMessage(), "");
    log.ReportMessage("caller", 1, kHelpMessage, "index");
    EXPECT_EQ(log.GetLastMessage(),
              "990001 - Look it up: index\r\n\r\nPlease press F1 Key for additional Help");
    log.ReportMessage("caller", 2, 10502);
    EXPECT_EQ(log.GetLastMessage(),
              "Insufficient memory.  Try closing another applications to free some memory.");
}

TEST_F(MessageLogTest, MissingTextShowsNoticeAndAnswersZero) {
    // The notice takes its module and line from the first two arguments of the report. The result
    // is 0 and not the button pressed in the notice, so a caller can tell that its question was
    // never asked.
    EXPECT_EQ(log.ReportMessage("dlgsysedt", 77, 19999), 0);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Can not load Message #19999.   Module: dlgsysedt.  Line: 77.");
    EXPECT_EQ(boxes.shown[0].style, MB_OK | MB_ICONINFORMATION);
    EXPECT_EQ(boxes.helpAllowed, std::vector<BOOL>{FALSE});
}

TEST_F(MessageLogTest, TextWithoutPrefixIsAPlainBox) {
    EXPECT_EQ(log.ReportMessage("caller", 1, 10502), IDOK);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              "Insufficient memory.  Try closing another applications to free some memory.");
    // Without the number prefix there is no icon and no id in front of the text, and no row is
    // stored.
    EXPECT_EQ(boxes.shown[0].style, MB_OK);
    EXPECT_TRUE(store.rows.empty());
}

TEST_F(MessageLogTest, PlainBoxesFromTheStringTable) {
    // One scripted answer serves one box: the first call returns IDCANCEL and the next one falls
    // back to IDOK.
    boxes.Answer(IDCANCEL);
    EXPECT_EQ(MessageBoxFromResource(10502, MB_OKCANCEL, 0), IDCANCEL);
    EXPECT_EQ(CMessageLog::ReportOutOfMemory(), IDOK);
    // An id without a text returns 0 and shows nothing, which is why four calls leave three boxes.
    EXPECT_EQ(MessageBoxFromResource(424242, MB_OK, 0), 0);
    EXPECT_EQ(MessageBoxFromText("Read this", MB_OK, 77), IDOK);
    ASSERT_EQ(boxes.shown.size(), 3u);
    // MessageBoxFromResource puts the id before the text. ReportOutOfMemory shows its text without
    // an id and adds the exclamation icon.
    EXPECT_EQ(boxes.shown[0].text.rfind("10502 - Insufficient memory.", 0), 0u);
    EXPECT_EQ(boxes.shown[1].text.rfind("Insufficient memory.", 0), 0u);
    EXPECT_EQ(boxes.shown[1].style, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(boxes.shown[2].text, "Read this\r\n\r\nPlease press F1 Key for additional Help");
    EXPECT_EQ(boxes.helpAllowed, (std::vector<BOOL>{FALSE, FALSE, TRUE}));
}

TEST_F(MessageLogTest, ArgumentsWithCommasAndLongTextsAreLoggedCut) {
    // Longer than the 2000 characters a row keeps of its text, just as the source name below is
    // longer than the 20 kept of the context. The commas in the other argument must survive,
    // although commas also separate the prefix numbers of a message.
    const std::string description(2500, 'x');
    boxes.Answer(IDCANCEL);
    log.ReportMessage("a_source_file_name_longer_than_twenty.cpp", 5, 12170, -1, "a,b,c,d", description);
    ASSERT_EQ(store.rows.size(), 1u);
    EXPECT_EQ(store.rows[0].context, "a_source_file_name_l");
    EXPECT_EQ(store.rows[0].msg.size(), 2000u);
    EXPECT_EQ(store.rows[0].msg.rfind("12170 - A database error occurred.  ODBC return code is: -1.  "
                                      "Description: a,b,c,d.  Internal Codes: xxx",
                                      0),
              0u);
}

TEST_F(MessageLogTest, PasswordsNeverReachTheLogOrStatusLines) {
    boxes.Answer(IDCANCEL);
    // Two arguments carry a password, one ended by a semicolon and one by the end of its string,
    // so masking has to find both in the finished text.
    log.ReportMessage("caller", 5, 12170, -1, "login failed for DSN=Cfg;UID=me;pwd=s3cret;", "Password=top");
    ASSERT_EQ(store.rows.size(), 1u);
    EXPECT_EQ(store.rows[0].msg.find("s3cret"), std::string::npos);
    EXPECT_EQ(store.rows[0].msg.find("top"), std::string::npos);
    // The rest of the connection string stays readable, since it tells which source and user
    // failed.
    EXPECT_NE(store.rows[0].msg.find("DSN=Cfg;UID=me;pwd=****;"), std::string::npos);
    // The box that asked about it shows no more than the log keeps.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text.find("s3cret"), std::string::npos) << boxes.shown[0].text;

    log.BeginStatusOutput();
    log.AddStatusLine("Connecting with PWD=hidden");
    EXPECT_EQ(status->lines.back(), "Connecting with PWD=****");
    // A driver message shown as a status line while the window is up.
    log.ReportMessage("caller", 6, kHelpMessage, "DSN=Cfg;Password = {se;cret}");
    EXPECT_EQ(status->lines.back().find("cret"), std::string::npos) << status->lines.back();
    EXPECT_NE(status->lines.back().find("DSN=Cfg;Password = ****"), std::string::npos)
        << status->lines.back();
}

TEST_F(MessageLogTest, NoSourceNameIsLoggedAsBlank) {
    log.ReportMessage(nullptr, 5, 12185);
    ASSERT_EQ(store.rows.size(), 1u);
    // A null source name is stored as a single blank, not as an empty string.
    EXPECT_EQ(store.rows[0].context, " ");
}

TEST_F(MessageLogTest, PlainMessageBecomesStatusLineWhileWindowIsShown) {
    ASSERT_NE(log.BeginStatusOutput(), nullptr);
    // With the window up the message replaces its box by a line, but the row is stored all the
    // same.
    log.ReportMessage("caller", 1, 12185);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(status->lines, std::vector<std::string>{"12185 - An unsupported exception occurred."});
    EXPECT_EQ(store.rows.size(), 1u);
}

TEST_F(MessageLogTest, AQuestionDuringStatusOutputFirstShowsTheStatusLinesWhole) {
    ASSERT_NE(log.BeginStatusOutput(), nullptr);
    log.ReportMessage("caller", 1, 12185); // the cause, as a line
    boxes.Answer(IDNO);
    EXPECT_EQ(log.ReportMessage("caller", 2, kQuestion, "ORDERS"), IDNO);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Once, with the line the question is about.
    EXPECT_EQ(status->wholeLinesShownAtLine, std::vector<std::size_t>{1});
    // Without status output a question asks alone.
    log.EndStatusOutput();
    // Ending the output leaves the window shown, so the test hides it itself to reach the state
    // without status output.
    status->SetShown(false);
    log.ReportMessage("caller", 3, kQuestion, "INVOIC");
    EXPECT_EQ(status->wholeLinesShownAtLine.size(), 1u);
}

TEST_F(MessageLogTest, FailedLogWriteSwitchesLoggingOff) {
    store.appendOk = false;
    log.ReportMessage("caller", 1, 12185);
    EXPECT_FALSE(log.IsLogEnabled());
    // The first box is the message itself, the second the warning about the failed write. Logging
    // then goes off, so a store that keeps failing does not add a warning to each later message.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text,
              "12171 - A database error occurred while trying to update the message log.");
    store.appendOk = true;
    // The store would accept rows again, yet none arrives: logging stays off until
    // SetLogEnabled(TRUE).
    log.ReportMessage("caller", 2, 12185);
    EXPECT_TRUE(store.rows.empty());
    log.SetLogEnabled(TRUE);
    log.ReportMessage("caller", 3, 12185);
    EXPECT_EQ(store.rows.size(), 1u);
}

TEST_F(MessageLogTest, FileExceptionsByCause) {
    const struct {
        int cause;
        const char* text; // nullptr: nothing shown
    } cases[] = {
        {CFileException::none, nullptr},
        {CFileException::fileNotFound,
         "12150 - The file could not be located.  Cause code: 2.  System error code: 13."},
        {CFileException::badPath, "12160 - All or part of the path is invalid."},
        {CFileException::accessDenied, "12152 - Access to a file has been denied.  System error code: 13."},
        {CFileException::lockViolation,
         "12157 - A lock violation occurred.  An attempt has been made to lock a "
         "region that is already locked.  System error code: 13."},
        {CFileException::endOfFile, "12163 - The end of file was reached."},
        {CFileException::generic,
         "12159 - An unexpected file error occurred.  Cause code: 1.  System error code: 13."},
        {99, "12159 - An unexpected file error occurred.  Cause code: 99.  System error code: 13."},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        store.rows.clear();
        boxes.Answer(IDRETRY);
        // The 13 is the system error code that several of the texts quote. The file name given
        // here appears in none of them.
        const int answer = log.ReportException("caller", 9, CFileException(c.cause, 13, "x.eif"));
        if (!c.text) {
            EXPECT_EQ(answer, 0);
            EXPECT_TRUE(boxes.shown.empty());
            continue;
        }
        ASSERT_EQ(boxes.shown.size(), 1u) << c.cause;
        EXPECT_EQ(boxes.shown[0].text, c.text);
        // Cause 99 is not a known one and gets the same message as generic, with its own number
        // quoted as the cause code.
        if (c.cause == CFileException::generic || c.cause == 99) {
            EXPECT_EQ(answer, IDOK); // 12159 asks nothing: the row is logged with the service's own name
            ASSERT_EQ(store.rows.size(), 1u);
            EXPECT_EQ(store.rows[0].context, "Msglog");
        } else {
            EXPECT_EQ(answer, IDRETRY);
        }
    }
}

// A file refused because its path is a symbolic link says so, whatever cause the refusal was given.
TEST_F(MessageLogTest, ALinkRefusedForWritingIsNamed) {
    boxes.Answer(IDRETRY);
    // The system error ELOOP selects the message, and the path becomes part of the text. IDOK
    // comes back although IDRETRY was scripted, so the caller is not told to try the same path
    // again.
    EXPECT_EQ(
        log.ReportException(
            "caller", 9, CFileException(CFileException::OsErrorToCause(ELOOP), ELOOP, "/tmp/out/link.eif")),
        IDOK);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "12164 - /tmp/out/link.eif is a symbolic link; files are not written "
                                   "through links.  Choose another file.");
}

TEST_F(MessageLogTest, OtherExceptions) {
    // Memory exceptions answer IDCANCEL without a box, unlike ReportOutOfMemory, which shows one.
    EXPECT_EQ(log.ReportException("caller", 1, CMemoryException()), IDCANCEL);
    EXPECT_TRUE(boxes.shown.empty());
    log.ReportException("caller", 1, CResourceException());
    log.ReportException("caller", 1, CNotSupportedException());
    log.ReportException("caller", 1, CUserException());
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[0].text.substr(0, 8), "12183 - ");
    EXPECT_EQ(boxes.shown[1].text, "The option selected is not supported.");
    EXPECT_EQ(boxes.shown[2].text, "12185 - An unsupported exception occurred.");
}

TEST_F(MessageLogTest, DatabaseExceptionsDependOnTheConfigurationSystem) {
    // The same exception is reported three times while the store's flags change: no configuration
    // system gives silence and 0, an undefined one gives the bare driver text with OK, and a
    // defined one gives the full message 12170, whose answer is returned.
    const CDBException error(-1, "State:42000,Native:1,Origin:[x]", 1, "syntax error");
    store.hasConfigSystem = false;
    EXPECT_EQ(log.ReportException("caller", 1, error), 0);
    EXPECT_TRUE(boxes.shown.empty());

    store.hasConfigSystem = true;
    store.defined = false;
    EXPECT_EQ(log.ReportException("caller", 1, error), IDOK);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "syntax error");
    EXPECT_EQ(boxes.shown[0].style, MB_OK);
    // Help is off while the bare driver text is up and allowed again afterwards.
    EXPECT_EQ(boxes.helpAllowed.back(), FALSE);
    EXPECT_TRUE(CMessageLog::IsHelpAllowed());

    store.defined = true;
    boxes.Answer(IDRETRY);
    EXPECT_EQ(log.ReportException("caller", 1, error), IDRETRY);
    EXPECT_EQ(boxes.shown.back().text,
              "12170 - A database error occurred.  ODBC return code is: -1.  "
              "Description: syntax error.  Internal Codes: State:42000,Native:1,Origin:[x].");
}

TEST_F(MessageLogTest, StatusOutputNestsAndEndsOnce) {
    ASSERT_NE(log.BeginStatusOutput(), nullptr);
    EXPECT_TRUE(status->shown);
    EXPECT_EQ(status->extent, 400);
    log.AddStatusLine("Unlocking...");
    // The count goes from 1 to 2 here. The first end brings it back to 1, so Close stays disabled;
    // the second brings it to 0 and enables Close.
    log.BeginStatusOutput(); // a nested operation keeps the lines
    EXPECT_EQ(status->lines.size(), 1u);
    log.EndStatusOutput();
    EXPECT_FALSE(status->closeEnabled);
    EXPECT_FALSE(log.PumpStatusMessages());
    log.EndStatusOutput();
    EXPECT_TRUE(status->closeEnabled);
    EXPECT_FALSE(status->cancelEnabled);
    // An end without a begin must leave the count at 0. If it fell to -1, the next begin would
    // reach 0 and not 1, and the new output would look finished.
    log.EndStatusOutput();
    EXPECT_EQ(status->nesting, 0);
    log.BeginStatusOutput();
    EXPECT_EQ(status->nesting, 1);
    EXPECT_TRUE(status->cancelEnabled);
}

TEST_F(MessageLogTest, CancelIsSeenAtTheNextPump) {
    log.BeginStatusOutput();
    EXPECT_FALSE(log.PumpStatusMessages());
    // Only records the request. A running operation learns of it from the result of
    // PumpStatusMessages, so it has to keep pumping to be cancellable.
    log.CancelStatus();
    EXPECT_TRUE(log.PumpStatusMessages());
    status->shown = false; // closed by the user
    EXPECT_FALSE(log.PumpStatusMessages());
}

// An output that has ended leaves the window open with Close, and reports no Cancel to an operation that
// pumps later without an output of its own.
TEST_F(MessageLogTest, AFinishedOutputReportsNoCancel) {
    log.BeginStatusOutput();
    log.EndStatusOutput();
    EXPECT_TRUE(status->shown);
    EXPECT_TRUE(status->closeEnabled);
    EXPECT_FALSE(log.PumpStatusMessages());
    // A Cancel that arrives after the end is still reported: ending an output raises no request of
    // its own, but it does not block a new one.
    log.CancelStatus();
    EXPECT_TRUE(log.PumpStatusMessages());
}

TEST_F(MessageLogTest, StatePersistsOptionsAndReserveWords) {
    log.SetLogOptions(MAKELONG(7, 1));
    log.SetReserveWords(100, 3);
    const std::vector<BYTE> bytes = StoreObject(log);
    // After the first four bytes come the options with the low word first, 7 then 1, and the
    // reserve words 100 and 3, each in two bytes with the low byte first. Changing the order or a
    // width would make data stored earlier load wrongly.
    const std::vector<BYTE> expected = {0x40, 0x40, 0, 0, 7, 0, 1, 0, 100, 0, 3, 0};
    EXPECT_EQ(bytes, expected);
    CMessageLog restored;
    LoadObject(restored, bytes);
    EXPECT_EQ(restored.GetLogOptions(), MAKELONG(7, 1));
    EXPECT_EQ(restored.GetReserve2(), 3);
}

TEST(MessageLogOpenTest, PurgeBindsTheUserAndTheCutoff) {
    const struct {
        DWORD options;
        bool purges;
        // The low word of the options read as a signed 16-bit number, so 65535 counts as -1 day.
        LONG days;
    } cases[] = {{MAKELONG(30, 1), true, 30},
                 {MAKELONG(0, 1), true, 0},
                 {MAKELONG(30, 0), false, 0},
                 {MAKELONG(65535, 1), true, -1}};
    for (const auto& c : cases) {
        FakeLogStore store;
        store.restoredOptions = c.options;
        CMessageLog log;
        log.SetStore(&store);
        ASSERT_TRUE(log.Open());
        ASSERT_EQ(store.purges.size(), c.purges ? 1u : 0u);
        if (!c.purges)
            continue;
        // The user id travels as a bound value and not inside the statement, so the quote in
        // O'Brien can't end a string literal early.
        EXPECT_EQ(store.purges[0].sql, "DELETE FROM TMsgLog WHERE LASTUID=? AND LASTUDT<?");
        EXPECT_EQ(store.purges[0].userId, "O'Brien");
        // For 30 days the cutoff lies 2,592,000 seconds before now, and for 0 days it is now. The
        // comparison allows 2 seconds because the clock may advance between Open and this line.
        const LONG expected = c.days < 0 ? 0 : static_cast<LONG>(std::time(nullptr)) - c.days * 86400;
        EXPECT_NEAR(store.purges[0].cutoff, expected, 2); // -1: beyond 1970, nothing to delete
        EXPECT_TRUE(log.IsLogEnabled());
        EXPECT_EQ(log.BeginStatusOutput(), nullptr); // no window factory: no status window
    }
}

TEST(MessageLogOpenTest, FailedOpenAsksWhetherToQuit) {
    // Yes makes Open return FALSE and No lets the program go on. Logging depends on the store
    // instead: it is off when the log set did not open, but stays on when registration alone
    // failed.
    const struct {
        bool openOk;
        bool registerOk;
        int answer;
        BOOL result;
        BOOL logging;
    } cases[] = {{false, true, IDYES, FALSE, FALSE},
                 {false, true, IDNO, TRUE, FALSE},
                 {true, false, IDNO, TRUE, TRUE}};
    for (const auto& c : cases) {
        FakeLogStore store;
        store.openOk = c.openOk;
        store.registerOk = c.registerOk;
        CMessageLog log;
        log.SetStore(&store);
        bool windowMade = false;
        log.SetStatusWindowFactory([&] {
            windowMade = true;
            return std::make_unique<FakeStatusWindow>();
        });
        ScriptedMessageBoxes boxes;
        boxes.Answer(c.answer);
        EXPECT_EQ(log.Open(), c.result);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].style, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(boxes.shown[0].text.rfind("Failed to initialize Message Display", 0), 0u);
        // Both failures stop Open before the window and the purge, even when the user chooses to
        // go on.
        EXPECT_FALSE(windowMade);
        EXPECT_EQ(log.IsLogEnabled(), c.logging);
        EXPECT_TRUE(store.purges.empty());
    }
}

TEST(MessageLogOpenTest, WindowThatCannotBeCreatedFailsTheOpenSilently) {
    FakeLogStore store;
    CMessageLog log;
    log.SetStore(&store);
    // The return type is spelled out because a lambda that only throws would be deduced to return
    // void, which doesn't fit a window factory.
    log.SetStatusWindowFactory([]() -> std::unique_ptr<IExecStatusWindow> { throw CResourceException(); });
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(log.Open());
    EXPECT_TRUE(boxes.shown.empty());
    // Close still has work to do after a failed Open: the store had been opened before the window
    // failed.
    EXPECT_TRUE(log.Close());
    EXPECT_TRUE(store.closed);
}

} // namespace
