// A new user's walk through the README's section on a system shared on PostgreSQL, against the test server:
// the same commands, run in throwaway accounts (HOME, ODBCINI and the data folders of their own), then the
// data sources they wrote connected through the driver manager and through the program's own start.
#include "shell/ConfigAgent.h"
#include "shell/EDIApp.h"
#include "tests/core/SchemaProbe.h"
#include "tests/shell/RunningApp.h"
#include "tests/support/ScratchDatabase.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Who {
    Administrator, // SQL of the server's administrator
    Person,        // a shell command in each person's account, alice's first, then bob's
    Client,        // the start of the program in alice's account
};

struct ReadmeCommand {
    Who who;
    const char* text;
};

// The section's commands as the README quotes them, in its order; each must stand there as it is here.
constexpr ReadmeCommand kReadmeCommands[] = {
    {Who::Administrator, "CREATE ROLE veltrane NOLOGIN;"},
    {Who::Administrator, "CREATE DATABASE veltrane OWNER veltrane;"},
    {Who::Administrator, "CREATE ROLE alice LOGIN PASSWORD 'alice-secret' IN ROLE veltrane;"},
    {Who::Administrator, "ALTER ROLE alice SET role = 'veltrane';"},
    {Who::Administrator, "CREATE ROLE bob LOGIN PASSWORD 'bob-secret' IN ROLE veltrane;"},
    {Who::Administrator, "ALTER ROLE bob SET role = 'veltrane';"},
    {Who::Person, "echo 'localhost:5432:veltrane:alice:alice-secret' >> ~/.pgpass"},
    {Who::Person, "chmod 600 ~/.pgpass"},
    {Who::Person,
     "build/vlschema create-postgresql 'Driver=PostgreSQL Unicode;Servername=localhost;Port=5432;"
     "Database=veltrane;UID=alice' SHARED Shared VLCONFIG SharedConfig"},
    {Who::Person, "echo 'SELECT DBName, RunDSN, RunLoc FROM VLCONFIG.TLogicalDB' | isql -b SharedConfig"},
    {Who::Client, "build/vlclient SharedConfig VLCONFIG"},
    {Who::Person,
     "build/vlschema create-postgresql 'Driver=PostgreSQL Unicode;Servername=localhost;Port=5432;"
     "Database=veltrane;UID=alice' SHARED2 Second VLCONFIG SharedConfig"},
};

// bob's commands are alice's with his name and password (the README says so rather than repeat them).
const std::vector<std::pair<std::string, std::string>> kBobForAlice = {{"alice-secret", "bob-secret"},
                                                                       {"alice", "bob"}};

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string ShellQuoted(const std::string& text) {
    return "'" + ReplaceAll(text, "'", "'\\''") + "'";
}

struct Ran {
    int status = -1;
    std::string output;
};

Ran RunShell(const std::string& command) {
    Ran ran;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    if (!pipe)
        return ran;
    char buffer[4096];
    while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe.get()))
        ran.output.append(buffer, read);
    const int status = pclose(pipe.release());
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// The test server as its cluster file describes it.
std::map<std::string, std::string> ClusterValues() {
    std::map<std::string, std::string> values;
    const char* state = std::getenv("VL_PG_STATE");
    std::ifstream in(std::string(state ? state : "") + "/cluster");
    std::string line;
    while (std::getline(in, line))
        if (const auto equals = line.find('='); equals != std::string::npos)
            values[line.substr(0, equals)] = line.substr(equals + 1);
    return values;
}

// One person's account: a home, data sources and data folders no one else's run touches.
struct Account {
    explicit Account(const std::string& name)
        : home(testenv::MakeTempDir(name)), odbcIni(home + "/.odbc.ini"), config(home + "/.config"),
          data(home + "/.local/share") {}
    std::string home, odbcIni, config, data;
};

class SharedPostgresWalk : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        if (PostgresConnectString(whyNot).empty()) {
            if (MissingServerFails())
                FAIL() << whyNot;
            GTEST_SKIP() << whyNot;
        }
        m_cluster = ClusterValues();
        ASSERT_FALSE(m_cluster["SOCK"].empty() || m_cluster["PORT"].empty()) << "no cluster file";
        DropWhatTheWalkMade();
    }
    void TearDown() override {
        if (!m_cluster.empty())
            DropWhatTheWalkMade();
    }

    // The server's address stands where the README has Debian's default port, the build folder for build/.
    std::string OnTestServer(const std::string& command) const {
        return ReplaceAll(ReplaceAll(command, "5432", m_cluster.at("PORT")), "build/", VL_PROGRAM_DIR "/");
    }

    Ran AsAdministrator(const std::string& sql) {
        const std::string runAs = getuid() == 0 ? "runuser -u postgres -- " : "";
        return RunShell("cd /tmp && " + runAs + m_cluster["BIN"] + "/psql -X -q -A -t -h " +
                        m_cluster["SOCK"] + " -p " + m_cluster["PORT"] + " -U postgres -d " + m_database +
                        " -v ON_ERROR_STOP=1 -c " + ShellQuoted(sql));
    }

    static Ran InAccount(const Account& account, const std::string& command) {
        return RunShell("cd /tmp && env -u PGPASSFILE HOME=" + account.home + " ODBCINI=" + account.odbcIni +
                        " XDG_CONFIG_HOME=" + account.config + " XDG_DATA_HOME=" + account.data +
                        " bash -c " + ShellQuoted(command));
    }

    // The program's own start in the account, as if typed there; the test's own process becomes alice's.
    void BecomeAccount(const Account& account) {
        m_env.clear();
        m_env.push_back(std::make_unique<testenv::ScopedEnv>("HOME", account.home));
        m_env.push_back(std::make_unique<testenv::ScopedEnv>("ODBCINI", account.odbcIni));
        m_env.push_back(std::make_unique<testenv::ScopedEnv>("XDG_CONFIG_HOME", account.config));
        m_env.push_back(std::make_unique<testenv::ScopedEnv>("XDG_DATA_HOME", account.data));
        m_env.push_back(std::make_unique<testenv::ScopedEnv>("PGPASSFILE", std::nullopt));
    }

    std::string SystemVersionRows() {
        m_database = "veltrane";
        const Ran ran = AsAdministrator("SELECT SYSKEY, SYSDATA FROM SHARED.EDIPSVL ORDER BY SYSKEY");
        m_database = "postgres";
        return ran.output;
    }

    std::map<std::string, std::string> m_cluster;
    std::vector<std::unique_ptr<testenv::ScopedEnv>> m_env;

private:
    void DropWhatTheWalkMade() {
        m_database = "postgres";
        AsAdministrator("DROP DATABASE IF EXISTS veltrane WITH (FORCE)");
        AsAdministrator("DROP ROLE IF EXISTS alice, bob, veltrane");
    }

    std::string m_database = "postgres";
};

// The first start stops at the login of the configuration: the driver's refusal is answered OK, the login's
// Retry or Cancel with Cancel.
class CancelledLoginApp : public RunningApp<CEDIApp> {
protected:
    void Compose() override {
        RunningApp::Compose();
        boxes->Answer(IDOK);
        boxes->Answer(IDCANCEL);
    }
};

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

TEST_F(SharedPostgresWalk, TheReadmeCommandsGiveTwoAccountsDataSourcesThatConnect) {
    std::ifstream readmeFile(VL_SOURCE_DIR "/README.md");
    const std::string readme((std::istreambuf_iterator<char>(readmeFile)), std::istreambuf_iterator<char>());
    for (const ReadmeCommand& command : kReadmeCommands)
        EXPECT_NE(readme.find(command.text), std::string::npos) << "not in the README: " << command.text;

    const Account alice("alice"), bob("bob");
    std::vector<std::string> clientWords;
    for (const ReadmeCommand& command : kReadmeCommands) {
        const std::string text = OnTestServer(command.text);
        if (command.who == Who::Administrator) {
            const Ran ran = AsAdministrator(text);
            ASSERT_EQ(ran.status, 0) << text << "\n" << ran.output;
        } else if (command.who == Who::Person) {
            std::string bobs = text;
            for (const auto& [from, to] : kBobForAlice)
                bobs = ReplaceAll(bobs, from, to);
            for (const auto& [account, line] : {std::pair{&alice, text}, std::pair{&bob, bobs}}) {
                const Ran ran = InAccount(*account, line);
                ASSERT_EQ(ran.status, 0) << line << "\n" << ran.output;
                // The driver manager's look at the configuration through the data source just written.
                if (line.find("isql") != std::string::npos)
                    EXPECT_NE(ran.output.find("SHARED"), std::string::npos) << ran.output;
            }
        } else {
            std::istringstream words(text);
            std::string program, word;
            words >> program;
            while (words >> word)
                clientWords.push_back(word);
        }
    }
    // Each account's data sources log in as its own person, and neither holds a password.
    for (const Account* account : {&alice, &bob}) {
        const std::string dataSources = FileBytes(account->odbcIni);
        EXPECT_EQ(dataSources.find("secret"), std::string::npos) << dataSources;
        EXPECT_NE(dataSources.find(account == &alice ? "Username=alice" : "Username=bob"), std::string::npos);
    }

    BecomeAccount(alice);
    using Client = RunningApp<CEDIApp>;
    Client client;
    client.whileRunning = [](Client& app) {
        EXPECT_EQ(app.GetConfigAgent().GetUserId(), "alice");
        // The second system the set-up tool listed in the shared configuration is offered beside the first.
        EXPECT_EQ(app.GetConfigAgent().GetSystemList(), (std::vector<std::string>{"Second", "Shared"}));
        EXPECT_NE(app.OpenSystem("Shared"), nullptr);
        EXPECT_NE(app.OpenSystem("Second"), nullptr);
    };
    EXPECT_EQ(RunProgram(clientWords), 0);
    EXPECT_EQ(client.BoxTexts(), std::vector<std::string>{});

    // The system's data source and qualifier where the configuration's belong: refused, nothing written.
    const std::string versionRows = SystemVersionRows();
    ASSERT_FALSE(versionRows.empty());
    Client onSystem;
    EXPECT_EQ(RunProgram({"Shared", "SHARED"}), 1);
    const std::vector<std::string> texts = onSystem.BoxTexts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_TRUE(StartsWith(texts[0],
                           "12109 - The data source \"Shared\" with the qualifier \"SHARED\" holds no "
                           "VL Client configuration database"))
        << texts[0];
    EXPECT_EQ(texts[1], "12004 - Failed to initialize the application.");
    EXPECT_EQ(SystemVersionRows(), versionRows);

    // Without the password file's line the start says where the password is read from.
    const std::string missing = alice.home + "/no-such-pgpass";
    const testenv::ScopedEnv noPasswordFile("PGPASSFILE", missing);
    CancelledLoginApp withoutPassword;
    EXPECT_EQ(RunProgram(clientWords), 1);
    const std::vector<std::string> refused = withoutPassword.BoxTexts();
    ASSERT_FALSE(refused.empty());
    EXPECT_NE(refused[0].find("no password supplied"), std::string::npos) << refused[0];
    EXPECT_NE(refused[0].find("The server wants a password. It is read from the password file " + missing),
              std::string::npos)
        << refused[0];

    // A password file with the right line that others may read is passed over as if it were missing: the
    // start names its permissions.
    const std::string readable = alice.home + "/readable-pgpass";
    ASSERT_EQ(InAccount(alice, "cp ~/.pgpass " + readable + " && chmod 644 " + readable).status, 0);
    const testenv::ScopedEnv readablePasswordFile("PGPASSFILE", readable);
    CancelledLoginApp withReadableFile;
    EXPECT_EQ(RunProgram(clientWords), 1);
    const std::vector<std::string> skipped = withReadableFile.BoxTexts();
    ASSERT_FALSE(skipped.empty());
    EXPECT_NE(skipped[0].find("no password supplied"), std::string::npos) << skipped[0];
    EXPECT_NE(skipped[0].find("The file " + readable + " was skipped because others than its owner may read"),
              std::string::npos)
        << skipped[0];
}
