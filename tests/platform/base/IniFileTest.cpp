/*
 * Checks IniFile as an editable text: it is parsed, looked up or changed by section and key, and
 * turned back into text. Names match without regard to case, but the spelling already in the file
 * is kept. Values must survive the trip through text unchanged, and whatever a line cannot express
 * is refused before it alters anything.
 */
#include "platform/base/IniFile.h"

#include <gtest/gtest.h>

TEST(IniFile, EditsChangeOnlyTheirLineAndKeepCommentsAndLayout) {
    // The mixed line ends come back as plain LF, and the blanks around an equals sign are dropped
    // on output.
    const std::string text = "; written by hand\n"
                             "[Config.4.1]\r\n"
                             "Config Name = Config41\n"
                             "\n"
                             "; trailing note\n"
                             "[Web]\n"
                             "Link.0=http://example.invalid/a?b=c\n"
                             "not an entry\n";
    IniFile ini = IniFile::Parse(text);
    EXPECT_EQ(ini.Find("config.4.1", "CONFIG NAME"), "Config41");
    EXPECT_EQ(ini.Find("Web", "Link.0"), "http://example.invalid/a?b=c");
    // A line without an equals sign is no entry, yet it stays in the text.
    EXPECT_EQ(ini.Find("Web", "not an entry"), std::nullopt);

    // A new key goes directly after the section's last entry, ahead of the blank line and the
    // comment. The change to link.0 keeps the file's spelling, Link.0.
    ASSERT_TRUE(ini.Set("Config.4.1", "Config DSN", "Config41"));
    ASSERT_TRUE(ini.Set("Web", "link.0", "other"));
    EXPECT_EQ(ini.ToText(), "; written by hand\n"
                            "[Config.4.1]\n"
                            "Config Name=Config41\n"
                            "Config DSN=Config41\n"
                            "\n"
                            "; trailing note\n"
                            "[Web]\n"
                            "Link.0=other\n"
                            "not an entry\n");
    EXPECT_EQ(ini.Keys("CONFIG.4.1"), (std::vector<std::string>{"Config Name", "Config DSN"}));
}

TEST(IniFile, ValuesReadBackExactlyAsWritten) {
    // Parsing trims blanks around a value, so values with outer blanks or with quotes of their own
    // are the ones at risk.
    const char* values[] = {"",           "a b  c", "x=y=z", "  leading",  "trailing\t",
                            "\"quoted\"", "\"half", "\"",    "semi;colon", "[bracket]"};
    IniFile ini;
    for (size_t i = 0; i < std::size(values); ++i)
        ASSERT_TRUE(ini.Set("Values", "Key " + std::to_string(i), values[i])) << values[i];
    IniFile back = IniFile::Parse(ini.ToText());
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(back.Find("Values", "Key " + std::to_string(i)), values[i]) << ini.ToText();
}

TEST(IniFile, RefusesNamesAndValuesAnIniLineCannotHold) {
    // Written out, "a=b" would split at the wrong place, " padded" would lose its blank, "[k"
    // would look like a section heading and a line break would start a new line.
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"S", "a=b", "v"},        {"S", "", "v"},     {"S", " padded", "v"}, {"S", "[k", "v"},
        {"S", "k", "two\nlines"}, {"S", "k", "cr\r"}, {"S]", "k", "v"},      {"", "k", "v"},
    };
    for (const Case& c : cases) {
        IniFile ini;
        EXPECT_FALSE(ini.Set(c.section, c.key, c.value)) << c.section << "/" << c.key;
        // A refused Set must not leave an empty section heading behind.
        EXPECT_EQ(ini.ToText(), "");
    }
}

TEST(IniFile, RemovesKeysAndSections) {
    IniFile ini = IniFile::Parse("[A]\nx=1\ny=2\n[B]\nz=3\n");
    EXPECT_TRUE(ini.RemoveKey("a", "X"));
    // Nothing is left to remove the second time, so the result is false.
    EXPECT_FALSE(ini.RemoveKey("A", "x"));
    EXPECT_TRUE(ini.RemoveSection("b"));
    EXPECT_FALSE(ini.RemoveSection("B"));
    EXPECT_EQ(ini.ToText(), "[A]\ny=2\n");
}
