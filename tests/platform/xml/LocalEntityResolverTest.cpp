#include "platform/xml/LocalEntityResolver.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalEntityResolverTest, OnlyLocalFilesAreLocal) {
    struct Case {
        const char* systemId;
        bool local;
        const char* path; // the decoded path of a local one
    };
    const Case cases[] = {
        {"http://example.com/a.dtd", false, ""},
        {"HTTPS://x/y", false, ""},
        {"ftp://x/y", false, ""},
        {"jar:file:/x!/y", false, ""},
        {"dir:x/a.ent", false, ""},
        // The parser skips blanks and line ends around a system id; they hide no scheme.
        {" http://127.0.0.1/x.ent", false, ""},
        {"\thttp://127.0.0.1/x.ent", false, ""},
        {"\r\nhttp://127.0.0.1/x.ent", false, ""},
        {"\nHtTp://127.0.0.1/x.ent ", false, ""},
        // A network path names a host even without a scheme; only the local host stays local.
        {"//127.0.0.1/x.ent", false, ""},
        {"file://example.com/x.ent", false, ""},
        {"file:///tmp/a.dtd", true, "/tmp/a.dtd"},
        {"file://LocalHost/tmp/a.dtd", true, "/tmp/a.dtd"},
        {"FILE:/tmp/a", true, "/tmp/a"},
        {"/tmp/a.dtd", true, "/tmp/a.dtd"},
        {"part.ent", true, "part.ent"},
        {" part.ent\n", true, "part.ent"},
        {"1x:y", true, "1x:y"},
        {":x", true, ":x"},
        // A system id is a URI reference: its escapes name the file's own characters.
        {"my%20module.ent", true, "my module.ent"},
        {"file:///tmp/%C3%A9t%C3%A9.ent", true, "/tmp/\xC3\xA9t\xC3\xA9.ent"},
        {"100%.ent", true, "100%.ent"},
        {"a%00b.ent", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SystemIdTarget target = ClassifySystemId(c.systemId);
        EXPECT_EQ(c.local, target.local) << "[" << c.systemId << "]";
        if (c.local)
            EXPECT_EQ(c.path, target.path) << "[" << c.systemId << "]";
    }
}

} // namespace
