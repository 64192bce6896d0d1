// Passwords in connection strings and driver messages, in every spelling ODBC takes, never leave the
// message service unmasked.
#include "services/PasswordMask.h"

#include <gtest/gtest.h>

namespace {

TEST(PasswordMask, EverySpellingInConnectionStringsAndDriverMessagesIsMasked) {
    const struct {
        const char* text;
        const char* masked;
    } cases[] = {
        {"DSN=Cfg;UID=me;PWD=secret;", "DSN=Cfg;UID=me;PWD=****;"},
        {"pwd=secret", "pwd=****"},
        {"Password=top", "Password=****"},
        {"SSLPASSWORD=key;Port=5432", "SSLPASSWORD=****;Port=5432"},
        // braced values: a ';' or a doubled brace stays inside, an unclosed brace runs to the end
        {"PWD={se;cret};UID=me", "PWD=****;UID=me"},
        {"UID=me;PWD={se}}cr;et};Port=1", "UID=me;PWD=****;Port=1"},
        {"PWD={se;cret", "PWD=****"},
        // blanks around '=' and before the key
        {"PWD =secret", "PWD =****"},
        {"DSN=Cfg; pwd = secret ;UID=me", "DSN=Cfg; pwd = ****;UID=me"},
        {"PASSWORD\t=\t{a b}", "PASSWORD\t=\t****"},
        // two passwords, and texts that hold none
        {"PWD=a;Password={b};", "PWD=****;Password=****;"},
        {"UID=me;DSN=PWD", "UID=me;DSN=PWD"},
        {"password authentication failed for user \"me\"", "password authentication failed for user \"me\""},
        // driver messages keep everything but the password
        {"[unixODBC][Driver Manager]Data source name not found (DSN=Cfg;PWD={a;b};)",
         "[unixODBC][Driver Manager]Data source name not found (DSN=Cfg;PWD=****;)"},
        {"connect failed: Pwd=abc\nState: 08001", "connect failed: Pwd=****\nState: 08001"},
        {"could not connect: ServerName=db1;Port=5432;Password = s3cret\r\nretry",
         "could not connect: ServerName=db1;Port=5432;Password = ****\r\nretry"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MaskConnectPasswords(c.text), c.masked) << c.text;
}

} // namespace
