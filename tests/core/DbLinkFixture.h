// What the database-link tests share: a system's definitions database made by the schema tool on SQLite or
// on the PostgreSQL test server (with or without a qualifier), its data source registered in the test's
// odbc.ini, and a message service whose boxes and log rows the test reads.
#pragma once

#include "core/EDIDatabase.h"
#include "core/EDILogicalDB.h"
#include "core/SystemSeams.h"
#include "platform/base/Seams.h"
#include "services/MessageLog.h"
#include "tests/support/ScratchDatabase.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Records every box and log row; answers from a queue, else Cancel where a box offers Retry (so no test
// loops), else the box's default button.
class RecordedMessages : public IMessageBoxSink, public IMessageLogStore {
public:
    RecordedMessages();
    ~RecordedMessages() override;

    void Answer(int answer) { m_answers.push_back({answer, {}}); }
    // The answer to the next box, given after `meanwhile` has run while the box was up.
    void Answer(int answer, std::function<void()> meanwhile) {
        m_answers.push_back({answer, std::move(meanwhile)});
    }
    // The message ids of the boxes shown and the rows logged, in order, each once per report.
    std::vector<UINT> Ids() const;
    // The text of the first box or log row of the message id; empty when there is none.
    std::string TextOf(UINT id) const;
    // Every text, one a line, for failure output.
    std::string AllTexts() const;
    // The texts of the boxes shown, in order.
    std::vector<std::string> BoxTexts() const;
    // Forgets the boxes and rows so far, for a table of cases on one fixture.
    void Clear() { m_entries.clear(); }

    int ShowMessageBox(const std::string& text, const std::string& caption, UINT style, UINT helpId) override;
    bool OpenLogSet() override { return true; }
    void CloseLogSet() override {}
    bool AppendLogRow(const MessageLogRow& row) override;
    void ExecutePurge(std::string_view, const std::string&, LONG) override {}
    std::string GetUserId() const override { return "tester"; }
    bool HasConfigSystem() const override { return false; }
    bool IsConfigSystemDefined() const override { return false; }
    bool RegisterService(CMessageLog&) override { return true; }

private:
    struct Entry {
        UINT id;
        std::string text;
        bool logged;
    };
    std::vector<Entry> m_entries;
    struct Reply {
        int answer;
        std::function<void()> meanwhile;
    };
    std::deque<Reply> m_answers;
    IMessageBoxSink* m_previousSink;
    CMessageLog m_log;
};

// The connect dialog and the shell answers a system asks for, recording the dialog texts and status lines.
class RecordingLogin : public ILoginDialog, public ILoginStatusWindow, public ISystemHost {
public:
    RecordingLogin() {
        SetLoginDialog(this);
        SetSystemHost(this);
    }
    ~RecordingLogin() override {
        SetLoginDialog(nullptr);
        SetSystemHost(nullptr);
    }
    int Run(CEDILogicalDB& owner, int mode, const std::string& caption, const std::string& first,
            const std::string& second) override {
        texts = {caption, first, second};
        return (mode == kConnectMode ? owner.Connect(this) : owner.Reconnect(this)) ? IDOK : IDCANCEL;
    }
    void SetStatusText(BOOL firstLink, const std::string& text) override {
        status.push_back((firstLink ? "1:" : "2:") + text);
    }
    std::string GetConfigName() const override { return configName; }

    std::vector<std::string> texts;
    std::vector<std::string> status;
    std::string configName = "Config41";
};

// The driver the test runs against: SQLite, or PostgreSQL when ctest runs it as a `pg` test.
ScratchDatabase::Driver TestDriver();

// One system's database. The qualifier is the PostgreSQL schema, or on SQLite the name of the file attached
// beside the main one; empty for none.
class TestSystemDatabase {
public:
    // nullptr with the reason when the driver has no server.
    static std::unique_ptr<TestSystemDatabase> Create(const std::string& qualifier, std::string& whyNot);
    ~TestSystemDatabase();

    // The data source registered for it in the test's odbc.ini.
    const std::string& DataSource() const { return m_dsn; }
    const std::string& Qualifier() const { return m_qualifier; }
    // A connection of its own, for preparing rows and looking at them.
    CDatabase& Direct() { return *m_direct; }
    // "QUALIFIER.TABLE", or the table alone.
    std::string Qualified(const std::string& table) const;

private:
    TestSystemDatabase() = default;
    std::unique_ptr<ScratchDatabase> m_scratch;
    std::unique_ptr<CDatabase> m_direct;
    std::string m_dsn;
    std::string m_qualifier;
    std::string m_serverConnect; // PostgreSQL: where the qualifier's schema is dropped again
};

// A defined system "SYSA" on a fresh database whose qualifier is the test's parameter (given in lower case:
// the system stores it in upper case), with every statement its link sends kept in order.
class DefinedSystemTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    void TearDown() override;

    CEDIDatabase& Link() { return *m_system->GetDatabaseFor(450); }
    std::string Qualified(const std::string& table) const { return m_db->Qualified(table); }

    std::unique_ptr<TestSystemDatabase> m_db;
    std::unique_ptr<RecordedMessages> m_messages;
    std::unique_ptr<CEDILogicalDB> m_system;
    std::vector<std::string> m_statements;
};
